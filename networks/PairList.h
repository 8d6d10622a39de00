#pragma once
// Every 2-resistor combination of a value set, series or parallel, sorted by its value
// once, for the search to complete partial networks in by binary search.
#include "networks/ValueSet.h"

#include <cstdint>
#include <vector>

struct CPair {
    double m_dValue;
    std::uint32_t m_nFirst;   // indices into the value set, m_nFirst <= m_nSecond
    std::uint32_t m_nSecond;
};

// Series (a + b) or parallel ((a × b) / (a + b)) pairs with a <= b, ascending by value.
std::vector<CPair> MakePairList(const CValueSet& values, bool bParallel);
