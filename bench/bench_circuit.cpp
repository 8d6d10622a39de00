// An E96 divider with up to two resistors a leg, 3.3 V from 12 V: the search under a
// current range and a power limit beside the same search without them. (Filtering after
// the search instead would have to keep every answer within the limit first: more memory
// than a test machine has, for four resistors of E96.)
#include "networks/CircuitMath.h"

#include <benchmark/benchmark.h>


namespace {

CNetworkQuery Divider(bool bLimits)
{
    CNetworkQuery q;
    q.m_eKind = ETargetKind::Divider;
    q.m_dTarget = 3.3;
    q.m_dErrLimit = 1.0;
    q.m_nMaxResistors = 4;
    q.m_nBest = 100;
    q.m_circuit.m_dVin = 12.0;
    if (bLimits) {
        q.m_circuit.m_dCurrentMin = 100e-6;
        q.m_circuit.m_dCurrentMax = 1e-3;
        q.m_circuit.m_dPowerMax = 0.1;
    }
    return q;
}

void BM_Divider(benchmark::State& state, bool bLimits)
{
    const CValueSet values = MakeSeriesSet(ESeries::E96);
    const CNetworkQuery q = Divider(bLimits);
    std::vector<CNetworkAnswer> answers;
    for (auto _ : state) {
        SearchNetworks(values, q, answers);
        benchmark::DoNotOptimize(answers.data());
    }
    state.counters["answers"] = static_cast<double>(answers.size());
}

BENCHMARK_CAPTURE(BM_Divider, Unlimited, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Divider, CurrentAndPower, true)->Unit(benchmark::kMillisecond);

} // namespace
