// Stores and reloads what a company save and opening move besides the
// statements: the three switch rows, the carried-forward row and 44 periods
// of graph data of one US company.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app_state.h"
#include "bench_database.h"
#include "carried_forward.h"
#include "carried_forward_rows.h"
#include "database.h"
#include "graph_data.h"
#include "shared_connections.h"
#include "statement_table_test_support.h"
#include "switch_tables.h"

namespace {

using qv::bench::BenchDatabase;

std::unique_ptr<qv::AppState> us_company(const std::string& db) {
  auto s = std::make_unique<qv::AppState>();
  s->company.CurrDB = db;
  s->company.CurrCountry = "US";
  s->company.NumYrs = 44;
  qv::EngineState& e = s->engine;
  writable(e.StatPLArr).dimension(qv::kUsRowCounts.StatPL, qv::kPeriodCols);
  for (int p = 1; p <= qv::kPeriodCols; ++p) {
    writable(e.StatPLArr)(1, p) = qv::Cell("Jun - " + std::to_string(1980 + p));
    e.GraphSeries.VBAOpenCap[p] = 1000.0f * p;
    e.GraphSeries.CostOfCapital[p] = 11.25f;
  }
  for (int k = 1; k <= qv::kAccumCFEntries; ++k) e.AccumCF_Arr[k].Amount = 100.0 * k;
  qv::set_every_switch(e, 1);
  return s;
}

// The saver calls of a company save, in the save driver's order.
void store(qv::AppState& s) {
  qv::Save_AccumCF_Table(s, 1, 0);
  qv::Save_GraphData_Table(s, 1, 0, 44);
  qv::Save_StatPLStatus_Table(s, 1, 0);
  qv::Save_StatBSStatus_Table(s, 1, 0);
  qv::Save_AdjStatus_Table(s, 1, 0);
}

// The loader calls of an opening, in its order.
void reload(qv::AppState& s) {
  qv::Load_StatPLStatus_Table(s, 1, 0);
  qv::Load_StatBSStatus_Table(s, 1, 0);
  qv::Load_AdjStatus_Table(s, 1, 0);
  qv::Load_AccumCF_Table(s, 1, 0);
  qv::Load_GraphData_Table(s, 1, 0);
}

void check(benchmark::State& bench, const qv::AppState& s) {
  if (qv::is_true(s.company.ErrorFlag)) bench.SkipWithError("a store failed");
}

// Every call opens the working database for itself.
void BM_StoreAndReload_OpenPerCall(benchmark::State& bench) {
  BenchDatabase db;
  auto s = us_company(db.path());
  for (auto _ : bench) {
    store(*s);
    reload(*s);
    check(bench, *s);
  }
}
BENCHMARK(BM_StoreAndReload_OpenPerCall)->Unit(benchmark::kMillisecond);

// The company save and the opening each keep one connection for their calls;
// the stores are savepoints of the save's transaction.
void BM_StoreAndReload_SharedConnection(benchmark::State& bench) {
  BenchDatabase db;
  auto s = us_company(db.path());
  for (auto _ : bench) {
    {
      qv::SharedConnection shared(db.path());
      qv::Transaction save(shared.database());
      store(*s);
      save.commit();
    }
    qv::SharedConnection shared(db.path());
    reload(*s);
    check(bench, *s);
  }
}
BENCHMARK(BM_StoreAndReload_SharedConnection)->Unit(benchmark::kMillisecond);

}  // namespace
