// The memory of a search: its pair lists, its refusal before it starts, and the cap on the
// answers listed when every one within the limit is asked for.
#include "networks/NetworkSearch.h"
#include "networks/PairList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <tuple>

namespace {

// The whole numbers 1 to n as a stock list of 1 % parts.
CValueSet Counting(int n)
{
    CValueSet set;
    // The values come out ascending and distinct, starting at 1 because a resistance of zero would
    // break the parallel formula.
    for (int i = 1; i <= n; ++i)
        set.m_values.push_back({static_cast<double>(i), 1.0});
    return set;
}

// Ten answers unless told otherwise; a best of 0 asks for all of them.
CNetworkQuery Query(ETargetKind kind, double target, int resistors, int best = 10)
{
    CNetworkQuery q;
    q.m_eKind = kind;
    q.m_dTarget = target;
    q.m_nMaxResistors = resistors;
    q.m_nBest = best;
    return q;
}

TEST(NetworksSize, PairListsInOrderAndComplete)
{
    CValueSet narrow;   // values close together: every pair in a few of the value's bits
    // Steps of 1e-9 at 1000 are several thousand times the spacing of doubles there, so the values
    // stay distinct although their upper bits agree.
    for (int i = 0; i < 300; ++i)
        narrow.m_values.push_back({1000.0 + i * 1e-9, 1.0});
    for (const CValueSet& set : {MakeSeriesSet(ESeries::E24), narrow, Counting(700), Counting(1)}) {
        for (const bool bParallel : {false, true}) {
            // For positive doubles the bit patterns, read as integers, sort like the values. Equal
            // values then fall back on the two indices, which fixes the order of ties.
            std::vector<std::tuple<std::uint64_t, std::uint32_t, std::uint32_t>> expected;
            const auto& v = set.m_values;
            for (std::uint32_t i = 0; i < v.size(); ++i) {
                // Starting at i takes each unordered pair once and includes a value with itself:
                // n(n + 1) / 2 pairs, so 700 values give 245350 and a single value gives one.
                for (std::uint32_t j = i; j < v.size(); ++j) {
                    const double a = v[i].m_dOhms, b = v[j].m_dOhms;
                    // The pair values are compared by bits, so the parallel formula must be
                    // evaluated in just this order.
                    expected.emplace_back(std::bit_cast<std::uint64_t>(bParallel ? (a * b) / (a + b) : a + b), i, j);
                }
            }
            std::sort(expected.begin(), expected.end());
            const std::vector<CPair> pairs = MakePairList(set, bParallel);
            ASSERT_EQ(pairs.size(), expected.size());
            for (std::size_t k = 0; k < pairs.size(); ++k) {
                ASSERT_EQ(std::make_tuple(std::bit_cast<std::uint64_t>(pairs[k].m_dValue), pairs[k].m_nFirst,
                                          pairs[k].m_nSecond), expected[k])
                    << v.size() << " values, parallel " << bParallel << ", pair " << k;
            }
        }
    }
}

// A search stopped while its pair list is built gives the list up: it holds nothing.
TEST(NetworksSize, AStoppedPairListIsGivenUpEmpty)
{
    const CValueSet set = Counting(2000);
    std::atomic<bool> stop{false};
    // The flag is passed but clear, so the full list of 2001000 pairs shows that the empty lists
    // below come from the flag being set.
    EXPECT_EQ(MakePairList(set, false, &stop).size(), 2000u * 2001u / 2);
    stop = true;
    for (const bool bParallel : {false, true})
        EXPECT_TRUE(MakePairList(set, bParallel, &stop).empty());
}

TEST(NetworksSize, LimitInValues)
{
    using K = ETargetKind;
    // The lists column counts the pair lists to be paid for: none for a resistance below four
    // resistors, one for a ratio of three, two for a ratio of four.
    const struct { K kind; int resistors; int lists; } cases[] = {
        {K::Resistance, 1, 0}, {K::Resistance, 2, 0}, {K::Resistance, 3, 0}, {K::Resistance, 4, 1},
        {K::Divider, 2, 0}, {K::Divider, 3, 1}, {K::Divider, 4, 2},
        {K::Inverting, 3, 1}, {K::NonInverting, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.resistors);
        // The target plays no part in the size: 0.5 would be refused as a non-inverting gain, yet
        // its memory is still worked out.
        const CNetworkQuery q = Query(c.kind, 0.5, c.resistors);
        const CSearchSize size = SearchSize(10000, q);
        EXPECT_EQ(size.m_nValues, 10000u);
        if (c.lists == 0) {
            EXPECT_EQ(size.m_nBytes, 0u);
            // Without pair lists there is no bound on the values, shown as the largest size_t.
            EXPECT_EQ(size.m_nMaxValues, SIZE_MAX);
            EXPECT_FALSE(SearchSize(100000000, q).TooLarge());
            continue;
        }
        EXPECT_EQ(size.m_nBytes, c.lists * PairListBytes(10000));
        // Checks the bound from both sides: this count fits the limit and one more does not.
        const std::size_t most = size.m_nMaxValues;
        EXPECT_LE(c.lists * PairListBytes(most), SEARCH_MEMORY_LIMIT);
        EXPECT_GT(c.lists * PairListBytes(most + 1), SEARCH_MEMORY_LIMIT);
        EXPECT_FALSE(SearchSize(most, q).TooLarge());
        EXPECT_TRUE(SearchSize(most + 1, q).TooLarge());
        // Squaring this count would wrap around to a small number, so the estimate must still come
        // out as too large.
        EXPECT_TRUE(SearchSize(SIZE_MAX, q).TooLarge());
    }
}

TEST(NetworksSize, LargeListsAnsweredOrRefused)
{
    // All pairs of 100000 values would be about 5 billion, so the queries that need a pair list
    // are refused while those that need none are answered.
    const CValueSet values = Counting(100000);
    const struct { ETargetKind kind; double target; int resistors; int code; double best; } cases[] = {
        // 2469 ‖ 2469 is 1234.5 exactly.
        {ETargetKind::Resistance, 1234.5, 2, NET_FOUND, 1234.5},
        {ETargetKind::Resistance, 1234.56, 4, NET_TOO_LARGE, 0.0},
        {ETargetKind::Divider, 0.25, 2, NET_FOUND, 0.25},
        {ETargetKind::Divider, 0.25, 3, NET_TOO_LARGE, 0.0},
        {ETargetKind::NonInverting, 3.0, 4, NET_TOO_LARGE, 0.0},
        // The target's checks come first.
        {ETargetKind::Divider, 1.5, 4, NET_RATIO_OVER_ONE, 0.0},
    };
    for (const auto& c : cases) {
        std::vector<CNetworkAnswer> answers;
        EXPECT_EQ(SearchNetworks(values, Query(c.kind, c.target, c.resistors), answers), c.code) << c.target;
        if (c.code == NET_FOUND) {
            ASSERT_FALSE(answers.empty());
            // Compared exactly, since both targets can be met without rounding; 1 over 1 + 3 is
            // 0.25.
            EXPECT_EQ(answers[0].m_dValue, c.best);
        } else {
            EXPECT_TRUE(answers.empty());
        }
    }
}

TEST(NetworksSize, EveryAnswerListedUpToTheCap)
{
    // Three E192 resistors within 1 % of a value: several million networks.
    std::vector<CNetworkAnswer> answers;
    const CNetworkQuery q = Query(ETargetKind::Resistance, 4321.0, 3, 0);
    // Past the cap the search reports a code of its own and hands back nothing, so a caller cannot
    // take a shortened list for the full one.
    EXPECT_EQ(SearchNetworks(MakeSeriesSet(ESeries::E192), q, answers), NET_TOO_MANY);
    EXPECT_TRUE(answers.empty());
}

} // namespace
