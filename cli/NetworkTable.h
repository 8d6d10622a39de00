#pragma once

#include "networks/NetworkSearch.h"

#include <string>
#include <vector>

// The extended answers as an aligned table for a terminal: the shape, the resistors with
// k and M as the base table writes them, the value, the error and the worst case.
std::string NetworkTable(const std::vector<CNetworkAnswer>& answers);

// A resistor's cell: three significant digits with k or M, trailing zeros dropped
// ("4.87k", "330", "1M", "10.2k").
std::string ResistorCell(double ohms);
