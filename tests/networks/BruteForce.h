#pragma once
// The reference for the extended search: every network of every wanted shape tried in
// turn, the answers within the limit kept unless fewer of their own resistors come as close,
// copies merged, sorted and cut to the best N.
// It shares with the search only the arithmetic of one answer (value, error, corners,
// order, decade class), never its enumeration.
#include "networks/NetworkSearch.h"

#include <vector>

// The answers for a query that passes the target's checks.
std::vector<CNetworkAnswer> BruteForceNetworks(const CValueSet& values, const CNetworkQuery& query);
