// A divider at ratio x puts Vin·(1 − x) across Ri and Vin·x across Ro, with the current
// Vin·(1 − x) / Ri; a feedback string puts Vref across Ri and Vref·(G − 1) across Rf.
#include "networks/CircuitPruning.h"
#include "networks/CircuitMath.h"

#include <algorithm>
#include <cmath>

namespace {

// The relative slack of every pruning bound: wider than any rounding of the exact check.
constexpr double kSlack = 1e-9;

} // namespace

CLegPruning::CLegPruning(const CValueSet& values, const CNetworkQuery& q)
    : m_values(values)
{
    const CCircuit& c = q.m_circuit;
    if (!HasOutputVoltage(q))
        return;
    m_bDivider = q.m_eKind == ETargetKind::Divider;
    m_dVolts = m_bDivider ? c.m_dVin : q.m_dVref;
    m_dCurrentMin = c.m_dCurrentMin * (1.0 - kSlack);
    m_dCurrentMax = c.m_dCurrentMax * (1.0 + kSlack);
    m_dPowerMax = c.m_dPowerMax * (1.0 + kSlack);
    m_bActive = HasCurrentOrPowerLimits(c);
}

double CLegPruning::WorstShare(int leg, const CPair& pair) const
{
    const double a = m_values.m_values[pair.m_nFirst].m_dOhms;
    const double b = m_values.m_values[pair.m_nSecond].m_dOhms;
    switch (leg) {
    case NET_LEG_SERIES: return std::max(a, b) / ((a + b) * (a + b));
    case NET_LEG_PARALLEL: return 1.0 / std::min(a, b);
    default: return 1.0 / a;
    }
}

// A divider's current Vin·(1 − x) / Ri falls as Ri grows, a feedback string's Vref / Ri too.
double CLegPruning::FirstLegMin(double high) const
{
    const double volts = m_bDivider ? m_dVolts * (1.0 - high) : m_dVolts;
    return std::max(0.0, volts / m_dCurrentMax * (1.0 - kSlack));
}

double CLegPruning::FirstLegMax(double low) const
{
    const double volts = m_bDivider ? m_dVolts * (1.0 - low) : m_dVolts;
    return volts / m_dCurrentMin * (1.0 + kSlack);
}

bool CLegPruning::NarrowForFirst(int leg, const CPair& ri, double& low, double& high) const
{
    const double r = ri.m_dValue;
    // The largest voltage the leg's resistors stand.
    const double volts = std::sqrt(m_dPowerMax / WorstShare(leg, ri));
    if (!m_bDivider) {
        const double current = m_dVolts / r;
        return current >= m_dCurrentMin && current <= m_dCurrentMax && m_dVolts <= volts;
    }
    const double margin = kSlack * std::max(std::fabs(low), std::fabs(high));
    low = std::max(low, 1.0 - m_dCurrentMax * r / m_dVolts - margin);
    high = std::min(high, 1.0 - m_dCurrentMin * r / m_dVolts + margin);
    if (std::isfinite(volts))
        low = std::max(low, 1.0 - volts / m_dVolts - margin);
    return low <= high;
}

bool CLegPruning::OtherAllows(int leg, const CPair& other, double ratio) const
{
    const double across = m_bDivider ? m_dVolts * ratio : m_dVolts * (ratio - 1.0);
    return across * across * WorstShare(leg, other) <= m_dPowerMax * (1.0 + kSlack);
}
