// The resistance search. Every network of three or four resistors is split into a partial
// network of two resistors, R1 and R2, enumerated in ascending order, and a completion: one
// value or one 2-resistor combination from a list sorted once, found by binary search.
// The value a completion gives is increasing in it, and increasing in R2, so the loops stop
// as soon as the smallest value they can still reach lies above the window.
#include "networks/PairList.h"
#include "networks/Searches.h"

#include <algorithm>
#include <initializer_list>

namespace {

// How the partial (a = R1, b = R2) and the completion c combine, in the search's own order
// of operations (the answer's value is the shape's formula, computed by the collector).
enum class EForm {
    SumThen,     // (a + b) + c
    ParThen,     // P(P(a, b), c)
    SumPar,      // a + P(b, c)
    ParSum,      // P(a, b + c)
    ParOfSum,    // P(a + b, c)
    SumOfPar,    // P(a, b) + c
};

// Which completions are allowed for the partial (i, j).
enum class EOrder {
    Free,        // any
    AfterB,      // the completion's first resistor at least R2
    AfterPair,   // the completion's pair at least (R1, R2)
};

inline double P(double a, double b) { return (a * b) / (a + b); }

template <EForm F>
inline double Combine(double a, double b, double c)
{
    if constexpr (F == EForm::SumThen) return (a + b) + c;
    if constexpr (F == EForm::ParThen) return P(P(a, b), c);
    if constexpr (F == EForm::SumPar) return a + P(b, c);
    if constexpr (F == EForm::ParSum) return P(a, b + c);
    if constexpr (F == EForm::ParOfSum) return P(a + b, c);
    return P(a, b) + c;
}

// The partial's R1 <= R2 when R1 and R2 commute in the shape.
template <EForm F>
constexpr bool kOrdered = F == EForm::SumThen || F == EForm::ParThen || F == EForm::ParOfSum
                       || F == EForm::SumOfPar;

// The first index in [0, m) where `below` turns false (it is true, then false), searched
// outwards from a hint near it: steps doubling away from the hint, then halving.
template <class Below>
std::size_t Gallop(std::size_t m, std::size_t hint, Below below)
{
    std::size_t lo = 0, hi = m;
    if (hint < m && below(hint)) {
        lo = hint + 1;
        for (std::size_t step = 1; lo < m; step *= 2) {
            const std::size_t probe = std::min(m - 1, lo + step - 1);
            if (!below(probe)) {
                hi = probe;
                break;
            }
            lo = probe + 1;
        }
    } else {
        hi = std::min(hint, m);
        for (std::size_t step = 1; hi > 0; step *= 2) {
            const std::size_t probe = hi > step ? hi - step : 0;
            if (below(probe)) {
                lo = probe + 1;
                break;
            }
            hi = probe;
        }
    }
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (below(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

struct CSearch {
    const std::vector<double>& v;   // the values, ascending
    CCollector& collector;
};

// The completion is a single value v[k], k >= j.
template <EForm F>
void CompleteBySingle(const CSearch& s, int shape)
{
    const std::vector<double>& v = s.v;
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double a = v[i];
        const std::size_t j0 = kOrdered<F> ? i : 0;
        if (Combine<F>(a, v[j0], v[j0]) > s.collector.High())
            break;
        // The first R2 whose largest value reaches the window.
        std::size_t j = std::partition_point(v.begin() + j0, v.end(), [&](double b) {
            return Combine<F>(a, b, v.back()) < s.collector.Low();
        }) - v.begin();
        // The first completion for R2 = v[j]: it moves down as R2 grows, so from the first
        // binary search on it is found by stepping down from where it was.
        std::size_t k = n;
        for (; j < n; ++j) {
            const double b = v[j];
            if (Combine<F>(a, b, b) > s.collector.High())
                break;
            if (k == n) {
                k = std::partition_point(v.begin() + j, v.end(), [&](double c) {
                    return Combine<F>(a, b, c) < s.collector.Low();
                }) - v.begin();
            } else {
                while (k > j && Combine<F>(a, b, v[k - 1]) >= s.collector.Low())
                    --k;
                k = std::max(k, j);
                while (k < n && Combine<F>(a, b, v[k]) < s.collector.Low())
                    ++k;
            }
            for (std::size_t c = k; c < n && Combine<F>(a, b, v[c]) <= s.collector.High(); ++c)
                s.collector.Offer(shape, static_cast<int>(i), static_cast<int>(j), static_cast<int>(c));
        }
    }
}

// The completion is a pair of the sorted list, (c1, c2) with c1 <= c2.
template <EForm F, EOrder O>
void CompleteByPair(const CSearch& s, const std::vector<CPair>& pairs, bool bParallel, int shape)
{
    const std::vector<double>& v = s.v;
    const std::size_t n = v.size();
    if (pairs.empty())
        return;
    const double cMax = pairs.back().m_dValue;
    const double cMin = pairs.front().m_dValue;
    // The smallest completion the order allows: a pair of two values at least x.
    auto lowest = [&](double x) { return bParallel ? x / 2 : 2 * x; };
    for (std::size_t i = 0; i < n; ++i) {
        const double a = v[i];
        const std::size_t j0 = kOrdered<F> ? i : 0;
        auto cLow = [&](std::size_t j) {
            if constexpr (O == EOrder::AfterB)
                return lowest(v[j]);
            else if constexpr (O == EOrder::AfterPair)
                return lowest(a);
            else
                return cMin;
        };
        if (Combine<F>(a, v[j0], cLow(j0)) > s.collector.High())
            break;
        std::size_t j = std::partition_point(v.begin() + j0, v.end(), [&](double b) {
            return Combine<F>(a, b, cMax) < s.collector.Low();
        }) - v.begin();
        std::size_t first = pairs.size() / 2;
        for (; j < n; ++j) {
            const double b = v[j];
            if (Combine<F>(a, b, cLow(j)) > s.collector.High())
                break;
            // The first completion moves down as R2 grows: searched from where it was.
            first = Gallop(pairs.size(), first, [&](std::size_t x) {
                return Combine<F>(a, b, pairs[x].m_dValue) < s.collector.Low();
            });
            for (auto k = pairs.begin() + first;
                 k != pairs.end() && Combine<F>(a, b, k->m_dValue) <= s.collector.High(); ++k) {
                if constexpr (O == EOrder::AfterB) {
                    if (k->m_nFirst < j)
                        continue;
                } else if constexpr (O == EOrder::AfterPair) {
                    if (k->m_nFirst < i || (k->m_nFirst == i && k->m_nSecond < j))
                        continue;
                }
                s.collector.Offer(shape, static_cast<int>(i), static_cast<int>(j),
                                  static_cast<int>(k->m_nFirst), static_cast<int>(k->m_nSecond));
            }
        }
    }
}

// Two resistors, R1 <= R2.
template <bool bParallel>
void SearchTwo(const CSearch& s, int shape)
{
    const std::vector<double>& v = s.v;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double a = v[i];
        auto value = [&](double c) { return bParallel ? P(a, c) : a + c; };
        if (value(a) > s.collector.High())
            break;
        auto k = std::partition_point(v.begin() + i, v.end(), [&](double c) { return value(c) < s.collector.Low(); });
        for (; k != v.end() && value(*k) <= s.collector.High(); ++k)
            s.collector.Offer(shape, static_cast<int>(i), static_cast<int>(k - v.begin()));
    }
}

} // namespace

void SearchResistance(const CValueSet& values, const CNetworkQuery& query, CCollector& collector)
{
    std::vector<double> v;
    v.reserve(values.m_values.size());
    for (const CResistor& r : values.m_values)
        v.push_back(r.m_dOhms);
    const CSearch s{v, collector};
    // Each shape is searched where it is wanted; the progress counts the shapes searched.
    int total = 0, done = 0;
    for (int shape = NET_SHAPE_R1; shape < NET_SHAPE_DIVIDER; ++shape)
        total += ShapeWanted(query, shape) ? 1 : 0;
    const auto run = [&](int shape, const auto& search) {
        if (!ShapeWanted(query, shape))
            return;
        search();
        collector.Progress(++done, total);
    };
    const auto anyWanted = [&](std::initializer_list<int> shapes) {
        return std::any_of(shapes.begin(), shapes.end(), [&](int shape) { return ShapeWanted(query, shape); });
    };

    run(NET_SHAPE_R1, [&] {
        auto k = std::partition_point(v.begin(), v.end(), [&](double c) { return c < collector.Low(); });
        for (; k != v.end() && *k <= collector.High(); ++k)
            collector.Offer(NET_SHAPE_R1, static_cast<int>(k - v.begin()));
    });
    run(NET_SHAPE_S2, [&] { SearchTwo<false>(s, NET_SHAPE_S2); });
    run(NET_SHAPE_P2, [&] { SearchTwo<true>(s, NET_SHAPE_P2); });
    run(NET_SHAPE_S3, [&] { CompleteBySingle<EForm::SumThen>(s, NET_SHAPE_S3); });
    run(NET_SHAPE_P3, [&] { CompleteBySingle<EForm::ParThen>(s, NET_SHAPE_P3); });
    run(NET_SHAPE_S1P2, [&] { CompleteBySingle<EForm::SumPar>(s, NET_SHAPE_S1P2); });
    run(NET_SHAPE_P1S2, [&] { CompleteBySingle<EForm::ParSum>(s, NET_SHAPE_P1S2); });

    // One pair list at a time: the shapes completed by series pairs, then those completed by
    // parallel pairs.
    if (anyWanted({NET_SHAPE_S4, NET_SHAPE_P2S2, NET_SHAPE_P1S3, NET_SHAPE_PS2S2, NET_SHAPE_S1PS})) {
        const std::vector<CPair> series = MakePairList(values, false, collector.StopFlag());
        run(NET_SHAPE_S4, [&] { CompleteByPair<EForm::SumThen, EOrder::AfterB>(s, series, false, NET_SHAPE_S4); });
        run(NET_SHAPE_P2S2, [&] { CompleteByPair<EForm::ParThen, EOrder::Free>(s, series, false, NET_SHAPE_P2S2); });
        run(NET_SHAPE_P1S3, [&] { CompleteByPair<EForm::ParSum, EOrder::AfterB>(s, series, false, NET_SHAPE_P1S3); });
        run(NET_SHAPE_PS2S2, [&] { CompleteByPair<EForm::ParOfSum, EOrder::AfterPair>(s, series, false, NET_SHAPE_PS2S2); });
        run(NET_SHAPE_S1PS, [&] { CompleteByPair<EForm::SumPar, EOrder::Free>(s, series, false, NET_SHAPE_S1PS); });
    }
    if (anyWanted({NET_SHAPE_P4, NET_SHAPE_S2P2, NET_SHAPE_S1P3, NET_SHAPE_SP2P2, NET_SHAPE_P1SP})) {
        const std::vector<CPair> parallel = MakePairList(values, true, collector.StopFlag());
        run(NET_SHAPE_P4, [&] { CompleteByPair<EForm::ParThen, EOrder::AfterB>(s, parallel, true, NET_SHAPE_P4); });
        run(NET_SHAPE_S2P2, [&] { CompleteByPair<EForm::SumThen, EOrder::Free>(s, parallel, true, NET_SHAPE_S2P2); });
        run(NET_SHAPE_S1P3, [&] { CompleteByPair<EForm::SumPar, EOrder::AfterB>(s, parallel, true, NET_SHAPE_S1P3); });
        run(NET_SHAPE_SP2P2, [&] { CompleteByPair<EForm::SumOfPar, EOrder::AfterPair>(s, parallel, true, NET_SHAPE_SP2P2); });
        run(NET_SHAPE_P1SP, [&] { CompleteByPair<EForm::ParSum, EOrder::Free>(s, parallel, true, NET_SHAPE_P1SP); });
    }
}
