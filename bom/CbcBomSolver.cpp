// The solver: the search over sets of values proves what it can in most of the time, and
// CBC's integer program (BomProgram.h) takes the rest of the stages with those bounds as rows.
#include "bom/BomModel.h"
#include "bom/BomProgram.h"
#include "bom/BomSetProof.h"
#include "bom/BomThreads.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

double StageValue(const CBomObjectives& o, EBomStage stage)
{
    return stage == EBomStage::Count       ? o.m_nDistinct
           : stage == EBomStage::NewValues ? o.m_nNew
                                           : o.m_dCostSum;
}

// The better of two quick choices.
std::vector<int> StartChoice(const CBomModel& model, const CBomDeadline& deadline)
{
    std::vector<int> choice = CheapestChoice(model);
    const std::vector<int> greedy = GreedyChoice(model, deadline);
    if (BetterObjectives(EvaluateChoice(model, greedy), EvaluateChoice(model, choice)))
        choice = greedy;
    return choice;
}

// The sum of each target's least error: no choice does better.
double LeastErrors(const CBomModel& model)
{
    double sum = 0.0;
    for (const CBomTarget& t : model.m_targets) {
        double least = t.m_candidates.front().m_dCost;
        for (const CBomCandidate& c : t.m_candidates)
            least = std::min(least, c.m_dCost);
        sum += least;
    }
    return sum;
}

// The best lower bound on a stage's objective: CBC's, the one the set search proved, or
// (for the errors, where CBC was stopped before its first bound) each target's least error.
double StageBound(const CBomModel& model, EBomStage stage, const CStageResult& r,
                  const CProvenBounds& proven, double value)
{
    double bound = r.m_dBound;
    if (stage != EBomStage::ErrorSum)
        bound = std::ceil(bound - 1e-6);
    const double other = stage == EBomStage::Count       ? proven.m_nCount
                         : stage == EBomStage::NewValues ? proven.m_nNew
                                                         : std::max(proven.m_dCost, LeastErrors(model));
    return std::clamp(std::max(bound, other), 0.0, value) + 0.0;  // never -0
}

// CBC's stages after the set search, each optimum a row of the next. Fills the stage, the
// bound and the status; returns the best choice found.
std::vector<int> RunStages(const CBomModel& model, const CBomProgram& program,
                           const CProvenBounds& proven, std::vector<int> choice,
                           const CBomDeadline& deadline, CBomSolution& solution)
{
    bool anyKept = false, anyNew = false;
    for (int k = 0; k < program.ValueColumns(); ++k)
        (program.IsKeptColumn(k) ? anyKept : anyNew) = true;
    CStageLimits limits;
    limits.m_proven = proven;
    solution.m_eStatus = EBomStatus::Optimal;
    for (const EBomStage stage : {EBomStage::Count, EBomStage::NewValues, EBomStage::ErrorSum}) {
        CBomObjectives now = EvaluateChoice(model, choice);
        // Without kept values, or with nothing but kept values, the second objective follows
        // from the first.
        if (stage == EBomStage::NewValues && (!anyKept || !anyNew)) {
            limits.m_nMostNew = now.m_nNew;
            continue;
        }
        CStageResult r;
        // A stage the set search proved needs no CBC (which might not even finish its first
        // linear solve in the time left).
        if (ProvenBySets(stage, proven, now)) {
            r.m_bProven = true;
            r.m_choice = choice;
        } else if (!deadline.Passed())
            r = program.Solve(stage, limits, deadline, choice, StageValue(now, stage));
        if (!r.m_choice.empty() && BetterObjectives(EvaluateChoice(model, r.m_choice), now))
            choice = r.m_choice;
        now = EvaluateChoice(model, choice);
        solution.m_eStage = stage;
        if (!r.m_bProven) {
            solution.m_eStatus = EBomStatus::TimeLimit;
            solution.m_dBound = StageBound(model, stage, r, proven, StageValue(now, stage));
            solution.m_dGap = StageValue(now, stage) - solution.m_dBound;
            return choice;
        }
        (stage == EBomStage::Count ? limits.m_nMostValues : limits.m_nMostNew) =
            static_cast<int>(StageValue(now, stage));
    }
    solution.m_dBound = EvaluateChoice(model, choice).m_dCostSum;
    return choice;
}

// The next best choices, each with a set of values that none before it has, as far as the
// deadline allows.
std::vector<std::vector<int>> Alternatives(const CBomModel& model, const CBomProgram& program,
                                           const std::vector<int>& choice, int count,
                                           const CBomDeadline& deadline)
{
    std::vector<std::vector<int>> excluded{ValuesOfChoice(model, choice)}, result;
    while (static_cast<int>(result.size()) < count && !deadline.Passed()) {
        const std::vector<int> next = program.SolveAlternative(excluded, deadline);
        if (next.empty() || std::find(next.begin(), next.end(), -1) != next.end())
            break;
        excluded.push_back(ValuesOfChoice(model, next));
        result.push_back(next);
    }
    return result;
}

class CCbcBomSolver : public IBomSolver {
public:
    CBomSolution Solve(const CBomModel& model, const CBomSolveOptions& options) override;
};

CBomSolution CCbcBomSolver::Solve(const CBomModel& model, const CBomSolveOptions& options)
{
    const Clock::time_point begin = Clock::now();
    const CBomDeadline deadline = CBomDeadline::After(options.m_dTimeLimit);
    CBomSolution solution;
    for (const CBomTarget& t : model.m_targets)
        if (t.m_candidates.empty())
            return solution;
    std::vector<std::vector<int>> original;
    const CBomModel reduced = WithoutDominated(model, original, deadline.Share(0.1));
    const int threads = options.m_nThreads > 0 ? options.m_nThreads : AllowedThreads();
    // The set search's shares end at 40 % (the count) and 95 % of the time limit. Once it
    // has the count, CBC's stages alone add nothing in the time left on boards of E96
    // dividers (measured: no better choice, and no bound above each target's least error).
    const std::vector<int> start = StartChoice(reduced, deadline.Share(0.1));
    CSetProof proof;
    proof.m_choice = start;
    if (options.m_bSetSearch)
        proof = ProveBySets(reduced, start, deadline.Share(0.4), deadline.Share(0.95), threads);
    std::vector<int> choice = proof.m_choice;
    std::optional<CBomProgram> program;
    if (!proof.m_bComplete || options.m_nAlternatives > 0)
        program.emplace(reduced);
    if (proof.m_bComplete) {
        solution.m_eStatus = EBomStatus::Optimal;
        solution.m_dBound = EvaluateChoice(reduced, choice).m_dCostSum;
    } else {
        choice = RunStages(reduced, *program, proof.m_bounds, choice, deadline, solution);
    }
    const auto toModel = [&original](const std::vector<int>& reducedChoice) {
        std::vector<int> result(reducedChoice.size());
        for (size_t t = 0; t < reducedChoice.size(); ++t)
            result[t] = original[t][reducedChoice[t]];
        return result;
    };
    solution.m_choice = toModel(choice);
    if (options.m_nAlternatives > 0)
        for (const std::vector<int>& a :
             Alternatives(reduced, *program, choice, options.m_nAlternatives, deadline))
            solution.m_alternatives.push_back(toModel(a));
    solution.m_objectives = EvaluateChoice(model, solution.m_choice);
    solution.m_dSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
    return solution;
}

}  // namespace

std::unique_ptr<IBomSolver> MakeCbcBomSolver()
{
    return std::make_unique<CCbcBomSolver>();
}
