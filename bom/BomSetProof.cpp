/*
 * Proves the optimum over sets of values in two steps, the count first and then the best set of
 * that size. ProveBySets hands the class bound to the count search, and the proven count sizes the
 * search for the best set. The values each search returns go through TakeSet, so the held choice
 * only ever gives way to a better one. An unproven count ends the work early, with the bounds as
 * they stood.
 */
#include "bom/BomSetProof.h"

#include "bom/BomValueSearch.h"

#include <algorithm>

namespace {

// Takes the choice within `values` when it is better than the one held.
void TakeSet(const CBomModel& model, const std::vector<int>& values, std::vector<int>& choice)
{
    std::vector<bool> present(model.m_nValues, false);
    for (int v : values)
        present[v] = true;
    const std::vector<int> within = ChoiceAmong(model, present);
    // A choice that holds a -1 is dropped here, before EvaluateChoice gets to see it.
    if (std::find(within.begin(), within.end(), -1) == within.end() &&
        BetterObjectives(EvaluateChoice(model, within), EvaluateChoice(model, choice)))
        choice = within;
}

// The fewest classes of values, a bound on the fewest values (0 when not proven in time).
int ClassBound(const CBomModel& model, const CBomDeadline& deadline, int threads)
{
    if (model.m_valueClass.empty())
        return 0;
    const CBomModel projected = ProjectedModel(model);
    const std::vector<int> start = ValuesOfChoice(projected, CheapestChoice(projected));
    const CBomCountResult count = SearchFewestValues(projected, start, deadline, threads);
    // On a timeout the partial bound is discarded, since 0 is how CProvenBounds says that no bound
    // is known.
    return count.m_bProven ? count.m_nBound : 0;
}

}  // namespace

std::vector<int> ValuesOfChoice(const CBomModel& model, const std::vector<int>& choice)
{
    std::vector<bool> used(model.m_nValues, false);
    for (size_t t = 0; t < choice.size(); ++t)
        for (int v : model.m_targets[t].m_candidates[choice[t]].m_values)
            used[v] = true;
    std::vector<int> values;
    for (int v = 0; v < model.m_nValues; ++v)
        if (used[v])
            values.push_back(v);
    return values;
}

CSetProof ProveBySets(const CBomModel& model, const std::vector<int>& start,
                      const CBomDeadline& countDeadline, const CBomDeadline& deadline, int threads)
{
    CSetProof proof;
    proof.m_choice = start;
    proof.m_bounds.m_nCount = ClassBound(model, countDeadline, threads);
    const CBomCountResult count =
        SearchFewestValues(model, ValuesOfChoice(model, start), countDeadline, threads,
                           proof.m_bounds.m_nCount);
    // Taken before the check for a proof, so a better set found by a search that ran out of time
    // still counts.
    TakeSet(model, count.m_values, proof.m_choice);
    if (!count.m_bProven)
        return proof;
    // The proven count replaces the class bound, which may be lower.
    proof.m_bounds.m_nCount = count.m_nBound;
    const CBomBestSet set = SearchBestSet(model, count.m_nBest,
                                          ValuesOfChoice(model, proof.m_choice), deadline, threads);
    TakeSet(model, set.m_values, proof.m_choice);
    if (set.m_bProven) {
        proof.m_bounds.m_nNew = set.m_nNew;
        proof.m_bounds.m_dCost = set.m_dCost;
        proof.m_bComplete = true;
    }
    return proof;
}
