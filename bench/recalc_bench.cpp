// The first step of the recalculation chain over the 24 periods of a US
// company with every adjustment switched on.
#include <benchmark/benchmark.h>

#include "recalc_driver.h"
#include "recalc_fixture.h"

static void BM_CalculateAdjustments24US(benchmark::State& state) {
  auto company = qv::testing::make_full_company("US", 24);
  for (auto _ : state) {
    qv::Calculate_Adjustments(*company, 24);
    benchmark::DoNotOptimize(company->engine.AuditArr(8, 24));
  }
}
BENCHMARK(BM_CalculateAdjustments24US)->Unit(benchmark::kMicrosecond);
