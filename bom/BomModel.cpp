/*
 * Scores choices of one candidate per target, trims candidates that cannot help, and builds quick
 * choices without proof. Sets of values are compared as packed integer keys, so looking up a
 * subset is one hash lookup instead of a set comparison. The greedy search alternates between
 * indexing what each open target still lacks and gathering the best set of values, then hands the
 * gathered values to the cheapest-candidate pick. Where the keys cannot hold a model's values,
 * trimming keeps everything and the greedy search gives way to each target's cheapest candidate.
 */
#include "bom/BomModel.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <unordered_set>

CBomObjectives EvaluateChoice(const CBomModel& model, const std::vector<int>& choice)
{
    CBomObjectives result;
    std::vector<bool> used(model.m_nValues, false);
    // Every entry of the choice must be a real candidate index; the -1 that ChoiceAmong gives for
    // an uncovered target would index out of range here.
    for (size_t t = 0; t < model.m_targets.size() && t < choice.size(); ++t) {
        const CBomCandidate& c = model.m_targets[t].m_candidates[choice[t]];
        result.m_dCostSum += c.m_dCost;
        for (int v : c.m_values)
            used[v] = true;
    }
    // Counting over flags makes a shared value count once: candidates {1,2} and {2,3} give 3
    // distinct values, and 2 new ones if value 2 is kept.
    for (int v = 0; v < model.m_nValues; ++v) {
        if (!used[v])
            continue;
        ++result.m_nDistinct;
        if (!model.IsKept(v))
            ++result.m_nNew;
    }
    return result;
}

// Lexicographic and strict: 4 values at a cost sum of 9.0 beat 5 values at 0.1, and two equal
// results are not better than each other.
bool BetterObjectives(const CBomObjectives& a, const CBomObjectives& b)
{
    if (a.m_nDistinct != b.m_nDistinct)
        return a.m_nDistinct < b.m_nDistinct;
    if (a.m_nNew != b.m_nNew)
        return a.m_nNew < b.m_nNew;
    return a.m_dCostSum < b.m_dCostSum;
}

namespace {

// A candidate's sorted values as one key: four values of 16 bits each, the most any holds.
std::uint64_t KeyOf(const std::vector<int>& sorted)
{
    std::uint64_t key = 0;
    // The + 1 keeps value 0 apart from an absent value: {0,2} becomes 0x00010003, while {2} is
    // 0x0003. The input must be sorted, or one set would get several keys.
    for (int v : sorted)
        key = (key << 16) | static_cast<std::uint64_t>(v + 1);
    return key;
}

}  // namespace

std::vector<int> UndominatedCandidates(const std::vector<CBomCandidate>& all)
{
    std::vector<int> order(all.size());
    std::iota(order.begin(), order.end(), 0);
    // A candidate can only be beaten by one that comes before it in this order.
    std::stable_sort(order.begin(), order.end(), [&all](int a, int b) {
        if (all[a].m_dCost != all[b].m_dCost)
            return all[a].m_dCost < all[b].m_dCost;
        // At equal cost the smaller set goes first, so that it is already taken when a superset of
        // it is tested. The stable sort leaves identical candidates in index order, which keeps
        // the first of them.
        return all[a].m_values.size() < all[b].m_values.size();
    });
    std::unordered_set<std::uint64_t> taken;
    std::vector<int> kept, subset;
    for (int i : order) {
        std::vector<int> values = all[i].m_values;
        std::sort(values.begin(), values.end());
        const unsigned n = static_cast<unsigned>(values.size());
        // 65534 is the largest index that fits, since v + 1 must stay within 16 bits.
        if (n > 4 || (n > 0 && values.back() >= 0xFFFF)) {
            // Beyond the keys: nothing is dropped.
            std::iota(order.begin(), order.end(), 0);
            return order;
        }
        bool dominated = false;
        // Every non-empty subset of its values.
        for (unsigned mask = 1; mask < (1u << n) && !dominated; ++mask) {
            subset.clear();
            for (unsigned k = 0; k < n; ++k)
                if (mask & (1u << k))
                    subset.push_back(values[k]);
            // With {3} at 0.1 and {3,5} at 0.2, {3} is taken first and the subset {3} of {3,5} is
            // found, so {3,5} goes. With {3} at 0.3 instead, both stay, as neither is better in
            // both respects.
            dominated = taken.count(KeyOf(subset)) != 0;
        }
        if (dominated)
            continue;
        // Dropped candidates need no key: whatever they would beat is also beaten by the kept
        // candidate that beat them.
        taken.insert(KeyOf(values));
        kept.push_back(i);
    }
    // Back to the original order, which the first-on-a-tie rule of the later picks depends on.
    std::sort(kept.begin(), kept.end());
    return kept;
}

CBomModel WithoutDominated(const CBomModel& model, std::vector<std::vector<int>>& kept,
                           const CBomDeadline& deadline)
{
    CBomModel result;
    result.m_nValues = model.m_nValues;
    // Values keep their indices even when no remaining candidate uses them, so the per-value
    // tables carry over unchanged and only candidate indices need mapping back through `kept`.
    result.m_kept = model.m_kept;
    result.m_valueClass = model.m_valueClass;
    kept.assign(model.m_targets.size(), {});
    for (size_t t = 0; t < model.m_targets.size(); ++t) {
        const std::vector<CBomCandidate>& all = model.m_targets[t].m_candidates;
        if (deadline.Passed()) {
            kept[t].resize(all.size());
            std::iota(kept[t].begin(), kept[t].end(), 0);
        } else {
            kept[t] = UndominatedCandidates(all);
        }
        CBomTarget& target = result.m_targets.emplace_back();
        for (int i : kept[t])
            target.m_candidates.push_back(all[i]);
    }
    return result;
}

std::vector<int> CheapestChoice(const CBomModel& model)
{
    std::vector<int> choice(model.m_targets.size(), 0);
    for (size_t t = 0; t < model.m_targets.size(); ++t) {
        const std::vector<CBomCandidate>& cs = model.m_targets[t].m_candidates;
        // A target without candidates keeps 0, which is no valid index, so such models must be
        // ruled out before the choice is used.
        for (size_t c = 1; c < cs.size(); ++c)
            if (cs[c].m_dCost < cs[choice[t]].m_dCost)
                choice[t] = static_cast<int>(c);
    }
    return choice;
}

std::vector<int> ChoiceAmong(const CBomModel& model, const std::vector<bool>& present)
{
    std::vector<int> choice(model.m_targets.size(), -1);
    for (size_t t = 0; t < model.m_targets.size(); ++t) {
        const std::vector<CBomCandidate>& cs = model.m_targets[t].m_candidates;
        // A candidate that uses no values passes the test whatever is present.
        for (size_t c = 0; c < cs.size(); ++c)
            if (std::all_of(cs[c].m_values.begin(), cs[c].m_values.end(),
                            [&present](int v) { return present[v]; }) &&
                (choice[t] < 0 || cs[c].m_dCost < cs[choice[t]].m_dCost))
                choice[t] = static_cast<int>(c);
    }
    return choice;
}

namespace {

// The greedy choice's state: per target, its candidates' missing values (those not yet
// gathered) grouped by their sorted set as one key.
class CGreedy {
public:
    CGreedy(const CBomModel& model, const CBomDeadline& deadline)
        : m_model(model), m_deadline(deadline), m_present(model.m_nValues, false), m_open(model.m_targets.size(), true),
          m_stamp(model.m_targets.size(), 0)
    {
    }

    // The missing values of the candidate that covers the most open targets per value it
    // adds (empty once every target is covered, or once the deadline has passed).
    std::vector<int> BestStep()
    {
        // The index is rebuilt at each step because Take changes both the gathered values and the
        // open targets.
        Index();
        double bestRatio = -1.0;
        std::vector<int> best;
        for (const auto& entry : m_byMissing) {
            // The empty result ends the caller's loop just as full coverage does; TimedOut tells
            // the two apart.
            if (TimeOut())
                return {};
            const std::vector<int>& extra = m_missingOf.at(entry.first);
            if (extra.empty())
                continue;
            // Two values that cover three targets score 1.5 and beat one value that covers one
            // target. On equal ratios the first in the hash map's order wins, which is
            // unspecified.
            const double ratio = static_cast<double>(Covered(extra, false)) / extra.size();
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = extra;
            }
        }
        return best;
    }

    void Take(const std::vector<int>& extra)
    {
        // Relies on the index built by the preceding BestStep, so a step must be taken before the
        // next one is asked for. Each step closes at least the target its set came from, which
        // bounds the number of steps by the number of targets.
        Covered(extra, true);
        for (int v : extra)
            m_present[v] = true;
    }

    const std::vector<bool>& Present() const { return m_present; }
    bool TimedOut() const { return m_bTimedOut; }

private:
    // Looks at the clock every 4096 calls.
    bool TimeOut()
    {
        // Once set, the flag stays set, so an Index cut short also stops the scan that follows it.
        // A model needing fewer than 4096 calls finishes without reading the clock.
        if ((++m_nCalls & 4095) == 0 && m_deadline.Passed())
            m_bTimedOut = true;
        return m_bTimedOut;
    }

    void Index()
    {
        m_byMissing.clear();
        m_missingOf.clear();
        std::vector<int> missing;
        for (size_t t = 0; t < m_model.m_targets.size(); ++t) {
            if (!m_open[t])
                continue;
            for (const CBomCandidate& c : m_model.m_targets[t].m_candidates) {
                if (TimeOut())
                    return;
                missing.clear();
                for (int v : c.m_values)
                    if (!m_present[v])
                        missing.push_back(v);
                std::sort(missing.begin(), missing.end());
                const std::uint64_t key = KeyOf(missing);
                std::vector<int>& targets = m_byMissing[key];
                // Targets are visited in ascending order, so comparing with the last entry is
                // enough to list each target once per key.
                if (targets.empty() || targets.back() != static_cast<int>(t))
                    targets.push_back(static_cast<int>(t));
                m_missingOf.emplace(key, missing);
            }
        }
    }

    // The open targets that `extra` (beside the values gathered) covers: each subset of it
    // that is some candidate's missing set; with `close`, they are closed.
    int Covered(const std::vector<int>& extra, bool close)
    {
        // A fresh stamp makes all earlier marks stale without clearing the vector; a target
        // reached through several subsets then counts once.
        ++m_nStamp;
        int count = 0;
        std::vector<int> subset;
        // At most 15 subsets, as a set holds up to four values. Picking from the sorted `extra`
        // keeps each subset sorted, as its key requires.
        for (unsigned mask = 1; mask < (1u << extra.size()); ++mask) {
            subset.clear();
            for (size_t k = 0; k < extra.size(); ++k)
                if (mask & (1u << k))
                    subset.push_back(extra[k]);
            const auto it = m_byMissing.find(KeyOf(subset));
            if (it == m_byMissing.end())
                continue;
            for (int t : it->second)
                if (m_stamp[t] != m_nStamp) {
                    m_stamp[t] = m_nStamp;
                    ++count;
                    if (close)
                        m_open[t] = false;
                }
        }
        return count;
    }

    // Held by reference, so the model and the deadline must outlive this object.
    const CBomModel& m_model;
    const CBomDeadline& m_deadline;
    unsigned m_nCalls = 0;
    bool m_bTimedOut = false;
    std::vector<bool> m_present, m_open;
    std::unordered_map<std::uint64_t, std::vector<int>> m_byMissing;  // open targets per set
    std::unordered_map<std::uint64_t, std::vector<int>> m_missingOf;  // the set of each key
    std::vector<unsigned> m_stamp;
    unsigned m_nStamp = 0;
};

}  // namespace

std::vector<int> GreedyChoice(const CBomModel& model, const CBomDeadline& deadline)
{
    // An empty result means that some target has nothing to choose from.
    for (const CBomTarget& t : model.m_targets)
        if (t.m_candidates.empty())
            return {};
    for (const CBomTarget& t : model.m_targets)
        for (const CBomCandidate& c : t.m_candidates)
            if (c.m_values.size() > 4 || (!c.m_values.empty() && *std::max_element(c.m_values.begin(), c.m_values.end()) >= 0xFFFF))
                return CheapestChoice(model);  // beyond the keys
    CGreedy greedy(model, deadline);
    for (std::vector<int> step = greedy.BestStep(); !step.empty(); step = greedy.BestStep())
        greedy.Take(step);
    // A search cut short may leave targets uncovered, so the gathered values are discarded.
    if (greedy.TimedOut())
        return CheapestChoice(model);
    std::vector<bool> present = greedy.Present();
    // No entry is -1 here: each target was either closed by a step or has a candidate without
    // values.
    std::vector<int> choice = ChoiceAmong(model, present);
    // Values gathered early may have lost every use; without them the choice stays the same.
    std::fill(present.begin(), present.end(), false);
    for (size_t t = 0; t < choice.size(); ++t)
        for (int v : model.m_targets[t].m_candidates[choice[t]].m_values)
            present[v] = true;
    return ChoiceAmong(model, present);
}
