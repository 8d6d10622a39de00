// The plain search: is there a set of at most m_nLimit values that closes every target?
#include "bom/BomSetSearcher.h"

#include <bit>
#include <cmath>
#include <limits>
#include <thread>

namespace bomsearch {

// Starts afresh from a given set, so one searcher can run many work items in turn. The stop flag
// in m_shared is left as it is. A `split` of -1 matches no depth, so such a run searches its whole
// subtree itself.
void CSearcher::Run(const std::vector<int>& set, const std::vector<Word>& barred, int split,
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
    // One block per level: m_nWords words of reach for each target, then one closed bit per
    // target, rounded up to whole words (65 targets take 2).
    Reach(0).assign(ClosedAt() + (m_targets.size() + 63) / 64, 0);
    for (size_t t = 0; t < m_targets.size(); ++t)
        std::copy(m_targets[t].m_single.begin(), m_targets[t].m_single.end(),
                  Reach(0).begin() + t * m_nWords);
    // Source and destination are both level 0, so the given values pile up in place without a
    // copy.
    for (int v : set)
        Add(v, 0, 0);
    Dfs(0);
}

// Keeps, for each open target, the values that would close it alone given the set so far. With a
// pair {3, 7}, adding 3 puts 7 in the target's reach, and adding 7 later finds its own bit there
// and sets the closed bit. Larger candidates are not tracked here, so a target closed by one of
// them keeps its closed bit clear.
void CSearcher::Add(int v, int from, int to)
{
    std::vector<Word>& dst = Reach(to);
    if (from != to)
        dst = Reach(from);
    // Taken only after the copy above, since assigning the vector may move its storage.
    Word* closed = dst.data() + ClosedAt();
    for (size_t t = 0; t < m_targets.size(); ++t) {
        // A closed target's reach is read no more.
        if (HasBit(closed, static_cast<int>(t)))
            continue;
        Word* r = dst.data() + t * m_nWords;
        if (HasBit(r, v)) {
            SetBit(closed, static_cast<int>(t));
            continue;
        }
        const int row = m_targets[t].m_partnerRow[v];
        if (row < 0)
            continue;
        const Word* p = m_targets[t].m_partners.data() + static_cast<size_t>(row) * m_nWords;
        for (int w = 0; w < m_nWords; ++w)
            r[w] |= p[w];
    }
    m_set.push_back(v);
    Set(m_in, v);
}

// Returns false as soon as a value is barred, which leaves `missing` filled only in part, so it
// may be read only after true. True with an empty list means the whole candidate is in the set.
bool CSearcher::Missing(const std::vector<int>& values, std::vector<int>& missing) const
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

// Leaves in m_e1 the free values that close target t by themselves and returns how many there are.
// m_e1 is scratch that the next call overwrites, so callers use or copy it at once.
PAIRO_POPCNT int CSearcher::Closers(size_t t, const Word* reach)
{
    int count = 0;
    for (int w = 0; w < m_nWords; ++w) {
        m_e1[w] = reach[w] & ~m_in[w] & ~m_barred[w];
        count += std::popcount(m_e1[w]);
    }
    std::vector<int> missing;
    // A larger candidate lacking one value is closed by that value. The test against m_e1 keeps a
    // value from being counted twice when several candidates wait for it.
    for (const std::vector<int>& c : m_targets[t].m_big)
        if (Missing(c, missing) && missing.size() == 1 && !Has(m_e1, missing[0])) {
            Set(m_e1, missing[0]);
            ++count;
        }
    return count;
}

// The return value tells the callers whether to unwind. When a best set is sought, it records an
// improvement and returns false, so the search goes on with a tighter bar; otherwise the first set
// found raises the stop flag for all threads.
bool CSearcher::Found()
{
    std::lock_guard<std::mutex> lock(m_shared.m_mutex);
    if (m_shared.m_pBest) {
        const int nNew = NewInSet();
        const double cost = CostOfSet();
        // Fewer values not kept win at any cost; the cost decides only on a tie. Against a best of
        // 2 new values, a set with 1 is taken even if its errors are larger.
        if (nNew < m_shared.m_pBest->m_nBestNew ||
            (nNew == m_shared.m_pBest->m_nBestNew && cost < BelowCost(m_shared.m_pBest->m_dBestCost))) {
            m_shared.m_pBest->m_nBestNew = nNew;
            m_shared.m_pBest->m_dBestCost = cost;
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

// For the last value. It relies on m_inter as FewestWays just left it with a target still open:
// each bit there closes all open targets at once.
bool CSearcher::TryEachClosingValue()
{
    for (int w = 0; w < m_nWords; ++w)
        for (Word bits = m_inter[w]; bits; bits &= bits - 1) {
            const int v = w * 64 + std::countr_zero(bits);
            // The value goes in without Add, because no reach is read after it; Found needs only
            // the set itself.
            m_set.push_back(v);
            Set(m_in, v);
            const bool end = Found();
            Remove();
            if (end)
                return true;
        }
    return false;
}

bool CSearcher::Stopped(unsigned every)
{
    // `every` has to be a power of two less one: 63 reads the clock on every 64th node. The stop
    // flag is still read on each call, so a stop by another thread is noticed without that wait.
    if ((++m_nNodes & every) == 0 && Clock::now() > m_shared.m_deadline) {
        m_shared.m_bTimedOut = true;
        m_shared.m_bStop = true;
    }
    return m_shared.m_bStop.load(std::memory_order_relaxed);
}

// The open target with the fewest ways left to close it; -1 when none is open, -2 when
// one cannot close. Also the intersection of the open targets' closing values (m_inter),
// and with two values left and pairs only, each open target's closers (m_open, m_openE1).
PAIRO_POPCNT int CSearcher::FewestWays(int left, const std::vector<Word>& reach)
{
    int best = -1;
    long bestScore = 0;
    m_open.clear();
    m_openE1.clear();
    std::fill(m_inter.begin(), m_inter.end(), ~Word(0));
    for (size_t t = 0; t < m_targets.size(); ++t) {
        const Word* r = reach.data() + t * m_nWords;
        bool closed = Closed(reach, t);
        // The closed bits know only single values and pairs, so the larger candidates are checked
        // against the set here.
        for (size_t k = 0; k < m_targets[t].m_big.size() && !closed; ++k)
            closed = AllIn(m_targets[t].m_big[k]);
        if (closed)
            continue;
        if (left <= 0)
            return -2;
        const int closers = Closers(t, r);
        long fresh = 0;
        if (left >= 2) {
            // Pairs with a value barred are no way left: the values still free that pair
            // stand for them.
            for (int w = 0; w < m_nWords; ++w)
                fresh += std::popcount(m_targets[t].m_pairValues[w] & ~m_in[w] & ~m_barred[w]);
            // An estimate of the ways that use no value of the set, capped by the number of pairs:
            // 6 free pair values, 4 pairs and 1 larger candidate give 4 + 1 = 5.
            fresh = std::min<long>(fresh, static_cast<long>(m_targets[t].m_pairs.size())) +
                    static_cast<long>(m_targets[t].m_big.size());
        }
        if (closers + fresh == 0)
            return -2;
        // m_e1 still holds this target's closers from the call above. After the last open target,
        // m_inter holds the values that close them all.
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
    return best;
}

// True means the whole search is over, by a find or by the stop flag; false means only that this
// subtree is done.
bool CSearcher::Dfs(int depth)
{
    if (Stopped(63))
        return true;
    const int left = m_shared.m_nLimit - static_cast<int>(m_set.size());
    if (!m_bPairsOnly || left < 3)
        return DfsNode(depth, left);
    // Values that no set of `left` more can hold are barred below this node.
    if (static_cast<int>(m_savedBarred.size()) <= depth)
        m_savedBarred.resize(depth + 1);
    // BarByCount may bar more values, which holds only below this node, so the old bits are saved
    // per depth and put back whatever the outcome. They are reached by index because deeper calls
    // may resize the outer vector.
    m_savedBarred[depth] = m_barred;
    const bool over = !BarByCount(depth, left) && DfsNode(depth, left);
    m_barred = m_savedBarred[depth];
    return over;
}

bool CSearcher::DfsNode(int depth, int left)
{
    // The best set's errors cut off nodes only near the end (measured): higher up, the
    // plain search branches, on bit sets alone.
    if (m_shared.m_pBest && (left <= 2 || !m_bPairsOnly))
        return DfsBest(depth);
    const int best = FewestWays(left, Reach(depth));
    if (best == -2)
        return false;
    // Nothing is open, so the set is complete even when it holds fewer values than the limit.
    if (best == -1)
        return Found();
    if (left == 1)
        return TryEachClosingValue();
    if (left == 2 && m_bPairsOnly && !m_shared.m_pBest)
        return LastTwo(best, true);
    // The node becomes a work item instead of being searched, and false lets its siblings be
    // collected too. Depth counts branchings, not values: a branch that takes a pair adds two
    // values in one level.
    if (m_work && depth == m_split) {
        m_work->push_back({m_set, m_barred});
        return false;
    }
    return Branch(depth, best, left);
}

// Each way of closing target `best`: its single values (each barred from the ways after it,
// every set holding it searched), then its pairs and larger candidates wholly new.
bool CSearcher::Branch(int depth, int best, int left)
{
    const std::vector<Word>& reach = Reach(depth);
    const CTargetBits& target = m_targets[best];
    // Computed again because FewestWays left m_e1 at the last open target it looked at, which need
    // not be `best`. The values are then copied into `singles`, as the nodes below overwrite m_e1.
    Closers(best, reach.data() + best * m_nWords);
    std::vector<int> singles;
    for (int w = 0; w < m_nWords; ++w)
        for (Word bits = m_e1[w]; bits; bits &= bits - 1)
            singles.push_back(w * 64 + std::countr_zero(bits));
    std::vector<int> barred;
    bool over = false;
    const bool counted = m_bPairsOnly && left >= 3;
    // The values that close the most targets first: a set is found sooner.
    if (counted)
        std::stable_sort(singles.begin(), singles.end(), [this, depth](int a, int b) {
            return m_counts[depth].m_scores.Score(a) > m_counts[depth].m_scores.Score(b);
        });
    for (int v : singles) {
        if (!counted || CountAllows(depth, v, -1)) {
            Add(v, depth, depth + 1);
            over = Dfs(depth + 1);
            Remove();
            if (over)
                break;
        }
        // With singles 4 and 9, the sets holding 4 are done once its branch returns, so under 9
        // the value 4 is barred and {4, 9} is not searched twice. A value that CountAllows refused
        // is barred as well, as no set with it is worth a visit here.
        Set(m_barred, v);
        barred.push_back(v);
    }
    for (size_t k = 0; k < target.m_pairs.size() && !over && left >= 2; ++k) {
        const auto [a, b] = target.m_pairs[k];
        // A pair with one value in the set has its other value among the singles, and a pair with
        // a barred value has been covered or ruled out.
        if (Has(m_in, a) || Has(m_in, b) || Has(m_barred, a) || Has(m_barred, b))
            continue;
        if (counted && !CountAllows(depth, a, b))
            continue;
        // After this pair only one value is left, so it pays to ask first whether one value can
        // finish, before any reach is copied.
        if (left == 3 && m_bPairsOnly && !OneMoreAfter(a, b, reach))
            continue;
        Add(a, depth, depth + 1);
        // The second value is added in place on the level the first one made. The level of this
        // node stays untouched, so undoing takes just one Remove per Add.
        Add(b, depth + 1, depth + 1);
        over = Dfs(depth + 1);
        Remove();
        Remove();
    }
    std::vector<int> missing;
    for (size_t k = 0; k < target.m_big.size() && !over && left >= 2; ++k) {
        // A candidate lacking one value was already tried among the singles, and one lacking more
        // than `left` cannot fit.
        if (!Missing(target.m_big[k], missing) || missing.size() < 2 ||
            static_cast<int>(missing.size()) > left)
            continue;
        for (size_t i = 0; i < missing.size(); ++i)
            Add(missing[i], i == 0 ? depth : depth + 1, depth + 1);
        over = Dfs(depth + 1);
        for (size_t i = 0; i < missing.size(); ++i)
            Remove();
    }
    // Only values barred by this call are freed. None of them was barred on entry, because Closers
    // leaves barred values out, so the bits end up as they began.
    for (int v : barred)
        Clear(m_barred, v);
    return over;
}

// Tests, without adding a and b, whether one further value closes all that would still be open.
// Larger candidates are not looked at, so it holds only where there are none.
bool CSearcher::OneMoreAfter(int a, int b, const std::vector<Word>& reach)
{
    for (int w = 0; w < m_nWords; ++w)
        m_inter[w] = ~m_in[w] & ~m_barred[w];
    Clear(m_inter, a);
    Clear(m_inter, b);
    for (size_t t = 0; t < m_targets.size(); ++t) {
        const Word* r = reach.data() + t * m_nWords;
        const CTargetBits& target = m_targets[t];
        const int rowA = target.m_partnerRow[a], rowB = target.m_partnerRow[b];
        const Word* pa = rowA < 0 ? nullptr : target.m_partners.data() + static_cast<size_t>(rowA) * m_nWords;
        const Word* pb = rowB < 0 ? nullptr : target.m_partners.data() + static_cast<size_t>(rowB) * m_nWords;
        // Closed by a or b alone, or by the two as a pair.
        bool closed = HasBit(r, a) || HasBit(r, b) || (pa && HasBit(pa, b));
        closed = closed || Closed(reach, t);
        if (closed)
            continue;
        bool any = false;
        for (int w = 0; w < m_nWords; ++w) {
            // The last value must be in the target's reach already or pair with a or b. With reach
            // {5} and 8 a partner of a, either 5 or 8 will do; the intersection carries over to
            // the next target.
            m_inter[w] &= r[w] | (pa ? pa[w] : 0) | (pb ? pb[w] : 0);
            any = any || m_inter[w] != 0;
        }
        if (!any)
            return false;
    }
    return true;
}

// Intersects the reaches of the open targets and gives up once no single value is common to them.
// It reads the reach alone, so larger candidates do not count.
bool CSearcher::CanStillClose(int left, const std::vector<Word>& reach)
{
    for (int w = 0; w < m_nWords; ++w)
        m_inter[w] = ~m_in[w] & ~m_barred[w];
    for (size_t t = 0; t < m_targets.size(); ++t) {
        const Word* r = reach.data() + t * m_nWords;
        bool closed = Closed(reach, t);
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

// Gathers the open targets and their closers as FewestWays does, then lets LastTwo answer yes or
// no without recording a set. A target with no way left scores 0, is picked as `best`, and makes
// LastTwo fail at once.
PAIRO_POPCNT bool CSearcher::CompletesInTwo(const std::vector<Word>& reach)
{
    m_open.clear();
    m_openE1.clear();
    int best = -1;
    long bestScore = 0;
    for (size_t t = 0; t < m_targets.size(); ++t) {
        const Word* r = reach.data() + t * m_nWords;
        bool closed = Closed(reach, t);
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

// Needs m_open and m_openE1 filled for the current set, with `best` among the open targets. Any
// two values that finish must close `best`, so it tries each single closer with a partner value,
// then each pair of `best` that is wholly new.
bool CSearcher::LastTwo(int best, bool bFind)
{
    const size_t nOpen = m_open.size();
    const auto e1 = [this](size_t i) { return m_openE1.data() + i * m_nWords; };
    size_t self = 0;
    while (m_open[self] != static_cast<size_t>(best))
        ++self;
    // A local copy, so that first values already tried can be barred without touching the node's
    // own bits.
    std::vector<Word> barred = m_barred;
    for (int w0 = 0; w0 < m_nWords; ++w0)
        for (Word bits = e1(self)[w0]; bits; bits &= bits - 1) {
            const int u = w0 * 64 + std::countr_zero(bits);
            for (int w = 0; w < m_nWords; ++w)
                m_inter[w] = ~m_in[w] & ~barred[w];
            bool any = true;
            for (size_t i = 0; i < nOpen && any; ++i) {
                if (HasBit(e1(i), u))
                    continue;
                const CTargetBits& target = m_targets[m_open[i]];
                const int row = target.m_partnerRow[u];
                const Word* p = row < 0 ? nullptr
                                        : target.m_partners.data() + static_cast<size_t>(row) * m_nWords;
                any = false;
                for (int w = 0; w < m_nWords; ++w) {
                    // The second value closes this target alone or as the partner of u. With
                    // closers {5} here and 9 a partner of u, the choice narrows to 5 or 9.
                    m_inter[w] &= e1(i)[w] | (p ? p[w] : 0);
                    any = any || m_inter[w] != 0;
                }
            }
            if (any) {
                for (int w = 0; w < m_nWords; ++w)
                    if (m_inter[w]) {
                        if (!bFind)
                            return true;
                        // The two values are not taken off again: with no best set sought, Found
                        // returns true and ends the search, and Run clears the set before any new
                        // start.
                        m_set.push_back(u);
                        m_set.push_back(w * 64 + std::countr_zero(m_inter[w]));
                        return Found();
                    }
            }
            Set(barred, u);
        }
    for (const auto& [a, b] : m_targets[best].m_pairs) {
        // By now `barred` also holds every single closer of `best`, so pairs containing one are
        // skipped as already tried.
        if (Has(m_in, a) || Has(m_in, b) || Has(barred, a) || Has(barred, b))
            continue;
        bool all = true;
        for (size_t i = 0; i < nOpen && all; ++i) {
            if (i == self || HasBit(e1(i), a) || HasBit(e1(i), b))
                continue;
            const CTargetBits& target = m_targets[m_open[i]];
            const int row = target.m_partnerRow[a];
            // Neither value closes this target alone, so it must have the very same pair among its
            // candidates.
            all = row >= 0 && HasBit(target.m_partners.data() + static_cast<size_t>(row) * m_nWords, b);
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

// With one thread the first run does the whole search and `work` stays empty, so no worker starts.
// With more, that run stops at depth 2 and leaves its open nodes in `work`.
void RunSearch(const CCheckedTargets& targets, const std::vector<CTargetBits>& weighed,
               int nWords, CShared& shared, int threads)
{
    // The first two levels, then their nodes shared out among the threads.
    std::vector<std::pair<std::vector<int>, std::vector<Word>>> work;
    CSearcher first(targets, weighed, nWords, shared);
    first.Run({}, std::vector<Word>(nWords, 0), threads > 1 ? 2 : -1, threads > 1 ? &work : nullptr);
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        // Each thread has its own searcher for sets, reach and scratch bits; they meet only in
        // `shared` and the counter.
        CSearcher searcher(targets, weighed, nWords, shared);
        // The atomic increment gives each item to exactly one thread. If the first run already
        // found its set or timed out, the stop flag leaves the remaining items unsearched.
        for (size_t i = next++; i < work.size() && !shared.m_bStop; i = next++)
            searcher.Run(work[i].first, work[i].second, -1, nullptr);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads mean 3 started here.
    for (int k = 1; k < threads && !work.empty(); ++k)
        pool.emplace_back(worker);
    if (!work.empty())
        worker();
    // The threads hold references to `work`, `next` and `shared`, so all must end before this
    // function returns.
    for (std::thread& th : pool)
        th.join();
}

}  // namespace bomsearch
