// Saving a whole 24-period US company with every figure, record and switch
// set, its rows already stored by an earlier save, as every save after the
// first finds them: one connection and one transaction for all the stores.
#include <benchmark/benchmark.h>

#include "bench_database.h"
#include "company_tables.h"
#include "company_save.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"

namespace {

void BM_Save_All_Details_Us24(benchmark::State& bench) {
  qv::bench::BenchDatabase db;
  auto s = qv::testing::make_full_company("US", 24);
  s->company.CurrDB = db.path();
  s->company.CurrComName = "Bench Corporation";
  s->company.CurrYearEndMonth = 12;
  s->company.ValResults = {12.5, 1500000.0, 37.5, 4000000.0};
  s->company.PerpWACC = 9.5;
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  if (!qv::Add_Company_Record(s->company, s->company.CurrComName, 24, 12, "US") ||
      !qv::Save_All_Details(*s, view, lib)) {
    bench.SkipWithError("the first save failed");
    return;
  }
  for (auto _ : bench) {
    view.calls.clear();
    if (!qv::Save_All_Details(*s, view, lib)) bench.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_Save_All_Details_Us24)->Unit(benchmark::kMillisecond);

}  // namespace
