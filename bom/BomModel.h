#pragma once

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

struct CBomSolution {
    EBomStatus m_eStatus = EBomStatus::Infeasible;
    std::vector<int> m_choice;  // per target, the index of its candidate
    CBomObjectives m_objectives;
    // Lower bounds on the objectives as far as the solver proved them; at the time limit
    // the first objective not proven is m_nUnprovenStage (0 to 2), -1 when all are.
    int m_nUnprovenStage = -1;
    double m_dBound = 0.0;      // the best bound of that objective (or of the first one)
    double m_dSeconds = 0.0;
};

class IBomSolver {
public:
    virtual ~IBomSolver() = default;
    // A time limit that is not a positive finite number means none.
    virtual CBomSolution Solve(const CBomModel& model, double timeLimitSeconds) = 0;
};

// The solver on COIN-OR CBC.
std::unique_ptr<IBomSolver> MakeCbcBomSolver();

CBomObjectives EvaluateChoice(const CBomModel& model, const std::vector<int>& choice);

// True when `a` is better than `b` in the objectives' order (costs compared as doubles).
bool BetterObjectives(const CBomObjectives& a, const CBomObjectives& b);

// A good choice found quickly, without proof: value by value, each step adds the candidate
// that covers the most targets still open per value it adds; then each target takes its
// cheapest candidate among the values gathered.
std::vector<int> GreedyChoice(const CBomModel& model);

// Each target's cheapest candidate whose values are all present (the first of them on a
// tie), -1 where there is none.
std::vector<int> ChoiceAmong(const CBomModel& model, const std::vector<bool>& present);

// Each target on its cheapest candidate (the first of them on a tie).
std::vector<int> CheapestChoice(const CBomModel& model);

// Drops the candidates that another candidate of the same target beats or equals on every
// objective: it uses a subset of their values at no greater cost. `kept[t][i]` is the
// original index of the i-th candidate left for target t.
CBomModel WithoutDominated(const CBomModel& model, std::vector<std::vector<int>>& kept);
