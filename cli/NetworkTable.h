#pragma once

#include "networks/NetworkSearch.h"
#include "valuetext/ValueText.h"  // ResistorCell, which the table writes resistors with

#include <string>
#include <string_view>
#include <vector>

// The extended answers as an aligned table for a terminal: the shape, the resistors with
// k and M as the base table writes them, the value, the error and the worst case.
std::string NetworkTable(const std::vector<CNetworkAnswer>& answers);

// A current or power's cell: three decimals after an SI prefix that puts the number at
// 1 or above ("812.925uA", "6.664mW"), the plain unit from 1 up.
std::string QuantityCell(double value, std::string_view unit);

