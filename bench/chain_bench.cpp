// The whole recalculation chain, Calculate_Adjustments through
// Calc_Valuation_Results, on the shared US and AUS companies with every adjustment
// switched on, the valuation window over all actual periods and a constant
// projection of 20 periods (a full valuation table at 24 periods). Target:
// at most 0.25 ms per chain at 24 periods on one core; run at 6, 12, 18 and
// 24 periods for the growth with the number of periods (about linear).
#include <benchmark/benchmark.h>

#include "recalc_driver.h"
#include "recalc_fixture.h"

static void run_chain(benchmark::State& state, const char* country) {
  const auto periods = static_cast<int16_t>(state.range(0));
  auto company = qv::testing::make_full_company(country, periods);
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

static void BM_RecalculationChainUS(benchmark::State& state) { run_chain(state, "US"); }
BENCHMARK(BM_RecalculationChainUS)->DenseRange(6, 24, 6)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

static void BM_RecalculationChainAUS(benchmark::State& state) { run_chain(state, "AUS"); }
BENCHMARK(BM_RecalculationChainAUS)->DenseRange(6, 24, 6)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
