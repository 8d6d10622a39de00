// A bound by counting on the targets a few more values can close, for candidates of one or
// two values: each new value closes alone at most the open targets it is a closer of, and
// each pair of new values at most the open targets that have that pair as a candidate.
#include "bom/BomSetSearcher.h"

#include <bit>
#include <algorithm>

namespace bomsearch {

// Of the targets k new values close, those some value closes alone are at most the sum of
// the k largest counts of targets a value closes alone; the others each take a pair of the
// k values as a candidate. A pair that only one target has closes at most one, so a value
// takes part in closing at most k - 1 that way, plus one per further open target of each
// pair it shares; a pair's two values share it, so each counts half. In halves: a value's
// score is twice its count plus its shared pairs' further targets, and the k best scores
// plus k(k - 1) bound twice the targets closed.
PAIRO_POPCNT bool CSearcher::TooFewToClose(int depth, int left, const std::vector<Word>& reach)
{
    if (static_cast<int>(m_counts.size()) <= depth)
        m_counts.resize(depth + 1);
    CCountBound& c = m_counts[depth];
    c.m_scores.Reset(m_nMaxScore, m_nWords);
    c.m_shared.assign(m_nWords, 0);
    for (int w = 0; w < m_nWords; ++w)
        m_e1[w] = ~m_in[w] & ~m_barred[w];
    int open = 0;
    Word openBits = 0;
    for (size_t t = 0; t < m_targets.size(); ++t) {
        const Word* r = reach.data() + t * m_nWords;
        m_isOpen[t] = !Closed(reach, t);
        if (!m_isOpen[t])
            continue;
        ++open;
        openBits |= t < 64 ? Word(1) << t : 0;
        for (int w = 0; w < m_nWords; ++w)
            m_inter[w] = r[w] & m_e1[w];
        c.m_scores.AddTwo(m_inter.data());
    }
    c.m_nLeft = left;
    c.m_nNeeded = 2 * open - left * (left - 1);
    // The shared pairs' part a level up is no less than here (values and targets only
    // leave): most nodes are cut off with it, and only the others count their own.
    if (depth > 0) {
        m_sum = c.m_scores;
        m_sum.Add(m_counts[depth - 1].m_extras);
        if (m_sum.Best(m_e1.data(), left, c.m_best) < c.m_nNeeded)
            return true;
    }
    c.m_extras.Reset(m_nMaxScore, m_nWords);
    c.m_pairs.clear();
    const auto look = [&](int i) {
        const CSharedPair& p = m_sharedPairs[i];
        if (!Has(m_e1, p.m_a) || !Has(m_e1, p.m_b))
            return;
        int n = -1;
        if (m_targets.size() <= 64)
            n += std::popcount(p.m_targetBits & openBits);
        else
            for (int t : p.m_targets)
                n += m_isOpen[t];
        if (n > 0) {
            c.m_extras.Add(p.m_a, n);
            c.m_extras.Add(p.m_b, n);
            Set(c.m_shared, p.m_a);
            Set(c.m_shared, p.m_b);
            c.m_pairs.push_back(i);
        }
    };
    if (depth == 0)
        for (int i = 0; i < static_cast<int>(m_sharedPairs.size()); ++i)
            look(i);
    else
        for (int i : m_counts[depth - 1].m_pairs)
            look(i);
    c.m_scores.Add(c.m_extras);
    return c.m_scores.Best(m_e1.data(), left, c.m_best) < c.m_nNeeded;
}

bool CSearcher::CountAllows(int depth, int a, int b) const
{
    const CCountBound& c = m_counts[depth];
    int twice = c.m_scores.Score(a) + (b >= 0 ? c.m_scores.Score(b) : 0);
    int more = c.m_nLeft - (b >= 0 ? 2 : 1);
    for (size_t i = 0; i < c.m_best.size() && more > 0; ++i)
        if (c.m_best[i].second != a && c.m_best[i].second != b) {
            twice += c.m_best[i].first;
            --more;
        }
    return twice >= c.m_nNeeded;
}

bool CSearcher::BarByCount(int depth, int left)
{
    for (;;) {
        if (TooFewToClose(depth, left, Reach(depth)))
            return true;
        // A value outside the best left - 1 meets the count only with them: those that score
        // less than the rest of the count are barred.
        const CCountBound& c = m_counts[depth];
        int rest = c.m_nNeeded;
        for (int i = 0; i < std::min(left - 1, static_cast<int>(c.m_best.size())); ++i)
            rest -= c.m_best[i].first;
        if (rest <= 0)
            return false;
        for (int w = 0; w < m_nWords; ++w)
            m_e1[w] = ~m_in[w] & ~m_barred[w];
        c.m_scores.Below(rest, m_e1.data(), m_inter.data());
        bool barred = false, shared = false;
        for (int w = 0; w < m_nWords; ++w) {
            barred = barred || m_inter[w] != 0;
            shared = shared || (m_inter[w] & c.m_shared[w]) != 0;
            m_barred[w] |= m_inter[w];
        }
        // Barring a value changes no other's score, but for the pairs it shares: only then
        // can the count have changed.
        if (!barred || !shared)
            return false;
    }
}

}  // namespace bomsearch
