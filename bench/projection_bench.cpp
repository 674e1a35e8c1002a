// Stores and reloads the projection settings of a company with a
// period-by-period projection of 20 periods: the settings row and 20 period
// rows per store. Targets: under 50 ms per store, under 10 ms per load.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app_state.h"
#include "bench_database.h"
#include "dimension_arrays.h"
#include "projection_tables.h"
#include "statement_table_test_support.h"

namespace {

using qv::bench::BenchDatabase;

std::unique_ptr<qv::AppState> projected_company(const std::string& db) {
  auto s = std::make_unique<qv::AppState>();
  s->company.CurrDB = db;
  s->company.NumYrs = 24;
  qv::Dimension_Arrays(*s, qv::test_writes(*s));
  qv::Projection_Settings& ps = s->engine.ProjectionSettings;
  ps.StartYear = qv::Cell("Dec - 2001");
  ps.EndYear = qv::Cell("Dec - 2024");
  ps.ProjectionMethod = 2;
  ps.numprojyears = 20;
  for (int k = 1; k <= 20; ++k) {
    for (int item = 1; item <= qv::kSpecificProjItems; ++item)
      ps.SpecificProjArr(item, k) = qv::Cell(1000.25 * item + k);
  }
  return s;
}

void BM_SaveProjectionDetails(benchmark::State& bench) {
  BenchDatabase db;
  auto s = projected_company(db.path());
  for (auto _ : bench) qv::Save_Projection_Details(*s, 1, 0);
}
BENCHMARK(BM_SaveProjectionDetails)->Unit(benchmark::kMillisecond);

void BM_LoadProjectionDetails(benchmark::State& bench) {
  BenchDatabase db;
  auto s = projected_company(db.path());
  qv::Save_Projection_Details(*s, 1, 0);
  for (auto _ : bench) qv::Load_Projection_Details(*s, 1, 0);
}
BENCHMARK(BM_LoadProjectionDetails)->Unit(benchmark::kMillisecond);

}  // namespace
