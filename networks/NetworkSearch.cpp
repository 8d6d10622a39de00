// The extended search: the checks of the target, then the search of its kind.
#include "networks/NetworkSearch.h"
#include "networks/CircuitMath.h"
#include "networks/Searches.h"

#include <cmath>

namespace {

bool IsPositiveFinite(double x) { return std::isfinite(x) && x > 0.0; }

// The outcome of the checks: NET_FOUND when the search may run. `target` is what the
// answers are measured against, `searchTarget` what the networks give (the gain with Vref).
int CheckQuery(const CNetworkQuery& q, double& target, double& searchTarget)
{
    if (q.m_nMaxResistors < 1 || q.m_nMaxResistors > 4 || q.m_nBest < 0 || q.m_nBest > 999
        || std::isnan(q.m_dErrLimit))
        return NET_CANNOT;
    target = searchTarget = q.m_dTarget;
    if (q.m_dTarget == 0.0 || std::isnan(q.m_dTarget) || !IsCircuitValid(q))
        return NET_CANNOT;
    if (q.m_eKind == ETargetKind::Resistance)
        return IsPositiveFinite(q.m_dTarget) ? NET_FOUND : NET_CANNOT;
    if (q.m_nMaxResistors < 2 || (!q.m_bKeepDecadeCopies && !IsPositiveFinite(q.m_dPreferredTotal)))
        return NET_CANNOT;
    switch (q.m_eKind) {
    case ETargetKind::Divider:
        // With Vin the target is the output voltage.
        if (q.m_circuit.m_dVin > 0.0)
            searchTarget = q.m_dTarget / q.m_circuit.m_dVin;
        if (searchTarget > 1.0)
            return NET_RATIO_OVER_ONE;
        if (searchTarget == 1.0)
            return NET_RATIO_ONE;
        return searchTarget > 0.0 && std::isfinite(searchTarget) ? NET_FOUND : NET_CANNOT;
    case ETargetKind::Inverting:
        return IsPositiveFinite(q.m_dTarget) ? NET_FOUND : NET_CANNOT;
    default:
        break;
    }
    if (q.m_dVref != 0.0) {
        if (!IsPositiveFinite(q.m_dVref) || !std::isfinite(q.m_dTarget))
            return NET_CANNOT;
        searchTarget = q.m_dTarget / q.m_dVref;
    }
    if (searchTarget < 1.0)
        return NET_GAIN_UNDER_ONE;
    if (searchTarget == 1.0)
        return NET_FOLLOWER;
    return std::isfinite(searchTarget) ? NET_FOUND : NET_CANNOT;
}

} // namespace

int SearchNetworks(const CValueSet& values, const CNetworkQuery& query,
                   std::vector<CNetworkAnswer>& answers, CSearchControl* control)
{
    answers.clear();
    double target = 0.0, searchTarget = 0.0;
    const int check = CheckQuery(query, target, searchTarget);
    if (check != NET_FOUND)
        return check;
    // A part the user holds is searched with, whether or not the set has its value.
    CValueSet withFixed;
    const CValueSet& used = HasFixedParts(query) ? (withFixed = WithFixedValues(values, query)) : values;
    if (SearchSize(used.m_values.size(), query).TooLarge())
        return NET_TOO_LARGE;
    CCollector collector(used, query, target, searchTarget, control);
    try {
        if (query.m_eKind == ETargetKind::Resistance)
            SearchResistance(used, query, collector);
        else
            SearchRatio(used, query, collector);
    } catch (const CTooManyAnswers&) {
        return NET_TOO_MANY;
    }
    if (collector.Stopped())
        return NET_STOPPED;
    collector.Finish(answers);
    return answers.empty() ? NET_NONE : NET_FOUND;
}
