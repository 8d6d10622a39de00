#pragma once

// The choice as an integer program on COIN-OR CBC, one stage (objective) at a time.
//
// Columns: x(t,c), 1 when target t takes its candidate c; y(v), 1 when value v is on the
// bill of materials. Only y is declared integer: once every y is 0 or 1, each target's x
// form a simplex over its candidates whose values are all present, whose corners are the
// candidates themselves.
// Rows: for each target, sum over c of x(t,c) = 1; for each target t and value v that some
// candidate of t uses, sum of x(t,c) over those candidates <= y(v) (at most one of them is
// taken, so one row per pair holds what one row per candidate would, and binds tighter);
// then the count of values, the count of values not kept and the sum of errors, each
// bounded where an earlier stage or the search over sets of values fixed it.

#include "bom/BomDeadline.h"
#include "bom/BomModel.h"
#include "bom/BomSetProof.h"

#include <utility>
#include <vector>

struct CStageResult {
    bool m_bProven = false;
    std::vector<int> m_choice;
    double m_dBound = 0.0;  // 0 when the solver gave none in time
};

// What a stage must respect: the earlier stages' optima and the bounds proven elsewhere.
struct CStageLimits {
    int m_nMostValues = 0;     // from the count's stage on
    int m_nMostNew = 0;        // from the stage of the values not kept on
    CProvenBounds m_proven;
};

class CBomProgram {
public:
    explicit CBomProgram(const CBomModel& model);

    int ValueColumns() const { return static_cast<int>(m_valueOfColumn.size()); }
    bool IsKeptColumn(int valueColumn) const { return m_model.IsKept(m_valueOfColumn[valueColumn]); }

    // Searches a choice better than `start` (whose objective in this stage is `startValue`)
    // until the deadline, run in a child process that is stopped there.
    CStageResult Solve(EBomStage stage, const CStageLimits& limits, const CBomDeadline& deadline,
                       const std::vector<int>& start, double startValue) const;

    // The best choice that leaves out at least one value of each set of `excluded`, by all
    // objectives at once (weighted so that each outweighs every later one); empty when none
    // was found in time.
    std::vector<int> SolveAlternative(const std::vector<std::vector<int>>& excluded,
                                      const CBomDeadline& deadline) const;

    // The program of one stage as CBC loads it.
    struct CMatrix;

private:
    CMatrix Matrix(EBomStage stage, const CStageLimits& limits, double startValue) const;
    // Rows that cut off each set of `excluded`, and one objective weighing all three.
    void Exclude(CMatrix& m, const std::vector<std::vector<int>>& excluded) const;
    std::vector<int> ChoiceOf(const double* x) const;

    const CBomModel& m_model;
    std::vector<std::pair<int, int>> m_candidateColumn;  // (target, candidate)
    std::vector<int> m_valueOfColumn;                    // value index of each y column
    std::vector<std::vector<int>> m_columns;             // rows of each column
    int m_nTargets = 0;
    int m_nBaseRows = 0;
};
