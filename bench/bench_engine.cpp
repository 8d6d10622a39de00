// The search for each series and pattern, beside a baseline loop that evaluates the same
// formulas and errors over the same table with no virtual calls and no answer list:
// the floor that the search cannot go below.
#include "engine/CombinationCalc.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Targets that find answers (CALC_FOUND) in every series.
struct PatternTarget {
    int pattern;
    double target;
    double limit;
};
constexpr PatternTarget kTargets[5] = {
    {0, 5500.0, 1.0},   // series
    {1, 4650.0, 1.0},   // parallel
    {2, 4.5, 1.0},      // inverting amplifier
    {3, 3.2, 1.0},      // non-inverting amplifier
    {4, 0.33, 1.0},     // divider
};

template <class Calc>
void BM_Search(benchmark::State& state)
{
    const PatternTarget& t = kTargets[state.range(0)];
    int code = 0;
    for (auto _ : state) {
        Calc calc;
        code = calc.Calc(t.target, t.limit, t.pattern, 0);
        benchmark::DoNotOptimize(calc.GetAnswerList()->GetCount());
    }
    if (code != CALC_FOUND)
        state.SkipWithError("target finds no answers");
    state.SetItemsProcessed(state.iterations() * Calc::N * Calc::N);
}

template <int Pattern>
inline double Formula(double r1, double r2)
{
    if constexpr (Pattern == 0) return r2 + r1;
    if constexpr (Pattern == 1) return (r2 * r1) / (r2 + r1);
    if constexpr (Pattern == 2) return -(r2 / r1);
    if constexpr (Pattern == 3) return (r2 + r1) / r1;
    return r2 / (r2 + r1);
}

template <int Pattern>
int CountAccepted(const double* v, int n, double target, double limit)
{
    int accepted = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double value = Formula<Pattern>(v[j], v[i]);
            const double error =
                (((Pattern == 2 ? std::fabs(value) : value) - target) / target) * 100.0;
            accepted += !(std::fabs(error) > limit);
        }
    return accepted;
}

template <class Calc>
void BM_Baseline(benchmark::State& state)
{
    const PatternTarget& t = kTargets[state.range(0)];
    Calc calc;  // the same table, built once
    const double* v = calc.GetValues();
    for (auto _ : state) {
        benchmark::DoNotOptimize(v);
        int n = 0;
        switch (t.pattern) {
        case 0: n = CountAccepted<0>(v, Calc::N, t.target, t.limit); break;
        case 1: n = CountAccepted<1>(v, Calc::N, t.target, t.limit); break;
        case 2: n = CountAccepted<2>(v, Calc::N, t.target, t.limit); break;
        case 3: n = CountAccepted<3>(v, Calc::N, t.target, t.limit); break;
        default: n = CountAccepted<4>(v, Calc::N, t.target, t.limit); break;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * Calc::N * Calc::N);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_Search, CE6Calc)->DenseRange(0, 4);
BENCHMARK_TEMPLATE(BM_Search, CE12Calc)->DenseRange(0, 4);
BENCHMARK_TEMPLATE(BM_Search, CE24Calc)->DenseRange(0, 4);
BENCHMARK_TEMPLATE(BM_Baseline, CE24Calc)->DenseRange(0, 4);
