// The IEC 60063 tables and the value sets made from them.
#include "networks/ValueSet.h"
#include "valuetext/ValueText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr ESeries kAll[] = {ESeries::E3, ESeries::E6, ESeries::E12, ESeries::E24,
                            ESeries::E48, ESeries::E96, ESeries::E192};

bool Holds(const std::vector<int>& table, int m)
{
    return std::find(table.begin(), table.end(), m) != table.end();
}

TEST(NetworksTables, CountsAndOrderPerDecade)
{
    const std::size_t counts[] = {3, 6, 12, 24, 48, 96, 192};
    for (int s = 0; s < 7; ++s) {
        const std::vector<int>& t = SeriesMantissas(kAll[s]);
        EXPECT_EQ(t.size(), counts[s]) << SeriesName(kAll[s]);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()) && std::adjacent_find(t.begin(), t.end()) == t.end());
        const int first = s < 4 ? 10 : 100;
        EXPECT_EQ(t.front(), first);
        EXPECT_LT(t.back(), 10 * first);
        const CValueSet set = MakeSeriesSet(kAll[s]);
        EXPECT_EQ(set.m_values.size(), 9 * counts[s]);
        EXPECT_EQ(set.m_values.front().m_dOhms, 1.0);
        for (std::size_t i = 1; i < set.m_values.size(); ++i)
            ASSERT_LT(set.m_values[i - 1].m_dOhms, set.m_values[i].m_dOhms);
    }
}

// The values the standard prints off the rounded geometric series.
TEST(NetworksTables, IrregularValues)
{
    const std::vector<int>& e24 = SeriesMantissas(ESeries::E24);
    for (int m : {27, 30, 33, 36, 39, 43, 47, 82})
        EXPECT_TRUE(Holds(e24, m)) << m;
    for (int m : {28, 29, 31, 35, 42, 46, 83})
        EXPECT_FALSE(Holds(e24, m)) << m;
    const std::vector<int>& e192 = SeriesMantissas(ESeries::E192);
    EXPECT_TRUE(Holds(e192, 920));
    EXPECT_FALSE(Holds(e192, 919));
    // E24 is not a subset of E48, and each of E48, E96 is every second value of the next.
    const std::vector<int>& e48 = SeriesMantissas(ESeries::E48);
    EXPECT_FALSE(Holds(e48, 270));
    EXPECT_FALSE(Holds(e48, 300));
    const std::vector<int>& e96 = SeriesMantissas(ESeries::E96);
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_EQ(e48[i], e96[2 * i]);
    for (std::size_t i = 0; i < 96; ++i)
        EXPECT_EQ(e96[i], e192[2 * i]);
    // Each coarser series of E3 to E24 is every second value of the next.
    for (int s = 0; s < 3; ++s) {
        const std::vector<int>& coarse = SeriesMantissas(kAll[s]);
        const std::vector<int>& fine = SeriesMantissas(kAll[s + 1]);
        for (std::size_t i = 0; i < coarse.size(); ++i)
            EXPECT_EQ(coarse[i], fine[2 * i]);
    }
}

// Every value is the double nearest its decimal, so a typed value is the series' own.
TEST(NetworksTables, ValuesAreTheNearestDoubles)
{
    const CValueSet e24 = MakeSeriesSet(ESeries::E24);
    const auto typed = ReadResistorText("110");
    ASSERT_TRUE(typed);
    EXPECT_EQ(*typed, 110.0);
    EXPECT_EQ(ReadNumber("110"), 110.0);
    EXPECT_EQ(std::count_if(e24.m_values.begin(), e24.m_values.end(),
                            [&](const CResistor& r) { return r.m_dOhms == *typed; }), 1);
    EXPECT_EQ(e24.m_values[49].m_dOhms, 110.0);   // not 110.00000000000001
    EXPECT_EQ(e24.m_values.back().m_dOhms, 910e6);
    const CValueSet e96 = MakeSeriesSet(ESeries::E96);
    EXPECT_EQ(e96.m_values.back().m_dOhms, 976e6);
    for (const CResistor& r : e96.m_values) {
        // The shortest text of each value reads back as the value: it is the decimal.
        ASSERT_EQ(ReadNumber(FormatShortest(r.m_dOhms)), r.m_dOhms);
        ASSERT_LE(FormatShortest(r.m_dOhms).size(), 10u) << r.m_dOhms;
    }
    EXPECT_EQ(e96.m_values[1].m_dOhms, 1.02);
    EXPECT_EQ(e96.m_values[96 + 5].m_dOhms, 11.3);
}

TEST(NetworksTables, NamesTolerancesRangeAndExclusions)
{
    EXPECT_EQ(ReadSeriesName("e96"), ESeries::E96);
    EXPECT_EQ(ReadSeriesName("E192"), ESeries::E192);
    EXPECT_FALSE(ReadSeriesName("E97"));
    EXPECT_FALSE(ReadSeriesName("96"));
    EXPECT_EQ(DefaultTolerance(ESeries::E3), 40.0);
    EXPECT_EQ(DefaultTolerance(ESeries::E192), 0.5);

    const CValueSet set = MakeSeriesSet(ESeries::E12, {100.0, 1000.0}, {330.0, 470.0});
    std::vector<double> ohms;
    for (const CResistor& r : set.m_values) {
        ohms.push_back(r.m_dOhms);
        EXPECT_EQ(r.m_dTolerance, 10.0);
    }
    EXPECT_EQ(ohms, (std::vector<double>{100, 120, 150, 180, 220, 270, 390, 560, 680, 820, 1000}));
    EXPECT_EQ(MakeSeriesSet(ESeries::E6, {}, {}, 1.0).m_values[3].m_dTolerance, 1.0);
}

} // namespace
