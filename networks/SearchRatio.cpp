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

// Searches the first leg x against the other leg y where the shape is allowed.
template <ETargetKind K>
void SearchPair(int& done, int total, const CLegList& x, const CLegList& y, const CNetworkQuery& query,
                CCollector& collector)
{
    const int shape = LegShape(query.m_eKind, x.m_nLeg, y.m_nLeg);
    if (ShapeWanted(query, shape))
        SearchLegs<K>(x, y, shape, collector);
    collector.Progress(++done, total);
}

// Every pair of legs, with no more pair lists held at once than the shapes need: one with
// three resistors (a pair leg beside a single one), both with four.
template <ETargetKind K>
void SearchKind(const CValueSet& values, const CNetworkQuery& query, CCollector& collector)
{
    // The progress counts the pairs of leg lists searched: one, or nine with pair legs.
    int done = 0;
    const int total = query.m_nMaxResistors < 3 ? 1 : 9;
    CLegList single;
    for (std::uint32_t i = 0; i < values.m_values.size(); ++i)
        single.m_pairs.push_back({values.m_values[i].m_dOhms, i, i});
    SearchPair<K>(done, total, single, single, query, collector);
    if (query.m_nMaxResistors < 3)
        return;
    CLegList series{NET_LEG_SERIES, MakePairList(values, false)};
    SearchPair<K>(done, total, series, single, query, collector);
    SearchPair<K>(done, total, single, series, query, collector);
    SearchPair<K>(done, total, series, series, query, collector);
    if (query.m_nMaxResistors < 4)
        series.m_pairs = std::vector<CPair>();
    const CLegList parallel{NET_LEG_PARALLEL, MakePairList(values, true)};
    SearchPair<K>(done, total, parallel, single, query, collector);
    SearchPair<K>(done, total, single, parallel, query, collector);
    SearchPair<K>(done, total, parallel, parallel, query, collector);
    SearchPair<K>(done, total, series, parallel, query, collector);
    SearchPair<K>(done, total, parallel, series, query, collector);
}

} // namespace

void SearchRatio(const CValueSet& values, const CNetworkQuery& query, CCollector& collector)
{
    switch (query.m_eKind) {
    case ETargetKind::Divider: SearchKind<ETargetKind::Divider>(values, query, collector); break;
    case ETargetKind::Inverting: SearchKind<ETargetKind::Inverting>(values, query, collector); break;
    default: SearchKind<ETargetKind::NonInverting>(values, query, collector); break;
    }
}
