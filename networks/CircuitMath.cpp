// Volts, amperes and watts of one answer, through its shape's tree of series and parallel
// groups.
#include "networks/CircuitMath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// Infinity and NaN fail as well as negative numbers.
bool IsFiniteAtLeast0(double x) { return std::isfinite(x) && x >= 0.0; }

// One group of a shape: a resistor, or members in series or in parallel.
struct CNode {
    // Zero-based index into the answer's resistor array; -1 marks a group, whose members then
    // count.
    int m_nResistor = -1;
    bool m_bParallel = false;
    std::vector<CNode> m_members;
};

// The mark takes several bytes in UTF-8, so the parser skips its size() and not one character.
constexpr std::string_view kParallelMark = "‖";

CNode ReadGroup(std::string_view& text);

// Reads one resistor or one parenthesised group and removes it from the front of the text. Nothing
// is checked, so the text must be a well-formed shape.
CNode ReadTerm(std::string_view& text)
{
    if (!text.empty() && text.front() == '(') {
        text.remove_prefix(1);
        CNode group = ReadGroup(text);
        text.remove_prefix(1);  // ')'
        return group;
    }
    CNode leaf;
    leaf.m_nResistor = text[1] - '1';  // "R1" .. "R4"
    text.remove_prefix(2);
    return leaf;
}

// Reads terms joined by one kind of operator and stops before a ')' or ',' that the caller
// handles. "R1+(R2‖R3)" becomes a series group of resistor 0 and a parallel group of 1 and 2. A
// lone term is returned without a group around it. One flag serves the whole group, so mixed
// operators need parentheses.
CNode ReadGroup(std::string_view& text)
{
    CNode first = ReadTerm(text);
    if (text.empty() || text.front() == ')' || text.front() == ',')
        return first;
    CNode group;
    group.m_members.push_back(std::move(first));
    while (!text.empty() && text.front() != ')' && text.front() != ',') {
        group.m_bParallel = text.front() != '+';
        text.remove_prefix(group.m_bParallel ? kParallelMark.size() : 1);
        group.m_members.push_back(ReadTerm(text));
    }
    return group;
}

// A shape's one tree (a resistance) or its two legs (Ri, then Ro or Rf), read once from
// the shape texts.
struct CShapeTree {
    // A resistance fills only the first entry; the second then stays an empty group.
    CNode m_legs[2];
};

// The trees are built on the first call and shared afterwards. The index is not checked, so shape
// must lie from 0 to NET_SHAPE_COUNT - 1.
const CShapeTree& TreeOf(int shape)
{
    static const std::array<CShapeTree, NET_SHAPE_COUNT> trees = [] {
        std::array<CShapeTree, NET_SHAPE_COUNT> all;
        for (int s = 0; s < NET_SHAPE_COUNT; ++s) {
            std::string_view text = ShapeText(s);
            if (!IsRatioShape(s)) {
                all[s].m_legs[0] = ReadGroup(text);
                continue;
            }
            for (CNode& leg : all[s].m_legs) {
                // Skips the leg's name up to its '='. On the second pass this also skips the comma
                // at which the first leg stopped.
                text.remove_prefix(text.find('=') + 1);
                leg = ReadGroup(text);
            }
        }
        return all;
    }();
    return trees[shape];
}

// Parallel members add as conductances, and the sum is inverted at the end: 100 and 300 ohms give
// 1 / (0.01 + 0.00333) = 75.
double Ohms(const CNode& node, const double* r)
{
    if (node.m_nResistor >= 0)
        return r[node.m_nResistor];
    double sum = 0.0;
    for (const CNode& m : node.m_members)
        sum += node.m_bParallel ? 1.0 / Ohms(m, r) : Ohms(m, r);
    return node.m_bParallel ? 1.0 / sum : sum;
}

// Each resistor's watts with `current` through the group.
void Dissipate(const CNode& node, const double* r, double current, double* watts)
{
    if (node.m_nResistor >= 0) {
        watts[node.m_nResistor] = current * current * r[node.m_nResistor];
        return;
    }
    // Parallel members share the group's voltage, while series members each carry its full
    // current. With 2 A through 100 ‖ 300 ohms the group has 150 V, so the branches carry 1.5 A
    // and 0.5 A and dissipate 225 W and 75 W.
    const double volts = current * Ohms(node, r);
    for (const CNode& m : node.m_members)
        Dissipate(m, r, node.m_bParallel ? volts / Ohms(m, r) : current, watts);
}

// Ri's resistors come first in the answer, and ShapeFirstLeg is the index where the other leg
// starts. The fixed leg must be a single resistor of exactly the given value. Call this only when
// a leg is fixed, as anything but Ri is taken as the other leg.
bool IsFixedLegShape(const CNetworkQuery& q, const CNetworkAnswer& a)
{
    const int first = ShapeFirstLeg(a.m_nShape);
    if (q.m_circuit.m_eFixedLeg == EFixedLeg::Ri)
        return first == 1 && a.m_dR[0] == q.m_circuit.m_dFixedLegOhms;
    return a.m_nCount - first == 1 && a.m_dR[first] == q.m_circuit.m_dFixedLegOhms;
}

// Each entry claims its own resistor, so a list of 100 and 100 needs two resistors of 100 ohms in
// the answer. The order does not matter.
bool HoldsFixedValues(const std::vector<double>& fixed, const CNetworkAnswer& a)
{
    bool used[4] = {false, false, false, false};
    for (const double ohms : fixed) {
        int k = 0;
        while (k < a.m_nCount && (used[k] || a.m_dR[k] != ohms))
            ++k;
        if (k == a.m_nCount)
            return false;
        used[k] = true;
    }
    return true;
}

} // namespace

bool HasOutputVoltage(const CNetworkQuery& q)
{
    return (q.m_eKind == ETargetKind::Divider && q.m_circuit.m_dVin > 0.0)
        || (q.m_eKind == ETargetKind::NonInverting && q.m_dVref > 0.0);
}

bool HasCurrent(const CNetworkQuery& q)
{
    if (q.m_eKind == ETargetKind::Resistance)
        return q.m_circuit.m_dVoltage > 0.0 || q.m_circuit.m_dCurrentThrough > 0.0;
    return HasOutputVoltage(q);
}

// Zero means "not given" for most inputs, so the tests for above 0 find inputs that were given to
// a kind of target that cannot use them.
bool IsCircuitValid(const CNetworkQuery& q)
{
    const CCircuit& c = q.m_circuit;
    const bool bResistance = q.m_eKind == ETargetKind::Resistance;
    if (!IsFiniteAtLeast0(c.m_dVin) || !IsFiniteAtLeast0(c.m_dLoad) || !IsFiniteAtLeast0(c.m_dIadj)
        || !IsFiniteAtLeast0(c.m_dVoltage) || !IsFiniteAtLeast0(c.m_dCurrentThrough)
        || !(c.m_dVrefTolerance >= 0.0 && c.m_dVrefTolerance < 100.0))
        return false;
    if ((c.m_dVin > 0.0 || c.m_dLoad > 0.0) && q.m_eKind != ETargetKind::Divider)
        return false;
    if ((c.m_dIadj > 0.0 || c.m_dVrefTolerance > 0.0) && !(q.m_eKind == ETargetKind::NonInverting && q.m_dVref > 0.0))
        return false;
    // Voltage and current exclude each other, since either one fixes the other through the
    // network's resistance.
    if ((c.m_dVoltage > 0.0 || c.m_dCurrentThrough > 0.0) && (!bResistance || (c.m_dVoltage > 0.0 && c.m_dCurrentThrough > 0.0)))
        return false;
    // Written as negated conditions so that NaN fails too. An infinite maximum passes and means no
    // limit.
    if (!(c.m_dCurrentMin >= 0.0 && c.m_dCurrentMin <= c.m_dCurrentMax) || !(c.m_dPowerMax > 0.0))
        return false;
    // Limits need a current to be compared with, so they are refused when the query gives none.
    if (HasCurrentOrPowerLimits(c) && !HasCurrent(q))
        return false;
    if (c.m_eFixedLeg != EFixedLeg::None
        && (bResistance || !std::isfinite(c.m_dFixedLegOhms) || !(c.m_dFixedLegOhms > 0.0)))
        return false;
    if (!c.m_fixedValues.empty()
        && (!bResistance || static_cast<int>(c.m_fixedValues.size()) > q.m_nMaxResistors))
        return false;
    return std::all_of(c.m_fixedValues.begin(), c.m_fixedValues.end(),
                       [](double v) { return std::isfinite(v) && v > 0.0; });
}

double CircuitValue(const CNetworkQuery& q, int shape, const double* r, double vrefFactor)
{
    const CCircuit& c = q.m_circuit;
    if (IsRatioShape(shape) && q.m_eKind == ETargetKind::Divider && (c.m_dVin > 0.0 || c.m_dLoad > 0.0)) {
        double ri = 0.0, ro = 0.0;
        LegValues(shape, r, ri, ro);
        // The load lies across the output leg. With Vin 12 and Ri, Ro and load all 1000 ohms, ro
        // becomes 500, the ratio 1/3 and the result 4 V.
        if (c.m_dLoad > 0.0)
            ro = (ro * c.m_dLoad) / (ro + c.m_dLoad);
        const double ratio = ro / (ro + ri);
        return c.m_dVin > 0.0 ? c.m_dVin * ratio : ratio;
    }
    const bool bReference = q.m_eKind == ETargetKind::NonInverting && q.m_dVref > 0.0;
    // For example Vref 1.25, Ri 240, Rf 720 and Iadj 50 µA give 1.25 * 4 + 0.036 = 5.036 V.
    // Without an adjust current or a scaled Vref, the plain NetworkValue below is used.
    if (IsRatioShape(shape) && bReference && (c.m_dIadj > 0.0 || vrefFactor != 1.0)) {
        double ri = 0.0, rf = 0.0;
        LegValues(shape, r, ri, rf);
        return (q.m_dVref * vrefFactor) * ((rf + ri) / ri) + c.m_dIadj * rf;
    }
    return NetworkValue(q.m_eKind, shape, r, bReference ? q.m_dVref : 0.0);
}

// On false, current and watts are left untouched. The watts array needs a slot for each resistor
// of the answer.
bool ResistorPowers(const CNetworkQuery& q, const CNetworkAnswer& a, double& current, double* watts)
{
    if (!HasCurrent(q))
        return false;
    const CCircuit& c = q.m_circuit;
    const double* r = a.m_dR.data();
    const CShapeTree& tree = TreeOf(a.m_nShape);
    if (!IsRatioShape(a.m_nShape)) {
        current = c.m_dCurrentThrough > 0.0 ? c.m_dCurrentThrough : c.m_dVoltage / Ohms(tree.m_legs[0], r);
        Dissipate(tree.m_legs[0], r, current, watts);
        return true;
    }
    double ri = 0.0, other = 0.0;
    LegValues(a.m_nShape, r, ri, other);
    double otherCurrent = 0.0;
    if (q.m_eKind == ETargetKind::Divider) {
        // The current through Ri splits between Ro and the load. With 12 V and three times 1000
        // ohms, Ri carries 12 / 1500 = 8 mA, and Ro gets 8 mA * 500 / 1000 = 4 mA.
        const double ro = c.m_dLoad > 0.0 ? (other * c.m_dLoad) / (other + c.m_dLoad) : other;
        current = c.m_dVin / (ri + ro);
        otherCurrent = current * ro / other;
    } else {
        // The reference voltage stands across Ri and so sets its current, whatever Rf is.
        current = q.m_dVref / ri;
        otherCurrent = current + c.m_dIadj;
    }
    Dissipate(tree.m_legs[0], r, current, watts);
    Dissipate(tree.m_legs[1], r, otherCurrent, watts);
    return true;
}

void FillCircuit(const CNetworkQuery& q, CNetworkAnswer& a)
{
    double watts[4] = {};
    double current = 0.0;
    if (!ResistorPowers(q, a, current, watts))
        return;
    a.m_dCurrent = current;
    // The clamp keeps the range non-empty and within the four slots.
    a.m_dMaxPower = *std::max_element(watts, watts + std::clamp(a.m_nCount, 1, 4));
}

bool CircuitAllows(const CNetworkQuery& q, const CNetworkAnswer& a)
{
    const CCircuit& c = q.m_circuit;
    if (c.m_eFixedLeg != EFixedLeg::None && !IsFixedLegShape(q, a))
        return false;
    if (!c.m_fixedValues.empty() && !HoldsFixedValues(c.m_fixedValues, a))
        return false;
    // Without a current there is nothing to compare, and a NaN in the answer would fail every
    // comparison below.
    if (!HasCurrent(q))
        return true;
    return a.m_dCurrent >= c.m_dCurrentMin && a.m_dCurrent <= c.m_dCurrentMax && a.m_dMaxPower <= c.m_dPowerMax;
}

bool HasCurrentOrPowerLimits(const CCircuit& c)
{
    return c.m_dCurrentMin > 0.0 || std::isfinite(c.m_dCurrentMax) || std::isfinite(c.m_dPowerMax);
}

bool HasCircuitLimits(const CNetworkQuery& q)
{
    return HasCurrentOrPowerLimits(q.m_circuit) || HasFixedParts(q);
}

// Scaling both legs by ten leaves their ratio unchanged, but a leg held to one value rules out
// such copies.
bool MergesDecadeCopies(const CNetworkQuery& q)
{
    return q.m_eKind != ETargetKind::Resistance && !q.m_bKeepDecadeCopies
        && q.m_circuit.m_eFixedLeg == EFixedLeg::None;
}

bool HasFixedParts(const CNetworkQuery& q)
{
    return q.m_circuit.m_eFixedLeg != EFixedLeg::None || !q.m_circuit.m_fixedValues.empty();
}

// Works on a copy and expects the values in ascending order, which inserting at the lower bound
// preserves. A value wanted twice is added once, as the second pass finds the first.
CValueSet WithFixedValues(const CValueSet& values, const CNetworkQuery& q)
{
    CValueSet out = values;
    std::vector<double> wanted = q.m_circuit.m_fixedValues;
    if (q.m_circuit.m_eFixedLeg != EFixedLeg::None)
        wanted.push_back(q.m_circuit.m_dFixedLegOhms);
    for (const double ohms : wanted) {
        auto at = std::lower_bound(out.m_values.begin(), out.m_values.end(), ohms,
                                   [](const CResistor& r, double v) { return r.m_dOhms < v; });
        if (at != out.m_values.end() && at->m_dOhms == ohms)
            continue;
        double tolerance = STOCK_DEFAULT_TOLERANCE;
        if (!out.m_values.empty()) {
            // Nearest is meant by ratio, not by difference. For 150 between 100 and 220 the ratios
            // are 1.5 and 1.47, so 220 gives its tolerance although 100 is fewer ohms away. A tie
            // goes to the larger value.
            const auto nearest = at == out.m_values.end() ? at - 1
                : at == out.m_values.begin() ? at
                : (ohms / (at - 1)->m_dOhms < at->m_dOhms / ohms ? at - 1 : at);
            tolerance = nearest->m_dTolerance;
        }
        // The tolerance was copied beforehand because inserting can invalidate the iterators.
        out.m_values.insert(at, {ohms, tolerance});
    }
    return out;
}
