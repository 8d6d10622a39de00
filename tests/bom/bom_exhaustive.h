#pragma once

#include "bom/BomModel.h"

#include <functional>

// The reference for the solver's tests: every choice of one candidate per target tried.

// Calls `visit` with every choice in turn.
inline void ForEachChoice(const CBomModel& model, const std::function<void(const std::vector<int>&)>& visit)
{
    std::vector<int> choice(model.m_targets.size(), 0);
    for (;;) {
        visit(choice);
        size_t t = 0;
        while (t < choice.size() &&
               ++choice[t] == static_cast<int>(model.m_targets[t].m_candidates.size()))
            choice[t++] = 0;
        if (t == choice.size())
            return;
    }
}

// The best of them by the order of objectives.
inline CBomObjectives BestByTryingAll(const CBomModel& model)
{
    CBomObjectives best = EvaluateChoice(model, std::vector<int>(model.m_targets.size(), 0));
    ForEachChoice(model, [&](const std::vector<int>& choice) {
        const CBomObjectives now = EvaluateChoice(model, choice);
        if (BetterObjectives(now, best))
            best = now;
    });
    return best;
}
