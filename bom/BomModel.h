#pragma once

#include "bom/BomDeadline.h"

#include <memory>
#include <vector>

// Several targets at once: choose one candidate answer per target so that the design uses
// as few distinct values as possible; then as few values that are not already on the bill
// of materials; then the smallest sum of |error|. The model knows values only by index, so
// that a solver sees nothing of resistors.

struct CBomCandidate {
    std::vector<int> m_values;  // indices of the values it uses, each once
    double m_dCost = 0.0;       // the last objective: |error| in percent
};

struct CBomTarget {
    std::vector<CBomCandidate> m_candidates;
};

struct CBomModel {
    int m_nValues = 0;
    std::vector<bool> m_kept;  // per value: already on the bill of materials (may be empty)
    // Per value: its class, values of one class being alike for a bound (the same mantissa
    // in another decade); empty when there are none.
    std::vector<int> m_valueClass;
    std::vector<CBomTarget> m_targets;

    bool IsKept(int value) const { return value < static_cast<int>(m_kept.size()) && m_kept[value]; }
};

// The three objectives of one choice, in their order.
struct CBomObjectives {
    int m_nDistinct = 0;
    int m_nNew = 0;           // distinct values that are not kept
    double m_dCostSum = 0.0;
};

enum class EBomStatus {
    Optimal,     // every objective proven optimal
    TimeLimit,   // stopped at the time limit with a choice that may not be the best
    Infeasible,  // some target has no candidate
};

// The objectives in the order they are solved.
enum class EBomStage { Count, NewValues, ErrorSum };

struct CBomSolution {
    EBomStatus m_eStatus = EBomStatus::Infeasible;
    std::vector<int> m_choice;  // per target, the index of its candidate
    CBomObjectives m_objectives;
    // The stage the solve ended in: the last one when every objective is proven, else the
    // first one not proven; the best lower bound on that stage's objective proven so far,
    // and the gap between the choice's value of it and the bound.
    EBomStage m_eStage = EBomStage::ErrorSum;
    double m_dBound = 0.0;
    double m_dGap = 0.0;
    double m_dSeconds = 0.0;
    // With alternatives asked for: the next best choices, each with a set of values of its
    // own, best first.
    std::vector<std::vector<int>> m_alternatives;
};

struct CBomSolveOptions {
    double m_dTimeLimit = 0.0;  // seconds; not a positive finite number means none
    int m_nThreads = 0;         // 0: as many as the CPU set allows
    int m_nAlternatives = 0;
    // Off: the integer program alone, as the choice was first solved (a reference to
    // measure the search over sets of values by).
    bool m_bSetSearch = true;
};

class IBomSolver {
public:
    virtual ~IBomSolver() = default;
    virtual CBomSolution Solve(const CBomModel& model, const CBomSolveOptions& options) = 0;
    CBomSolution Solve(const CBomModel& model, double timeLimitSeconds)
    {
        CBomSolveOptions options;
        options.m_dTimeLimit = timeLimitSeconds;
        return Solve(model, options);
    }
};

// The solver on COIN-OR CBC.
std::unique_ptr<IBomSolver> MakeCbcBomSolver();

CBomObjectives EvaluateChoice(const CBomModel& model, const std::vector<int>& choice);

// True when `a` is better than `b` in the objectives' order (costs compared as doubles).
bool BetterObjectives(const CBomObjectives& a, const CBomObjectives& b);

// A good choice found quickly, without proof: value by value, each step adds the candidate
// that covers the most targets still open per value it adds; then each target takes its
// cheapest candidate among the values gathered. Past the deadline, each target's cheapest.
std::vector<int> GreedyChoice(const CBomModel& model, const CBomDeadline& deadline = CBomDeadline());

// Each target's cheapest candidate whose values are all present (the first of them on a
// tie), -1 where there is none.
std::vector<int> ChoiceAmong(const CBomModel& model, const std::vector<bool>& present);

// Each target on its cheapest candidate (the first of them on a tie).
std::vector<int> CheapestChoice(const CBomModel& model);

// The model over classes of values: each candidate uses the classes of its values, a class
// as many times as it has values of it (copies 0, 1, ... of the class; m_valueClass names
// each copy's class). A set of values maps to a set of classes no larger, with no more
// classes holding no kept value and every candidate it holds mapped into it at the same
// cost, so the projection's optimum bounds the model's from below in every objective.
CBomModel ProjectedModel(const CBomModel& model);

// Drops the candidates that another candidate of the same target beats or equals on every
// objective: it uses a subset of their values at no greater cost. `kept[t][i]` is the
// original index of the i-th candidate left for target t. Past the deadline, the targets
// left keep every candidate.
CBomModel WithoutDominated(const CBomModel& model, std::vector<std::vector<int>>& kept,
                           const CBomDeadline& deadline = CBomDeadline());

// The indices, ascending, of the candidates that no other of the list beats or equals in
// that way (of two alike, the first).
std::vector<int> UndominatedCandidates(const std::vector<CBomCandidate>& candidates);
