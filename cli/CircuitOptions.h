#pragma once

#include "cli/CliOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// pairo-cli's options of the circuit around the network: Vin, load, Iadj, the reference's
// tolerance, a voltage across or a current through a resistance, the current range, the
// power limit and the fixed parts.

bool IsCircuitOption(std::string_view name);
// One option into `e.circuit` (--fix is kept as typed until the pattern is known).
std::optional<std::string> ApplyCircuit(std::string_view name, std::string_view value, CliExtended& e);
// The circuit's options against the pattern and one another, once all are read; reads --fix.
std::optional<std::string> CheckCircuit(const std::vector<std::string>& given, CliOptions& o);
