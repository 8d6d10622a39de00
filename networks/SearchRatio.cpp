// The ratio and gain search: every leg network Ri (one resistor, or a 2-resistor
// combination from a list sorted once), in ascending order, is completed in each leg list
// by the other legs that put the ratio or gain within the window; the ratio or gain
// increases with the other leg and decreases as Ri grows.
#include "networks/PairList.h"
#include "networks/Searches.h"

#include <algorithm>

namespace {

// One leg list: its values ascending and the resistors of each.
struct CLegList {
    int m_nLeg = NET_LEG_SINGLE;
    std::vector<CPair> m_pairs;   // for a single resistor m_nFirst == m_nSecond
};

template <ETargetKind K>
inline double Ratio(double ri, double ro)
{
    if constexpr (K == ETargetKind::Divider) return ro / (ro + ri);
    if constexpr (K == ETargetKind::Inverting) return ro / ri;
    return (ro + ri) / ri;
}

template <ETargetKind K>
void SearchLegs(const CLegList& first, const CLegList& other, int shape, CCollector& collector)
{
    const std::vector<CPair>& b = other.m_pairs;
    if (b.empty())
        return;
    const bool bFirstSingle = first.m_nLeg == NET_LEG_SINGLE;
    const bool bOtherSingle = other.m_nLeg == NET_LEG_SINGLE;
    // The first other leg within the window only moves up as Ri grows (and as the bound
    // shrinks): found by binary search once, then by stepping on.
    auto k = b.end();
    for (const CPair& a : first.m_pairs) {
        const double ri = a.m_dValue;
        if (Ratio<K>(ri, b.back().m_dValue) < collector.Low())
            break;
        if (k == b.end()) {
            k = std::partition_point(b.begin(), b.end(), [&](const CPair& p) {
                return Ratio<K>(ri, p.m_dValue) < collector.Low();
            });
        }
        while (k != b.end() && Ratio<K>(ri, k->m_dValue) < collector.Low())
            ++k;
        for (auto c = k; c != b.end() && Ratio<K>(ri, c->m_dValue) <= collector.High(); ++c) {
            int index[4];
            int n = 0;
            index[n++] = static_cast<int>(a.m_nFirst);
            if (!bFirstSingle)
                index[n++] = static_cast<int>(a.m_nSecond);
            index[n++] = static_cast<int>(c->m_nFirst);
            if (!bOtherSingle)
                index[n++] = static_cast<int>(c->m_nSecond);
            collector.Offer(shape, index[0], index[1], n > 2 ? index[2] : 0, n > 3 ? index[3] : 0);
        }
    }
}

template <ETargetKind K>
void SearchKind(const CLegList* lists, int count, const CNetworkQuery& query, CCollector& collector)
{
    // The progress counts the pairs of leg lists searched.
    for (int x = 0; x < count; ++x) {
        for (int y = 0; y < count; ++y) {
            const int shape = LegShape(query.m_eKind, lists[x].m_nLeg, lists[y].m_nLeg);
            if (ShapeResistors(shape) <= query.m_nMaxResistors)
                SearchLegs<K>(lists[x], lists[y], shape, collector);
            collector.Progress(x * count + y + 1, count * count);
        }
    }
}

} // namespace

void SearchRatio(const CValueSet& values, const CNetworkQuery& query, CCollector& collector)
{
    CLegList lists[3];
    int count = 1;
    for (std::uint32_t i = 0; i < values.m_values.size(); ++i)
        lists[0].m_pairs.push_back({values.m_values[i].m_dOhms, i, i});
    if (query.m_nMaxResistors >= 3) {
        lists[1].m_nLeg = NET_LEG_SERIES;
        lists[1].m_pairs = MakePairList(values, false);
        lists[2].m_nLeg = NET_LEG_PARALLEL;
        lists[2].m_pairs = MakePairList(values, true);
        count = 3;
    }
    switch (query.m_eKind) {
    case ETargetKind::Divider: SearchKind<ETargetKind::Divider>(lists, count, query, collector); break;
    case ETargetKind::Inverting: SearchKind<ETargetKind::Inverting>(lists, count, query, collector); break;
    default: SearchKind<ETargetKind::NonInverting>(lists, count, query, collector); break;
    }
}
