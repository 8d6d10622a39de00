// The search for the best set of the fewest values: the values not kept, then the errors.
#include "bom/BomSetSearcher.h"

#include <bit>
#include <cmath>
#include <limits>

namespace bomsearch {

double CSearcher::CostOfSet() const
{
    double sum = 0.0;
    for (const CTargetBits& t : m_weighed) {
        double best = std::numeric_limits<double>::infinity();
        for (const CBomCandidate& c : t.m_pTarget->m_candidates)
            if (c.m_dCost < best && AllIn(c.m_values))
                best = c.m_dCost;
        sum += best;
    }
    return sum;
}

int CSearcher::NewInSet() const
{
    return static_cast<int>(std::count_if(m_set.begin(), m_set.end(), [this](int v) {
        return !IsKept(*m_shared.m_pBest->m_pKept, v);
    }));
}

// The margin each target's cost may exceed its bound by in a better set; false when no
// better set can come from this node. Fills m_lower.
bool CSearcher::BestMargin(int left, double& margin)
{
    // The set ends with `left` more values, as many of them kept as there are left.
    int keptLeft = 0;
    for (int w = 0; w < m_nWords; ++w)
        keptLeft += std::popcount(m_shared.m_pBest->m_keptBits[w] & ~m_in[w] & ~m_barred[w]);
    const int nNew = NewInSet() + std::max(0, left - keptLeft);
    int bestNew;
    double bestCost;
    {
        std::lock_guard<std::mutex> lock(m_shared.m_mutex);
        bestNew = m_shared.m_pBest->m_nBestNew;
        bestCost = m_shared.m_pBest->m_dBestCost;
    }
    if (nNew > bestNew)
        return false;
    m_lower.assign(m_weighed.size(), std::numeric_limits<double>::infinity());
    double sum = 0.0;
    std::vector<int> missing;
    for (size_t t = 0; t < m_weighed.size(); ++t) {
        const std::vector<CBomCandidate>& candidates = m_weighed[t].m_pTarget->m_candidates;
        for (int i : m_weighed[t].m_byCost)
            if (Missing(candidates[i].m_values, missing) && static_cast<int>(missing.size()) <= left) {
                m_lower[t] = candidates[i].m_dCost;
                break;
            }
        if (!std::isfinite(m_lower[t]))
            return false;
        sum += m_lower[t];
    }
    margin = std::numeric_limits<double>::infinity();
    if (nNew == bestNew) {
        margin = BelowCost(bestCost) - sum;
        if (margin <= 0.0)
            return false;
    }
    return true;
}

// Per open target: the values that alone close it within its margin (their intersection in
// m_inter), and how many of its candidates within the margin are wholly new. Returns the
// target with the fewest ways, -1 when none is open, -2 when one cannot close.
int CSearcher::FewestWaysWithin(int left, double margin)
{
    int best = -1;
    long bestScore = 0;
    std::vector<int> missing;
    std::fill(m_inter.begin(), m_inter.end(), ~Word(0));
    for (size_t t = 0; t < m_weighed.size(); ++t) {
        const double within = m_lower[t] + margin;
        bool closed = false;
        long fresh = 0;
        std::fill(m_e1.begin(), m_e1.end(), 0);
        int closers = 0;
        for (const CBomCandidate& c : m_weighed[t].m_pTarget->m_candidates) {
            if (!(c.m_dCost < within) || !Missing(c.m_values, missing) ||
                static_cast<int>(missing.size()) > left)
                continue;
            if (missing.empty()) {
                closed = true;
                break;
            }
            if (missing.size() == 1 && !Has(m_e1, missing[0])) {
                Set(m_e1, missing[0]);
                ++closers;
            } else if (missing.size() > 1) {
                ++fresh;
            }
        }
        if (closed)
            continue;
        if (closers + fresh == 0)
            return -2;
        for (int w = 0; w < m_nWords; ++w)
            m_inter[w] &= m_e1[w];
        if (best < 0 || closers + fresh < bestScore) {
            best = static_cast<int>(t);
            bestScore = closers + fresh;
        }
    }
    return best;
}

bool CSearcher::DfsBest(int depth)
{
    if (Stopped(15))
        return true;
    const int left = m_shared.m_nLimit - static_cast<int>(m_set.size());
    if (m_bPairsOnly && left <= 1 && !CanStillClose(left, Reach(depth)))
        return false;
    if (m_bPairsOnly && left == 2 && !CompletesInTwo(Reach(depth)))
        return false;
    double margin = 0.0;
    if (!BestMargin(left, margin))
        return false;
    const int best = FewestWaysWithin(left, margin);
    if (best == -2)
        return false;
    if (best == -1)
        return Found();
    if (left == 1)
        return TryEachClosingValue();
    if (m_work && depth == m_split) {
        m_work->push_back({m_set, m_barred});
        return false;
    }
    return BranchBest(depth, best, left, m_lower[best] + margin);
}

// The ways of closing target `best` below `within`, cheapest first: single values, then
// candidates wholly new.
bool CSearcher::BranchBest(int depth, int best, int left, double within)
{
    std::vector<int> missing;
    std::vector<std::pair<double, std::vector<int>>> ways;
    for (const CBomCandidate& c : m_weighed[best].m_pTarget->m_candidates)
        if (c.m_dCost < within && Missing(c.m_values, missing) &&
            static_cast<int>(missing.size()) <= left)
            ways.push_back({c.m_dCost, missing});
    std::stable_sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) {
        return a.second.size() != b.second.size() ? a.second.size() < b.second.size()
                                                   : a.first < b.first;
    });
    std::vector<int> barred;
    bool over = false;
    for (const auto& way : ways) {
        const std::vector<int>& values = way.second;
        if (std::any_of(values.begin(), values.end(), [this](int v) { return Has(m_barred, v) || Has(m_in, v); }))
            continue;
        for (size_t k = 0; k < values.size(); ++k)
            Add(values[k], k == 0 ? depth : depth + 1, depth + 1);
        over = DfsBest(depth + 1);
        for (size_t k = 0; k < values.size(); ++k)
            Remove();
        if (over)
            break;
        if (values.size() == 1) {
            Set(m_barred, values[0]);
            barred.push_back(values[0]);
        }
    }
    for (int v : barred)
        Clear(m_barred, v);
    return over;
}

}  // namespace bomsearch
