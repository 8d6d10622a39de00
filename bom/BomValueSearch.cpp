/*
 * Answers two questions about sets of values: how few can close every target, and which set of a
 * given size weighs least. Both turn the model into bit sets, reduce the closing checks to the
 * targets that ClosingTargets keeps, improve a known set by a quick search near it, and then let
 * RunSearch settle the rest. SearchFewestValues repeats a yes-or-no decision with a limit one
 * below its current set, while SearchBestSet runs once against a best cost that shrinks as sets
 * are found. Answers come back through CShared, where a timeout means that nothing was proven.
 */
#include "bom/BomValueSearch.h"

#include "bom/BomSetSearcher.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

using namespace bomsearch;

namespace {

// Is there a set of at most `limit` values? 1 yes (in `found`), 0 no, -1 out of time.
int Decide(const CCheckedTargets& targets, int nWords, int limit,
           Clock::time_point deadline, int threads, std::vector<int>& found)
{
    CShared shared;
    shared.m_nLimit = limit;
    shared.m_deadline = deadline;
    RunSearch(targets, targets.m_list, nWords, shared, threads);
    // A set found counts even when the time ran out too; only an empty-handed search that was not
    // cut short proves a no.
    if (shared.m_bFound) {
        found = shared.m_found;
        return 1;
    }
    return shared.m_bTimedOut ? -1 : 0;
}

// A target that any single value closes at its least error costs that in every set that
// holds a value: it leaves the search, its error a constant beside it (returned). Some other
// target needs a value, which closes these; with none, all are searched.
double DropConstantTargets(const CBomModel& model, int nWords, std::vector<CTargetBits>& targets)
{
    std::vector<Word> anyValue(nWords, 0);
    for (const CBomTarget& t : model.m_targets)
        for (const CBomCandidate& c : t.m_candidates)
            for (int v : c.m_values)
                SetBit(anyValue.data(), v);
    double constant = 0.0;
    std::vector<CTargetBits> searched;
    for (CTargetBits& t : targets) {
        double least = std::numeric_limits<double>::infinity();
        for (const CBomCandidate& c : t.m_pTarget->m_candidates)
            least = std::min(least, c.m_dCost);
        std::vector<Word> cheapSingles(nWords, 0);
        for (const CBomCandidate& c : t.m_pTarget->m_candidates)
            if (c.m_values.size() == 1 && c.m_dCost == least)
                SetBit(cheapSingles.data(), c.m_values[0]);
        // The cheapest single values must cover every value the model uses. With values 0, 1 and 2
        // in use, singles costing 0.5 each make the target a constant 0.5; if value 2 cost 0.7,
        // the target would stay in the search.
        if (cheapSingles == anyValue)
            constant += least;
        else
            searched.push_back(std::move(t));
    }
    // Nothing has been moved out of targets in this case, so the list is still whole and no
    // constant may be added on top of it.
    if (searched.empty())
        return 0.0;
    targets = std::move(searched);
    return constant;
}

}  // namespace

CBomBestSet SearchBestSet(const CBomModel& model, int count, const std::vector<int>& start,
                          const CBomDeadline& deadline, int threads)
{
    CBomBestSet result;
    // The early returns below hand back the start unproven. BitsOf skips a target with an empty
    // candidate, so its cost would be missing from the sums.
    result.m_values = start;
    for (const CBomTarget& t : model.m_targets)
        for (const CBomCandidate& c : t.m_candidates)
            if (c.m_values.empty())
                return result;
    const int nWords = std::max(1, (model.m_nValues + 63) / 64);
    std::vector<CTargetBits> targets = BitsOf(model, nWords);
    const double constant = count > 0 ? DropConstantTargets(model, nWords, targets) : 0.0;
    CShared shared;
    shared.m_nLimit = count;
    shared.m_deadline = deadline.At();
    CBestShared best;
    shared.m_pBest = &best;
    best.m_pKept = &model.m_kept;
    best.m_keptBits.assign(nWords, 0);
    for (int v = 0; v < model.m_nValues; ++v)
        if (model.IsKept(v))
            SetBit(best.m_keptBits.data(), v);
    {
        // The start as the first best.
        shared.m_found = start;
        best.m_nBestNew = static_cast<int>(std::count_if(
            start.begin(), start.end(), [&model](int v) { return model.IsKept(v) == false; }));
        // The loop below adds up all targets, but the search weighs only those left. Costs 0.5,
        // 0.2 and 0.3 with a constant of 0.5 give 0.5 here, and the constant is added back at the
        // end.
        best.m_dBestCost = -constant;
        std::vector<bool> present(model.m_nValues, false);
        for (int v : start)
            present[v] = true;
        const std::vector<int> choice = ChoiceAmong(model, present);
        for (size_t t = 0; t < choice.size(); ++t) {
            if (choice[t] < 0)
                return result;
            best.m_dBestCost += model.m_targets[t].m_candidates[choice[t]].m_dCost;
        }
    }
    const CCheckedTargets checked = ClosingTargets(targets);
    // This works on its own CShared, so its short time limits don't mark the proof as timed out,
    // yet it tightens the same best cost.
    ImproveBestSet(checked, targets, nWords, shared, deadline.At());
    RunSearch(checked, targets, nWords, shared, threads);
    result.m_values = shared.m_found;
    result.m_nNew = best.m_nBestNew;
    result.m_dCost = best.m_dBestCost + constant;
    result.m_bProven = !shared.m_bTimedOut;
    return result;
}

CBomCountResult SearchFewestValues(const CBomModel& model, const std::vector<int>& upper,
                                   const CBomDeadline& deadline, int threads, int lower)
{
    const int nWords = std::max(1, (model.m_nValues + 63) / 64);
    const CCheckedTargets targets = ClosingTargets(BitsOf(model, nWords));
    CBomCountResult result;
    result.m_values = upper;
    if (static_cast<int>(upper.size()) > lower)
        result.m_values = ShrinkSet(targets, nWords, upper, deadline.At());
    for (;;) {
        result.m_nBest = static_cast<int>(result.m_values.size());
        if (result.m_nBest <= lower) {
            result.m_bProven = true;
            break;
        }
        std::vector<int> found;
        // From a set of 6 with lower at 5, this asks for 5 values; a yes ends the next round
        // without another search.
        const int answer = Decide(targets, nWords, result.m_nBest - 1, deadline.At(),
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
