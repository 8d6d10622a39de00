// The ratio and gain search: every leg network Ri (one resistor, or a 2-resistor
// combination from a list sorted once), in ascending order, is completed in each leg list
// by the other legs that put the ratio or gain within the window; the ratio or gain
// increases with the other leg and decreases as Ri grows.
#include "networks/CircuitPruning.h"
#include "networks/PairList.h"
#include "networks/Searches.h"

#include <algorithm>

namespace {

// One leg list: its values ascending and the resistors of each.
struct CLegList {
    int m_nLeg = NET_LEG_SINGLE;
    std::vector<CPair> m_pairs;   // for a single resistor m_nFirst == m_nSecond
};

// The circuit's part of the ratio or gain: a divider's load across Ro, a regulator's
// adjust current (Iadj / Vref, on the gain's scale).
struct CLegCircuit {
    double m_dLoad = 0.0;
    double m_dIadjPerVref = 0.0;
    const CLegPruning* m_pPruning = nullptr;
};

// kCircuit: whether a load, an adjust current or limits take part; the plain search
// compiles without them.
template <ETargetKind K, bool kCircuit>
inline double Ratio(double ri, double ro, const CLegCircuit& m)
{
    if constexpr (K == ETargetKind::Divider) {
        if (kCircuit && m.m_dLoad > 0.0)
            ro = (ro * m.m_dLoad) / (ro + m.m_dLoad);
        return ro / (ro + ri);
    }
    if constexpr (K == ETargetKind::Inverting) return ro / ri;
    if constexpr (kCircuit) return (ro + ri) / ri + m.m_dIadjPerVref * ro;
    return (ro + ri) / ri;
}

template <ETargetKind K, bool kCircuit>
void SearchLegs(const CLegList& first, const CLegList& other, int shape, const CLegCircuit& m,
                CCollector& collector)
{
    const std::vector<CPair>& b = other.m_pairs;
    if (b.empty())
        return;
    const bool bFirstSingle = first.m_nLeg == NET_LEG_SINGLE;
    const bool bOtherSingle = other.m_nLeg == NET_LEG_SINGLE;
    // The first other leg within the window only moves up as Ri grows (and as the bound
    // shrinks): found by binary search once, then by stepping on.
    auto k = b.end();
    auto begin = first.m_pairs.begin();
    if (kCircuit && m.m_pPruning) {
        const double riMin = m.m_pPruning->FirstLegMin(collector.High());
        begin = std::partition_point(begin, first.m_pairs.end(), [riMin](const CPair& p) { return p.m_dValue < riMin; });
    }
    for (auto at = begin; at != first.m_pairs.end(); ++at) {
        const CPair& a = *at;
        const double ri = a.m_dValue;
        if (Ratio<K, kCircuit>(ri, b.back().m_dValue, m) < collector.Low())
            break;
        if (kCircuit && m.m_pPruning && ri > m.m_pPruning->FirstLegMax(collector.Low()))
            break;
        if (k == b.end()) {
            k = std::partition_point(b.begin(), b.end(), [&](const CPair& p) {
                return Ratio<K, kCircuit>(ri, p.m_dValue, m) < collector.Low();
            });
        }
        while (k != b.end() && Ratio<K, kCircuit>(ri, k->m_dValue, m) < collector.Low())
            ++k;
        double low = collector.Low(), high = collector.High();
        auto from = k;
        if (kCircuit && m.m_pPruning) {
            if (!m.m_pPruning->NarrowForFirst(first.m_nLeg, a, low, high))
                continue;
            if (low > collector.Low())
                from = std::partition_point(k, b.end(), [&](const CPair& p) { return Ratio<K, kCircuit>(ri, p.m_dValue, m) < low; });
        }
        for (auto c = from; c != b.end(); ++c) {
            const double ratio = Ratio<K, kCircuit>(ri, c->m_dValue, m);
            if (ratio > high)
                break;
            if (kCircuit && m.m_pPruning && !m.m_pPruning->OtherAllows(other.m_nLeg, *c, ratio))
                continue;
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

// One search of leg pairs: the circuit, the progress, and a fixed leg, which is its one
// resistor and stands in for the single-resistor list on its side.
struct CRatioSearch {
    const CNetworkQuery& m_query;
    const CLegCircuit& m_circuit;
    CCollector& m_collector;
    const CLegList& m_single;
    const CLegList& m_fixed;
    int m_nDone = 0;
    int m_nTotal = 1;

    // Searches the first leg x against the other leg y where the shape is allowed.
    template <ETargetKind K>
    void Pair(const CLegList& x, const CLegList& y)
    {
        const EFixedLeg fixedLeg = m_query.m_circuit.m_eFixedLeg;
        const bool skip = (fixedLeg == EFixedLeg::Ri && &x != &m_single) ||
                          (fixedLeg == EFixedLeg::Other && &y != &m_single);
        const CLegList& first = fixedLeg == EFixedLeg::Ri ? m_fixed : x;
        const CLegList& other = fixedLeg == EFixedLeg::Other ? m_fixed : y;
        const int shape = LegShape(m_query.m_eKind, first.m_nLeg, other.m_nLeg);
        if (!skip && ShapeWanted(m_query, shape)) {
            const CLegCircuit& m = m_circuit;
            if (m.m_dLoad > 0.0 || m.m_dIadjPerVref != 0.0 || m.m_pPruning)
                SearchLegs<K, true>(first, other, shape, m, m_collector);
            else
                SearchLegs<K, false>(first, other, shape, m, m_collector);
        }
        m_collector.Progress(++m_nDone, m_nTotal);
    }
};

// Every pair of legs, with no more pair lists held at once than the shapes need: one with
// three resistors (a pair leg beside a single one), both with four.
template <ETargetKind K>
void SearchKind(const CValueSet& values, CRatioSearch& s)
{
    // The progress counts the pairs of leg lists searched: one, or nine with pair legs.
    s.m_nTotal = s.m_query.m_nMaxResistors < 3 ? 1 : 9;
    const CLegList& single = s.m_single;
    s.Pair<K>(single, single);
    if (s.m_query.m_nMaxResistors < 3)
        return;
    CLegList series{NET_LEG_SERIES, MakePairList(values, false, s.m_collector.StopFlag())};
    s.Pair<K>(series, single);
    s.Pair<K>(single, series);
    s.Pair<K>(series, series);
    if (s.m_query.m_nMaxResistors < 4)
        series.m_pairs = std::vector<CPair>();
    const CLegList parallel{NET_LEG_PARALLEL, MakePairList(values, true, s.m_collector.StopFlag())};
    s.Pair<K>(parallel, single);
    s.Pair<K>(single, parallel);
    s.Pair<K>(parallel, parallel);
    s.Pair<K>(series, parallel);
    s.Pair<K>(parallel, series);
}

} // namespace

void SearchRatio(const CValueSet& values, const CNetworkQuery& query, CCollector& collector)
{
    CLegList single;
    for (std::uint32_t i = 0; i < values.m_values.size(); ++i)
        single.m_pairs.push_back({values.m_values[i].m_dOhms, i, i});
    // A fixed leg is its one resistor, which the value set holds.
    CLegList fixed;
    const CCircuit& circuit = query.m_circuit;
    for (std::uint32_t i = 0; i < values.m_values.size(); ++i)
        if (circuit.m_eFixedLeg != EFixedLeg::None && values.m_values[i].m_dOhms == circuit.m_dFixedLegOhms)
            fixed.m_pairs.push_back({values.m_values[i].m_dOhms, i, i});
    const CLegPruning pruning(values, query);
    CLegCircuit m;
    m.m_dLoad = query.m_eKind == ETargetKind::Divider ? circuit.m_dLoad : 0.0;
    if (query.m_eKind == ETargetKind::NonInverting && query.m_dVref > 0.0)
        m.m_dIadjPerVref = circuit.m_dIadj / query.m_dVref;
    m.m_pPruning = pruning.Active() ? &pruning : nullptr;
    CRatioSearch s{query, m, collector, single, fixed};
    switch (query.m_eKind) {
    case ETargetKind::Divider: SearchKind<ETargetKind::Divider>(values, s); break;
    case ETargetKind::Inverting: SearchKind<ETargetKind::Inverting>(values, s); break;
    default: SearchKind<ETargetKind::NonInverting>(values, s); break;
    }
}
