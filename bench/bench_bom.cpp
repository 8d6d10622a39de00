// Several targets at once: the choice on CBC beside two quick references on the same
// design, each target on its own best answer and the greedy choice.
#include "bom/BomCandidates.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <set>

namespace {

struct CTargetRow {
    ETargetKind m_eKind;
    double m_dTarget;
    double m_dVref;
};

// A board: regulator feedback (output voltage and Vref), sense dividers, op-amp gains,
// LED, pull-up and gate resistors; every one within 0.5 % in E96 from 10 ohm to 1 Mohm.
constexpr CTargetRow kBoard[] = {
    {ETargetKind::NonInverting, 5.0, 0.8},  {ETargetKind::NonInverting, 3.3, 1.25},
    {ETargetKind::NonInverting, 1.8, 0.6},  {ETargetKind::NonInverting, 1.2, 0.6},
    {ETargetKind::NonInverting, 1.0, 0.6},  {ETargetKind::NonInverting, 12.0, 1.25},
    {ETargetKind::Divider, 0.25, 0.0},      {ETargetKind::Divider, 0.1, 0.0},
    {ETargetKind::Divider, 0.5, 0.0},       {ETargetKind::Divider, 0.3, 0.0},
    {ETargetKind::NonInverting, 11, 0.0},   {ETargetKind::NonInverting, 2, 0.0},
    {ETargetKind::Inverting, 10, 0.0},      {ETargetKind::Inverting, 4, 0.0},
    {ETargetKind::Resistance, 150, 0.0},    {ETargetKind::Resistance, 330, 0.0},
    {ETargetKind::Resistance, 4700, 0.0},   {ETargetKind::Resistance, 10000, 0.0},
    {ETargetKind::Resistance, 5100, 0.0},   {ETargetKind::Resistance, 47, 0.0},
};

std::vector<CBomDesignTarget> Design(int count)
{
    std::vector<CBomDesignTarget> targets;
    for (int i = 0; i < count; ++i) {
        CBomDesignTarget t;
        t.m_strName = "T" + std::to_string(i + 1);
        t.m_eKind = kBoard[i].m_eKind;
        t.m_dTarget = kBoard[i].m_dTarget;
        t.m_dVref = kBoard[i].m_dVref;
        t.m_dLimit = 0.5;
        targets.push_back(t);
    }
    return targets;
}

CValueSet Values()
{
    return MakeSeriesSet(ESeries::E96, {10.0, 1e6});
}

CBomProblem Problem(int count)
{
    CBomProblem problem;
    int failed = -1, outcome = 0;
    if (!BuildBomProblem(Values(), {}, Design(count), 2, problem, failed, outcome))
        std::abort();
    return problem;
}

void BM_Candidates(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CBomProblem problem;
    for (auto _ : state) {
        problem = Problem(count);
        benchmark::DoNotOptimize(problem.m_model.m_targets.data());
    }
    size_t candidates = 0;
    for (const CBomTarget& t : problem.m_model.m_targets)
        candidates += t.m_candidates.size();
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["values"] = static_cast<double>(problem.m_values.size());
    state.counters["distinct_before"] = problem.m_nDistinctBefore;
}

// The reference: each target searched alone, its first answer taken.
void BM_OwnBest(benchmark::State& state)
{
    const CValueSet values = Values();
    const std::vector<CBomDesignTarget> targets = Design(static_cast<int>(state.range(0)));
    std::set<double> distinct;
    for (auto _ : state) {
        distinct.clear();
        for (const CBomDesignTarget& t : targets) {
            CNetworkQuery q;
            q.m_eKind = t.m_eKind;
            q.m_dTarget = t.m_dTarget;
            q.m_dVref = t.m_dVref;
            q.m_dErrLimit = t.m_dLimit;
            q.m_nBest = 1;
            std::vector<CNetworkAnswer> answers;
            SearchNetworks(values, q, answers);
            distinct.insert(answers[0].m_dR.begin(), answers[0].m_dR.begin() + answers[0].m_nCount);
        }
    }
    state.counters["distinct"] = static_cast<double>(distinct.size());
}

void BM_Greedy(benchmark::State& state)
{
    const CBomProblem problem = Problem(static_cast<int>(state.range(0)));
    std::vector<int> choice;
    for (auto _ : state) {
        choice = GreedyChoice(problem.m_model);
        benchmark::DoNotOptimize(choice.data());
    }
    state.counters["distinct"] = EvaluateChoice(problem.m_model, choice).m_nDistinct;
}

// The whole choice with a time limit of 10 s.
void BM_Solve(benchmark::State& state)
{
    const CBomProblem problem = Problem(static_cast<int>(state.range(0)));
    const std::unique_ptr<IBomSolver> solver = MakeCbcBomSolver();
    CBomSolution solution;
    for (auto _ : state) {
        solution = solver->Solve(problem.m_model, 10.0);
        benchmark::DoNotOptimize(solution.m_choice.data());
    }
    state.counters["distinct_before"] = problem.m_nDistinctBefore;
    state.counters["distinct_after"] = solution.m_objectives.m_nDistinct;
    state.counters["proven"] = solution.m_eStatus == EBomStatus::Optimal ? 1 : 0;
    state.counters["bound"] = solution.m_dBound;
}

// CI's short pass solves the first three targets (milliseconds); 5, 8, 12 and the whole
// board of 20 (seconds, with the time limit of 10 s) only with PAIRO_BENCH_REFERENCE=1.
const bool g_bRegistered = [] {
    const char* reference = std::getenv("PAIRO_BENCH_REFERENCE");
    const bool bFull = reference && std::strcmp(reference, "1") == 0;
    benchmark::RegisterBenchmark("BM_Candidates", BM_Candidates)->Arg(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OwnBest", BM_OwnBest)->Arg(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Greedy", BM_Greedy)->Arg(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Solve", BM_Solve)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
    if (bFull)
        benchmark::RegisterBenchmark("BM_Solve", BM_Solve)
            ->Arg(5)->Arg(8)->Arg(12)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);
    return true;
}();

}  // namespace
