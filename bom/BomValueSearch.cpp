#include "bom/BomValueSearch.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <thread>

namespace {

using Word = std::uint64_t;
using Clock = std::chrono::steady_clock;

// One target's candidates as bit sets over the values.
struct CTargetBits {
    std::vector<Word> m_single;               // values that alone are a candidate
    std::vector<int> m_partnerRow;            // per value: its row of m_partners, or -1
    std::vector<Word> m_partners;             // per row: the values that pair with it
    std::vector<std::pair<int, int>> m_pairs;
    std::vector<std::vector<int>> m_big;      // candidates of three values or more
    const CBomTarget* m_pTarget = nullptr;
};

// What the searches of one decision share: the question and its answer.
struct CShared {
    int m_nLimit = 0;  // the most values a set may have
    Clock::time_point m_deadline = Clock::time_point::max();
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bTimedOut{false};
    std::mutex m_mutex;
    std::vector<int> m_found;
    bool m_bFound = false;
    // The search for the best set of m_nLimit values: every set is weighed, not only the
    // first, and the best so far bounds the rest.
    bool m_bBest = false;
    const std::vector<bool>* m_pKept = nullptr;
    std::vector<Word> m_keptBits;
    int m_nBestNew = 0;
    double m_dBestCost = 0.0;
};

bool IsKept(const std::vector<bool>& kept, int v)
{
    return v < static_cast<int>(kept.size()) && kept[v];
}

// The search of one thread: the chosen values, the barred ones and, per target, the values
// a candidate would close it with beside those chosen ("reach"), one copy per depth.
class CSearcher {
public:
    CSearcher(const std::vector<CTargetBits>& targets, int nWords, CShared& shared)
        : m_targets(targets), m_nWords(nWords), m_shared(shared),
          m_in(nWords, 0), m_barred(nWords, 0), m_e1(nWords, 0), m_inter(nWords, 0)
    {
        for (const CTargetBits& t : targets)
            m_bPairsOnly = m_bPairsOnly && t.m_big.empty();
    }

    // Starts from `set` with `barred` barred; with `split`, records the nodes `split`
    // levels down in `work` instead of searching below them.
    void Run(const std::vector<int>& set, const std::vector<Word>& barred, int split,
             std::vector<std::pair<std::vector<int>, std::vector<Word>>>* work)
    {
        m_set.clear();
        std::fill(m_in.begin(), m_in.end(), 0);
        m_barred = barred;
        m_split = split;
        m_work = work;
        // Each level adds a value at least: the copies never move while the search runs.
        if (static_cast<int>(m_reach.size()) < m_shared.m_nLimit + 2)
            m_reach.resize(m_shared.m_nLimit + 2);
        Reach(0).assign(m_targets.size() * m_nWords, 0);
        for (size_t t = 0; t < m_targets.size(); ++t)
            std::copy(m_targets[t].m_single.begin(), m_targets[t].m_single.end(),
                      Reach(0).begin() + t * m_nWords);
        for (int v : set)
            Add(v, 0, 0);
        Dfs(0);
    }

private:
    std::vector<Word>& Reach(int depth)
    {
        if (static_cast<int>(m_reach.size()) <= depth)
            m_reach.resize(depth + 1);
        return m_reach[depth];
    }

    static bool Has(const std::vector<Word>& bits, int v) { return (bits[v >> 6] >> (v & 63)) & 1; }
    static void Set(std::vector<Word>& bits, int v) { bits[v >> 6] |= Word(1) << (v & 63); }
    static void Clear(std::vector<Word>& bits, int v) { bits[v >> 6] &= ~(Word(1) << (v & 63)); }

    // Adds value v to the set; the reach at depth `to` becomes that at `from` with v's
    // partners.
    void Add(int v, int from, int to)
    {
        std::vector<Word>& dst = Reach(to);
        if (from != to)
            dst = Reach(from);
        for (size_t t = 0; t < m_targets.size(); ++t) {
            const int row = m_targets[t].m_partnerRow[v];
            if (row < 0)
                continue;
            const Word* p = m_targets[t].m_partners.data() + static_cast<size_t>(row) * m_nWords;
            Word* r = dst.data() + t * m_nWords;
            for (int w = 0; w < m_nWords; ++w)
                r[w] |= p[w];
        }
        m_set.push_back(v);
        Set(m_in, v);
    }

    void Remove()
    {
        Clear(m_in, m_set.back());
        m_set.pop_back();
    }

    bool AllIn(const std::vector<int>& values) const
    {
        return std::all_of(values.begin(), values.end(), [this](int v) { return Has(m_in, v); });
    }

    // The values of a candidate not yet chosen, or false when one of them is barred.
    bool Missing(const std::vector<int>& values, std::vector<int>& missing) const
    {
        missing.clear();
        for (int v : values) {
            if (Has(m_in, v))
                continue;
            if (Has(m_barred, v))
                return false;
            missing.push_back(v);
        }
        return true;
    }

    // m_e1: the values that alone would close target t; returns how many.
    int Closers(size_t t, const Word* reach)
    {
        int count = 0;
        for (int w = 0; w < m_nWords; ++w) {
            m_e1[w] = reach[w] & ~m_in[w] & ~m_barred[w];
            count += std::popcount(m_e1[w]);
        }
        std::vector<int> missing;
        for (const std::vector<int>& c : m_targets[t].m_big)
            if (Missing(c, missing) && missing.size() == 1 && !Has(m_e1, missing[0])) {
                Set(m_e1, missing[0]);
                ++count;
            }
        return count;
    }

    // Each target's cheapest candidate within the set, summed.
    double CostOfSet() const
    {
        double sum = 0.0;
        for (const CTargetBits& t : m_targets) {
            double best = std::numeric_limits<double>::infinity();
            for (const CBomCandidate& c : t.m_pTarget->m_candidates)
                if (c.m_dCost < best && AllIn(c.m_values))
                    best = c.m_dCost;
            sum += best;
        }
        return sum;
    }

    int NewInSet() const
    {
        return static_cast<int>(std::count_if(m_set.begin(), m_set.end(), [this](int v) {
            return !IsKept(*m_shared.m_pKept, v);
        }));
    }

    bool Found()
    {
        std::lock_guard<std::mutex> lock(m_shared.m_mutex);
        if (m_shared.m_bBest) {
            const int nNew = NewInSet();
            const double cost = CostOfSet();
            if (nNew < m_shared.m_nBestNew ||
                (nNew == m_shared.m_nBestNew &&
                 cost < m_shared.m_dBestCost - 1e-9 * std::max(1.0, std::fabs(cost)))) {
                m_shared.m_nBestNew = nNew;
                m_shared.m_dBestCost = cost;
                m_shared.m_found = m_set;
                m_shared.m_bFound = true;
            }
            return false;
        }
        if (!m_shared.m_bFound) {
            m_shared.m_bFound = true;
            m_shared.m_found = m_set;
        }
        m_shared.m_bStop = true;
        return true;
    }

    // True when the search is over (a set found or the time out).
    bool Dfs(int depth)
    {
        if ((++m_nNodes & 1023) == 0 && Clock::now() > m_shared.m_deadline) {
            m_shared.m_bTimedOut = true;
            m_shared.m_bStop = true;
        }
        if (m_shared.m_bStop.load(std::memory_order_relaxed))
            return true;
        const int left = m_shared.m_nLimit - static_cast<int>(m_set.size());
        // The best set's errors cut off nodes only near the end (measured): higher up, the
        // plain search branches, on bit sets alone.
        if (m_shared.m_bBest && (left <= 2 || !m_bPairsOnly))
            return DfsBest(depth);
        const std::vector<Word>& reach = Reach(depth);
        int best = -1;
        long bestScore = 0;
        bool anyOpen = false;
        m_open.clear();
        m_openE1.clear();
        std::fill(m_inter.begin(), m_inter.end(), ~Word(0));
        for (size_t t = 0; t < m_targets.size(); ++t) {
            const Word* r = reach.data() + t * m_nWords;
            bool closed = false;
            for (int w = 0; w < m_nWords && !closed; ++w)
                closed = (r[w] & m_in[w]) != 0;
            for (size_t k = 0; k < m_targets[t].m_big.size() && !closed; ++k)
                closed = AllIn(m_targets[t].m_big[k]);
            if (closed)
                continue;
            if (left <= 0)
                return false;
            anyOpen = true;
            const int closers = Closers(t, r);
            const long fresh = left >= 2 ? static_cast<long>(m_targets[t].m_pairs.size() +
                                                             m_targets[t].m_big.size())
                                         : 0;
            if (closers + fresh == 0)
                return false;
            for (int w = 0; w < m_nWords; ++w)
                m_inter[w] &= m_e1[w];
            if (left == 2 && m_bPairsOnly) {
                m_open.push_back(t);
                m_openE1.insert(m_openE1.end(), m_e1.begin(), m_e1.end());
            }
            if (best < 0 || closers + fresh < bestScore) {
                best = static_cast<int>(t);
                bestScore = closers + fresh;
            }
        }
        if (!anyOpen)
            return Found();
        if (left == 1) {
            // One value must close every open target.
            for (int w = 0; w < m_nWords; ++w)
                for (Word bits = m_inter[w]; bits; bits &= bits - 1) {
                    const int v = w * 64 + std::countr_zero(bits);
                    m_set.push_back(v);
                    Set(m_in, v);
                    const bool end = Found();
                    Remove();
                    if (end)
                        return true;
                }
            return false;
        }
        if (left == 2 && m_bPairsOnly && !m_shared.m_bBest)
            return LastTwo(best, true);
        if (m_work && depth == m_split) {
            m_work->push_back({m_set, m_barred});
            return false;
        }

        const CTargetBits& target = m_targets[best];
        Closers(best, reach.data() + best * m_nWords);
        std::vector<int> singles;
        for (int w = 0; w < m_nWords; ++w)
            for (Word bits = m_e1[w]; bits; bits &= bits - 1)
                singles.push_back(w * 64 + std::countr_zero(bits));
        std::vector<int> barred;
        bool over = false;
        for (int v : singles) {
            Add(v, depth, depth + 1);
            over = Dfs(depth + 1);
            Remove();
            if (over)
                break;
            Set(m_barred, v);
            barred.push_back(v);
        }
        std::vector<int> missing;
        const auto tryFresh = [&](const std::vector<int>& values) {
            if (!Missing(values, missing) || missing.size() < 2 ||
                static_cast<int>(missing.size()) > left)
                return false;
            for (size_t k = 0; k < missing.size(); ++k)
                Add(missing[k], k == 0 ? depth : depth + 1, depth + 1);
            const bool end = Dfs(depth + 1);
            for (size_t k = 0; k < missing.size(); ++k)
                Remove();
            return end;
        };
        for (size_t k = 0; k < target.m_pairs.size() && !over && left >= 2; ++k) {
            const auto [a, b] = target.m_pairs[k];
            if (Has(m_in, a) || Has(m_in, b) || Has(m_barred, a) || Has(m_barred, b))
                continue;
            if (left == 3 && m_bPairsOnly && !OneMoreAfter(a, b, reach))
                continue;
            Add(a, depth, depth + 1);
            Add(b, depth + 1, depth + 1);
            over = Dfs(depth + 1);
            Remove();
            Remove();
        }
        for (size_t k = 0; k < target.m_big.size() && !over && left >= 2; ++k)
            over = tryFresh(target.m_big[k]);
        for (int v : barred)
            Clear(m_barred, v);
        return over;
    }

    // The search for the best set. Each target's cheapest candidate still open (no value
    // barred, at most `left` values missing) bounds its cost below; the bounds' sum against
    // the best so far leaves each target a margin, and only its candidates within it may
    // close it in a better set: the nodes shrink as the best improves.
    bool DfsBest(int depth)
    {
        if ((++m_nNodes & 255) == 0 && Clock::now() > m_shared.m_deadline) {
            m_shared.m_bTimedOut = true;
            m_shared.m_bStop = true;
        }
        if (m_shared.m_bStop.load(std::memory_order_relaxed))
            return true;
        const int left = m_shared.m_nLimit - static_cast<int>(m_set.size());
        if (m_bPairsOnly && left <= 1 && !CanStillClose(left, Reach(depth)))
            return false;
        if (m_bPairsOnly && left == 2 && !CompletesInTwo(Reach(depth)))
            return false;
        // The set ends with `left` more values, as many of them kept as there are left.
        int keptLeft = 0;
        for (int w = 0; w < m_nWords; ++w)
            keptLeft += std::popcount(m_shared.m_keptBits[w] & ~m_in[w] & ~m_barred[w]);
        const int nNew = NewInSet() + std::max(0, left - keptLeft);
        int bestNew;
        double bestCost;
        {
            std::lock_guard<std::mutex> lock(m_shared.m_mutex);
            bestNew = m_shared.m_nBestNew;
            bestCost = m_shared.m_dBestCost;
        }
        if (nNew > bestNew)
            return false;
        const size_t nTargets = m_targets.size();
        m_lower.assign(nTargets, std::numeric_limits<double>::infinity());
        double sum = 0.0;
        std::vector<int> missing;
        for (size_t t = 0; t < nTargets; ++t) {
            for (const CBomCandidate& c : m_targets[t].m_pTarget->m_candidates)
                if (c.m_dCost < m_lower[t] && Missing(c.m_values, missing) &&
                    static_cast<int>(missing.size()) <= left)
                    m_lower[t] = c.m_dCost;
            if (!std::isfinite(m_lower[t]))
                return false;
            sum += m_lower[t];
        }
        double margin = std::numeric_limits<double>::infinity();
        if (nNew == bestNew) {
            const double limit = bestCost - 1e-9 * std::max(1.0, std::fabs(bestCost));
            margin = limit - sum;
            if (margin <= 0.0)
                return false;
        }
        // Per open target: the values that alone close it within its margin, and how many
        // of its candidates within the margin are wholly new.
        int best = -1;
        long bestScore = 0;
        bool anyOpen = false;
        std::fill(m_inter.begin(), m_inter.end(), ~Word(0));
        for (size_t t = 0; t < nTargets; ++t) {
            const double within = m_lower[t] + margin;
            bool closed = false;
            long fresh = 0;
            std::fill(m_e1.begin(), m_e1.end(), 0);
            int closers = 0;
            for (const CBomCandidate& c : m_targets[t].m_pTarget->m_candidates) {
                if (!(c.m_dCost < within) || !Missing(c.m_values, missing) ||
                    static_cast<int>(missing.size()) > left)
                    continue;
                if (missing.empty()) {
                    closed = true;
                    break;
                }
                if (missing.size() == 1) {
                    if (!Has(m_e1, missing[0])) {
                        Set(m_e1, missing[0]);
                        ++closers;
                    }
                } else {
                    ++fresh;
                }
            }
            if (closed)
                continue;
            anyOpen = true;
            if (closers + fresh == 0)
                return false;
            for (int w = 0; w < m_nWords; ++w)
                m_inter[w] &= m_e1[w];
            if (best < 0 || closers + fresh < bestScore) {
                best = static_cast<int>(t);
                bestScore = closers + fresh;
            }
        }
        if (!anyOpen)
            return Found();
        if (left == 1) {
            for (int w = 0; w < m_nWords; ++w)
                for (Word bits = m_inter[w]; bits; bits &= bits - 1) {
                    const int v = w * 64 + std::countr_zero(bits);
                    m_set.push_back(v);
                    Set(m_in, v);
                    const bool end = Found();
                    Remove();
                    if (end)
                        return true;
                }
            return false;
        }
        if (m_work && depth == m_split) {
            m_work->push_back({m_set, m_barred});
            return false;
        }
        // The ways of closing target `best`, cheapest first: single values, then candidates
        // wholly new.
        const double within = m_lower[best] + margin;
        std::vector<std::pair<double, std::vector<int>>> ways;
        for (const CBomCandidate& c : m_targets[best].m_pTarget->m_candidates)
            if (c.m_dCost < within && Missing(c.m_values, missing) &&
                static_cast<int>(missing.size()) <= left)
                ways.push_back({c.m_dCost, missing});
        std::stable_sort(ways.begin(), ways.end(), [](const auto& a, const auto& b) {
            return a.second.size() != b.second.size() ? a.second.size() < b.second.size()
                                                       : a.first < b.first;
        });
        std::vector<int> barred;
        bool over = false;
        // With two values left, a way goes on only if the last values can still close every
        // target at all (whatever their errors): bit sets, without a node of its own.
        const std::vector<Word>& reach = Reach(depth);
        std::vector<char> open;
        if (left == 2 && m_bPairsOnly)
            for (size_t t = 0; t < nTargets; ++t) {
                bool closed = false;
                for (int w = 0; w < m_nWords && !closed; ++w)
                    closed = (reach[t * m_nWords + w] & m_in[w]) != 0;
                open.push_back(!closed);
            }
        for (const auto& way : ways) {
            const std::vector<int>& values = way.second;
            if (std::any_of(values.begin(), values.end(), [this](int v) { return Has(m_barred, v) || Has(m_in, v); }))
                continue;
            if (!open.empty() && !MayCloseAll(values, reach, open))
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

    // Three values left: with a and b added, can one more value not barred close every
    // target still open (whatever their errors)?
    bool OneMoreAfter(int a, int b, const std::vector<Word>& reach)
    {
        for (int w = 0; w < m_nWords; ++w)
            m_inter[w] = ~m_in[w] & ~m_barred[w];
        Clear(m_inter, a);
        Clear(m_inter, b);
        const auto bit = [](const Word* bits, int v) { return (bits[v >> 6] >> (v & 63)) & 1; };
        for (size_t t = 0; t < m_targets.size(); ++t) {
            const Word* r = reach.data() + t * m_nWords;
            const CTargetBits& target = m_targets[t];
            const int rowA = target.m_partnerRow[a], rowB = target.m_partnerRow[b];
            const Word* pa = rowA < 0 ? nullptr : target.m_partners.data() + static_cast<size_t>(rowA) * m_nWords;
            const Word* pb = rowB < 0 ? nullptr : target.m_partners.data() + static_cast<size_t>(rowB) * m_nWords;
            bool closed = bit(r, a) || bit(r, b) || (pa && bit(pa, b));
            for (int w = 0; w < m_nWords && !closed; ++w)
                closed = (r[w] & m_in[w]) != 0;
            if (closed)
                continue;
            bool any = false;
            for (int w = 0; w < m_nWords; ++w) {
                m_inter[w] &= r[w] | (pa ? pa[w] : 0) | (pb ? pb[w] : 0);
                any = any || m_inter[w] != 0;
            }
            if (!any)
                return false;
        }
        return true;
    }

    // At most one value left: does the set close every target, or can one value not barred
    // close those still open (whatever their errors)?
    bool CanStillClose(int left, const std::vector<Word>& reach)
    {
        for (int w = 0; w < m_nWords; ++w)
            m_inter[w] = ~m_in[w] & ~m_barred[w];
        for (size_t t = 0; t < m_targets.size(); ++t) {
            const Word* r = reach.data() + t * m_nWords;
            bool closed = false;
            for (int w = 0; w < m_nWords && !closed; ++w)
                closed = (r[w] & m_in[w]) != 0;
            if (closed)
                continue;
            if (left <= 0)
                return false;
            bool any = false;
            for (int w = 0; w < m_nWords; ++w) {
                m_inter[w] &= r[w];
                any = any || m_inter[w] != 0;
            }
            if (!any)
                return false;
        }
        return true;
    }

    // Two values left: can two values not barred close every target (whatever their errors)?
    bool CompletesInTwo(const std::vector<Word>& reach)
    {
        m_open.clear();
        m_openE1.clear();
        int best = -1;
        long bestScore = 0;
        for (size_t t = 0; t < m_targets.size(); ++t) {
            const Word* r = reach.data() + t * m_nWords;
            bool closed = false;
            for (int w = 0; w < m_nWords && !closed; ++w)
                closed = (r[w] & m_in[w]) != 0;
            if (closed)
                continue;
            long score = static_cast<long>(m_targets[t].m_pairs.size());
            for (int w = 0; w < m_nWords; ++w) {
                m_e1[w] = r[w] & ~m_in[w] & ~m_barred[w];
                score += std::popcount(m_e1[w]);
            }
            if (best < 0 || score < bestScore) {
                best = static_cast<int>(t);
                bestScore = score;
            }
            m_open.push_back(t);
            m_openE1.insert(m_openE1.end(), m_e1.begin(), m_e1.end());
        }
        return best < 0 || LastTwo(best, false);
    }

    // Two values left: can `values` (one or two) and, for one, some value not barred beside
    // it close every target `open` marks?
    bool MayCloseAll(const std::vector<int>& values, const std::vector<Word>& reach,
                     const std::vector<char>& open)
    {
        const auto partners = [this](size_t t, int v) -> const Word* {
            const int row = m_targets[t].m_partnerRow[v];
            return row < 0 ? nullptr
                           : m_targets[t].m_partners.data() + static_cast<size_t>(row) * m_nWords;
        };
        const int a = values[0];
        if (values.size() == 2) {
            const int b = values[1];
            for (size_t t = 0; t < open.size(); ++t) {
                if (!open[t])
                    continue;
                const Word* r = reach.data() + t * m_nWords;
                const auto bit = [](const Word* bits, int v) { return (bits[v >> 6] >> (v & 63)) & 1; };
                const Word* p = partners(t, a);
                if (!bit(r, a) && !bit(r, b) && !(p && bit(p, b)))
                    return false;
            }
            return true;
        }
        for (int w = 0; w < m_nWords; ++w)
            m_inter[w] = ~m_in[w] & ~m_barred[w];
        for (size_t t = 0; t < open.size(); ++t) {
            if (!open[t])
                continue;
            const Word* r = reach.data() + t * m_nWords;
            if ((r[a >> 6] >> (a & 63)) & 1)
                continue;
            const Word* p = partners(t, a);
            bool any = false;
            for (int w = 0; w < m_nWords; ++w) {
                m_inter[w] &= r[w] | (p ? p[w] : 0);
                any = any || m_inter[w] != 0;
            }
            if (!any)
                return false;
        }
        return true;
    }

    // Two values left, every candidate of one or two values: the ways of closing target
    // `best` each checked at once against every open target, without a node of their own.
    bool LastTwo(int best, bool bFind)
    {
        const size_t nOpen = m_open.size();
        const auto e1 = [this](size_t i) { return m_openE1.data() + i * m_nWords; };
        const auto has = [](const Word* bits, int v) { return (bits[v >> 6] >> (v & 63)) & 1; };
        size_t self = 0;
        while (m_open[self] != static_cast<size_t>(best))
            ++self;
        std::vector<Word> barred = m_barred;
        for (int w0 = 0; w0 < m_nWords; ++w0)
            for (Word bits = e1(self)[w0]; bits; bits &= bits - 1) {
                const int u = w0 * 64 + std::countr_zero(bits);
                for (int w = 0; w < m_nWords; ++w)
                    m_inter[w] = ~m_in[w] & ~barred[w];
                bool any = true;
                for (size_t i = 0; i < nOpen && any; ++i) {
                    if (has(e1(i), u))
                        continue;
                    const CTargetBits& target = m_targets[m_open[i]];
                    const int row = target.m_partnerRow[u];
                    const Word* p = row < 0 ? nullptr
                                            : target.m_partners.data() + static_cast<size_t>(row) * m_nWords;
                    any = false;
                    for (int w = 0; w < m_nWords; ++w) {
                        m_inter[w] &= e1(i)[w] | (p ? p[w] : 0);
                        any = any || m_inter[w] != 0;
                    }
                }
                if (any) {
                    for (int w = 0; w < m_nWords; ++w)
                        if (m_inter[w]) {
                            if (!bFind)
                                return true;
                            m_set.push_back(u);
                            m_set.push_back(w * 64 + std::countr_zero(m_inter[w]));
                            return Found();
                        }
                }
                Set(barred, u);
            }
        for (const auto& [a, b] : m_targets[best].m_pairs) {
            if (Has(m_in, a) || Has(m_in, b) || Has(barred, a) || Has(barred, b))
                continue;
            bool all = true;
            for (size_t i = 0; i < nOpen && all; ++i) {
                if (i == self || has(e1(i), a) || has(e1(i), b))
                    continue;
                const CTargetBits& target = m_targets[m_open[i]];
                const int row = target.m_partnerRow[a];
                all = row >= 0 && has(target.m_partners.data() + static_cast<size_t>(row) * m_nWords, b);
            }
            if (all) {
                if (!bFind)
                    return true;
                m_set.push_back(a);
                m_set.push_back(b);
                return Found();
            }
        }
        return false;
    }

    const std::vector<CTargetBits>& m_targets;
    const int m_nWords;
    bool m_bPairsOnly = true;
    std::vector<size_t> m_open;
    std::vector<double> m_lower;
    std::vector<Word> m_openE1;
    CShared& m_shared;
    std::vector<int> m_set;
    std::vector<Word> m_in, m_barred, m_e1, m_inter;
    std::vector<std::vector<Word>> m_reach;
    long long m_nNodes = 0;
    int m_split = -1;
    std::vector<std::pair<std::vector<int>, std::vector<Word>>>* m_work = nullptr;
};

std::vector<CTargetBits> BitsOf(const CBomModel& model, int nWords)
{
    std::vector<CTargetBits> result;
    for (const CBomTarget& target : model.m_targets) {
        // A candidate of no values closes its target in every set.
        if (std::any_of(target.m_candidates.begin(), target.m_candidates.end(),
                        [](const CBomCandidate& c) { return c.m_values.empty(); }))
            continue;
        CTargetBits& bits = result.emplace_back();
        bits.m_pTarget = &target;
        bits.m_single.assign(nWords, 0);
        bits.m_partnerRow.assign(model.m_nValues, -1);
        const auto row = [&](int v) {
            if (bits.m_partnerRow[v] < 0) {
                bits.m_partnerRow[v] = static_cast<int>(bits.m_partners.size() / nWords);
                bits.m_partners.resize(bits.m_partners.size() + nWords, 0);
            }
            return bits.m_partners.data() + static_cast<size_t>(bits.m_partnerRow[v]) * nWords;
        };
        for (const CBomCandidate& c : target.m_candidates) {
            if (c.m_values.size() == 1) {
                bits.m_single[c.m_values[0] >> 6] |= Word(1) << (c.m_values[0] & 63);
            } else if (c.m_values.size() == 2) {
                const int a = c.m_values[0], b = c.m_values[1];
                row(a)[b >> 6] |= Word(1) << (b & 63);
                row(b)[a >> 6] |= Word(1) << (a & 63);
                bits.m_pairs.push_back({a, b});
            } else {
                bits.m_big.push_back(c.m_values);
            }
        }
    }
    return result;
}

void Run(const std::vector<CTargetBits>& targets, int nWords, CShared& shared, int threads);

// Is there a set of at most `limit` values? 1 yes (in `found`), 0 no, -1 out of time.
int Decide(const std::vector<CTargetBits>& targets, int nWords, int limit,
           Clock::time_point deadline, int threads, std::vector<int>& found)
{
    CShared shared;
    shared.m_nLimit = limit;
    shared.m_deadline = deadline;
    Run(targets, nWords, shared, threads);
    if (shared.m_bFound) {
        found = shared.m_found;
        return 1;
    }
    return shared.m_bTimedOut ? -1 : 0;
}

void Run(const std::vector<CTargetBits>& targets, int nWords, CShared& shared, int threads)
{
    // The first two levels, then their nodes shared out among the threads.
    std::vector<std::pair<std::vector<int>, std::vector<Word>>> work;
    CSearcher first(targets, nWords, shared);
    first.Run({}, std::vector<Word>(nWords, 0), threads > 1 ? 2 : -1, threads > 1 ? &work : nullptr);
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        CSearcher searcher(targets, nWords, shared);
        for (size_t i = next++; i < work.size() && !shared.m_bStop; i = next++)
            searcher.Run(work[i].first, work[i].second, -1, nullptr);
    };
    std::vector<std::thread> pool;
    for (int k = 1; k < threads && !work.empty(); ++k)
        pool.emplace_back(worker);
    if (!work.empty())
        worker();
    for (std::thread& th : pool)
        th.join();
}

}  // namespace

CBomBestSet SearchBestSet(const CBomModel& model, int count, const std::vector<int>& start,
                          double seconds, int threads)
{
    CBomBestSet result;
    result.m_values = start;
    for (const CBomTarget& t : model.m_targets)
        for (const CBomCandidate& c : t.m_candidates)
            if (c.m_values.empty())
                return result;
    const int nWords = std::max(1, (model.m_nValues + 63) / 64);
    std::vector<CTargetBits> targets = BitsOf(model, nWords);
    // A target that any single value closes at its least error costs that in every set that
    // holds a value: it leaves the search, its error a constant beside it.
    std::vector<Word> anyValue(nWords, 0);
    for (const CBomTarget& t : model.m_targets)
        for (const CBomCandidate& c : t.m_candidates)
            for (int v : c.m_values)
                anyValue[v >> 6] |= Word(1) << (v & 63);
    double constant = 0.0;
    std::vector<CTargetBits> searched;
    for (CTargetBits& t : targets) {
        double least = std::numeric_limits<double>::infinity();
        for (const CBomCandidate& c : t.m_pTarget->m_candidates)
            least = std::min(least, c.m_dCost);
        std::vector<Word> cheapSingles(nWords, 0);
        for (const CBomCandidate& c : t.m_pTarget->m_candidates)
            if (c.m_values.size() == 1 && c.m_dCost == least)
                cheapSingles[c.m_values[0] >> 6] |= Word(1) << (c.m_values[0] & 63);
        if (count > 0 && cheapSingles == anyValue)
            constant += least;
        else
            searched.push_back(std::move(t));
    }
    // Some other target needs a value, which closes these; with none, all are searched.
    if (searched.empty())
        constant = 0.0;
    else
        targets = std::move(searched);
    CShared shared;
    shared.m_nLimit = count;
    if (std::isfinite(seconds) && seconds > 0)
        shared.m_deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                               std::chrono::duration<double>(seconds));
    shared.m_bBest = true;
    shared.m_pKept = &model.m_kept;
    shared.m_keptBits.assign(nWords, 0);
    for (int v = 0; v < model.m_nValues; ++v)
        if (model.IsKept(v))
            shared.m_keptBits[v >> 6] |= Word(1) << (v & 63);
    {
        // The start as the first best.
        shared.m_found = start;
        shared.m_nBestNew = static_cast<int>(std::count_if(
            start.begin(), start.end(), [&model](int v) { return model.IsKept(v) == false; }));
        shared.m_dBestCost = -constant;
        std::vector<bool> present(model.m_nValues, false);
        for (int v : start)
            present[v] = true;
        const std::vector<int> choice = ChoiceAmong(model, present);
        for (size_t t = 0; t < choice.size(); ++t) {
            if (choice[t] < 0)
                return result;
            shared.m_dBestCost += model.m_targets[t].m_candidates[choice[t]].m_dCost;
        }
    }
    Run(targets, nWords, shared, threads);
    result.m_values = shared.m_found;
    result.m_nNew = shared.m_nBestNew;
    result.m_dCost = shared.m_dBestCost + constant;
    result.m_bProven = !shared.m_bTimedOut;
    return result;
}

CBomCountResult SearchFewestValues(const CBomModel& model, const std::vector<int>& upper,
                                   double seconds, int threads)
{
    const Clock::time_point deadline =
        std::isfinite(seconds) && seconds > 0
            ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                 std::chrono::duration<double>(seconds))
            : Clock::time_point::max();
    const int nWords = std::max(1, (model.m_nValues + 63) / 64);
    const std::vector<CTargetBits> targets = BitsOf(model, nWords);
    CBomCountResult result;
    result.m_values = upper;
    for (;;) {
        result.m_nBest = static_cast<int>(result.m_values.size());
        if (result.m_nBest == 0) {
            result.m_bProven = true;
            break;
        }
        std::vector<int> found;
        const int answer = Decide(targets, nWords, result.m_nBest - 1, deadline,
                                  std::max(1, threads), found);
        if (answer < 0)
            break;
        if (answer == 0) {
            result.m_bProven = true;
            break;
        }
        result.m_values = found;
    }
    if (result.m_bProven)
        result.m_nBound = result.m_nBest;
    return result;
}
