// The whole roll-over of a 24-period US company with figures, capitalised
// expenditure and assets depreciating (the copy kept for undoing included;
// target: under 10 ms).
#include <benchmark/benchmark.h>

#include "main_window_view.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "year_rollover.h"

namespace {

void BM_RollOverUsCompany(benchmark::State& state) {
  auto company = qv::testing::make_full_company("US", 24);
  company->engine.CapExp_RESDEV.Method = "SL";
  company->engine.CapExp_CAPEXP.Method = "DIM";
  company->engine.Asset_Recs[1].Method = "SL";
  company->company.LastPeriodMonths = 12;
  qv::RecordingMainWindowView view;
  for (auto _ : state) {
    state.PauseTiming();
    qv::AppState work = *company;
    view.calls.clear();
    state.ResumeTiming();
    qv::Roll_Over_Company(work, qv::test_writes(work), view);
    benchmark::DoNotOptimize(work.engine.StatPLArr(1, 1));
  }
}
BENCHMARK(BM_RollOverUsCompany)->Unit(benchmark::kMillisecond);

}  // namespace
