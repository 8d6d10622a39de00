#pragma once

#include "bom/BomDeadline.h"
#include "bom/BomDesign.h"
#include "bom/BomModel.h"
#include "networks/NetworkSearch.h"

#include <vector>

// The candidates of every target of a design: all answers of the extended search within
// the target's limit, power-of-ten copies included (each uses other values), but those that
// another answer beats with a subset of its values at no greater error.

struct CBomProblem {
    std::vector<double> m_values;  // ohms, ascending: the model's value indices
    CBomModel m_model;
    std::vector<std::vector<CNetworkAnswer>> m_answers;  // per target, as the model's candidates
    int m_nDistinctBefore = 0;  // distinct values with each target on its own best answer
    bool m_bComplete = true;    // every target has all its candidates (none cut by the time)
};

// The most resistors of a candidate for a target: a resistance takes 1 to `resistors`
// (at most 3); a ratio or gain one resistor per leg, or two per leg when `resistors` is 4.
int BomMaxResistors(ETargetKind kind, int resistors);

// True when `a` and `b` are the same resistor value (as two texts of one decimal read).
bool SameResistorValue(double a, double b);

// A guard against memory: the most answers a target's search may list before its
// dominated ones are dropped (about a hundred bytes each).
constexpr int kBomMaxAnswers = 3000000;
// The outcome of a target whose answers would pass that (beside the NET_ outcomes).
constexpr int BOM_TOO_MANY = 100;

struct CBomTargetFailure {
    int m_nTarget = -1;
    int m_nOutcome = NET_NONE;
};

// False when some target has no candidate or too many: `failures` then names each of them
// with the search's NET_ outcome (or BOM_TOO_MANY past `maxAnswers`). Past the deadline,
// each target left takes only its own best answer and `out.m_bComplete` is false.
bool BuildBomProblem(const CValueSet& values, const std::vector<double>& kept,
                     const std::vector<CBomDesignTarget>& targets, int resistors,
                     CBomProblem& out, std::vector<CBomTargetFailure>& failures,
                     const CBomDeadline& deadline = CBomDeadline(),
                     int maxAnswers = kBomMaxAnswers);

// The same, naming only the first target that failed.
bool BuildBomProblem(const CValueSet& values, const std::vector<double>& kept,
                     const std::vector<CBomDesignTarget>& targets, int resistors,
                     CBomProblem& out, int& failedTarget, int& outcome);
