// The sorted 2-resistor combinations.
#include "networks/PairList.h"

#include <algorithm>

std::vector<CPair> MakePairList(const CValueSet& values, bool bParallel)
{
    const std::size_t n = values.m_values.size();
    std::vector<CPair> pairs;
    pairs.reserve(n * (n + 1) / 2);
    for (std::uint32_t i = 0; i < n; ++i) {
        const double a = values.m_values[i].m_dOhms;
        for (std::uint32_t j = i; j < n; ++j) {
            const double b = values.m_values[j].m_dOhms;
            pairs.push_back({bParallel ? (a * b) / (a + b) : a + b, i, j});
        }
    }
    std::sort(pairs.begin(), pairs.end(), [](const CPair& x, const CPair& y) { return x.m_dValue < y.m_dValue; });
    return pairs;
}
