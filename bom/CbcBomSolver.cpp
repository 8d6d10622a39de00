// The choice as an integer program on COIN-OR CBC, through its C interface.
//
// Columns: x(t,c), 1 when target t takes its candidate c; y(v), 1 when value v is on the
// bill of materials. Both are 0 or 1 in every choice; only y is declared integer (see
// Solve).
// Rows: for each target, sum over c of x(t,c) = 1; for each target t and value v that some
// candidate of t uses, sum of x(t,c) over those candidates <= y(v) (at most one of them is
// taken, so one row per pair holds what one row per candidate would, and binds tighter).
// The objectives are solved one after the other; each stage's optimum becomes a row of the
// next (sum of y <= best count; sum of y over the values not kept <= best count).
// The linear relaxation of the count is weak (it spreads y thinly over the power-of-ten
// copies), so the fewest values are first proven by a search over sets of values
// (SearchFewestValues), and every stage takes that count as a lower bound on sum of y: the
// first stage then only has to confirm its start, and the later ones search among the
// choices of that many values.
#include "bom/BomModel.h"
#include "bom/BomValueSearch.h"

#include <Cbc_C_Interface.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace {

constexpr double kInf = std::numeric_limits<double>::max();

// Lower bounds that the search over sets of values proved, as rows of the stages: the
// count (0: none), then the values not kept and the sum of errors (negative: none).
struct CProvenBounds {
    int m_nCount = 0;
    int m_nNew = -1;
    double m_dCost = -1.0;
};

struct CStageResult {
    bool m_bProven = false;
    std::vector<int> m_choice;
    double m_dBound = 0.0;
};

// The rows and columns shared by all stages, as a sparse matrix by columns.
class CBomProgram {
public:
    explicit CBomProgram(const CBomModel& model) : m_model(model)
    {
        const int nTargets = static_cast<int>(model.m_targets.size());
        std::vector<int> valueColumn(model.m_nValues, -1);
        for (const CBomTarget& t : model.m_targets)
            for (const CBomCandidate& c : t.m_candidates)
                for (int v : c.m_values)
                    valueColumn[v] = 0;
        for (int t = 0; t < nTargets; ++t)
            for (size_t c = 0; c < model.m_targets[t].m_candidates.size(); ++c)
                m_candidateColumn.push_back({t, static_cast<int>(c)});
        for (int v = 0; v < model.m_nValues; ++v)
            if (valueColumn[v] == 0) {
                valueColumn[v] = static_cast<int>(m_candidateColumn.size() + m_valueOfColumn.size());
                m_valueOfColumn.push_back(v);
            }
        m_firstLinkRow = nTargets;
        int nextRow = nTargets;
        std::vector<int> linkRow(model.m_nValues, -1);
        std::vector<std::vector<int>> valueRows(model.m_nValues);
        m_columns.resize(m_candidateColumn.size());
        size_t column = 0;
        for (int t = 0; t < nTargets; ++t) {
            std::fill(linkRow.begin(), linkRow.end(), -1);
            for (const CBomCandidate& c : model.m_targets[t].m_candidates) {
                std::vector<int>& rows = m_columns[column++];
                rows.push_back(t);
                for (int v : c.m_values) {
                    if (linkRow[v] < 0) {
                        linkRow[v] = nextRow++;
                        valueRows[v].push_back(linkRow[v]);
                    }
                    rows.push_back(linkRow[v]);
                }
            }
        }
        m_nBaseRows = nextRow;
        for (int v : m_valueOfColumn)
            m_columns.push_back(valueRows[v]);
    }

    int ValueColumns() const { return static_cast<int>(m_valueOfColumn.size()); }
    int CandidateColumns() const { return static_cast<int>(m_candidateColumn.size()); }
    bool IsKeptColumn(int valueColumn) const { return m_model.IsKept(m_valueOfColumn[valueColumn]); }

    // stage 0: fewest values; 1: fewest values not kept, at most `best0` values;
    // 2: least cost, at most `best0` values and `best1` not kept.
    CStageResult Solve(int stage, int best0, int best1, const CProvenBounds& proven,
                       double seconds, const std::vector<int>& start, double startValue) const
    {
        const int nCand = CandidateColumns();
        const int nCols = nCand + ValueColumns();
        // Three rows more: the count of values, the count of values not kept, the sum of
        // errors; each bounded where an earlier stage or the search fixed it, free elsewhere.
        const int countRow = m_nBaseRows, newRow = m_nBaseRows + 1, costRow = m_nBaseRows + 2;
        const int nRows = m_nBaseRows + 3;
        std::vector<CoinBigIndex> starts{0};
        std::vector<int> index;
        std::vector<double> value;
        std::vector<double> obj(nCols, 0.0);
        for (int j = 0; j < nCols; ++j) {
            const bool isValue = j >= nCand;
            for (int r : m_columns[j]) {
                index.push_back(r);
                value.push_back(isValue ? -1.0 : 1.0);
            }
            if (isValue) {
                const bool kept = IsKeptColumn(j - nCand);
                index.push_back(countRow);
                value.push_back(1.0);
                if (!kept) {
                    index.push_back(newRow);
                    value.push_back(1.0);
                }
                if (stage == 0 || (stage == 1 && !kept))
                    obj[j] = 1.0;
            } else {
                const auto [t, c] = m_candidateColumn[j];
                const double cost = m_model.m_targets[t].m_candidates[c].m_dCost;
                if (cost != 0.0) {
                    index.push_back(costRow);
                    value.push_back(cost);
                }
                if (stage == 2)
                    obj[j] = cost;
            }
            starts.push_back(static_cast<CoinBigIndex>(index.size()));
        }
        std::vector<double> rowLower(nRows, -kInf), rowUpper(nRows, 0.0);
        for (int t = 0; t < m_firstLinkRow; ++t)
            rowLower[t] = rowUpper[t] = 1.0;
        const double costTolerance = 1e-9 * std::max(1.0, std::fabs(startValue));
        const bool costProven = stage == 2 && proven.m_dCost >= 0.0;
        rowLower[countRow] = proven.m_nCount > 0 ? proven.m_nCount : -kInf;
        rowUpper[countRow] = stage >= 1 ? best0 : kInf;
        rowLower[newRow] = stage == 1 && proven.m_nNew >= 0 ? proven.m_nNew : -kInf;
        rowUpper[newRow] = stage >= 2 ? best1 : kInf;
        rowLower[costRow] = costProven ? proven.m_dCost - 0.1 * costTolerance : -kInf;
        rowUpper[costRow] = kInf;
        std::vector<double> colLower(nCols, 0.0), colUpper(nCols, 1.0);

        Cbc_Model* cbc = Cbc_newModel();
        Cbc_loadProblem(cbc, nCols, nRows, starts.data(), index.data(), value.data(),
                        colLower.data(), colUpper.data(), obj.data(), rowLower.data(),
                        rowUpper.data());
        // Only the values are integer: once every y is 0 or 1, each target's x form a simplex
        // over its candidates whose values are all present, whose corners are the
        // candidates themselves, so branching on y alone suffices (and is much faster).
        for (int j = nCand; j < nCols; ++j)
            Cbc_setInteger(cbc, j);
        Cbc_setObjSense(cbc, 1.0);
        Cbc_setLogLevel(cbc, 0);
        // Measured on designs of 10 to 20 targets: the root's cuts barely move the weak
        // bound of the counts and the root heuristics take most of the time, while plain
        // diving finds the better choices; the last stage, a sum of errors, gains from the
        // heuristics.
        Cbc_setParameter(cbc, "cuts", "off");
        if (stage < 2) {
            Cbc_setParameter(cbc, "heuristicsOnOff", "off");
            Cbc_setParameter(cbc, "strongBranching", "0");
        }
        Cbc_setParameter(cbc, "timeMode", "elapsed");
        if (std::isfinite(seconds))
            Cbc_setMaximumSeconds(cbc, std::max(seconds, 0.01));
        // The start enters as a cutoff: only better choices are searched, and a search that
        // finds none proves the start optimal. (Handing CBC 2.10 the start itself fails in
        // its preprocessing on some models: "ClpModel::getColumnName, Illegal index".)
        // With the sum of errors proven, only a strictly better choice is searched for.
        Cbc_setCutoff(cbc, stage < 2      ? startValue - 1.0 + 1e-6
                           : costProven ? startValue - 100.0 * costTolerance
                                        : startValue + costTolerance);
        Cbc_solve(cbc);
        CStageResult result;
        result.m_choice = start;
        result.m_dBound = Cbc_getBestPossibleObjValue(cbc);
        if (const double* x = Cbc_bestSolution(cbc)) {
            result.m_choice = ChoiceOf(x);
            result.m_bProven = Cbc_isProvenOptimal(cbc) != 0;
        } else if (Cbc_isProvenInfeasible(cbc)) {
            result.m_bProven = true;
            result.m_dBound = startValue;
        }
        Cbc_deleteModel(cbc);
        return result;
    }

private:
    // Each target's cheapest candidate among those whose values are all present; the
    // first such in the model's order on a tie.
    std::vector<int> ChoiceOf(const double* x) const
    {
        const int nCand = CandidateColumns();
        std::vector<bool> present(m_model.m_nValues, false);
        for (int k = 0; k < ValueColumns(); ++k)
            present[m_valueOfColumn[k]] = x[nCand + k] > 0.5;
        std::vector<int> choice(m_model.m_targets.size(), -1);
        std::vector<double> weight(m_model.m_targets.size(), -1.0);
        for (int j = 0; j < nCand; ++j) {
            const auto [t, c] = m_candidateColumn[j];
            const CBomCandidate& cand = m_model.m_targets[t].m_candidates[c];
            if (std::all_of(cand.m_values.begin(), cand.m_values.end(),
                            [&present](int v) { return present[v]; }) &&
                (choice[t] < 0 ||
                 cand.m_dCost < m_model.m_targets[t].m_candidates[choice[t]].m_dCost))
                choice[t] = c;
            weight[t] = std::max(weight[t], x[j]);
        }
        // Never reached with a y of zeros and ones; a fractional one falls back to the
        // candidate the solver weighted most.
        for (int j = 0; j < nCand; ++j) {
            const auto [t, c] = m_candidateColumn[j];
            if (choice[t] < 0 && x[j] >= weight[t])
                choice[t] = c;
        }
        return choice;
    }

    const CBomModel& m_model;
    std::vector<std::pair<int, int>> m_candidateColumn;  // (target, candidate)
    std::vector<int> m_valueOfColumn;                    // value index of each y column
    std::vector<std::vector<int>> m_columns;             // rows of each column
    int m_firstLinkRow = 0;
    int m_nBaseRows = 0;
};

class CCbcBomSolver : public IBomSolver {
public:
    CBomSolution Solve(const CBomModel& model, double timeLimitSeconds) override;
};

CBomSolution CCbcBomSolver::Solve(const CBomModel& model, double timeLimitSeconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begin = Clock::now();
    const auto elapsed = [begin] {
        return std::chrono::duration<double>(Clock::now() - begin).count();
    };
    CBomSolution solution;
    for (const CBomTarget& t : model.m_targets)
        if (t.m_candidates.empty())
            return solution;

    std::vector<std::vector<int>> original;
    const CBomModel reduced = WithoutDominated(model, original);
    const CBomProgram program(reduced);

    // The solver starts from the better of two quick choices.
    std::vector<int> choice = CheapestChoice(reduced);
    const std::vector<int> greedy = GreedyChoice(reduced);
    if (BetterObjectives(EvaluateChoice(reduced, greedy), EvaluateChoice(reduced, choice)))
        choice = greedy;

    // The search over sets of values proves the count, then the best set of that many
    // values, given most of the time; CBC keeps the rest (and its own bounds) when the search
    // runs out of it.
    CProvenBounds proven;
    {
        std::vector<bool> used(reduced.m_nValues, false);
        for (size_t t = 0; t < choice.size(); ++t)
            for (int v : reduced.m_targets[t].m_candidates[choice[t]].m_values)
                used[v] = true;
        std::vector<int> upper;
        for (int v = 0; v < reduced.m_nValues; ++v)
            if (used[v])
                upper.push_back(v);
        const bool bLimited = std::isfinite(timeLimitSeconds) && timeLimitSeconds > 0;
        const int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        const auto takeSet = [&](const std::vector<int>& values) {
            std::vector<bool> present(reduced.m_nValues, false);
            for (int v : values)
                present[v] = true;
            const std::vector<int> within = ChoiceAmong(reduced, present);
            if (std::find(within.begin(), within.end(), -1) == within.end() &&
                BetterObjectives(EvaluateChoice(reduced, within), EvaluateChoice(reduced, choice)))
                choice = within;
        };
        // Its shares end at 40 % and 80 % of the time limit, counted from the start.
        const double first = bLimited ? 0.4 * timeLimitSeconds - elapsed() : 0.0;
        CBomCountResult count;
        if (!bLimited || first > 0)
            count = SearchFewestValues(reduced, upper, first, threads);
        takeSet(count.m_values);
        if (count.m_bProven) {
            proven.m_nCount = count.m_nBound;
            const double left = bLimited ? 0.8 * timeLimitSeconds - elapsed() : 0.0;
            if (!bLimited || left > 0) {
                const CBomBestSet set = SearchBestSet(reduced, count.m_nBest, count.m_values,
                                                      bLimited ? left : 0.0, threads);
                takeSet(set.m_values);
                if (set.m_bProven) {
                    proven.m_nNew = set.m_nNew;
                    proven.m_dCost = set.m_dCost;
                }
            }
        }
    }

    bool anyKept = false, anyNew = false;
    for (int k = 0; k < program.ValueColumns(); ++k)
        (program.IsKeptColumn(k) ? anyKept : anyNew) = true;

    solution.m_eStatus = EBomStatus::Optimal;
    int best[2] = {0, 0};
    for (int stage = 0; stage < 3; ++stage) {
        CBomObjectives now = EvaluateChoice(reduced, choice);
        // Without kept values, or with nothing but kept values, the second objective
        // follows from the first.
        if (stage == 1 && (!anyKept || !anyNew)) {
            best[1] = now.m_nNew;
            continue;
        }
        const double left = std::isfinite(timeLimitSeconds) && timeLimitSeconds > 0
                                ? timeLimitSeconds - elapsed()
                                : std::numeric_limits<double>::infinity();
        CStageResult r;
        if (left > 0)
            r = program.Solve(stage, best[0], best[1], proven, left, choice,
                              stage == 0   ? now.m_nDistinct
                              : stage == 1 ? now.m_nNew
                                           : now.m_dCostSum);
        if (!r.m_choice.empty() && BetterObjectives(EvaluateChoice(reduced, r.m_choice), now))
            choice = r.m_choice;
        now = EvaluateChoice(reduced, choice);
        if (!r.m_bProven) {
            solution.m_eStatus = EBomStatus::TimeLimit;
            solution.m_nUnprovenStage = stage;
            // A search stopped before its first relaxation reports no usable bound.
            const double stageValue = stage == 0   ? now.m_nDistinct
                                      : stage == 1 ? now.m_nNew
                                                   : now.m_dCostSum;
            double bound = left > 0 && std::isfinite(r.m_dBound) ? r.m_dBound : 0.0;
            if (stage < 2)
                bound = std::ceil(bound - 1e-6);
            solution.m_dBound = bound > 0.0 ? std::min(bound, stageValue) : 0.0;
            break;
        }
        if (stage < 2)
            best[stage] = stage == 0 ? now.m_nDistinct : now.m_nNew;
    }
    if (solution.m_eStatus == EBomStatus::Optimal)
        solution.m_dBound = best[0];
    solution.m_choice.resize(choice.size());
    for (size_t t = 0; t < choice.size(); ++t)
        solution.m_choice[t] = original[t][choice[t]];
    solution.m_objectives = EvaluateChoice(model, solution.m_choice);
    solution.m_dSeconds = elapsed();
    return solution;
}

}  // namespace

std::unique_ptr<IBomSolver> MakeCbcBomSolver()
{
    return std::make_unique<CCbcBomSolver>();
}
