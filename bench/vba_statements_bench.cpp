// The value-based P&L and balance sheet over the 24 periods of a US company
// with every adjustment switched on, after its adjustment trail was built.
#include <benchmark/benchmark.h>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "value_based_bs.h"
#include "value_based_pl.h"

static void BM_ValueBasedStatements24US(benchmark::State& state) {
  auto company = qv::testing::make_full_company("US", 24);
  qv::Calculate_Adjustments(*company, 24);
  for (auto _ : state) {
    qv::Calculate_VBA_PL(*company, 24);
    qv::Calculate_VBA_BS(*company, 24);
    benchmark::DoNotOptimize(company->engine.VBABS_Arr(177, 24));
  }
}
BENCHMARK(BM_ValueBasedStatements24US)->Unit(benchmark::kMicrosecond);
