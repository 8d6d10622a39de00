// The sorted 2-resistor combinations.
#include "networks/PairList.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

// Sorts by value, stably, as the bits of positive doubles order like the doubles: four
// passes of a radix sort on 16 bits each, a pass skipped where every key shares its digit.
void SortByValue(std::vector<CPair>& pairs)
{
    std::vector<CPair> other(pairs.size());
    std::vector<std::uint32_t> count(1 << 16);
    for (int shift = 0; shift < 64; shift += 16) {
        std::fill(count.begin(), count.end(), 0);
        for (const CPair& p : pairs)
            ++count[std::bit_cast<std::uint64_t>(p.m_dValue) >> shift & 0xFFFF];
        if (count[std::bit_cast<std::uint64_t>(pairs.front().m_dValue) >> shift & 0xFFFF] == pairs.size())
            continue;
        std::uint32_t sum = 0;
        for (std::uint32_t& c : count)
            sum += std::exchange(c, sum);
        for (const CPair& p : pairs)
            other[count[std::bit_cast<std::uint64_t>(p.m_dValue) >> shift & 0xFFFF]++] = p;
        pairs.swap(other);
    }
}

} // namespace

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
    // Short lists sort faster by comparison than by the radix sort's tables.
    if (pairs.size() > (1u << 17))
        SortByValue(pairs);
    else
        std::stable_sort(pairs.begin(), pairs.end(), [](const CPair& x, const CPair& y) { return x.m_dValue < y.m_dValue; });
    return pairs;
}
