// The best N answers of a search, and the bound that keeps the search tight.
#include "networks/Collector.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// How far apart the errors of two power-of-ten copies may lie by rounding alone (their
// values differ in a few units of the last place), with a wide margin; in percent.
constexpr double kCopySpread = 1e-9;

// The relative margin of the search windows over the bound: the search combines partial
// values in another order than the shape's formula, which moves the value by a few units
// of the last place at most.
constexpr double kWindowMargin = 1e-12;

} // namespace

CCollector::CCollector(const CValueSet& values, const CNetworkQuery& query, double target,
                       double searchTarget)
    : m_values(values)
    , m_query(query)
    , m_dTarget(target)
    , m_dSearchTarget(searchTarget)
    , m_dVref(query.m_eKind == ETargetKind::NonInverting ? query.m_dVref : 0.0)
    , m_bDecadeCopies(query.m_eKind != ETargetKind::Resistance && !query.m_bKeepDecadeCopies)
    , m_dBound(query.m_dErrLimit)
    , m_nPruneAt(std::max<std::size_t>(256, 4 * static_cast<std::size_t>(query.m_nBest)))
{
    SetBound(m_dBound);
}

void CCollector::SetBound(double bound)
{
    m_dBound = bound;
    const double span = m_dSearchTarget * (bound / 100.0);
    m_dLow = (m_dSearchTarget - span) * (1.0 - kWindowMargin);
    m_dHigh = (m_dSearchTarget + span) * (1.0 + kWindowMargin);
}

void CCollector::Offer(int shape, int i0, int i1, int i2, int i3)
{
    const int index[4] = {i0, i1, i2, i3};
    CCandidate c;
    CNetworkAnswer& a = c.m_answer;
    a.m_nShape = shape;
    a.m_nCount = ShapeResistors(shape);
    for (int k = 0; k < a.m_nCount; ++k) {
        a.m_dR[k] = m_values.m_values[index[k]].m_dOhms;
        a.m_dTolerance[k] = m_values.m_values[index[k]].m_dTolerance;
    }
    a.m_dValue = NetworkValue(m_query.m_eKind, shape, a.m_dR.data(), m_dVref);
    a.m_dError = NetworkError(m_query.m_eKind, a.m_dValue, m_dTarget);
    c.m_dAbsError = std::fabs(a.m_dError);
    if (!(c.m_dAbsError <= m_dBound))
        return;
    c.m_bCorners = m_query.m_bWorstCase;
    if (c.m_bCorners) {
        FillWorstCase(m_query.m_eKind, m_dTarget, m_dVref, a);
        if (!(a.m_dWorstError <= m_query.m_dErrLimit))
            return;
    }
    if (m_bDecadeCopies)
        c.m_class = DecadeClass(a);
    m_candidates.push_back(c);
    if (m_query.m_nBest > 0 && m_candidates.size() >= m_nPruneAt)
        Prune();
}

void CCollector::Prune()
{
    const std::size_t n = static_cast<std::size_t>(m_query.m_nBest);
    if (!m_bDecadeCopies) {
        // The order is total: the N first are the answers so far, ties on the error included.
        std::nth_element(m_candidates.begin(), m_candidates.begin() + (n - 1), m_candidates.end(),
                         [](const CCandidate& a, const CCandidate& b) { return AnswerBefore(a.m_answer, b.m_answer); });
        m_candidates.resize(n);
        double bound = 0.0;
        for (const CCandidate& c : m_candidates)
            bound = std::max(bound, c.m_dAbsError);
        SetBound(std::min(bound, m_dBound));
        return;
    }
    // The best error of each class: the N-th best of those bounds what a kept copy can
    // have, give or take the spread of the copies.
    std::map<std::array<long long, 9>, double> best;
    for (const CCandidate& c : m_candidates) {
        auto [it, bNew] = best.emplace(c.m_class, c.m_dAbsError);
        if (!bNew)
            it->second = std::min(it->second, c.m_dAbsError);
    }
    if (best.size() >= n) {
        std::vector<double> errors;
        errors.reserve(best.size());
        for (const auto& [key, e] : best)
            errors.push_back(e);
        std::nth_element(errors.begin(), errors.begin() + (n - 1), errors.end());
        const double bound = errors[n - 1] + kCopySpread;
        if (bound < m_dBound)
            SetBound(bound);
        std::erase_if(m_candidates, [&](const CCandidate& c) { return !(c.m_dAbsError <= m_dBound); });
    }
    m_nPruneAt = std::max(m_nPruneAt, 2 * m_candidates.size());
}

void CCollector::Finish(std::vector<CNetworkAnswer>& answers)
{
    answers.clear();
    if (m_bDecadeCopies) {
        std::map<std::array<long long, 9>, std::size_t> kept;
        std::vector<CCandidate> chosen;
        for (CCandidate& c : m_candidates) {
            auto [it, bNew] = kept.emplace(c.m_class, chosen.size());
            if (bNew)
                chosen.push_back(c);
            else if (DecadeCopyBefore(c.m_answer, chosen[it->second].m_answer, m_query.m_dPreferredTotal))
                chosen[it->second] = c;
        }
        m_candidates.swap(chosen);
    }
    std::sort(m_candidates.begin(), m_candidates.end(), [](const CCandidate& a, const CCandidate& b) {
        return AnswerBefore(a.m_answer, b.m_answer);
    });
    if (m_query.m_nBest > 0 && m_candidates.size() > static_cast<std::size_t>(m_query.m_nBest))
        m_candidates.resize(static_cast<std::size_t>(m_query.m_nBest));
    answers.reserve(m_candidates.size());
    for (CCandidate& c : m_candidates) {
        if (!c.m_bCorners)
            FillWorstCase(m_query.m_eKind, m_dTarget, m_dVref, c.m_answer);
        answers.push_back(c.m_answer);
    }
    m_candidates.clear();
}
