#pragma once

#include "networks/CircuitText.h"
#include "valuetext/ValueText.h"

#include <optional>
#include <string>
#include <string_view>

// The values of pairo-cli's options and its targets, read whole: text left unread is an
// error, never a silent end of the number.

enum class ECliFormat { Text, Csv, Json };

std::optional<int> ReadWholeInt(std::string_view text, int lo, int hi);
std::optional<ECliFormat> ReadFormatName(std::string_view text);

// A target on the command line: a number with one optional suffix as the window reads it
// (k/K, m/M for mega, %, d/D or dB for decibels), valued as the window values it, or a
// resistance in RKM notation as stock lists read it (4k7, 2R2, R47).
std::optional<double> ReadCliTarget(std::string_view text);

// "NAME: WHAT: VALUE", the form of every bad option value.
std::string BadValue(std::string_view name, std::string_view what, std::string_view value);

// The usage error's lines: the problem after `prefix` ("pairo-cli: "), then where to read
// more ("Try 'COMMAND --help'.").
std::string UsageErrorText(std::string_view prefix, std::string_view command, std::string_view problem);
