// Several targets at once: the choice beside two quick references on the same design (each
// target on its own best answer, the greedy choice) and the integer program alone. The
// designs are bench/bom-board-20.csv and bench/bom-board-40.csv (E96, 0.5 to 1 %); pin the
// cores with taskset, the threads follow the CPU set.
#include "bom/BomCandidates.h"
#include "bom/BomDesign.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::vector<CBomDesignTarget> Design(int board, int count)
{
    std::vector<CBomDesignTarget> targets;
    CFileError error;
    const std::string path = std::string(PAIRO_BENCH_DIR) + "/bom-board-" + std::to_string(board) + ".csv";
    if (!ReadBomDesignFile(path, targets, error))
        std::abort();
    targets.resize(std::min<size_t>(targets.size(), count));
    return targets;
}

CBomProblem Problem(int board, int count)
{
    CBomProblem problem;
    int failed = -1, outcome = 0;
    if (!BuildBomProblem(MakeSeriesSet(ESeries::E96, {10.0, 1e6}), {}, Design(board, count), 2,
                         problem, failed, outcome))
        std::abort();
    return problem;
}

// CPU seconds of the process and of its children (the integer program runs in one).
double CpuSeconds()
{
    double sum = 0.0;
    for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        sum += u.ru_utime.tv_sec + u.ru_stime.tv_sec + 1e-6 * (u.ru_utime.tv_usec + u.ru_stime.tv_usec);
    }
    return sum;
}

void BM_Candidates(benchmark::State& state)
{
    CBomProblem problem;
    for (auto _ : state) {
        problem = Problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(problem.m_model.m_targets.data());
    }
    size_t candidates = 0;
    for (const CBomTarget& t : problem.m_model.m_targets)
        candidates += t.m_candidates.size();
    state.counters["candidates"] = static_cast<double>(candidates);
    state.counters["values"] = static_cast<double>(problem.m_values.size());
    // The first reference: each target on its own best answer.
    state.counters["distinct_own_best"] = problem.m_nDistinctBefore;
}

// The second reference.
void BM_Greedy(benchmark::State& state)
{
    const CBomProblem problem = Problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<int> choice;
    for (auto _ : state) {
        choice = GreedyChoice(problem.m_model);
        benchmark::DoNotOptimize(choice.data());
    }
    state.counters["distinct"] = EvaluateChoice(problem.m_model, choice).m_nDistinct;
}

// The whole choice with a time limit of 60 s; range(2) 0 runs the integer program alone.
void BM_Solve(benchmark::State& state)
{
    const CBomProblem problem = Problem(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::unique_ptr<IBomSolver> solver = MakeCbcBomSolver();
    CBomSolveOptions options;
    options.m_dTimeLimit = 60.0;
    options.m_bSetSearch = state.range(2) != 0;
    CBomSolution solution;
    double wall = 0.0, cpu = 0.0;
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        solution = solver->Solve(problem.m_model, options);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        cpu += CpuSeconds() - cpu0;
        benchmark::DoNotOptimize(solution.m_choice.data());
    }
    state.counters["distinct_after"] = solution.m_objectives.m_nDistinct;
    state.counters["error_sum"] = solution.m_objectives.m_dCostSum;
    state.counters["proven"] = solution.m_eStatus == EBomStatus::Optimal ? 1 : 0;
    state.counters["stage"] = static_cast<double>(solution.m_eStage);
    state.counters["bound"] = solution.m_dBound;
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = cpu;
}

// CI's short pass solves the first three targets (milliseconds); the boards of 20 and 40
// (up to a minute each) only with PAIRO_BENCH_REFERENCE=1.
const bool g_bRegistered = [] {
    const char* reference = std::getenv("PAIRO_BENCH_REFERENCE");
    const bool bFull = reference && std::strcmp(reference, "1") == 0;
    auto* candidates = benchmark::RegisterBenchmark("BM_Candidates", BM_Candidates)->Args({20, 20});
    auto* greedy = benchmark::RegisterBenchmark("BM_Greedy", BM_Greedy)->Args({20, 20});
    auto* solve = benchmark::RegisterBenchmark("BM_Solve", BM_Solve)->Args({20, 3, 1})->Args({20, 3, 0});
    if (bFull) {
        candidates->Args({40, 40});
        greedy->Args({40, 40});
        solve->Args({20, 20, 1})->Args({20, 20, 0})->Args({40, 40, 1})->Args({40, 40, 0});
    }
    for (auto* b : {candidates, greedy, solve})
        b->Unit(benchmark::kMillisecond);
    solve->Iterations(1);
    return true;
}();

}  // namespace
