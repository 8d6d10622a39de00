// The circuit around an answer: output voltage, current and each resistor's watts against
// Ohm's law worked by hand, and the search under current, power and fixed-part limits
// against the brute force under the same limits.
#include "BruteForce.h"

#include "networks/CircuitMath.h"
#include "networks/FixedParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Holds circuit figures to two yardsticks: numbers worked by hand, and a reference enumerator
// given the same query. Answer and Cases build networks, which FillCircuit and FillWorstCase
// complete before their figures are compared within tight tolerances. ExpectAsBruteForce sends one
// query through both searches and compares the resulting doubles bit for bit, so the limit tests
// mostly describe queries. The last test runs no search: it reads fixed-part texts into a CCircuit
// and checks the fault, the index and what was stored.
CNetworkAnswer Answer(int shape, std::initializer_list<double> r)
{
    CNetworkAnswer a;
    a.m_nShape = shape;
    a.m_nCount = static_cast<int>(r.size());
    std::copy(r.begin(), r.end(), a.m_dR.begin());
    return a;
}

// Adds the conductances and inverts the sum, so both resistances must be above zero: 5000 and
// 10000 give 3333.33. The result can differ in the last bits from a product over a sum, so compare
// it with a tolerance.
double Par(double a, double b) { return 1.0 / (1.0 / a + 1.0 / b); }

// m_dValue is in volts for the dividers and the regulator but in ohms for the plain networks.
// m_dMaxPower is the largest power in a single resistor, not the total.
struct CCase {
    const char* m_strWhat;
    CNetworkQuery m_query;
    CNetworkAnswer m_answer;
    double m_dValue, m_dCurrent, m_dMaxPower;   // worked out below, apart from the code
};

// The query q is carried from case to case, so the order matters: the loaded divider inherits its
// kind from the first case, and the last case inherits everything but the drive.
std::vector<CCase> Cases()
{
    std::vector<CCase> cases;
    CNetworkQuery q;
    q.m_eKind = ETargetKind::Divider;
    q.m_circuit.m_dVin = 12.0;
    {   // 12 V over 10k and 4k7: one current through both.
        // About 816 µA, which puts 3.84 V on the 4k7. The 10k takes the larger share of the power,
        // 6.66 mW, so it alone sets the expected maximum.
        const double i = 12.0 / 14700.0;
        cases.push_back({"divider", q, Answer(NET_SHAPE_DIVIDER, {10000.0, 4700.0}), 4700.0 * i, i, i * i * 10000.0});
    }
    q.m_circuit.m_dVin = 5.0;
    q.m_circuit.m_dLoad = 10000.0;
    {   // Ri = 20k‖20k, Ro = 2k+3k with 10k across it: Ri's halves and Ro's pair.
        // The load counts as part of the lower leg: 5k‖10k is 3333 ohms, so 375 µA flows through
        // Ri and the output is 1.25 V. Only 250 µA of that passes through Ro itself. The expected
        // current is the 375 µA, load included.
        const double ro = Par(5000.0, 10000.0);
        const double i = 5.0 / (10000.0 + ro);
        const double vout = i * ro, io = vout / 5000.0;
        // Ri's halves carry 187.5 µA each and take 0.70 mW; in Ro's chain the 3k outdoes the 2k at
        // the same current, with 0.19 mW. The maximum is therefore one of the 20k resistors.
        const double watts = std::max((i / 2) * (i / 2) * 20000.0, io * io * 3000.0);
        cases.push_back({"loaded divider", q, Answer(LegShape(ETargetKind::Divider, NET_LEG_PARALLEL, NET_LEG_SERIES),
                                                     {20000.0, 20000.0, 2000.0, 3000.0}),
                         vout, i, watts});
    }
    // Clears the input voltage and the load, which would otherwise stay in the regulator's query.
    q = {};
    q.m_eKind = ETargetKind::NonInverting;
    q.m_dVref = 1.25;
    q.m_circuit.m_dIadj = 50e-6;
    {   // A 317 with 240 and 720: 1.25 V across 240, its current and the pin's through 720.
        // 5.21 mA flows through the 240, and 50 µA more through the 720, giving 5.04 V. The
        // expected current is that of the 240, without the pin's share. The 720 is the hotter
        // part: 19.9 mW against 6.5 mW.
        const double i = 1.25 / 240.0;
        const double vout = 1.25 + (i + 50e-6) * 720.0;
        cases.push_back({"regulator", q, Answer(NET_SHAPE_GAIN, {240.0, 720.0}), vout, i,
                         std::max(1.25 * 1.25 / 240.0, (i + 50e-6) * (i + 50e-6) * 720.0)});
    }
    q = {};
    q.m_circuit.m_dVoltage = 2.2;
    {   // 100 + (200‖300) = 220 ohms at 2.2 V: 10 mA, 1.2 V across the pair.
        // The powers are 10 mW, 7.2 mW and 4.8 mW, so the series 100 sets the maximum although the
        // pair has more voltage across it.
        cases.push_back({"network at a voltage", q, Answer(NET_SHAPE_S1P2, {100.0, 200.0, 300.0}), 220.0, 0.01,
                         std::max({0.01 * 0.01 * 100.0, 1.2 * 1.2 / 200.0, 1.2 * 1.2 / 300.0})});
    }
    // The voltage is taken out so that the current is the only drive; both cases share this q.
    q.m_circuit.m_dVoltage = 0.0;
    q.m_circuit.m_dCurrentThrough = 0.02;
    {   // 20 mA into 1k‖(1k+1k): two thirds of it through the single 1k.
        // 13.3 mA through the single 1k makes 178 mW; the other two carry 6.7 mA and take 44 mW
        // each.
        const double i1 = 0.02 * 2.0 / 3.0;
        cases.push_back({"network at a current", q, Answer(NET_SHAPE_P1S2, {1000.0, 1000.0, 1000.0}),
                         2000.0 / 3.0, 0.02, i1 * i1 * 1000.0});
    }
    return cases;
}

TEST(NetworksCircuit, VoltsAmperesAndWattsAsOhmsLawGivesThem)
{
    // Taken by value because FillCircuit writes its results into the case's answer.
    for (CCase c : Cases()) {
        SCOPED_TRACE(c.m_strWhat);
        // The tolerance is relative, since the expected figures span volts, ohms and hundreds of
        // ohms and come from a different order of arithmetic.
        EXPECT_NEAR(CircuitValue(c.m_query, c.m_answer.m_nShape, c.m_answer.m_dR.data()), c.m_dValue,
                    1e-12 * c.m_dValue);
        FillCircuit(c.m_query, c.m_answer);
        EXPECT_NEAR(c.m_answer.m_dCurrent, c.m_dCurrent, 1e-12 * c.m_dCurrent);
        EXPECT_NEAR(c.m_answer.m_dMaxPower, c.m_dMaxPower, 1e-12 * c.m_dMaxPower);
    }
    // Without a voltage or current an answer has neither.
    CNetworkAnswer a = Answer(NET_SHAPE_DIVIDER, {1000.0, 1000.0});
    CNetworkQuery q;
    q.m_eKind = ETargetKind::Divider;
    FillCircuit(q, a);
    // A figure that cannot be worked out is NaN, not zero, so code that reads it must ask isnan:
    // NaN is unequal even to itself.
    EXPECT_TRUE(std::isnan(a.m_dCurrent) && std::isnan(a.m_dMaxPower));
}

TEST(NetworksCircuit, ReferenceToleranceWidensTheOutputsWorstCase)
{
    CNetworkQuery q;
    q.m_eKind = ETargetKind::NonInverting;
    q.m_dVref = 0.8;
    CNetworkAnswer a = Answer(NET_SHAPE_GAIN, {10000.0, 31250.0});   // gain 4.125: 3.3 V
    a.m_dTolerance = {1.0, 1.0, 0.0, 0.0};
    FillWorstCase(q, 3.3, a);
    // The lowest gain has Rf 1 % low and Ri 1 % high: 30937.5 / 10100 gives 3.2505 V. The
    // reference has no tolerance yet, so it stays at 0.8 V.
    const double lo = 0.8 * (1.0 + 31250.0 * 0.99 / (10000.0 * 1.01));
    EXPECT_NEAR(a.m_dMin, lo, 1e-12);
    q.m_circuit.m_dVrefTolerance = 2.0;
    // The same answer is filled again, so the second call has to replace the earlier corners, not
    // widen them.
    FillWorstCase(q, 3.3, a);
    EXPECT_NEAR(a.m_dMin, lo * 0.98, 1e-12);
    EXPECT_NEAR(a.m_dMax, 0.8 * 1.02 * (1.0 + 31250.0 * 1.01 / (10000.0 * 0.99)), 1e-12);
    // The high corner decides: 3.4175 V is 3.56 % above the target, while 3.1855 V is only 3.47 %
    // below it.
    EXPECT_NEAR(a.m_dWorstError, (a.m_dMax - 3.3) / 3.3 * 100.0, 1e-9);
}

TEST(NetworksCircuit, TheLoadStaysFixedInTheWorstCase)
{
    CNetworkQuery q;
    q.m_eKind = ETargetKind::Divider;
    q.m_circuit.m_dVin = 10.0;
    q.m_circuit.m_dLoad = 20000.0;
    CNetworkAnswer a = Answer(NET_SHAPE_DIVIDER, {10000.0, 10000.0});
    a.m_dTolerance = {5.0, 5.0, 0.0, 0.0};
    FillWorstCase(q, 10.0 / 3.0, a);
    // Lowest with Ri high and Ro low, highest the other way; the 20k as it is.
    const double roLow = Par(9500.0, 20000.0), roHigh = Par(10500.0, 20000.0);
    // About 3.80 V at the low corner and 4.20 V at the high one, around a nominal 4 V. Giving the
    // load a tolerance too would spread them further.
    EXPECT_NEAR(a.m_dMin, 10.0 * roLow / (10500.0 + roLow), 1e-12);
    EXPECT_NEAR(a.m_dMax, 10.0 * roHigh / (9500.0 + roHigh), 1e-12);
}

// Comparing patterns lets two equal NaNs match, which the queries without a voltage need for
// current and power. It also tells 0.0 from -0.0.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

void ExpectAsBruteForce(const CValueSet& values, const CNetworkQuery& q, const char* what)
{
    std::vector<CNetworkAnswer> fast;
    const int code = SearchNetworks(values, q, fast);
    ASSERT_TRUE(code == NET_FOUND || code == NET_NONE) << what << " " << code;
    // The reference enumerates the list that WithFixedValues returns, while the search gets the
    // plain list and must take the fixed values from the query.
    const std::vector<CNetworkAnswer> slow = BruteForceNetworks(WithFixedValues(values, q), q);
    // Equal sizes come first because the loop indexes both lists. A failed ASSERT leaves only this
    // function, so the caller goes on to its next case.
    ASSERT_EQ(fast.size(), slow.size()) << what;
    // Two empty lists would agree without testing anything.
    EXPECT_FALSE(fast.empty()) << what << " finds nothing to compare";
    for (std::size_t i = 0; i < fast.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << what << " answer " << i);
        ASSERT_EQ(fast[i].m_nShape, slow[i].m_nShape);
        for (int k = 0; k < 4; ++k)
            ASSERT_EQ(Bits(fast[i].m_dR[k]), Bits(slow[i].m_dR[k]));
        ASSERT_EQ(Bits(fast[i].m_dValue), Bits(slow[i].m_dValue));
        ASSERT_EQ(Bits(fast[i].m_dCurrent), Bits(slow[i].m_dCurrent));
        ASSERT_EQ(Bits(fast[i].m_dMaxPower), Bits(slow[i].m_dMaxPower));
        ASSERT_EQ(Bits(fast[i].m_dMax), Bits(slow[i].m_dMax));
    }
}

// As a maximum it is a bound that no finite current or power exceeds.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of limits. Zero in m_dLoad or m_dIadj leaves that effect out, and zero in m_nBest asks
// for every answer within the error limit.
struct CLimitCase {
    const char* m_strWhat;
    ETargetKind m_eKind;
    double m_dTarget, m_dVolts;        // Vin, Vref, or the volts across a resistance
    double m_dLoad, m_dIadj;
    double m_dCurrentMin, m_dCurrentMax, m_dPowerMax;
    EFixedLeg m_eFixed;
    double m_dFixed;
    int m_nBest;
};

TEST(NetworksCircuit, LimitsPruneToTheBruteForcesAnswers)
{
    const CLimitCase cases[] = {
        {"current range", ETargetKind::Divider, 3.3, 12.0, 0.0, 0.0, 100e-6, 1e-3, kInf, EFixedLeg::None, 0, 40},
        {"power", ETargetKind::Divider, 3.3, 12.0, 0.0, 0.0, 0.0, kInf, 0.02, EFixedLeg::None, 0, 40},
        {"both, loaded", ETargetKind::Divider, 2.5, 24.0, 47000.0, 0.0, 200e-6, 2e-3, 0.01, EFixedLeg::None, 0, 0},
        {"fixed Ri", ETargetKind::Divider, 1.8, 5.0, 0.0, 0.0, 0.0, kInf, kInf, EFixedLeg::Ri, 10000.0, 20},
        {"fixed Ro off the series", ETargetKind::Divider, 1.8, 5.0, 0.0, 0.0, 0.0, kInf, kInf, EFixedLeg::Other, 5100.0, 20},
        {"regulator", ETargetKind::NonInverting, 5.0, 1.25, 0.0, 50e-6, 2e-3, 10e-3, 0.05, EFixedLeg::None, 0, 40},
        {"regulator fixed Ri", ETargetKind::NonInverting, 12.0, 1.25, 0.0, 100e-6, 0.0, kInf, kInf, EFixedLeg::Ri, 240.0, 10},
        {"resistance power", ETargetKind::Resistance, 3300.0, 10.0, 0.0, 0.0, 0.0, kInf, 0.02, EFixedLeg::None, 0, 50},
    };
    // Three decades of E24 make 72 values. The reference's work grows with about the fourth power
    // of that count at four resistors, so a wider range soon becomes slow.
    const CValueSet values = MakeSeriesSet(ESeries::E24, {100.0, 99999.0}, {}, 1.0);
    for (const CLimitCase& c : cases) {
        // Two resistors give one per leg; four also bring in legs made of pairs.
        for (int resistors : {2, 4}) {
            CNetworkQuery q;
            q.m_eKind = c.m_eKind;
            q.m_dTarget = c.m_dTarget;
            q.m_dErrLimit = 2.0;
            // Resistance networks stop at three resistors here, so the row asking for four runs
            // with min(4, 3) = 3.
            q.m_nMaxResistors = c.m_eKind == ETargetKind::Resistance ? std::min(resistors, 3) : resistors;
            q.m_nBest = c.m_nBest;
            // A reference into q, so the limits set through it reach the query that is searched.
            CCircuit& circuit = q.m_circuit;
            if (c.m_eKind == ETargetKind::Divider) circuit.m_dVin = c.m_dVolts;
            else if (c.m_eKind == ETargetKind::NonInverting) q.m_dVref = c.m_dVolts;
            else circuit.m_dVoltage = c.m_dVolts;
            circuit.m_dLoad = c.m_dLoad;
            circuit.m_dIadj = c.m_dIadj;
            circuit.m_dCurrentMin = c.m_dCurrentMin;
            circuit.m_dCurrentMax = c.m_dCurrentMax;
            circuit.m_dPowerMax = c.m_dPowerMax;
            circuit.m_eFixedLeg = c.m_eFixed;
            circuit.m_dFixedLegOhms = c.m_dFixed;
            ExpectAsBruteForce(values, q, c.m_strWhat);
        }
    }
}

TEST(NetworksCircuit, ResistanceNetworksHoldTheFixedValues)
{
    const CValueSet values = MakeSeriesSet(ESeries::E12, {10.0, 9999.0});
    CNetworkQuery q;
    q.m_dTarget = 3210.0;
    q.m_dErrLimit = 3.0;
    q.m_nMaxResistors = 3;
    q.m_nBest = 0;
    // The repeated value is meant: it asks for two separate 1k resistors, not one. With a third of
    // 1k2 in series they make 3200 ohms, 0.31 % under the target.
    q.m_circuit.m_fixedValues = {1000.0, 1000.0};
    ExpectAsBruteForce(values, q, "two 1k");
    std::vector<CNetworkAnswer> answers;
    ASSERT_EQ(SearchNetworks(values, q, answers), NET_FOUND);
    // Exactly two can be demanded because three 1k reach at most 3000 ohms, 6.5 % short. Only the
    // first m_nCount slots are resistors.
    for (const CNetworkAnswer& a : answers)
        EXPECT_EQ(std::count(a.m_dR.begin(), a.m_dR.begin() + a.m_nCount, 1000.0), 2) << ShapeText(a);
}

TEST(NetworksCircuit, LimitsWithoutAVoltageCannotBeSearched)
{
    CNetworkQuery q;
    q.m_eKind = ETargetKind::Divider;
    q.m_dTarget = 0.3;
    // Watts cannot be worked out from a ratio alone, so a power limit without an input voltage is
    // refused.
    q.m_circuit.m_dPowerMax = 0.1;
    std::vector<CNetworkAnswer> answers;
    EXPECT_EQ(SearchNetworks(MakeSeriesSet(ESeries::E12), q, answers), NET_CANNOT);
    q.m_dTarget = 0.5;
    // With an input voltage the target is read as volts, not as a ratio. The 0.1 W limit still
    // applies and is now possible to check.
    q.m_circuit.m_dVin = 1.0;        // 0.5 V of 1 V
    EXPECT_EQ(SearchNetworks(MakeSeriesSet(ESeries::E12), q, answers), NET_FOUND);
    q.m_dTarget = 1.5;               // above Vin
    EXPECT_EQ(SearchNetworks(MakeSeriesSet(ESeries::E12), q, answers), NET_RATIO_OVER_ONE);
}

} // namespace

TEST(FixedParts, EachKindReadsItsOwnLegsOrValues)
{
    // The inputs of one reading and the whole state expected afterwards, faults included.
    struct Case {
        std::vector<std::string> texts;
        ETargetKind kind;
        EFixFault fault;
        std::size_t index;
        EFixedLeg leg;
        double legOhms;
        std::vector<double> values;
    };
    // Faults differ in what they leave behind: a bad second text keeps the first value, too many
    // values are all kept, and two legs leave no leg set.
    const Case cases[] = {
        {{"Ri=10k"}, ETargetKind::Divider, EFixFault::None, 0, EFixedLeg::Ri, 10000.0, {}},
        {{"Ro=4k7"}, ETargetKind::Divider, EFixFault::None, 0, EFixedLeg::Other, 4700.0, {}},
        {{"Rf=1k"}, ETargetKind::NonInverting, EFixFault::None, 0, EFixedLeg::Other, 1000.0, {}},
        {{"Rf=2R2"}, ETargetKind::Inverting, EFixFault::None, 0, EFixedLeg::Other, 2.2, {}},
        {{"Rf=1k"}, ETargetKind::Divider, EFixFault::BadLeg, 0, EFixedLeg::None, 0.0, {}},
        {{"Ro=1k"}, ETargetKind::NonInverting, EFixFault::BadLeg, 0, EFixedLeg::None, 0.0, {}},
        {{"10k"}, ETargetKind::Divider, EFixFault::BadLeg, 0, EFixedLeg::None, 0.0, {}},
        {{"Ri=ten"}, ETargetKind::Divider, EFixFault::BadResistance, 0, EFixedLeg::None, 0.0, {}},
        {{"Ri=0"}, ETargetKind::Divider, EFixFault::BadResistance, 0, EFixedLeg::None, 0.0, {}},
        {{"Ri=1k", "Ro=1k"}, ETargetKind::Divider, EFixFault::TwoLegs, 0, EFixedLeg::None, 0.0, {}},
        {{"1k", " 4k7 "}, ETargetKind::Resistance, EFixFault::None, 0, EFixedLeg::None, 0.0, {1000.0, 4700.0}},
        {{"1k", "Ri=1k"}, ETargetKind::Resistance, EFixFault::BadResistance, 1, EFixedLeg::None, 0.0, {1000.0}},
        {{"1k", "1k", "1k"}, ETargetKind::Resistance, EFixFault::TooMany, 0, EFixedLeg::None, 0.0, {1000.0, 1000.0, 1000.0}},
    };
    for (const Case& c : cases) {
        // A fresh circuit for each case, since the reader writes into it and leftovers would hide
        // a missing write.
        CCircuit circuit;
        // The 2 is the most resistors allowed, which is why three values of 1k count as too many.
        const CFixRead read = ReadFixedParts(c.texts, c.kind, 2, circuit);
        EXPECT_EQ(read.m_eFault, c.fault) << c.texts.back();
        // On a fault the index points at the text to blame: 1 for "Ri=1k" after a good "1k". Where
        // the list as a whole is wrong it stays 0.
        EXPECT_EQ(read.m_nIndex, c.index) << c.texts.back();
        EXPECT_EQ(circuit.m_eFixedLeg, c.leg) << c.texts.back();
        EXPECT_EQ(circuit.m_dFixedLegOhms, c.legOhms) << c.texts.back();
        EXPECT_EQ(circuit.m_fixedValues, c.values) << c.texts.back();
    }
}
