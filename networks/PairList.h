#pragma once
// Every 2-resistor combination of a value set, series or parallel, sorted by its value
// once, for the search to complete partial networks in by binary search.
#include "networks/ValueSet.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

struct CPair {
    double m_dValue;
    std::uint32_t m_nFirst;   // indices into the value set, m_nFirst <= m_nSecond
    std::uint32_t m_nSecond;
};

// Series (a + b) or parallel ((a × b) / (a + b)) pairs with a <= b, ascending by value
// (equal values by their indices). Sorted in place: the list is all the memory it holds,
// besides PAIR_LIST_OVERHEAD. Once `stop` is set (when given) it ends soon with no pairs.
std::vector<CPair> MakePairList(const CValueSet& values, bool bParallel,
                                const std::atomic<bool>* stop = nullptr);

// The most bytes the building of a pair list holds beside the list: its bucket tables.
constexpr std::size_t PAIR_BUCKETS = std::size_t{1} << 18;
constexpr std::size_t PAIR_LIST_OVERHEAD = 2 * (PAIR_BUCKETS + 1) * sizeof(std::size_t);

// The bytes of the pair list of `count` values, PAIR_LIST_OVERHEAD included.
std::size_t PairListBytes(std::size_t count);
