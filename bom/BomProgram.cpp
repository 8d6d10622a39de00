#include "bom/BomProgram.h"

#include "bom/BomChildRun.h"

#include <Cbc_C_Interface.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr double kInf = std::numeric_limits<double>::max();

struct CCbcModelDeleter {
    void operator()(Cbc_Model* model) const { Cbc_deleteModel(model); }
};
using CCbcModelPtr = std::unique_ptr<Cbc_Model, CCbcModelDeleter>;

// What the child process sends back: flags and the bound, then the columns' values.
enum { kProven, kInfeasible, kHasSolution, kBound, kHeader };

}  // namespace

struct CBomProgram::CMatrix {
    std::vector<CoinBigIndex> m_starts{0};
    std::vector<int> m_index;
    std::vector<double> m_value, m_obj, m_rowLower, m_rowUpper, m_colLower, m_colUpper;
    double m_dCutoff = 0.0;
};

CBomProgram::CBomProgram(const CBomModel& model) : m_model(model)
{
    m_nTargets = static_cast<int>(model.m_targets.size());
    std::vector<bool> used(model.m_nValues, false);
    for (int t = 0; t < m_nTargets; ++t)
        for (size_t c = 0; c < model.m_targets[t].m_candidates.size(); ++c) {
            m_candidateColumn.push_back({t, static_cast<int>(c)});
            for (int v : model.m_targets[t].m_candidates[c].m_values)
                used[v] = true;
        }
    for (int v = 0; v < model.m_nValues; ++v)
        if (used[v])
            m_valueOfColumn.push_back(v);
    int nextRow = m_nTargets;
    std::vector<int> linkRow(model.m_nValues, -1);
    std::vector<std::vector<int>> valueRows(model.m_nValues);
    for (int t = 0; t < m_nTargets; ++t) {
        std::fill(linkRow.begin(), linkRow.end(), -1);
        for (const CBomCandidate& c : model.m_targets[t].m_candidates) {
            std::vector<int>& rows = m_columns.emplace_back(1, t);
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

CBomProgram::CMatrix CBomProgram::Matrix(EBomStage stage, const CStageLimits& limits,
                                         double startValue) const
{
    const int nCand = static_cast<int>(m_candidateColumn.size());
    const int nCols = nCand + ValueColumns();
    const int countRow = m_nBaseRows, newRow = m_nBaseRows + 1, costRow = m_nBaseRows + 2;
    CMatrix m;
    m.m_obj.assign(nCols, 0.0);
    for (int j = 0; j < nCols; ++j) {
        const bool isValue = j >= nCand;
        for (int r : m_columns[j]) {
            m.m_index.push_back(r);
            m.m_value.push_back(isValue ? -1.0 : 1.0);
        }
        if (isValue) {
            const bool kept = IsKeptColumn(j - nCand);
            m.m_index.push_back(countRow);
            m.m_value.push_back(1.0);
            if (!kept) {
                m.m_index.push_back(newRow);
                m.m_value.push_back(1.0);
            }
            if (stage == EBomStage::Count || (stage == EBomStage::NewValues && !kept))
                m.m_obj[j] = 1.0;
        } else {
            const auto [t, c] = m_candidateColumn[j];
            const double cost = m_model.m_targets[t].m_candidates[c].m_dCost;
            if (cost != 0.0) {
                m.m_index.push_back(costRow);
                m.m_value.push_back(cost);
            }
            if (stage == EBomStage::ErrorSum)
                m.m_obj[j] = cost;
        }
        m.m_starts.push_back(static_cast<CoinBigIndex>(m.m_index.size()));
    }
    const CProvenBounds& proven = limits.m_proven;
    m.m_rowLower.assign(m_nBaseRows + 3, -kInf);
    m.m_rowUpper.assign(m_nBaseRows + 3, 0.0);
    for (int t = 0; t < m_nTargets; ++t)
        m.m_rowLower[t] = m.m_rowUpper[t] = 1.0;
    const double costTolerance = 1e-9 * std::max(1.0, std::fabs(startValue));
    const bool costProven = stage == EBomStage::ErrorSum && proven.m_dCost >= 0.0;
    if (proven.m_nCount > 0)
        m.m_rowLower[countRow] = proven.m_nCount;
    m.m_rowUpper[countRow] = stage != EBomStage::Count ? limits.m_nMostValues : kInf;
    if (stage == EBomStage::NewValues && proven.m_nNew >= 0)
        m.m_rowLower[newRow] = proven.m_nNew;
    m.m_rowUpper[newRow] = stage == EBomStage::ErrorSum ? limits.m_nMostNew : kInf;
    if (costProven)
        m.m_rowLower[costRow] = proven.m_dCost - 0.1 * costTolerance;
    m.m_rowUpper[costRow] = kInf;
    m.m_colLower.assign(nCols, 0.0);
    m.m_colUpper.assign(nCols, 1.0);
    // The start enters as a cutoff: only better choices are searched, and a search that
    // finds none proves the start optimal. (Handing CBC 2.10 the start itself fails in its
    // preprocessing on some models: "ClpModel::getColumnName, Illegal index".) With the sum
    // of errors proven, only a strictly better choice is searched for.
    m.m_dCutoff = stage != EBomStage::ErrorSum ? startValue - 1.0 + 1e-6
                  : costProven                 ? startValue - 100.0 * costTolerance
                                               : startValue + costTolerance;
    return m;
}

namespace {

// CBC's own limit ends a little before the deadline, so that it reports its bound; the
// deadline stops it from outside where it does not look at the clock.
double CbcSeconds(const CBomDeadline& deadline)
{
    const double left = deadline.Remaining();
    return std::isfinite(left) ? std::max(0.01, std::min(0.95 * left, left - 0.2)) : left;
}

// CBC on the matrix for `seconds` at most; the numbers RunInChild sends back.
std::vector<double> RunCbc(const CBomProgram::CMatrix& m, int firstInteger, EBomStage stage,
                           double seconds)
{
    const int nCols = static_cast<int>(m.m_obj.size());
    const int nRows = static_cast<int>(m.m_rowLower.size());
    const CCbcModelPtr cbc(Cbc_newModel());
    Cbc_loadProblem(cbc.get(), nCols, nRows, m.m_starts.data(), m.m_index.data(), m.m_value.data(),
                    m.m_colLower.data(), m.m_colUpper.data(), m.m_obj.data(), m.m_rowLower.data(),
                    m.m_rowUpper.data());
    for (int j = firstInteger; j < nCols; ++j)
        Cbc_setInteger(cbc.get(), j);
    Cbc_setObjSense(cbc.get(), 1.0);
    Cbc_setLogLevel(cbc.get(), 0);
    // Measured on designs of 10 to 20 targets: the root's cuts barely move the weak bound of
    // the counts and the root heuristics take most of the time, while plain diving finds the
    // better choices; the last stage, a sum of errors, gains from the heuristics.
    Cbc_setParameter(cbc.get(), "cuts", "off");
    if (stage != EBomStage::ErrorSum) {
        Cbc_setParameter(cbc.get(), "heuristicsOnOff", "off");
        Cbc_setParameter(cbc.get(), "strongBranching", "0");
    }
    Cbc_setParameter(cbc.get(), "timeMode", "elapsed");
    if (std::isfinite(seconds))
        Cbc_setMaximumSeconds(cbc.get(), std::max(seconds, 0.01));
    Cbc_setCutoff(cbc.get(), m.m_dCutoff);
    Cbc_solve(cbc.get());
    std::vector<double> out(kHeader, 0.0);
    out[kBound] = Cbc_getBestPossibleObjValue(cbc.get());
    out[kProven] = Cbc_isProvenOptimal(cbc.get()) != 0;
    out[kInfeasible] = Cbc_isProvenInfeasible(cbc.get()) != 0;
    if (const double* x = Cbc_bestSolution(cbc.get())) {
        out[kHasSolution] = 1.0;
        out.insert(out.end(), x, x + nCols);
    }
    return out;
}

}  // namespace

CStageResult CBomProgram::Solve(EBomStage stage, const CStageLimits& limits,
                                const CBomDeadline& deadline, const std::vector<int>& start,
                                double startValue) const
{
    CStageResult result;
    result.m_choice = start;
    const CMatrix m = Matrix(stage, limits, startValue);
    const int nCand = static_cast<int>(m_candidateColumn.size());
    // CBC is handed the time left, and stopped from outside where it does not look at the
    // clock (its first linear solve).
    // Only the values are integer: with y of zeros and ones each target's x lie on a
    // simplex whose corners are candidates.
    const std::optional<std::vector<double>> out = RunInChild(
        [&] { return RunCbc(m, nCand, stage, CbcSeconds(deadline)); }, deadline);
    if (!out || out->size() < kHeader)
        return result;
    const std::vector<double>& r = *out;
    result.m_dBound = std::isfinite(r[kBound]) ? r[kBound] : 0.0;
    if (r[kHasSolution] != 0.0 && r.size() == kHeader + m.m_obj.size()) {
        result.m_choice = ChoiceOf(r.data() + kHeader);
        result.m_bProven = r[kProven] != 0.0;
    } else if (r[kInfeasible] != 0.0) {
        result.m_bProven = true;
        result.m_dBound = startValue;
    }
    return result;
}

void CBomProgram::Exclude(CMatrix& m, const std::vector<std::vector<int>>& excluded) const
{
    const int nCand = static_cast<int>(m_candidateColumn.size());
    double costWeight = 1.0;
    for (const CBomTarget& t : m_model.m_targets) {
        double most = 0.0;
        for (const CBomCandidate& c : t.m_candidates)
            most = std::max(most, c.m_dCost);
        costWeight += most;
    }
    const double newWeight = costWeight, countWeight = newWeight * (ValueColumns() + 1);
    // Rebuilt by columns with a row per excluded set: at least one of its values is left
    // out (a choice holding all of them and more would only add values).
    CMatrix out = m;
    out.m_starts = {0};
    out.m_index.clear();
    out.m_value.clear();
    const int firstRow = static_cast<int>(m.m_rowLower.size());
    for (int j = 0; j < static_cast<int>(m.m_obj.size()); ++j) {
        for (CoinBigIndex k = m.m_starts[j]; k < m.m_starts[j + 1]; ++k) {
            out.m_index.push_back(m.m_index[k]);
            out.m_value.push_back(m.m_value[k]);
        }
        if (j >= nCand) {
            const int v = m_valueOfColumn[j - nCand];
            for (size_t e = 0; e < excluded.size(); ++e) {
                const bool in = std::binary_search(excluded[e].begin(), excluded[e].end(), v);
                if (in) {
                    out.m_index.push_back(firstRow + static_cast<int>(e));
                    out.m_value.push_back(1.0);
                }
            }
            out.m_obj[j] = countWeight + (IsKeptColumn(j - nCand) ? 0.0 : newWeight);
        }
        out.m_starts.push_back(static_cast<CoinBigIndex>(out.m_index.size()));
    }
    for (const std::vector<int>& e : excluded) {
        out.m_rowLower.push_back(-kInf);
        out.m_rowUpper.push_back(static_cast<double>(e.size()) - 1.0);
    }
    out.m_dCutoff = kInf;
    m = std::move(out);
}

std::vector<int> CBomProgram::SolveAlternative(const std::vector<std::vector<int>>& excluded,
                                               const CBomDeadline& deadline) const
{
    CMatrix m = Matrix(EBomStage::ErrorSum, CStageLimits{ValueColumns(), ValueColumns(), {}}, 0.0);
    Exclude(m, excluded);
    const int nCand = static_cast<int>(m_candidateColumn.size());
    const std::optional<std::vector<double>> out = RunInChild(
        [&] { return RunCbc(m, nCand, EBomStage::ErrorSum, CbcSeconds(deadline)); }, deadline);
    if (!out || out->size() != kHeader + m.m_obj.size() || (*out)[kHasSolution] == 0.0)
        return {};
    return ChoiceOf(out->data() + kHeader);
}

// Each target's cheapest candidate among those whose values are all present; the first such
// in the model's order on a tie.
std::vector<int> CBomProgram::ChoiceOf(const double* x) const
{
    const int nCand = static_cast<int>(m_candidateColumn.size());
    std::vector<bool> present(m_model.m_nValues, false);
    for (int k = 0; k < ValueColumns(); ++k)
        present[m_valueOfColumn[k]] = x[nCand + k] > 0.5;
    std::vector<int> choice = ChoiceAmong(m_model, present);
    // Never reached with a y of zeros and ones; a fractional one falls back to the
    // candidate the solver weighted most.
    std::vector<double> weight(m_model.m_targets.size(), -1.0);
    std::vector<int> heaviest(m_model.m_targets.size(), 0);
    for (int j = 0; j < nCand; ++j) {
        const auto [t, c] = m_candidateColumn[j];
        if (x[j] > weight[t]) {
            weight[t] = x[j];
            heaviest[t] = c;
        }
    }
    for (size_t t = 0; t < choice.size(); ++t)
        if (choice[t] < 0)
            choice[t] = heaviest[t];
    return choice;
}
