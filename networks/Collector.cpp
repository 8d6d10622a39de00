// The best N answers of a search, and the bound that keeps the search tight.
#include "networks/Collector.h"
#include "networks/CircuitMath.h"
#include "networks/DecimalParts.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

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
    , m_bDecadeCopies(MergesDecadeCopies(query))
    , m_bLimits(HasCircuitLimits(query))
    , m_dBound(query.m_dErrLimit)
    , m_nPruneAt(std::max<std::size_t>(256, 4 * static_cast<std::size_t>(query.m_nBest)))
{
    SetBound(m_dBound);
    if (!m_bDecadeCopies)
        return;
    // Two values are a decade apart when their decimal digits agree and their powers of
    // ten differ by one.
    const std::size_t n = values.m_values.size();
    std::map<std::pair<long long, int>, int> byDigits;
    std::vector<std::pair<long long, int>> digits(n);
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = DecimalParts(values.m_values[i].m_dOhms);
        byDigits[digits[i]] = static_cast<int>(i);
    }
    m_decadeUp.assign(n, -1);
    m_decadeDown.assign(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        auto up = byDigits.find({digits[i].first, digits[i].second + 1});
        if (up != byDigits.end())
            m_decadeUp[i] = up->second;
        auto down = byDigits.find({digits[i].first, digits[i].second - 1});
        if (down != byDigits.end())
            m_decadeDown[i] = down->second;
    }
}

void CCollector::SetBound(double bound)
{
    m_dBound = bound;
    const double span = m_dSearchTarget * (bound / 100.0);
    m_dLow = (m_dSearchTarget - span) * (1.0 - kWindowMargin);
    m_dHigh = (m_dSearchTarget + span) * (1.0 + kWindowMargin);
}

bool CCollector::Evaluate(int shape, const int* index, double bound, CNetworkAnswer& a) const
{
    a.m_nShape = shape;
    a.m_nCount = ShapeResistors(shape);
    for (int k = 0; k < a.m_nCount; ++k) {
        a.m_dR[k] = m_values.m_values[index[k]].m_dOhms;
        a.m_dTolerance[k] = m_values.m_values[index[k]].m_dTolerance;
    }
    a.m_dValue = CircuitValue(m_query, shape, a.m_dR.data());
    a.m_dError = NetworkError(m_query.m_eKind, a.m_dValue, m_dTarget);
    if (!(std::fabs(a.m_dError) <= bound))
        return false;
    if (m_bLimits) {
        FillCircuit(m_query, a);
        if (!CircuitAllows(m_query, a))
            return false;
    }
    if (m_query.m_bWorstCase) {
        FillWorstCase(m_query, m_dTarget, a);
        if (!(a.m_dWorstError <= m_query.m_dErrLimit))
            return false;
    }
    return true;
}

bool CCollector::IsKeptCopy(const int* index, const CNetworkAnswer& answer) const
{
    const int n = answer.m_nCount;
    for (const std::vector<int>* step : {&m_decadeUp, &m_decadeDown}) {
        int copy[4] = {index[0], index[1], index[2], index[3]};
        while (true) {
            bool bInSet = true;
            for (int k = 0; k < n && bInSet; ++k) {
                copy[k] = (*step)[copy[k]];
                bInSet = copy[k] >= 0;
            }
            if (!bInSet)
                break;
            // A copy that is an answer too (within the limit, its rounding aside) and
            // nearer the preferred total takes this one's place.
            CNetworkAnswer other;
            if (Evaluate(answer.m_nShape, copy, m_query.m_dErrLimit, other)
                && DecadeCopyBefore(other, answer, m_query.m_dPreferredTotal))
                return false;
        }
    }
    return true;
}

void CCollector::Offer(int shape, int i0, int i1, int i2, int i3)
{
    const int index[4] = {i0, i1, i2, i3};
    CCandidate c;
    if (!Evaluate(shape, index, m_dBound, c.m_answer))
        return;
    if (m_bDecadeCopies && !IsKeptCopy(index, c.m_answer))
        return;
    c.m_dAbsError = std::fabs(c.m_answer.m_dError);
    c.m_bCorners = m_query.m_bWorstCase;
    m_candidates.push_back(c);
    if (m_query.m_nBest > 0 && m_candidates.size() >= m_nPruneAt)
        Prune();
}

void CCollector::Prune()
{
    // The order is total: the N first are the answers so far, ties on the error included,
    // and the N-th of them bounds what may still come.
    const std::size_t n = static_cast<std::size_t>(m_query.m_nBest);
    std::nth_element(m_candidates.begin(), m_candidates.begin() + (n - 1), m_candidates.end(),
                     [](const CCandidate& a, const CCandidate& b) { return AnswerBefore(a.m_answer, b.m_answer); });
    m_candidates.resize(n);
    double bound = 0.0;
    for (const CCandidate& c : m_candidates)
        bound = std::max(bound, c.m_dAbsError);
    SetBound(std::min(bound, m_dBound));
}

void CCollector::Finish(std::vector<CNetworkAnswer>& answers)
{
    answers.clear();
    std::sort(m_candidates.begin(), m_candidates.end(), [](const CCandidate& a, const CCandidate& b) {
        return AnswerBefore(a.m_answer, b.m_answer);
    });
    if (m_query.m_nBest > 0 && m_candidates.size() > static_cast<std::size_t>(m_query.m_nBest))
        m_candidates.resize(static_cast<std::size_t>(m_query.m_nBest));
    answers.reserve(m_candidates.size());
    for (CCandidate& c : m_candidates) {
        if (!c.m_bCorners)
            FillWorstCase(m_query, m_dTarget, c.m_answer);
        if (!m_bLimits)
            FillCircuit(m_query, c.m_answer);
        answers.push_back(c.m_answer);
    }
    m_candidates.clear();
}
