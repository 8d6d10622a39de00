// A bound by counting on the targets a few more values can close, for candidates of one or
// two values: each new value closes alone at most the open targets it is a closer of, and
// each pair of new values at most the open targets that have that pair as a candidate.
#include "bom/BomSetSearcher.h"

#include <bit>
#include <algorithm>
#include <functional>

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
    CCountScores& c = m_counts[depth];
    c.m_score.resize(static_cast<size_t>(m_nWords) * 64, 0);
    for (int v : c.m_touched)
        c.m_score[v] = 0;
    c.m_touched.clear();
    const auto touch = [&c](int v, int by) {
        if (c.m_score[v] == 0)
            c.m_touched.push_back(v);
        c.m_score[v] += by;
    };
    int open = 0;
    Word openBits = 0;
    for (size_t t = 0; t < m_targets.size(); ++t) {
        const Word* r = reach.data() + t * m_nWords;
        m_isOpen[t] = !Reaches(r);
        if (!m_isOpen[t])
            continue;
        ++open;
        openBits |= t < 64 ? Word(1) << t : 0;
        for (int w = 0; w < m_nWords; ++w)
            for (Word e = r[w] & ~m_in[w] & ~m_barred[w]; e; e &= e - 1)
                touch(w * 64 + std::countr_zero(e), 2);
    }
    for (const CSharedPair& p : m_sharedPairs) {
        if (Has(m_in, p.m_a) || Has(m_in, p.m_b) || Has(m_barred, p.m_a) || Has(m_barred, p.m_b))
            continue;
        int n = -1;
        if (m_targets.size() <= 64)
            n += std::popcount(p.m_targetBits & openBits);
        else
            for (int t : p.m_targets)
                n += m_isOpen[t];
        if (n > 0) {
            touch(p.m_a, n);
            touch(p.m_b, n);
        }
    }
    // The best `left` scores, and two more for CountAllows to pass over the values it adds:
    // a short list kept in order as the scores come.
    const size_t keep = static_cast<size_t>(left) + 2;
    c.m_best.clear();
    for (int v : c.m_touched) {
        const std::pair<int, int> entry{c.m_score[v], v};
        if (c.m_best.size() == keep && entry <= c.m_best.back())
            continue;
        if (c.m_best.size() == keep)
            c.m_best.pop_back();
        c.m_best.insert(std::upper_bound(c.m_best.begin(), c.m_best.end(), entry, std::greater<>()), entry);
    }
    c.m_nLeft = left;
    c.m_nNeeded = 2 * open - left * (left - 1);
    int twice = 0;
    for (int i = 0; i < std::min(left, static_cast<int>(c.m_best.size())); ++i)
        twice += c.m_best[i].first;
    return twice < c.m_nNeeded;
}

bool CSearcher::CountAllows(int depth, int a, int b) const
{
    const CCountScores& c = m_counts[depth];
    int twice = (a >= 0 ? c.m_score[a] : 0) + (b >= 0 ? c.m_score[b] : 0);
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
        const CCountScores& c = m_counts[depth];
        bool barred = false;
        // A value of no score (-1: none of those scored) is one of all the others.
        if (!CountAllows(depth, -1, -1)) {
            std::fill(m_inter.begin(), m_inter.end(), 0);
            for (int v : c.m_touched)
                Set(m_inter, v);
            for (int w = 0; w < m_nWords; ++w) {
                const Word more = ~m_inter[w] & ~m_in[w] & ~m_barred[w];
                barred = barred || more != 0;
                m_barred[w] |= more;
            }
        }
        for (int v : c.m_touched)
            if (!Has(m_barred, v) && !CountAllows(depth, v, -1)) {
                Set(m_barred, v);
                barred = true;
            }
        // Barring lowers only scores of values beside those barred; the count changes enough
        // to look again only when one of the best scores is gone.
        if (!barred || std::none_of(c.m_best.begin(), c.m_best.end(),
                                    [this](const auto& e) { return Has(m_barred, e.second); }))
            return false;
    }
}

}  // namespace bomsearch
