// The targets as the search over sets of values sees them: bit sets, and which of them it
// must check.
#include "bom/BomSetSearcher.h"

#include <algorithm>
#include <map>
#include <numeric>

namespace bomsearch {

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
        bits.m_pairValues.assign(nWords, 0);
        bits.m_partnerRow.assign(model.m_nValues, -1);
        const auto row = [&](int v) {
            if (bits.m_partnerRow[v] < 0) {
                bits.m_partnerRow[v] = static_cast<int>(bits.m_partners.size() / nWords);
                bits.m_partners.resize(bits.m_partners.size() + nWords, 0);
            }
            return bits.m_partners.data() + static_cast<size_t>(bits.m_partnerRow[v]) * nWords;
        };
        bits.m_byCost.resize(target.m_candidates.size());
        std::iota(bits.m_byCost.begin(), bits.m_byCost.end(), 0);
        std::stable_sort(bits.m_byCost.begin(), bits.m_byCost.end(), [&target](int a, int b) {
            return target.m_candidates[a].m_dCost < target.m_candidates[b].m_dCost;
        });
        for (const CBomCandidate& c : target.m_candidates) {
            if (c.m_values.size() == 1) {
                SetBit(bits.m_single.data(), c.m_values[0]);
            } else if (c.m_values.size() == 2) {
                const int a = c.m_values[0], b = c.m_values[1];
                SetBit(row(a), b);
                SetBit(row(b), a);
                SetBit(bits.m_pairValues.data(), a);
                SetBit(bits.m_pairValues.data(), b);
                bits.m_pairs.push_back({a, b});
            } else {
                bits.m_big.push_back(c.m_values);
            }
        }
    }
    return result;
}

namespace {

// The candidates of a target as sets of values, sorted.
std::vector<std::vector<int>> ValueSets(const CTargetBits& target)
{
    std::vector<std::vector<int>> sets;
    for (const CBomCandidate& c : target.m_pTarget->m_candidates) {
        std::vector<int> values = c.m_values;
        std::sort(values.begin(), values.end());
        sets.push_back(std::move(values));
    }
    std::sort(sets.begin(), sets.end());
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
    return sets;
}

// The pairs that are a candidate of more than one target.
std::vector<CSharedPair> SharedPairs(const std::vector<CTargetBits>& targets)
{
    std::map<std::pair<int, int>, std::vector<int>> byPair;
    for (size_t t = 0; t < targets.size(); ++t)
        for (const auto& [a, b] : targets[t].m_pairs)
            byPair[{std::min(a, b), std::max(a, b)}].push_back(static_cast<int>(t));
    std::vector<CSharedPair> result;
    for (auto& [pair, list] : byPair) {
        if (list.size() < 2)
            continue;
        Word bits = 0;
        for (int t : list)
            bits |= t < 64 ? Word(1) << t : 0;
        result.push_back({pair.first, pair.second, std::move(list), bits});
    }
    return result;
}

}  // namespace

CCheckedTargets ClosingTargets(const std::vector<CTargetBits>& targets)
{
    std::vector<std::vector<std::vector<int>>> sets;
    for (const CTargetBits& t : targets)
        sets.push_back(ValueSets(t));
    // t is closed whenever u is when each candidate of u is one of t: a strict order (of two
    // alike, the first closes the other), so every target left out has one kept that closes it.
    const auto closes = [&sets](size_t u, size_t t) {
        if (sets[u].size() > sets[t].size() || (sets[u].size() == sets[t].size() && u > t))
            return false;
        return std::includes(sets[t].begin(), sets[t].end(), sets[u].begin(), sets[u].end());
    };
    CCheckedTargets result;
    for (size_t t = 0; t < targets.size(); ++t) {
        bool implied = false;
        for (size_t u = 0; u < targets.size() && !implied; ++u)
            implied = u != t && closes(u, t);
        if (!implied) {
            result.m_list.push_back(targets[t]);
            result.m_bPairsOnly = result.m_bPairsOnly && targets[t].m_big.empty();
        }
    }
    if (result.m_bPairsOnly)
        result.m_sharedPairs = SharedPairs(result.m_list);
    return result;
}

}  // namespace bomsearch
