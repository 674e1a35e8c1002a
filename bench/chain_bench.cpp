// The whole recalculation chain, Calculate_Adjustments through
// Calc_Valuation_Results, on the shared US company with every adjustment
// switched on, the valuation window over all actual periods and a constant
// projection of 20 periods (a full valuation table at 24 periods). Target:
// under 2 ms per chain on one core; run at 6, 12, 18 and 24 periods for the
// growth with the number of periods (about linear).
#include <benchmark/benchmark.h>

#include "recalc_driver.h"
#include "recalc_fixture.h"

static void BM_RecalculationChainUS(benchmark::State& state) {
  const auto periods = static_cast<int16_t>(state.range(0));
  auto company = qv::testing::make_full_company("US", periods);
  qv::Projection_Settings& ps = company->engine.ProjectionSettings;
  ps.ProjectionMethod = 1;
  ps.numprojyears = 20;
  ps.Nopat = 5;
  ps.Capital = 3;
  for (auto _ : state) {
    qv::Run_Recalculation_Chain(*company);
    benchmark::DoNotOptimize(company->engine.ValuationArr(39, 2));
  }
  state.SetComplexityN(periods);
}
BENCHMARK(BM_RecalculationChainUS)->DenseRange(6, 24, 6)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
