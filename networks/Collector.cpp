// The best N answers of a search, and the bound that keeps the search tight.
#include "networks/Collector.h"
#include "networks/CircuitMath.h"
#include "networks/DecimalParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

// The relative margin of the search windows over the bound: the search combines partial
// values in another order than the shape's formula, which moves the value by a few units
// of the last place at most.
constexpr double kWindowMargin = 1e-12;

// The stop flag of a search that nobody holds.
const std::atomic<bool> kNeverStopped{false};

// The three of four indices but the one at `skip`, in their order.
std::array<int, 3> OtherThree(const int* s, int skip)
{
    std::array<int, 3> t{};
    for (int p = 0, m = 0; p < 4; ++p)
        if (p != skip)
            t[static_cast<std::size_t>(m++)] = s[p];
    return t;
}

} // namespace

CCollector::CCollector(const CValueSet& values, const CNetworkQuery& query, double target,
                       double searchTarget, CSearchControl* control)
    : m_values(values)
    , m_query(query)
    , m_pControl(control)
    , m_pStop(control != nullptr ? &control->m_bStop : &kNeverStopped)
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

void CCollector::Progress(int done, int total)
{
    // A stopped search ends its shapes at once; they do not count as searched.
    if (m_pControl != nullptr && total > 0 && !Stopped())
        m_pControl->m_nPermille.store(static_cast<int>(1000LL * done / total), std::memory_order_relaxed);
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

bool CCollector::Reaches(int shape, std::initializer_list<int> index, double bound) const
{
    if (!ShapeWanted(m_query, shape))
        return false;
    int r[4] = {};
    std::copy(index.begin(), index.end(), r);
    CNetworkAnswer other;
    return Evaluate(shape, r, bound, other);
}

bool CCollector::IsPaddedResistance(const int* s, int n, double bound) const
{
    for (int p = 0; p < n && n >= 2; ++p)
        if (Reaches(NET_SHAPE_R1, {s[p]}, bound))
            return true;
    for (int p = 0; p < n && n >= 3; ++p)
        for (int q = p + 1; q < n; ++q)
            if (Reaches(NET_SHAPE_S2, {s[p], s[q]}, bound) || Reaches(NET_SHAPE_P2, {s[p], s[q]}, bound))
                return true;
    if (n < 4)
        return false;
    for (int left = 0; left < 4; ++left) {
        const std::array<int, 3> t = OtherThree(s, left);
        if (Reaches(NET_SHAPE_S3, {t[0], t[1], t[2]}, bound) || Reaches(NET_SHAPE_P3, {t[0], t[1], t[2]}, bound))
            return true;
        // Each of the three alone beside the other two, which stay ascending.
        for (int alone = 0; alone < 3; ++alone) {
            const int b = t[alone == 0 ? 1 : 0], c = t[alone == 2 ? 1 : 2];
            if (Reaches(NET_SHAPE_S1P2, {t[alone], b, c}, bound) || Reaches(NET_SHAPE_P1S2, {t[alone], b, c}, bound))
                return true;
        }
    }
    return false;
}

bool CCollector::IsPaddedRatio(const int* s, int n, double bound) const
{
    const ETargetKind kind = m_query.m_eKind;
    const int single = LegShape(kind, NET_LEG_SINGLE, NET_LEG_SINGLE);
    for (int p = 0; p < n && n >= 3; ++p)
        for (int q = 0; q < n; ++q)
            if (p != q && Reaches(single, {s[p], s[q]}, bound))
                return true;
    if (n < 4)
        return false;
    // One leg of a single resistor, the other of two of the remaining three.
    for (int p = 0; p < 4; ++p) {
        const std::array<int, 3> t = OtherThree(s, p);
        for (int left = 0; left < 3; ++left) {
            const int b = t[left == 0 ? 1 : 0], c = t[left == 2 ? 1 : 2];
            for (const int leg : {NET_LEG_SERIES, NET_LEG_PARALLEL}) {
                if (Reaches(LegShape(kind, NET_LEG_SINGLE, leg), {s[p], b, c}, bound)
                    || Reaches(LegShape(kind, leg, NET_LEG_SINGLE), {b, c, s[p]}, bound))
                    return true;
            }
        }
    }
    return false;
}

bool CCollector::IsPadded(const int* index, const CNetworkAnswer& answer) const
{
    // Indices ascending are values ascending: the order the shapes take their groups in.
    int s[4] = {index[0], index[1], index[2], index[3]};
    const int n = answer.m_nCount;
    for (int k = 1; k < n; ++k)
        for (int x = k; x > 0 && s[x - 1] > s[x]; --x)
            std::swap(s[x - 1], s[x]);
    const double bound = std::fabs(answer.m_dError);
    return IsRatioShape(answer.m_nShape) ? IsPaddedRatio(s, n, bound) : IsPaddedResistance(s, n, bound);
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
    // With every answer asked for, the cap counts answers only: checked now. Otherwise only
    // those that may still be among the best N are checked, when the list is cut.
    c.m_bChecked = m_query.m_nBest == 0;
    if (c.m_bChecked && IsPadded(index, c.m_answer))
        return;
    c.m_dAbsError = std::fabs(c.m_answer.m_dError);
    c.m_bCorners = m_query.m_bWorstCase;
    std::copy(index, index + 4, c.m_index);
    if (m_query.m_nBest == 0 && m_candidates.size() >= SEARCH_MAX_LISTED)
        throw CTooManyAnswers();
    m_candidates.push_back(c);
    if (m_query.m_nBest > 0 && m_candidates.size() >= m_nPruneAt)
        Prune();
}

bool CCollector::KeepBest(std::size_t n)
{
    std::sort(m_candidates.begin(), m_candidates.end(), [](const CCandidate& a, const CCandidate& b) {
        return AnswerBefore(a.m_answer, b.m_answer);
    });
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_candidates.size() && (n == 0 || kept < n); ++i) {
        CCandidate& c = m_candidates[i];
        if (!c.m_bChecked) {
            c.m_bChecked = true;
            if (IsPadded(c.m_index, c.m_answer))
                continue;
        }
        m_candidates[kept++] = c;
    }
    m_candidates.resize(kept);
    return n > 0 && kept == n;
}

void CCollector::Prune()
{
    // The order is total: the N first are the answers so far, ties on the error included,
    // and the N-th of them bounds what may still come.
    if (KeepBest(static_cast<std::size_t>(m_query.m_nBest)))
        SetBound(std::min(m_candidates.back().m_dAbsError, m_dBound));
}

void CCollector::Finish(std::vector<CNetworkAnswer>& answers)
{
    answers.clear();
    KeepBest(static_cast<std::size_t>(m_query.m_nBest));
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
