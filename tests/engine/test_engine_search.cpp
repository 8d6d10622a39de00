// The pair search: pre-checks, exact formulas and error, acceptance at the limit,
// the cap at 1000 answers and the order of the answers it hands back.
#include "engine/CombinationCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

enum Series { E6, E12, E24 };

std::unique_ptr<CCombinationCalc> Make(Series s)
{
    switch (s) {
    case E6: return std::make_unique<CE6Calc>();
    case E12: return std::make_unique<CE12Calc>();
    default: return std::make_unique<CE24Calc>();
    }
}

struct SearchCase {
    Series series;
    int pattern;
    double target;
    double limit;
    int code;
    int count;  // -1: not checked
};

TEST(Search, ResultCodesAndCounts)
{
    const SearchCase cases[] = {
        // zero targets come first, whatever the pattern
        {E24, 0, 0.0, 1, CALC_CANNOT, 0},
        {E24, 3, -0.0, 1, CALC_CANNOT, 0},
        {E24, 4, 0.0, 1, CALC_CANNOT, 0},
        {E6, 2, -0.0, 1, CALC_CANNOT, 0},
        // one resistor suffices
        {E24, 0, 100, 1, CALC_SINGLE, 0},
        {E24, 1, 100, 1, CALC_SINGLE, 0},
        {E6, 0, 1, 1, CALC_SINGLE, 0},
        {E12, 1, 1, 1, CALC_SINGLE, 0},
        {E24, -1, 100, 1, CALC_SINGLE, 0},
        {E24, 7, 100, 1, CALC_SINGLE, 0},
        {E24, 2, 100, 0, CALC_FOUND, -1},  // no single-resistor check for the amplifier
        // 110 is not the E24 entry 110.00000000000001
        {E24, 0, 110, 0, CALC_FOUND, 2},
        {E24, 1, 110, 0, CALC_NONE, 0},
        {E24, 0, 110, 1, CALC_FOUND, 20},
        // errors at the edge of the limit depend on the exact error expression
        {E24, 0, 5, 2, CALC_FOUND, 20},
        {E24, 0, 5, 10, CALC_FOUND, 70},
        {E24, 0, 1050, 2, CALC_FOUND, 44},
        // non-inverting amplifier
        {E24, 3, 1, 5, CALC_FOLLOWER, 0},
        {E24, 3, 0.999, 5, CALC_GAIN_UNDER_ONE, 0},
        {E24, 3, -2, 5, CALC_GAIN_UNDER_ONE, 0},
        {E24, 3, 1.5, 5, CALC_FOUND, 704},
        {E24, 3, 1.5, 10, CALC_TOO_MANY, 0},
        // divider
        {E24, 4, 1, 5, CALC_RI_ZERO, 0},
        {E24, 4, 1.0001, 5, CALC_RATIO_OVER_ONE, 0},
        {E24, 4, 0.5, 0, CALC_FOUND, 216},
        // inverting amplifier
        {E24, 2, 1, 0, CALC_FOUND, 216},
        {E24, 2, 10, 1, CALC_FOUND, 192},
        // negative targets find nothing with a limit of at most 100
        {E24, 0, -100, 100, CALC_NONE, 0},
        {E24, 1, -4700, 50, CALC_NONE, 0},
        {E24, 2, -10, 100, CALC_NONE, 0},
        {E24, 4, -0.5, 100, CALC_NONE, 0},
        // infinite targets: every error is NaN and accepted, except for the pre-checks
        {E24, 0, kInf, 1, CALC_TOO_MANY, 0},
        {E24, 3, kInf, 1, CALC_TOO_MANY, 0},
        {E24, 4, kInf, 1, CALC_RATIO_OVER_ONE, 0},
        {E24, 3, -kInf, 1, CALC_GAIN_UNDER_ONE, 0},
        {E24, 4, -kInf, 1, CALC_TOO_MANY, 0},
        // a negative limit accepts nothing
        {E24, 0, 5, -1, CALC_NONE, 0},
    };
    for (const SearchCase& c : cases) {
        auto calc = Make(c.series);
        const int code = calc->Calc(c.target, c.limit, c.pattern, 0);
        EXPECT_EQ(code, c.code) << "pattern " << c.pattern << " target " << c.target;
        if (c.count >= 0) {
            EXPECT_EQ(calc->GetAnswerList()->GetCount(), c.count)
                << "pattern " << c.pattern << " target " << c.target;
        }
    }
}

TEST(Search, ErrorIsRelativeDifferenceTimesHundred)
{
    // 1.2 + 3.9 = 5.1: ((5.1 - 5) / 5) * 100 is just below 2, so it is accepted.
    CE24Calc calc;
    ASSERT_EQ(calc.Calc(5, 2, 0, 0), CALC_FOUND);
    const CAnswerList* list = calc.GetAnswerList();
    bool seenAbove = false, seenBelow = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        const CAnswer& a = list->GetData()[i];
        if (a.m_dR1 == 1.2 && a.m_dR2 == 3.9) {
            EXPECT_EQ(a.m_dErr, 1.9999999999999927);
            seenAbove = true;
        }
        if (a.m_dErr == -1.9999999999999927)
            seenBelow = true;
    }
    EXPECT_TRUE(seenAbove);
    EXPECT_TRUE(seenBelow);
}

TEST(Search, LimitItselfIsAccepted)
{
    CE24Calc calc;
    ASSERT_EQ(calc.Calc(5, 10, 0, 3), CALC_FOUND);
    const CAnswerList* list = calc.GetAnswerList();
    // sorted by |error| ascending, so the last answers carry the largest errors
    EXPECT_EQ(std::fabs(list->GetData()[list->GetCount() - 1].m_dErr), 10.0);
    int plus = 0, minus = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        plus += list->GetData()[i].m_dErr == 10.0;
        minus += list->GetData()[i].m_dErr == -10.0;
    }
    EXPECT_GT(plus, 0);
    EXPECT_GT(minus, 0);
}

TEST(Search, EqualKeysStandByR2ThenR1Descending)
{
    CE24Calc calc;
    ASSERT_EQ(calc.Calc(1050, 2, 0, 2), CALC_FOUND);
    ASSERT_EQ(calc.GetAnswerList()->GetCount(), 44);
    const double expected[6][2] = {{30, 1000}, {120, 910}, {470, 560},
                                   {560, 470}, {910, 120}, {1000, 30}};
    const CAnswer* rows = calc.GetAnswerList()->GetData();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[i].m_dAns, 1030.0);
        EXPECT_EQ(rows[i].m_dR1, expected[i][0]) << i;
        EXPECT_EQ(rows[i].m_dR2, expected[i][1]) << i;
    }
}

TEST(Search, ExactFormulasAndSignedValues)
{
    CE24Calc calc;
    EXPECT_EQ(calc.Parallel(220.00000000000003, 220.00000000000003), 110.00000000000001);
    EXPECT_EQ(calc.Divider(15, 1), 0.0625);
    EXPECT_EQ(calc.NonInvertingGain(10, 5), 1.5);
    EXPECT_EQ(calc.InvertingGain(10, 100), -10.0);

    ASSERT_EQ(calc.Calc(10, 1, 2, 0), CALC_FOUND);
    const CAnswerList* list = calc.GetAnswerList();
    for (int i = 0; i < list->GetCount(); ++i) {
        const CAnswer& a = list->GetData()[i];
        EXPECT_LT(a.m_dAns, 0.0);
        EXPECT_NEAR(a.m_dR2 / a.m_dR1, 10.0, 1e-12);  // Rf ten times Ri
        EXPECT_LT(a.m_dR1, 1e8);                        // Ri from the first eight decades
        EXPECT_LT(std::fabs(a.m_dAns + 10.0), 1e-14);
    }
}

TEST(Search, PatternsOutsideRangeAreParallel)
{
    for (int pattern : {-1, 5, 7, 1000}) {
        CE12Calc other;
        CE12Calc parallel;
        ASSERT_EQ(other.Calc(470, 3, pattern, 1), parallel.Calc(470, 3, 1, 1));
        ASSERT_EQ(other.GetAnswerList()->GetCount(), parallel.GetAnswerList()->GetCount());
        for (int i = 0; i < other.GetAnswerList()->GetCount(); ++i) {
            EXPECT_EQ(other.GetAnswerList()->GetData()[i].m_dR1,
                      parallel.GetAnswerList()->GetData()[i].m_dR1);
            EXPECT_EQ(other.GetAnswerList()->GetData()[i].m_dAns,
                      parallel.GetAnswerList()->GetData()[i].m_dAns);
        }
    }
}

// A calculator whose formula accepts a chosen number of pairs, to find the cap exactly.
class CountingCalc : public CE24Calc {
public:
    explicit CountingCalc(int accept) : m_nAccept(accept) {}
    double Parallel(double, double) override { return m_nSeen++ < m_nAccept ? 1.0 : 1e9; }

private:
    int m_nAccept;
    int m_nSeen = 0;
};

TEST(Search, CapsAtTheThousandthAnswer)
{
    // The formulas are called through the object, so an override steers the search.
    CountingCalc under(999);
    EXPECT_EQ(under.Calc(1.0 + 1e-9, 1, 1, 0), CALC_FOUND);
    EXPECT_EQ(under.GetAnswerList()->GetCount(), 999);

    CountingCalc at(1000);
    EXPECT_EQ(at.Calc(1.0 + 1e-9, 1, 1, 0), CALC_TOO_MANY);
    EXPECT_EQ(at.GetAnswerList()->GetCount(), 0);
}

TEST(Search, SecondCallAddsToTheFirst)
{
    CE24Calc calc;
    ASSERT_EQ(calc.Calc(110, 0, 0, 0), CALC_FOUND);
    ASSERT_EQ(calc.Calc(110, 0, 0, 0), CALC_FOUND);
    EXPECT_EQ(calc.GetAnswerList()->GetCount(), 4);
}

}  // namespace
