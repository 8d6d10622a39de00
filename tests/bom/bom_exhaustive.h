#pragma once

#include "bom/BomModel.h"

// The reference for the solver's tests: every choice of one candidate per target tried,
// the best kept by the same order of objectives.
inline CBomObjectives BestByTryingAll(const CBomModel& model)
{
    std::vector<int> choice(model.m_targets.size(), 0);
    CBomObjectives best = EvaluateChoice(model, choice);
    for (;;) {
        size_t t = 0;
        while (t < choice.size() &&
               ++choice[t] == static_cast<int>(model.m_targets[t].m_candidates.size()))
            choice[t++] = 0;
        if (t == choice.size())
            return best;
        const CBomObjectives now = EvaluateChoice(model, choice);
        if (BetterObjectives(now, best))
            best = now;
    }
}
