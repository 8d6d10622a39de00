#pragma once
// The circuit's values as a user types them, wherever they are typed (options, design
// files): resistances, quantities with SI prefixes, a current range, a fixed part.

#include "networks/NetworkSearch.h"

#include <optional>
#include <string>
#include <string_view>

// A positive finite resistance as a user writes it: 4.7k, 4k7, 2R2, 1M; 0 too where a
// lower bound may be none.
std::optional<double> ReadOhms(std::string_view text, bool zeroAllowed = false);
// A quantity in volts, amperes or watts: a number, an optional SI prefix (p, n, u or µ, m
// for milli, k) and optionally the unit's letter (`unit`, either case): 3.3, 100u, 1mA,
// 0.1W. Finite only.
std::optional<double> ReadQuantity(std::string_view text, char unit);

// The reasons a value is refused, nullopt when it was read into the circuit.
using CircuitTextFault = std::optional<std::string>;

// The lower and upper current, either text empty for no bound, into the circuit's range.
CircuitTextFault ReadCurrentBounds(std::string_view lo, std::string_view hi, CCircuit& c);
