// The value text functions at the sizes they meet: short entries and table cells, and
// very long number texts, whose reading must stay linear in their length.
#include "valuetext/ValueText.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ParseTarget(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseTarget("4.7k"));
}
BENCHMARK(BM_ParseTarget);

// A mantissa of n digits: the time per character should not grow with n.
void BM_ReadNumberLong(benchmark::State& state)
{
    const std::string text = "0." + std::string(static_cast<std::size_t>(state.range(0)), '3');
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadNumber(text));
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ReadNumberLong)->RangeMultiplier(8)->Range(8, 1 << 21)->Complexity(benchmark::oN);

// One row of the answer table: two resistors and the calculated value.
void BM_FormatEngRow(benchmark::State& state)
{
    std::string out;
    for (auto _ : state) {
        FormatEng(out, "%7.1f", 330.0);
        FormatEng(out, "%7.1f", 4700.0);
        FormatEng(out, "%7.3f", 5030.000000000001);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_FormatEngRow);

// A value whose 18th digit is 5, which takes the exact expansion.
void BM_AppendFixedExactDigits(benchmark::State& state)
{
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendFixed(out, "%.16f", 1.0000057224953895);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_AppendFixedExactDigits);

void BM_FormatTextExportLine(benchmark::State& state)
{
    for (auto _ : state) {
        std::string line = FormatText("R1 = %s : R2 = %s : ANS = %s : ERR = %+7.3f %%\n",
                                      {"  330.0 ", "    4.7k", "  5.030k", 0.6});
        benchmark::DoNotOptimize(line.data());
    }
}
BENCHMARK(BM_FormatTextExportLine);

} // namespace
