// Opening and saving a 24-period US company's P&L and capitalisation records:
// the P&L load with its line labels, and the save of the three capitalised
// items and five assets with ten history entries each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app_state.h"
#include "bench_database.h"
#include "capitalisation_tables.h"
#include "database.h"
#include "quarvel_gen_func.h"
#include "statement_table_test_support.h"
#include "statement_tables.h"

namespace {

constexpr int16_t kCapitalPeriods = 24;

using qv::bench::BenchDatabase;

// A US company of 24 periods with every P&L amount and record field set.
std::unique_ptr<qv::AppState> capital_us_company(const std::string& db) {
  auto s = std::make_unique<qv::AppState>();
  s->company.CurrDB = db;
  s->company.CurrCountry = "US";
  s->company.NumYrs = kCapitalPeriods;
  qv::EngineState& e = s->engine;
  writable(e.StatPLArr).dimension(qv::kUsRowCounts.StatPL, qv::kPeriodCols);
  e.StatPL_Labels.dimension(qv::kUsRowCounts.StatPL);
  e.Audit_Labels.dimension(qv::kUsRowCounts.Audit);
  e.VBAPL_Labels.dimension(qv::kUsRowCounts.VBAPL);
  writable(e.ChangeEqtyArr).dimension(qv::kChangeEqtyRows, qv::kPeriodCols);
  for (int p = 1; p <= qv::kPeriodCols; ++p) {
    writable(e.StatPLArr)(1, p) = qv::Cell("Jun - " + std::to_string(1990 + p));
    writable(e.StatPLArr)(2, p) = qv::Cell(int16_t{12});
    for (int r = 3; r <= qv::kUsRowCounts.StatPL; ++r) writable(e.StatPLArr)(r, p) = qv::Cell(int32_t{r * 100 + p});
  }
  for (qv::CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    r->Method = "DIM";
    r->Allocation = "FC";
    r->TOS = 10;
    for (int p = 1; p <= kCapitalPeriods; ++p) r->WO_CapExp[p] = 1000 * p;
    for (int k = 1; k <= 10; ++k) r->History[k].Original_Val = 100 * k;
  }
  for (int n = 1; n <= qv::kNumAssets; ++n) {
    qv::Asset_Record& a = e.Asset_Recs[n];
    a.Method = "SL";
    a.Allocation = "FC";
    a.ItemName = "ASSET " + std::to_string(n);
    a.TOS = 10;
    for (int p = 1; p <= kCapitalPeriods; ++p) a.Cap_WO[p] = 500 * p;
    for (int k = 1; k <= 10; ++k) a.History[k].VBA_count = static_cast<int16_t>(k);
  }
  return s;
}

void BM_Load_StatPL_Details_Us24(benchmark::State& bench) {
  BenchDatabase db;
  auto s = capital_us_company(db.path());
  qv::Database::open(db.path()).execute("INSERT INTO Companies (CCode, CName, Country) VALUES (1, 'Bench', 'US')");
  qv::QuarvelGenFunc().Update_StatPL_Details(db.path(), 1, 0, writable(s->engine.StatPLArr), s->engine.StatPL_Labels, 0,
                                             "US", kCapitalPeriods);
  for (auto _ : bench) {
    qv::Load_StatPL_Details(*s, qv::test_writes(*s), 1, 0);
    if (qv::is_true(s->company.ErrorFlag)) bench.SkipWithError("the load failed");
  }
}
BENCHMARK(BM_Load_StatPL_Details_Us24)->Unit(benchmark::kMillisecond);

// Rows present from an earlier save, as on every save after the first.
void BM_Save_Capitalisation_Tables_Us24(benchmark::State& bench) {
  BenchDatabase db;
  auto s = capital_us_company(db.path());
  qv::Save_Capitalisation_Tables(*s, 1, 0);
  for (auto _ : bench) {
    qv::Save_Capitalisation_Tables(*s, 1, 0);
    if (qv::is_true(s->company.ErrorFlag)) bench.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_Save_Capitalisation_Tables_Us24)->Unit(benchmark::kMillisecond);

}  // namespace
