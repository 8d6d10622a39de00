#pragma once

#include "networks/NetworkSearch.h"
#include "valuetext/ValueText.h"  // ResistorCell and QuantityCell, the table's cells

#include <string>
#include <string_view>
#include <vector>

// The extended answers as an aligned table for a terminal: the shape, the resistors with
// k and M as the base table writes them, the value, the error and the worst case.
std::string NetworkTable(const std::vector<CNetworkAnswer>& answers);

