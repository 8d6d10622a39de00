// The sorted 2-resistor combinations.
#include "networks/PairList.h"

#include <algorithm>
#include <bit>

namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// By value, then by the indices: a total order even where a value is not a number, as the
// bits of positive doubles order like the doubles.
bool PairBefore(const CPair& x, const CPair& y)
{
    const std::uint64_t bx = Bits(x.m_dValue), by = Bits(y.m_dValue);
    if (bx != by)
        return bx < by;
    if (x.m_nFirst != y.m_nFirst)
        return x.m_nFirst < y.m_nFirst;
    return x.m_nSecond < y.m_nSecond;
}

// The list is built in two passes over the pairs, with no second copy of it: the first
// counts the pairs of each bucket (a slice of the value's bits between the smallest and the
// largest pair), the second puts each pair into its bucket's place; each bucket is then
// sorted on its own.
template <class Combine>
std::vector<CPair> MakeSorted(const std::vector<CResistor>& r, Combine combine, const std::atomic<bool>* stop)
{
    // Looked at once a row and once a bucket: a huge list is given up within moments.
    const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
    std::vector<CPair> pairs;
    const std::uint32_t n = static_cast<std::uint32_t>(r.size());
    if (n == 0)
        return pairs;
    // Rounding may put a pair a little outside these two; it then goes to the end bucket,
    // which still holds only values beyond its neighbour's.
    const std::uint64_t low = Bits(combine(r.front().m_dOhms, r.front().m_dOhms));
    const std::uint64_t high = Bits(combine(r.back().m_dOhms, r.back().m_dOhms));
    // About 32 pairs a bucket, for short lists too.
    const std::size_t count = std::size_t{n} * (n + 1) / 2;
    const std::size_t buckets = std::min(PAIR_BUCKETS, std::bit_ceil(std::max<std::size_t>(count / 32, 1)));
    int shift = 0;
    while (((high - low) >> shift) >= buckets)
        ++shift;
    auto bucket = [&](double x) {
        const std::uint64_t b = Bits(x);
        return b <= low ? std::size_t{0} : std::min<std::size_t>(buckets - 1, (b - low) >> shift);
    };
    std::vector<std::size_t> start(buckets + 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (stopped())
            return {};
        for (std::uint32_t j = i; j < n; ++j)
            ++start[bucket(combine(r[i].m_dOhms, r[j].m_dOhms)) + 1];
    }
    for (std::size_t b = 1; b <= buckets; ++b)
        start[b] += start[b - 1];
    pairs.resize(start.back());
    std::vector<std::size_t> next(start.begin(), start.end() - 1);
    for (std::uint32_t i = 0; i < n; ++i) {
        if (stopped())
            return {};
        for (std::uint32_t j = i; j < n; ++j) {
            const double x = combine(r[i].m_dOhms, r[j].m_dOhms);
            pairs[next[bucket(x)]++] = {x, i, j};
        }
    }
    for (std::size_t b = 0; b < buckets; ++b) {
        if (stopped())
            return {};
        std::sort(pairs.begin() + static_cast<std::ptrdiff_t>(start[b]),
                  pairs.begin() + static_cast<std::ptrdiff_t>(start[b + 1]), PairBefore);
    }
    return pairs;
}

} // namespace

std::vector<CPair> MakePairList(const CValueSet& values, bool bParallel, const std::atomic<bool>* stop)
{
    if (bParallel)
        return MakeSorted(values.m_values, [](double a, double b) { return (a * b) / (a + b); }, stop);
    return MakeSorted(values.m_values, [](double a, double b) { return a + b; }, stop);
}

std::size_t PairListBytes(std::size_t count)
{
    return count * (count + 1) / 2 * sizeof(CPair) + PAIR_LIST_OVERHEAD;
}
