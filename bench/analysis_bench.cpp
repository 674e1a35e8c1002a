// The analysis step of the recalculation over the 24 periods of a US company.
#include <benchmark/benchmark.h>

#include "recalc_driver.h"
#include "recalc_fixture.h"

static void BM_RecalculateAnalysis24US(benchmark::State& state) {
  auto company = qv::testing::make_full_company("US", 24);
  for (auto _ : state) {
    qv::Recalculate_Analysis(*company, qv::kTrue);
    benchmark::DoNotOptimize(company->engine.Analysis.GraphDataRec(23, 24));
  }
}
BENCHMARK(BM_RecalculateAnalysis24US)->Unit(benchmark::kMicrosecond);
