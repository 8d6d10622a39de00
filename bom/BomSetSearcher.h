#pragma once

// The search over sets of values behind SearchFewestValues and SearchBestSet (see
// BomValueSearch.h): candidates as bit sets, and the search of one thread.

#include "bom/BomBits.h"
#include "bom/BomCountScores.h"
#include "bom/BomModel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace bomsearch {

using Clock = std::chrono::steady_clock;

// One target's candidates as bit sets over the values.
struct CTargetBits {
    std::vector<Word> m_single;               // values that alone are a candidate
    std::vector<int> m_partnerRow;            // per value: its row of m_partners, or -1
    std::vector<Word> m_partners;             // per row: the values that pair with it
    std::vector<std::pair<int, int>> m_pairs;
    std::vector<std::vector<int>> m_big;      // candidates of three values or more
    std::vector<int> m_byCost;                // its candidates' indices, cheapest first
    std::vector<Word> m_pairValues;           // the values of its pairs
    const CBomTarget* m_pTarget = nullptr;
};

// A pair of values that is a candidate of more than one target, and those targets.
struct CSharedPair {
    int m_a = 0, m_b = 0;
    std::vector<int> m_targets;
    Word m_targetBits = 0;  // the same as bits, when there are at most 64 targets
};

// The targets a search checks for closing, and the pairs they share.
struct CCheckedTargets {
    std::vector<CTargetBits> m_list;
    std::vector<CSharedPair> m_sharedPairs;
    bool m_bPairsOnly = true;  // every candidate of one or two values
};

// What the best-set search adds: every set is weighed, not only the first, and the best so
// far (guarded by the shared mutex) bounds the rest.
struct CBestShared {
    const std::vector<bool>* m_pKept = nullptr;
    std::vector<Word> m_keptBits;
    int m_nBestNew = 0;
    double m_dBestCost = 0.0;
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
    CBestShared* m_pBest = nullptr;  // the search for the best set of m_nLimit values, or none
};

// The costs a better set must stay below when the best so far costs `best`: the same sum
// reached in another order may differ in its last bits, which is no better.
inline double BelowCost(double best)
{
    return best - 1e-9 * std::max(1.0, std::fabs(best));
}

inline bool IsKept(const std::vector<bool>& kept, int v)
{
    return v < static_cast<int>(kept.size()) && kept[v];
}

// The search of one thread: the chosen values, the barred ones and, per target, the values
// a candidate would close it with beside those chosen ("reach"), one copy per depth.
class CSearcher {
public:
    // `checked` for closing, `weighed` (every target) for the errors.
    CSearcher(const CCheckedTargets& checked, const std::vector<CTargetBits>& weighed,
              int nWords, CShared& shared)
        : m_targets(checked.m_list), m_weighed(weighed), m_nWords(nWords),
          m_bPairsOnly(checked.m_bPairsOnly), m_sharedPairs(checked.m_sharedPairs), m_shared(shared),
          m_in(nWords, 0), m_barred(nWords, 0), m_e1(nWords, 0), m_inter(nWords, 0),
          m_isOpen(m_targets.size(), 0)
    {
        // Twice the targets, and a value's part of every shared pair at most.
        m_nMaxScore = 2 * static_cast<int>(m_targets.size());
        for (const CSharedPair& p : m_sharedPairs)
            m_nMaxScore += static_cast<int>(p.m_targets.size());
    }

    // Starts from `set` with `barred` barred; with `split`, records the nodes `split`
    // levels down in `work` instead of searching below them.
    void Run(const std::vector<int>& set, const std::vector<Word>& barred, int split,
             std::vector<std::pair<std::vector<int>, std::vector<Word>>>* work);

private:
    std::vector<Word>& Reach(int depth)
    {
        if (static_cast<int>(m_reach.size()) <= depth)
            m_reach.resize(depth + 1);
        return m_reach[depth];
    }

    static bool Has(const std::vector<Word>& bits, int v) { return HasBit(bits.data(), v); }
    static void Set(std::vector<Word>& bits, int v) { SetBit(bits.data(), v); }
    static void Clear(std::vector<Word>& bits, int v) { ClearBit(bits.data(), v); }

    // Adds value v to the set; the reach at depth `to` becomes that at `from` with v's
    // partners.
    void Add(int v, int from, int to);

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
    bool Missing(const std::vector<int>& values, std::vector<int>& missing) const;

    // m_e1: the values that alone would close target t; returns how many.
    int Closers(size_t t, const Word* reach);

    // Each target's cheapest candidate within the set, summed.
    double CostOfSet() const;

    int NewInSet() const;

    bool Found();

    // Counts a node; every `every`+1 nodes (a power of two less one) it looks at the clock.
    // True once the search is to stop, by the time or by another thread's end.
    bool Stopped(unsigned every);
    // True when target t is closed: a value of the set is in its reach. Each copy of the
    // reach ends with these as bits, set as values are added.
    bool Closed(const std::vector<Word>& reach, size_t t) const
    {
        return HasBit(reach.data() + ClosedAt(), static_cast<int>(t));
    }
    // Where a copy of the reach keeps its closed targets' bits, after every target's words.
    size_t ClosedAt() const { return m_targets.size() * m_nWords; }

    // True when the search is over (a set found or the time out).
    bool Dfs(int depth);
    bool DfsNode(int depth, int left);
    // Candidates of one or two values only: true when `left` more values cannot close the
    // open targets, by a count (see BomCountBound.cpp); keeps the count's scores for depth.
    bool TooFewToClose(int depth, int left, const std::vector<Word>& reach);
    // After TooFewToClose at `depth`: can the count still be met by sets holding a (and b,
    // unless -1)?
    bool CountAllows(int depth, int a, int b) const;
    // Bars, until the count changes no more, the values no set meeting it can hold; true
    // when the count cannot be met at all.
    bool BarByCount(int depth, int left);
    int FewestWays(int left, const std::vector<Word>& reach);
    bool Branch(int depth, int best, int left);
    // With one value left: each value that closes every open target (m_inter) in turn.
    bool TryEachClosingValue();

    // The search for the best set. Each target's cheapest candidate still open (no value
    // barred, at most `left` values missing) bounds its cost below; the bounds' sum against
    // the best so far leaves each target a margin, and only its candidates within it may
    // close it in a better set: the nodes shrink as the best improves.
    bool DfsBest(int depth);
    bool BestMargin(int left, double& margin);
    int FewestWaysWithin(int left, double margin);
    bool BranchBest(int depth, int best, int left, double within);

    // Three values left: with a and b added, can one more value not barred close every
    // target still open (whatever their errors)?
    bool OneMoreAfter(int a, int b, const std::vector<Word>& reach);

    // At most one value left: does the set close every target, or can one value not barred
    // close those still open (whatever their errors)?
    bool CanStillClose(int left, const std::vector<Word>& reach);

    // Two values left: can two values not barred close every target (whatever their errors)?
    bool CompletesInTwo(const std::vector<Word>& reach);

    // Two values left, every candidate of one or two values: the ways of closing target
    // `best` each checked at once against every open target, without a node of their own.
    bool LastTwo(int best, bool bFind);

    const std::vector<CTargetBits>& m_targets;
    const std::vector<CTargetBits>& m_weighed;
    const int m_nWords;
    const bool m_bPairsOnly;
    const std::vector<CSharedPair>& m_sharedPairs;
    std::vector<size_t> m_open;
    std::vector<double> m_lower;
    std::vector<Word> m_openE1;
    CShared& m_shared;
    std::vector<int> m_set;
    std::vector<Word> m_in, m_barred, m_e1, m_inter;
    std::vector<std::vector<Word>> m_reach;
    // Per depth: each value's score in the count, the values in shared pairs that add to
    // it, the best scores (score, value) and what they must reach.
    struct CCountBound {
        CCountScores m_scores, m_extras;  // with the shared pairs' part, and that part
        std::vector<Word> m_shared;
        std::vector<int> m_pairs;  // the shared pairs that add
        std::vector<std::pair<int, int>> m_best;
        int m_nNeeded = 0;
        int m_nLeft = 0;
    };
    std::vector<CCountBound> m_counts;
    CCountScores m_sum;
    int m_nMaxScore = 0;
    std::vector<std::vector<Word>> m_savedBarred;
    std::vector<char> m_isOpen;
    long long m_nNodes = 0;
    int m_split = -1;
    std::vector<std::pair<std::vector<int>, std::vector<Word>>>* m_work = nullptr;
};

std::vector<CTargetBits> BitsOf(const CBomModel& model, int nWords);

// The targets left when those that others close whenever they are closed are left out: the
// same sets of values close all of `targets` and all of these.
CCheckedTargets ClosingTargets(const std::vector<CTargetBits>& targets);

// A set smaller than `set` that still closes every target, if one is found quickly by taking
// some of its values out and putting fewer in (see BomSetShrink.cpp); else `set`, sorted.
std::vector<int> ShrinkSet(const CCheckedTargets& targets, int nWords, std::vector<int> set,
                           Clock::time_point deadline);

// The same for the search for the best set: sets of as many values, near shared.m_found (the
// best so far, which shared.m_pBest weighs), that weigh less; the best found is left there.
void ImproveBestSet(const CCheckedTargets& targets, const std::vector<CTargetBits>& weighed, int nWords,
                    CShared& shared, Clock::time_point deadline);

// The first two levels in this thread, then their nodes shared out among `threads`.
void RunSearch(const CCheckedTargets& targets, const std::vector<CTargetBits>& weighed,
               int nWords, CShared& shared, int threads);

}  // namespace bomsearch
