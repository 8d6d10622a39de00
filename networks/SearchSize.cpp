// The memory a search takes before it starts, from the count of its values alone.
#include "networks/NetworkSearch.h"
#include "networks/PairList.h"

#include <cstdint>

namespace {

// The pair lists a search holds at once: a resistance completes four resistors from one
// list at a time; a ratio or gain holds one with three resistors, both with four (a series
// leg against a parallel one).
int PairListsHeld(const CNetworkQuery& query)
{
    if (query.m_nMaxResistors < 3 || (query.m_eKind == ETargetKind::Resistance && query.m_nMaxResistors < 4))
        return 0;
    return query.m_eKind != ETargetKind::Resistance && query.m_nMaxResistors >= 4 ? 2 : 1;
}

// Past this count the lists' bytes would not fit in a size_t: far beyond any limit anyway.
constexpr std::size_t kHugeCount = std::size_t{1} << 30;

std::size_t Bytes(std::size_t count, int lists)
{
    if (count >= kHugeCount)
        return SIZE_MAX;
    return static_cast<std::size_t>(lists) * PairListBytes(count);
}

} // namespace

CSearchSize SearchSize(std::size_t valueCount, const CNetworkQuery& query)
{
    CSearchSize size;
    size.m_nValues = valueCount;
    const int lists = PairListsHeld(query);
    if (lists == 0) {
        size.m_nMaxValues = SIZE_MAX;
        return size;
    }
    size.m_nBytes = Bytes(valueCount, lists);
    // The largest count within the limit: the bytes grow with the count.
    std::size_t lo = 0, hi = kHugeCount;
    while (hi - lo > 1) {
        const std::size_t mid = lo + (hi - lo) / 2;
        (Bytes(mid, lists) <= SEARCH_MEMORY_LIMIT ? lo : hi) = mid;
    }
    size.m_nMaxValues = lo;
    return size;
}
