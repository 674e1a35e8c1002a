// A consolidation of four 24-period US companies (a base and three further
// ones) from a working database: resets, loads, checks, additions, the move to
// the first columns and the first four steps of the recalculation chain.
#include <benchmark/benchmark.h>

#include "bench_database.h"
#include "consolidation_driver.h"
#include "consolidation_fixture.h"
#include "dimension_arrays.h"
#include "main_window_view.h"
#include "prompter.h"
#include "statement_table_test_support.h"

namespace {

void BM_Process_Consolidation_Us24x4(benchmark::State& bench) {
  qv::bench::BenchDatabase db;
  const std::vector<std::string> names{"Base", "Second", "Third", "Fourth"};
  for (size_t i = 0; i < names.size(); ++i)
    qv::testing::add_fixture_company(db.path(), "US", names[i], {.periods = 24, .seed = static_cast<int>(i) + 1});
  qv::AppState state;
  state.company.CurrDB = db.path();
  state.company.CurrCountry = "US";
  qv::Dimension_Arrays(state, qv::test_writes(state));
  qv::RecordingMainWindowView view;
  for (auto _ : bench) {
    view.calls.clear();
    if (qv::consolidation::Process_Consolidation(state, qv::test_writes(state), view, names) !=
        qv::consolidation::Outcome::Completed)
      bench.SkipWithError("the consolidation stopped");
  }
}
BENCHMARK(BM_Process_Consolidation_Us24x4)->Unit(benchmark::kMillisecond);

}  // namespace
