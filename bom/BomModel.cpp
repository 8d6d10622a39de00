#include "bom/BomModel.h"

#include <algorithm>
#include <numeric>
#include <set>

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
