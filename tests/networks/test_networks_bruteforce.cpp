// The search against the brute-force enumerator: random targets of every kind over small
// sets, answer by answer, bit for bit.
#include "BruteForce.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>

namespace {

// A fixed sequence of numbers in [0, 1), the same with every standard library.
class CDraw {
public:
    double Next() { return static_cast<double>(m_gen()) / 4294967296.0; }
    double Between(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    std::mt19937 m_gen{20261220u};
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

void ExpectSame(const CValueSet& values, const CNetworkQuery& q, const char* what)
{
    std::vector<CNetworkAnswer> fast;
    const int code = SearchNetworks(values, q, fast);

    ASSERT_TRUE(code == NET_FOUND || code == NET_NONE) << what << " " << q.m_dTarget;
    const std::vector<CNetworkAnswer> slow = BruteForceNetworks(values, q);
    ASSERT_EQ(fast.size(), slow.size()) << what << " target " << q.m_dTarget << " limit " << q.m_dErrLimit;
    for (std::size_t i = 0; i < fast.size(); ++i) {
        const CNetworkAnswer& a = fast[i];
        const CNetworkAnswer& b = slow[i];
        SCOPED_TRACE(::testing::Message() << what << " target " << q.m_dTarget << " answer " << i
                                          << " " << ShapeText(a) << " / " << ShapeText(b));
        ASSERT_EQ(a.m_nShape, b.m_nShape);
        ASSERT_EQ(a.m_nCount, b.m_nCount);
        for (int k = 0; k < 4; ++k) {
            ASSERT_EQ(Bits(a.m_dR[k]), Bits(b.m_dR[k]));
            ASSERT_EQ(Bits(a.m_dTolerance[k]), Bits(b.m_dTolerance[k]));
        }
        ASSERT_EQ(Bits(a.m_dValue), Bits(b.m_dValue));
        ASSERT_EQ(Bits(a.m_dError), Bits(b.m_dError));
        ASSERT_EQ(Bits(a.m_dMin), Bits(b.m_dMin));
        ASSERT_EQ(Bits(a.m_dMax), Bits(b.m_dMax));
        ASSERT_EQ(Bits(a.m_dWorstError), Bits(b.m_dWorstError));
    }
}

// Three decades from 1 ohm of E12 and of E24, of parts fine enough for the worst-case
// filter to keep answers.
CValueSet SmallSet(ESeries series)
{
    return MakeSeriesSet(series, {1.0, 999.0}, {}, 0.25);
}

struct CPlan {
    ESeries m_series;
    int m_nResistors;
    int m_nTargets;
    double m_dMaxLimit;   // keeps the reference's list of every answer within the limit short
};

// Each query varies the options as well: the best N (0 for all), the limit, the shapes,
// the worst-case filter and the decade copies.
CNetworkQuery Vary(CDraw& draw, ETargetKind kind, double target, int resistors, double maxLimit = 3.0)
{
    CNetworkQuery q;
    q.m_eKind = kind;
    q.m_dTarget = target;
    q.m_nMaxResistors = resistors;
    const double pick = draw.Next();
    q.m_nBest = pick < 0.2 ? 0 : pick < 0.6 ? 7 : 100;
    q.m_dErrLimit = q.m_nBest == 0 ? draw.Between(0.0, 0.2) : draw.Between(0.02, maxLimit);
    const double shapes = draw.Next();
    q.m_eShapes = shapes < 0.7 ? EShapes::All : shapes < 0.85 ? EShapes::SeriesOnly : EShapes::ParallelOnly;
    q.m_bWorstCase = draw.Next() < 0.15;
    if (q.m_bWorstCase)
        q.m_dErrLimit += 0.5;
    q.m_bKeepDecadeCopies = draw.Next() < 0.2;
    q.m_dPreferredTotal = draw.Next() < 0.5 ? 10000.0 : draw.Between(10.0, 3000.0);
    return q;
}

TEST(NetworksBruteForce, Resistance)
{
    CDraw draw;
    const CPlan plans[] = {{ESeries::E12, 2, 8, 3.0}, {ESeries::E12, 3, 8, 3.0}, {ESeries::E12, 4, 6, 2.0},
                           {ESeries::E24, 3, 6, 2.0}, {ESeries::E24, 4, 3, 0.5}};
    for (const CPlan& plan : plans) {
        const CValueSet values = SmallSet(plan.m_series);
        for (int t = 0; t < plan.m_nTargets; ++t) {
            const double target = std::pow(10.0, draw.Between(-0.5, 3.5));
            ExpectSame(values, Vary(draw, ETargetKind::Resistance, target, plan.m_nResistors, plan.m_dMaxLimit),
                       "resistance");
        }
    }
}

void CompareRatiosAndGains(const CPlan* plans, std::size_t count)
{
    CDraw draw;
    for (const CPlan& plan : std::span(plans, count)) {
        const CValueSet values = SmallSet(plan.m_series);
        for (int t = 0; t < plan.m_nTargets; ++t) {
            ExpectSame(values, Vary(draw, ETargetKind::Divider, draw.Between(0.01, 0.99), plan.m_nResistors,
                                    plan.m_dMaxLimit),
                       "divider");
            ExpectSame(values, Vary(draw, ETargetKind::Inverting, std::pow(10.0, draw.Between(-1.5, 1.5)),
                                    plan.m_nResistors, plan.m_dMaxLimit),
                       "inverting");
            CNetworkQuery q = Vary(draw, ETargetKind::NonInverting, 1.0 + std::pow(10.0, draw.Between(-1.5, 1.5)),
                                   plan.m_nResistors, plan.m_dMaxLimit);
            ExpectSame(values, q, "non-inverting");
            // The same gain as a regulator's output voltage.
            q.m_dVref = 1.25;
            q.m_dTarget *= 1.25;
            ExpectSame(values, q, "regulator");
        }
    }
}

TEST(NetworksBruteForce, RatiosAndGainsE12)
{
    const CPlan plans[] = {{ESeries::E12, 2, 4, 3.0}, {ESeries::E12, 3, 4, 3.0}, {ESeries::E12, 4, 4, 1.0}};
    CompareRatiosAndGains(plans, std::size(plans));
}

TEST(NetworksBruteForce, RatiosAndGainsE24)
{
    const CPlan plans[] = {{ESeries::E24, 2, 2, 3.0}, {ESeries::E24, 3, 3, 1.0}, {ESeries::E24, 4, 1, 0.3}};
    CompareRatiosAndGains(plans, std::size(plans));
}

// Exact ties on the error (ratio 1 : 2 has many exact answers) and a stock list with its
// own tolerances and values that are not of one series.
TEST(NetworksBruteForce, TiesAndStockLists)
{
    const CValueSet e12 = SmallSet(ESeries::E12);
    for (int n : {1, 5, 40}) {
        CNetworkQuery q;
        q.m_eKind = ETargetKind::Divider;
        q.m_dTarget = 1.0 / 3.0;
        q.m_dErrLimit = 0.5;
        q.m_nMaxResistors = 4;
        q.m_nBest = n;
        ExpectSame(e12, q, "divider ties");
        q.m_eKind = ETargetKind::Resistance;
        q.m_dTarget = 100.0;
        ExpectSame(e12, q, "resistance ties");
    }
    CValueSet stock;
    CFileError error;
    ASSERT_TRUE(ReadStockText("1k, 1%\n2k2\n4k7, 0.1%\n10k\n12k\n33k, 2%\n47k\n100k\n1M\n150\n",
                              "stock", 5.0, stock, error));
    CDraw draw;
    for (int t = 0; t < 6; ++t) {
        CNetworkQuery q = Vary(draw, ETargetKind::Resistance, std::pow(10.0, draw.Between(2.0, 5.5)), 4, 5.0);
        ExpectSame(stock, q, "stock resistance");
        q = Vary(draw, ETargetKind::Divider, draw.Between(0.05, 0.95), 4, 5.0);
        ExpectSame(stock, q, "stock divider");
    }
}

} // namespace
