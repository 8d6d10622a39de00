#include "bom/BomModel.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <unordered_map>

CBomObjectives EvaluateChoice(const CBomModel& model, const std::vector<int>& choice)
{
    CBomObjectives result;
    std::vector<bool> used(model.m_nValues, false);
    for (size_t t = 0; t < model.m_targets.size() && t < choice.size(); ++t) {
        const CBomCandidate& c = model.m_targets[t].m_candidates[choice[t]];
        result.m_dCostSum += c.m_dCost;
        for (int v : c.m_values)
            used[v] = true;
    }
    for (int v = 0; v < model.m_nValues; ++v) {
        if (!used[v])
            continue;
        ++result.m_nDistinct;
        if (!model.IsKept(v))
            ++result.m_nNew;
    }
    return result;
}

bool BetterObjectives(const CBomObjectives& a, const CBomObjectives& b)
{
    if (a.m_nDistinct != b.m_nDistinct)
        return a.m_nDistinct < b.m_nDistinct;
    if (a.m_nNew != b.m_nNew)
        return a.m_nNew < b.m_nNew;
    return a.m_dCostSum < b.m_dCostSum;
}

CBomModel WithoutDominated(const CBomModel& model, std::vector<std::vector<int>>& kept)
{
    CBomModel result;
    result.m_nValues = model.m_nValues;
    result.m_kept = model.m_kept;
    result.m_valueClass = model.m_valueClass;
    kept.assign(model.m_targets.size(), {});
    for (size_t t = 0; t < model.m_targets.size(); ++t) {
        const std::vector<CBomCandidate>& all = model.m_targets[t].m_candidates;
        std::vector<int> order(all.size());
        std::iota(order.begin(), order.end(), 0);
        // A candidate can only be beaten by one that comes before it in this order.
        std::stable_sort(order.begin(), order.end(), [&all](int a, int b) {
            if (all[a].m_dCost != all[b].m_dCost)
                return all[a].m_dCost < all[b].m_dCost;
            return all[a].m_values.size() < all[b].m_values.size();
        });
        std::set<std::vector<int>> taken;
        CBomTarget target;
        for (int i : order) {
            std::vector<int> values = all[i].m_values;
            std::sort(values.begin(), values.end());
            const unsigned n = static_cast<unsigned>(values.size());
            bool dominated = false;
            // Every non-empty subset of its values (a candidate holds at most a handful).
            for (unsigned mask = 1; mask < (1u << n) && !dominated && n < 16; ++mask) {
                std::vector<int> subset;
                for (unsigned k = 0; k < n; ++k)
                    if (mask & (1u << k))
                        subset.push_back(values[k]);
                dominated = taken.count(subset) != 0;
            }
            if (dominated)
                continue;
            taken.insert(values);
            kept[t].push_back(i);
        }
        std::sort(kept[t].begin(), kept[t].end());
        for (int i : kept[t])
            target.m_candidates.push_back(all[i]);
        result.m_targets.push_back(std::move(target));
    }
    return result;
}

std::vector<int> CheapestChoice(const CBomModel& model)
{
    std::vector<int> choice(model.m_targets.size(), 0);
    for (size_t t = 0; t < model.m_targets.size(); ++t) {
        const std::vector<CBomCandidate>& cs = model.m_targets[t].m_candidates;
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
        for (size_t c = 0; c < cs.size(); ++c)
            if (std::all_of(cs[c].m_values.begin(), cs[c].m_values.end(),
                            [&present](int v) { return present[v]; }) &&
                (choice[t] < 0 || cs[c].m_dCost < cs[choice[t]].m_dCost))
                choice[t] = static_cast<int>(c);
    }
    return choice;
}

std::vector<int> GreedyChoice(const CBomModel& model)
{
    const size_t nTargets = model.m_targets.size();
    for (const CBomTarget& t : model.m_targets)
        if (t.m_candidates.empty())
            return {};
    // Per target, the candidates that use each value.
    std::vector<std::unordered_map<int, std::vector<int>>> byValue(nTargets);
    for (size_t t = 0; t < nTargets; ++t)
        for (size_t c = 0; c < model.m_targets[t].m_candidates.size(); ++c)
            for (int v : model.m_targets[t].m_candidates[c].m_values)
                byValue[t][v].push_back(static_cast<int>(c));

    std::vector<bool> present(model.m_nValues, false), open(nTargets, true);
    const auto allPresent = [&present](const CBomCandidate& c, const std::vector<int>& extra) {
        return std::all_of(c.m_values.begin(), c.m_values.end(), [&](int v) {
            return present[v] || std::find(extra.begin(), extra.end(), v) != extra.end();
        });
    };
    // Open targets that the values `extra` (with those present) would cover.
    const auto covered = [&](const std::vector<int>& extra) {
        std::vector<int> result;
        for (size_t u = 0; u < nTargets; ++u) {
            if (!open[u])
                continue;
            bool done = false;
            for (int v : extra) {
                const auto it = byValue[u].find(v);
                if (it == byValue[u].end())
                    continue;
                for (int c : it->second)
                    if ((done = allPresent(model.m_targets[u].m_candidates[c], extra)))
                        break;
                if (done)
                    break;
            }
            if (done)
                result.push_back(static_cast<int>(u));
        }
        return result;
    };
    for (;;) {
        double bestRatio = -1.0;
        std::vector<int> bestExtra;
        for (size_t t = 0; t < nTargets; ++t) {
            if (!open[t])
                continue;
            for (const CBomCandidate& c : model.m_targets[t].m_candidates) {
                std::vector<int> extra;
                for (int v : c.m_values)
                    if (!present[v])
                        extra.push_back(v);
                if (extra.empty())
                    continue;
                const double ratio = static_cast<double>(covered(extra).size()) / extra.size();
                if (ratio > bestRatio) {
                    bestRatio = ratio;
                    bestExtra = extra;
                }
            }
        }
        if (bestExtra.empty())
            break;
        for (int u : covered(bestExtra))
            open[u] = false;
        for (int v : bestExtra)
            present[v] = true;
    }
    std::vector<int> choice = ChoiceAmong(model, present);
    // Values gathered early may have lost every use; without them the choice stays the same.
    std::fill(present.begin(), present.end(), false);
    for (size_t t = 0; t < nTargets; ++t)
        for (int v : model.m_targets[t].m_candidates[choice[t]].m_values)
            present[v] = true;
    return ChoiceAmong(model, present);
}
