// The model over classes of values, a bound on the model.
#include "bom/BomModel.h"

#include <algorithm>

CBomModel ProjectedModel(const CBomModel& model)
{
    const std::vector<int>& cls = model.m_valueClass;
    const int nClasses = cls.empty() ? 0 : *std::max_element(cls.begin(), cls.end()) + 1;
    // Per candidate, its values of each class count: a class used twice (1k and 10k) needs
    // two values in every set, so it stands for as many copies as a candidate uses.
    std::vector<int> copies(nClasses, 1), keptIn(nClasses, 0);
    std::vector<int> uses(nClasses, 0);
    for (const CBomTarget& t : model.m_targets)
        for (const CBomCandidate& c : t.m_candidates) {
            for (int v : c.m_values)
                copies[cls[v]] = std::max(copies[cls[v]], ++uses[cls[v]]);
            for (int v : c.m_values)
                uses[cls[v]] = 0;
        }
    for (int v = 0; v < model.m_nValues; ++v)
        keptIn[cls[v]] += model.IsKept(v) ? 1 : 0;
    std::vector<int> first(nClasses + 1, 0);
    for (int c = 0; c < nClasses; ++c)
        first[c + 1] = first[c] + copies[c];
    CBomModel result;
    result.m_nValues = first[nClasses];
    // A set holding n values of a class holds its first n copies; as many as the class has
    // kept values count as kept.
    for (int c = 0; c < nClasses; ++c)
        for (int k = 0; k < copies[c]; ++k) {
            result.m_kept.push_back(k < keptIn[c]);
            result.m_valueClass.push_back(c);
        }
    for (const CBomTarget& t : model.m_targets) {
        CBomTarget target;
        for (const CBomCandidate& c : t.m_candidates) {
            CBomCandidate projected;
            projected.m_dCost = c.m_dCost;
            for (int v : c.m_values)
                projected.m_values.push_back(first[cls[v]] + uses[cls[v]]++);
            for (int v : c.m_values)
                uses[cls[v]] = 0;
            target.m_candidates.push_back(std::move(projected));
        }
        result.m_targets.push_back(std::move(target));
    }
    std::vector<std::vector<int>> kept;
    return WithoutDominated(result, kept);
}
