#pragma once

#include "bom/BomDesign.h"
#include "bom/BomModel.h"
#include "networks/NetworkSearch.h"

#include <vector>

// The candidates of every target of a design: all answers of the extended search within
// the target's limit, power-of-ten copies included (each uses other values).

struct CBomProblem {
    std::vector<double> m_values;  // ohms, ascending: the model's value indices
    CBomModel m_model;
    std::vector<std::vector<CNetworkAnswer>> m_answers;  // per target, as the model's candidates
    int m_nDistinctBefore = 0;  // distinct values with each target on its own best answer
};

// The most resistors of a candidate for a target: a resistance takes 1 to `resistors`
// (at most 3); a ratio or gain one resistor per leg, or two per leg when `resistors` is 4.
int BomMaxResistors(ETargetKind kind, int resistors);

// True when `a` and `b` are the same resistor value (as two texts of one decimal read).
bool SameResistorValue(double a, double b);

// The most candidates a target may have; the choice among more would not end in time.
constexpr int kBomMaxCandidates = 50000;
// The outcome of a target with more candidates than that (beside the NET_ outcomes).
constexpr int BOM_TOO_MANY = 100;

// False when some target has no candidate or too many: `failedTarget` is then its index and `outcome`
// the search's NET_ outcome.
bool BuildBomProblem(const CValueSet& values, const std::vector<double>& kept,
                     const std::vector<CBomDesignTarget>& targets, int resistors,
                     CBomProblem& out, int& failedTarget, int& outcome);
