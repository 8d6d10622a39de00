// The outcomes of the extended search, its duplicates, its order and its worst case.
#include "networks/NetworkSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

// Runs queries whose outcome can be worked by hand and holds the answers to rules that can be
// checked one by one. Query fills in a request, Search runs it over a whole series and hands back
// the code and, if asked, the answers. Some tests go on to change single fields of the same query
// and search again, so the order of their steps matters. The corner and text tests call the
// helpers directly on shapes and answers set by hand.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN fails every ordered comparison, so a test such as target <= 0 lets it through; the cases
// using it need a check that catches it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Fields not set here keep their defaults. Among them is the number of answers wanted, on which
// the 100 answers expected further down depend.
CNetworkQuery Query(ETargetKind kind, double target, double limit = 1.0, int resistors = 2)
{
    CNetworkQuery q;
    q.m_eKind = kind;
    q.m_dTarget = target;
    q.m_dErrLimit = limit;
    q.m_nMaxResistors = resistors;
    return q;
}

int Search(const CNetworkQuery& q, std::vector<CNetworkAnswer>* out = nullptr,
        ESeries series = ESeries::E24)
{
    std::vector<CNetworkAnswer> answers;
    const int code = SearchNetworks(MakeSeriesSet(series), q, answers);
    // The caller's vector is replaced whatever the code, so a vector used for several searches
    // holds nothing from the one before.
    if (out)
        *out = answers;
    return code;
}

TEST(NetworksSearch, Outcomes)
{
    using K = ETargetKind;
    // NET_NONE marks a proper request that nothing meets, NET_CANNOT one that makes no sense. A
    // limit of -1 is the first kind, a NaN limit the second. For a non-inverting gain zero is
    // refused outright, while 0.999, -3 and minus infinity are reported as under one.
    const struct { K kind; double target; double limit; int resistors; int code; } cases[] = {
        {K::Resistance, 0.0, 1, 2, NET_CANNOT},
        {K::Resistance, -0.0, 1, 2, NET_CANNOT},
        {K::Resistance, -100.0, 1, 2, NET_CANNOT},
        {K::Resistance, kNaN, 1, 2, NET_CANNOT},
        {K::Resistance, kInf, 1, 2, NET_CANNOT},
        {K::Resistance, 1e12, 1, 4, NET_NONE},
        {K::Resistance, 4700.0, -1, 2, NET_NONE},
        {K::Resistance, 4700.0, kNaN, 2, NET_CANNOT},
        {K::Resistance, 4700.0, 1, 5, NET_CANNOT},
        {K::Resistance, 4700.0, 1, 0, NET_CANNOT},
        {K::NonInverting, 0.999, 1, 2, NET_GAIN_UNDER_ONE},
        {K::NonInverting, -3.0, 1, 2, NET_GAIN_UNDER_ONE},
        {K::NonInverting, -kInf, 1, 2, NET_GAIN_UNDER_ONE},
        {K::NonInverting, 0.0, 1, 2, NET_CANNOT},
        {K::NonInverting, 1.0, 1, 2, NET_FOLLOWER},
        {K::NonInverting, kInf, 1, 2, NET_CANNOT},
        {K::NonInverting, 2.0, 1, 1, NET_CANNOT},
        {K::Divider, 1.0, 1, 2, NET_RATIO_ONE},
        {K::Divider, 1.0001, 1, 2, NET_RATIO_OVER_ONE},
        {K::Divider, kInf, 1, 2, NET_RATIO_OVER_ONE},
        {K::Divider, 0.0, 1, 2, NET_CANNOT},
        {K::Divider, -0.5, 1, 2, NET_CANNOT},
        {K::Divider, kNaN, 1, 2, NET_CANNOT},
        {K::Divider, 1e-12, 1, 4, NET_NONE},
        {K::Divider, 0.5, 0, 2, NET_FOUND},
        {K::Inverting, 10.0, 1, 2, NET_FOUND},
        {K::Inverting, -10.0, 1, 2, NET_CANNOT},
        {K::Inverting, 0.0, 1, 2, NET_CANNOT},
        {K::Inverting, 1e30, 1, 4, NET_NONE},
    };
    for (const auto& c : cases) {
        std::vector<CNetworkAnswer> answers;
        EXPECT_EQ(Search(Query(c.kind, c.target, c.limit, c.resistors), &answers), c.code)
            << static_cast<int>(c.kind) << " " << c.target;
        // Answers come with NET_FOUND and with no other code.
        EXPECT_EQ(answers.empty(), c.code != NET_FOUND);
    }
    CNetworkQuery q = Query(K::Resistance, 4700.0);
    // More answers than a query may ask for; the refusal does not depend on the target, which is
    // an ordinary one.
    q.m_nBest = 1000;
    EXPECT_EQ(Search(q), NET_CANNOT);
    q = Query(K::Divider, 0.3);
    // The preferred total chooses between decade copies, and zero gives no nearest copy.
    q.m_dPreferredTotal = 0.0;
    EXPECT_EQ(Search(q), NET_CANNOT);
    // With the copies kept nothing has to be chosen, so the same zero total no longer stands in
    // the way.
    q.m_bKeepDecadeCopies = true;
    EXPECT_EQ(Search(q), NET_FOUND);
    // A regulator: 3.3 V from a 1.25 V reference is a gain of 2.64.
    q = Query(K::NonInverting, 1.0, 1, 2);
    // The checks apply to target over reference: 1.0 V from 1.25 V is a gain of 0.8, and 1.25 V is
    // exactly 1, a follower.
    q.m_dVref = 1.25;
    EXPECT_EQ(Search(q), NET_GAIN_UNDER_ONE);
    q.m_dTarget = 1.25;
    EXPECT_EQ(Search(q), NET_FOLLOWER);
    q.m_dVref = -1.0;
    EXPECT_EQ(Search(q), NET_CANNOT);
}

TEST(NetworksSearch, OneResistorAndTheOrder)
{
    std::vector<CNetworkAnswer> answers;
    // A limit of zero admits only networks whose computed value is exactly 110, which is why the
    // errors below are compared with 0.0 without a tolerance.
    CNetworkQuery q = Query(ETargetKind::Resistance, 110.0, 0.0, 4);
    q.m_nBest = 0;
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    ASSERT_GE(answers.size(), 2u);
    // The single E24 resistor first; 10 + 100 next: two resistors, the lowest total.
    EXPECT_EQ(answers[0].m_nShape, NET_SHAPE_R1);
    EXPECT_EQ(answers[0].m_dR[0], 110.0);
    EXPECT_EQ(answers[1].m_nShape, NET_SHAPE_S2);
    EXPECT_EQ(answers[1].m_dR[0], 10.0);
    EXPECT_EQ(answers[1].m_dR[1], 100.0);
    for (std::size_t i = 1; i < answers.size(); ++i)
        ASSERT_TRUE(AnswerBefore(answers[i - 1], answers[i]));
    // The shape is part of the key, so the same resistors in another arrangement count as a
    // different answer. A failed insert means a true repeat.
    std::set<std::pair<int, std::array<double, 4>>> seen;
    for (const CNetworkAnswer& a : answers) {
        EXPECT_EQ(a.m_dError, 0.0);
        EXPECT_TRUE(seen.insert({a.m_nShape, a.m_dR}).second) << ShapeText(a);
    }
    // Series only: no parallel group in any answer.
    q.m_eShapes = EShapes::SeriesOnly;
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    for (const CNetworkAnswer& a : answers)
        EXPECT_EQ(ShapeText(a).find("‖"), std::string::npos) << ShapeText(a);
    q.m_eShapes = EShapes::ParallelOnly;
    // 110 ‖ 110 is 55, so an exact answer exists without any series part.
    q.m_dTarget = 55.0;
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    for (const CNetworkAnswer& a : answers)
        EXPECT_EQ(ShapeText(a).find("+"), std::string::npos) << ShapeText(a);
}

// No answer holds a resistor that does nothing: no single one of its resistors (a
// resistance), no pair of them as the two legs (a ratio or gain), comes as close as it.
// The best N are still N answers.
TEST(NetworksSearch, NoResistorThatDoesNothing)
{
    using K = ETargetKind;
    const struct { K kind; ESeries series; double target; int resistors; bool bWorstCase; double limit; } cases[] = {
        {K::Resistance, ESeries::E96, 100.0, 2, false, 1.0},   // not 100 ‖ 107M ... 976M
        {K::Resistance, ESeries::E24, 2000.0, 3, false, 1.0},  // not 1k + (2k ‖ 2k)
        {K::Resistance, ESeries::E24, 4700.0, 4, true, 5.5},
        {K::Divider, ESeries::E24, 0.5, 3, false, 1.0},
        {K::NonInverting, ESeries::E96, 2.0, 4, false, 1.0},
        {K::Inverting, ESeries::E12, 10.0, 4, false, 1.0},
    };
    for (const auto& c : cases) {
        CNetworkQuery q = Query(c.kind, c.target, c.limit, c.resistors);
        // With 5 % parts the corners of a resistance lie at 0.95 and 1.05 times its value. The
        // limit of 5.5 then leaves about 0.48 % for the nominal error.
        q.m_bWorstCase = c.bWorstCase;
        std::vector<CNetworkAnswer> answers;
        ASSERT_EQ(Search(q, &answers, c.series), NET_FOUND);
        EXPECT_EQ(answers.size(), 100u) << c.target;
        for (const CNetworkAnswer& a : answers) {
            const double error = std::fabs(a.m_dError);
            for (int i = 0; i < a.m_nCount; ++i) {
                for (int j = 0; j < a.m_nCount; ++j) {
                    const bool bRatio = c.kind != K::Resistance;
                    // A resistance is compared with its single resistors (i == j), a ratio with
                    // ordered pairs (i != j), since swapping the legs gives another ratio. Three
                    // resistors make 3 singles or 6 pairs. Answers already at the smallest size
                    // are passed over, as they would be compared with themselves.
                    if (bRatio ? (i == j || a.m_nCount < 3) : (i != j || a.m_nCount < 2))
                        continue;
                    // The single-resistor shape reads only the first entry; the leg shapes read
                    // both, in the order Ri, then the other leg.
                    const double r[2] = {a.m_dR[i], a.m_dR[j]};
                    const int shape = bRatio ? LegShape(c.kind, NET_LEG_SINGLE, NET_LEG_SINGLE) : NET_SHAPE_R1;
                    const double sub = std::fabs(NetworkError(c.kind, NetworkValue(c.kind, shape, r), c.target));
                    // Strictly greater: a part of the answer that is equally close already shows
                    // the rest to be idle. For 2000 ohms a lone 2k has no error, so 1k + (2k ‖ 2k)
                    // must not be listed.
                    EXPECT_GT(sub, error) << c.target << " " << ShapeText(a) << " " << a.m_dR[0] << " "
                                          << a.m_dR[1] << " " << a.m_dR[2] << " " << a.m_dR[3];
                }
            }
        }
    }
}

// A ratio of 0.5 with one resistor a leg is every pair R, R: one answer per mantissa, the
// copy whose total lies nearest the preferred total.
TEST(NetworksSearch, DecadeCopiesListedOnce)
{
    std::vector<CNetworkAnswer> answers;
    CNetworkQuery q = Query(ETargetKind::Divider, 0.5, 0.0, 2);
    q.m_nBest = 0;
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    // E24 has 24 mantissas, and the default range holds each in nine decades, so 216 exact pairs
    // shrink to 24.
    ASSERT_EQ(answers.size(), 24u);
    for (const CNetworkAnswer& a : answers) {
        // Both legs are equal, so the total is 2R. For mantissa 1.0 the totals run 2000, 20000 and
        // so on; 20000 is a factor 2 from 10k and 2000 a factor 5, so 10k + 10k is kept.
        EXPECT_EQ(a.m_dR[0], a.m_dR[1]);
        // 2R between 10k / sqrt(10) and 10k * sqrt(10).
        EXPECT_GE(2 * a.m_dR[0], 3162.0) << a.m_dR[0];
        EXPECT_LE(2 * a.m_dR[0], 31623.0) << a.m_dR[0];
        EXPECT_EQ(ShapeText(a), "Ri=R1, Ro=R2");
    }
    q.m_dPreferredTotal = 200.0;
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    ASSERT_EQ(answers.size(), 24u);
    // The copies of 1.0 : 1.0 keep 100 + 100, whose total is the preferred one itself.
    int powers = 0;
    // Looks only at mantissa 1.0, which can be compared exactly because these powers of ten are
    // exact doubles.
    for (const CNetworkAnswer& a : answers) {
        const double r = a.m_dR[0];
        if (r == 1 || r == 10 || r == 100 || r == 1000 || r == 1e4 || r == 1e5) {
            EXPECT_EQ(r, 100.0);
            ++powers;
        }
    }
    // Without this count the loop would also pass if no copy of 1.0 : 1.0 were listed.
    EXPECT_EQ(powers, 1);
    q.m_bKeepDecadeCopies = true;
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    // Every decade is back: 24 mantissas times 9.
    EXPECT_EQ(answers.size(), 216u);
}

TEST(NetworksSearch, InvertingAndRegulatorValues)
{
    std::vector<CNetworkAnswer> answers;
    // The limit is tiny but not zero, so a quotient that rounding moves slightly off 10 still
    // counts.
    CNetworkQuery q = Query(ETargetKind::Inverting, 10.0, 1e-9, 2);
    ASSERT_EQ(Search(q, &answers), NET_FOUND);
    ASSERT_EQ(answers.size(), 24u);   // one per mantissa, Rf ten times Ri
    // The target is given as a magnitude, while the value carries the inverting sign.
    EXPECT_EQ(answers[0].m_dValue, -10.0);
    for (const CNetworkAnswer& a : answers) {
        EXPECT_NEAR(a.m_dR[1] / a.m_dR[0], 10.0, 1e-12);
        EXPECT_NEAR(a.m_dValue, -10.0, 1e-12);
        // Minimum and maximum go by signed value, so the minimum is the larger gain.
        EXPECT_LT(a.m_dMin, a.m_dValue);
        EXPECT_GT(a.m_dMax, a.m_dValue);
    }

    q = Query(ETargetKind::NonInverting, 3.3, 0.5, 2);
    q.m_dVref = 1.25;
    ASSERT_EQ(Search(q, &answers, ESeries::E96), NET_FOUND);
    for (const CNetworkAnswer& a : answers) {
        // The sum is divided by Ri before the reference is multiplied in. The comparison below is
        // exact, so the same formula in another order could fail it in the last bit.
        const double gain = (a.m_dR[1] + a.m_dR[0]) / a.m_dR[0];
        EXPECT_EQ(a.m_dValue, 1.25 * gain);
        // The small allowance covers rounding when the error is worked out again here.
        EXPECT_LE(std::fabs(a.m_dValue - 3.3) / 3.3 * 100, 0.5 + 1e-12);
    }
}

// Hand-checked corners: a series chain is extreme with every part at the same end; a
// divider is lowest with Ri high and Ro low.
TEST(NetworksSearch, WorstCaseCorners)
{
    CNetworkAnswer a;
    a.m_nShape = NET_SHAPE_S1P2;   // 100 + (200 ‖ 200) = 200
    a.m_nCount = 3;
    a.m_dR = {100.0, 200.0, 200.0, 0.0};
    a.m_dTolerance = {1.0, 10.0, 10.0, 0.0};
    a.m_dValue = NetworkValue(ETargetKind::Resistance, a.m_nShape, a.m_dR.data());
    EXPECT_EQ(a.m_dValue, 200.0);
    FillWorstCase(ETargetKind::Resistance, 200.0, 0.0, a);
    // The parallel pair of 200s goes from 100 down to 90 ohms and the series part to 99, together
    // 189. The upper corner is 211, so both lie 11 ohms, or 5.5 %, from the target.
    EXPECT_DOUBLE_EQ(a.m_dMin, 99.0 + 90.0);
    EXPECT_DOUBLE_EQ(a.m_dMax, 101.0 + 110.0);
    EXPECT_DOUBLE_EQ(a.m_dWorstError, 5.5);

    CNetworkAnswer d;   // Ri = 1k, Ro = 1k, 5 %: 950 / (950 + 1050) = 0.475
    d.m_nShape = LegShape(ETargetKind::Divider, NET_LEG_SINGLE, NET_LEG_SINGLE);
    d.m_nCount = 2;
    d.m_dR = {1000.0, 1000.0, 0.0, 0.0};
    d.m_dTolerance = {5.0, 5.0, 0.0, 0.0};
    FillWorstCase(ETargetKind::Divider, 0.5, 0.0, d);
    EXPECT_DOUBLE_EQ(d.m_dMin, 0.475);
    // The mirror of the low corner: 1050 / (1050 + 950). Both ends are 0.025 away from 0.5, which
    // is 5 % of it.
    EXPECT_DOUBLE_EQ(d.m_dMax, 0.525);
    EXPECT_NEAR(d.m_dWorstError, 5.0, 1e-12);

    CNetworkAnswer g;   // inverting, Ri = 1k, Rf = 10k ‖ 10k, 1 %: -(4950 / 1010) to -(5050 / 990)
    g.m_nShape = LegShape(ETargetKind::Inverting, NET_LEG_SINGLE, NET_LEG_PARALLEL);
    g.m_nCount = 3;
    g.m_dR = {1000.0, 10000.0, 10000.0, 0.0};
    g.m_dTolerance = {1.0, 1.0, 1.0, 0.0};
    FillWorstCase(ETargetKind::Inverting, 5.0, 0.0, g);
    // The larger gain is the minimum because the values are negative: -5.101 against -4.901.
    EXPECT_DOUBLE_EQ(g.m_dMin, -5050.0 / 990.0);
    EXPECT_DOUBLE_EQ(g.m_dMax, -4950.0 / 1010.0);
    // The error is taken on magnitudes against the positive target of 5: 2.02 % at the larger
    // gain, 1.98 % at the smaller.
    EXPECT_DOUBLE_EQ(g.m_dWorstError, (5050.0 / 990.0 - 5.0) / 5.0 * 100);

    // The filter keeps only answers whose corners stay within the limit.
    std::vector<CNetworkAnswer> answers;
    CNetworkQuery q = Query(ETargetKind::Resistance, 4700.0, 1.0, 3);
    q.m_bWorstCase = true;
    EXPECT_EQ(Search(q, &answers), NET_NONE);   // E24 parts of 5 % cannot hold 1 %
    // Called directly because Search has no way to set a tolerance. Parts of 0.1 % leave about 0.9
    // % of the limit for the nominal error. The list is checked for content instead of the code.
    SearchNetworks(MakeSeriesSet(ESeries::E96, {}, {}, 0.1), q, answers);
    ASSERT_FALSE(answers.empty());
    for (const CNetworkAnswer& x : answers)
        EXPECT_LE(x.m_dWorstError, 1.0);
}

TEST(NetworksSearch, ShapeTexts)
{
    EXPECT_EQ(ShapeText(NET_SHAPE_P1SP), "R1‖(R2+(R3‖R4))");
    EXPECT_EQ(ShapeText(NET_SHAPE_PS2S2), "(R1+R2)‖(R3+R4)");
    EXPECT_EQ(ShapeText(LegShape(ETargetKind::Divider, NET_LEG_SINGLE, NET_LEG_SERIES)), "Ri=R1, Ro=R2+R3");
    EXPECT_EQ(ShapeText(LegShape(ETargetKind::NonInverting, NET_LEG_PARALLEL, NET_LEG_SINGLE)), "Ri=R1‖R2, Rf=R3");
    // Ties each text to its resistor count: the highest label must be R followed by that count,
    // and the next one must be absent.
    for (int s = 0; s < NET_SHAPE_COUNT; ++s) {
        const std::string_view text = ShapeText(s);
        const int n = ShapeResistors(s);
        EXPECT_NE(text.find("R" + std::to_string(n)), std::string_view::npos) << text;
        EXPECT_EQ(text.find("R" + std::to_string(n + 1)), std::string_view::npos) << text;
    }
}

} // namespace
