// The extended search at the sizes it is built for, beside the brute-force enumerator on
// the same targets. The references that take seconds (three resistors of E192, four of
// E24) stay out of the default pass, which CI runs once: they are registered only when the
// environment variable PAIRO_BENCH_REFERENCE is set to 1.
//
// Every allocation of the binary is counted, so that each search reports the peak of the
// memory it holds (peak_MB), besides its time.
#include "BruteForce.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> g_nHeld{0};
std::atomic<std::size_t> g_nPeak{0};

void* Allocate(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t held = g_nHeld += malloc_usable_size(p);
    std::size_t peak = g_nPeak.load();
    while (held > peak && !g_nPeak.compare_exchange_weak(peak, held)) {
    }
    return p;
}

void Release(void* p)
{
    if (p) {
        g_nHeld -= malloc_usable_size(p);
        std::free(p);
    }
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

struct CCase {
    const char* m_pszName;
    ESeries m_series;
    ETargetKind m_eKind;
    double m_dTarget;
    int m_nResistors;
};

// Targets that no small network hits exactly, so that the bound has to work.
constexpr CCase kCases[] = {
    {"Resistance3/E192", ESeries::E192, ETargetKind::Resistance, 4321.37, 3},
    {"Resistance4/E24", ESeries::E24, ETargetKind::Resistance, 4321.37, 4},
    {"Resistance4/E96", ESeries::E96, ETargetKind::Resistance, 4321.37, 4},
    {"Resistance4/E192", ESeries::E192, ETargetKind::Resistance, 4321.37, 4},
    {"Divider4/E24", ESeries::E24, ETargetKind::Divider, 0.2345, 4},
    {"Divider4/E96", ESeries::E96, ETargetKind::Divider, 0.2345, 4},
    {"NonInverting4/E24", ESeries::E24, ETargetKind::NonInverting, 3.456, 4},
    {"NonInverting4/E96", ESeries::E96, ETargetKind::NonInverting, 3.456, 4},
    // Ratio 1 : 1, hit exactly by every leg against itself: ties on the error everywhere.
    {"DividerHalf4/E96", ESeries::E96, ETargetKind::Divider, 0.5, 4},
};

CNetworkQuery QueryOf(const CCase& c)
{
    CNetworkQuery q;
    q.m_eKind = c.m_eKind;
    q.m_dTarget = c.m_dTarget;
    q.m_dErrLimit = 1.0;
    q.m_nMaxResistors = c.m_nResistors;
    q.m_nBest = 100;
    return q;
}

void Report(benchmark::State& state, std::size_t before, std::size_t answers)
{
    state.counters["peak_MB"] = static_cast<double>(g_nPeak.load() - before) / 1e6;
    state.counters["answers"] = static_cast<double>(answers);
}

void BM_Search(benchmark::State& state, const CCase& c)
{
    const CValueSet values = MakeSeriesSet(c.m_series);
    const CNetworkQuery q = QueryOf(c);
    std::vector<CNetworkAnswer> answers;
    const std::size_t before = g_nHeld.load();
    g_nPeak = before;
    for (auto _ : state) {
        SearchNetworks(values, q, answers);
        benchmark::DoNotOptimize(answers.data());
    }
    Report(state, before, answers.size());
}

void BM_BruteForce(benchmark::State& state, const CCase& c)
{
    const CValueSet values = MakeSeriesSet(c.m_series);
    const CNetworkQuery q = QueryOf(c);
    std::vector<CNetworkAnswer> answers;
    const std::size_t before = g_nHeld.load();
    g_nPeak = before;
    for (auto _ : state) {
        answers = BruteForceNetworks(values, q);
        benchmark::DoNotOptimize(answers.data());
    }
    Report(state, before, answers.size());
}

const bool g_bRegistered = [] {
    const char* reference = std::getenv("PAIRO_BENCH_REFERENCE");
    const bool bReference = reference && std::strcmp(reference, "1") == 0;
    for (const CCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_Search/") + c.m_pszName).c_str(), BM_Search, c)
            ->Unit(benchmark::kMillisecond);
        // Beside the search wherever it ends within a minute: three resistors up to
        // E192, four up to E24.
        const bool bFeasible = c.m_nResistors == 3 || c.m_series == ESeries::E24;
        if (bReference && bFeasible)
            benchmark::RegisterBenchmark((std::string("BM_BruteForce/") + c.m_pszName).c_str(), BM_BruteForce, c)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    }
    return true;
}();

} // namespace
