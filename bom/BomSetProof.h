#pragma once

#include "bom/BomDeadline.h"
#include "bom/BomModel.h"

#include <vector>

// The proof on sets of values: the fewest classes of values (the same search on the far
// smaller model over classes, see ProjectedModel) bound the count from below; the search
// over values then proves the count, stopping as soon as it meets that bound, and the best
// set of that many values.

// Lower bounds on the objectives as far as they were proven: the count (0: none), then the
// values not kept and the sum of errors (negative: none), both among the choices of the
// fewest values.
struct CProvenBounds {
    int m_nCount = 0;
    int m_nNew = -1;
    double m_dCost = -1.0;
};

// True when the bounds prove `now` optimal in `stage` already (for the count and the values
// not kept, whose bounds are whole numbers).
inline bool ProvenBySets(EBomStage stage, const CProvenBounds& bounds, const CBomObjectives& now)
{
    switch (stage) {
    case EBomStage::Count:
        return bounds.m_nCount > 0 && bounds.m_nCount >= now.m_nDistinct;
    case EBomStage::NewValues:
        return bounds.m_nNew >= 0 && bounds.m_nNew >= now.m_nNew;
    case EBomStage::ErrorSum:
        break;
    }
    return false;
}

struct CSetProof {
    CProvenBounds m_bounds;
    std::vector<int> m_choice;  // the best choice found, per target its candidate
    bool m_bComplete = false;   // the choice meets every bound: nothing is left to prove
};

// `choice` is a choice of every target to start from. The count has until `countDeadline`,
// the best set until `deadline`.
CSetProof ProveBySets(const CBomModel& model, const std::vector<int>& choice,
                      const CBomDeadline& countDeadline, const CBomDeadline& deadline, int threads);

// The values a choice uses, ascending.
std::vector<int> ValuesOfChoice(const CBomModel& model, const std::vector<int>& choice);
