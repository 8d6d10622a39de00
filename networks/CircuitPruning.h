#pragma once
// What the limits on current and power let the ratio and gain search skip before it
// offers a network: a narrower window of the ratio or gain for each Ri leg, and the other
// legs whose resistors would run too hot. Conservative by a small margin; the collector
// checks every offered answer exactly.
#include "networks/NetworkSearch.h"
#include "networks/PairList.h"

class CLegPruning {
public:
    CLegPruning(const CValueSet& values, const CNetworkQuery& query);

    bool Active() const { return m_bActive; }
    // The Ri legs the current range allows, given the window [low, high] of the search: Ri
    // at least FirstLegMin(high) and at most FirstLegMax(low). The window only narrows as
    // the search goes, so both bounds stay valid.
    double FirstLegMin(double high) const;
    double FirstLegMax(double low) const;
    // Narrows [low, high] (the search's ratio or gain) to what an Ri leg (`leg` NET_LEG_*)
    // leaves; false when nothing is left.
    bool NarrowForFirst(int leg, const CPair& ri, double& low, double& high) const;
    // Whether the other leg's resistors stay within the power limit at this ratio or gain.
    bool OtherAllows(int leg, const CPair& other, double ratio) const;

private:
    // The most loaded resistor's watts per volt squared across the leg.
    double WorstShare(int leg, const CPair& pair) const;

    const CValueSet& m_values;
    bool m_bActive = false;
    bool m_bDivider = false;
    double m_dVolts = 0.0;   // Vin of a divider, Vref of a gain
    double m_dCurrentMin = 0.0, m_dCurrentMax = 0.0, m_dPowerMax = 0.0;
};
