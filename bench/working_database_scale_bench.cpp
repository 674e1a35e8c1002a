// Opening and saving one 24-period US company in working databases of 10,
// 100 and 1,000 companies, all made by the program's own Save As of that
// company. Each size runs twice on the same file: as the program now keeps
// it (the company indexes, commits through the rollback journal with the
// folder flushed) and as an earlier build left it (no company indexes, the
// folder not flushed), so that both figures come from one run on one machine.
//
// BM_SaveFlushes saves the company a fixed number of times: run it under
//   strace -f -c -e trace=fsync,fdatasync quarvex_bench --benchmark_filter=BM_SaveFlushes
// and divide the calls by the saves (the set-up's flushes cancel out between
// two runs of different counts).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "bench_database.h"
#include "company_records.h"
#include "company_save.h"
#include "database.h"
#include "database_schema.h"
#include "kept_connection.h"
#include "main_window_view.h"
#include "open_company.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "no_window.h"
#include "save_as.h"
#include "scripted_prompter.h"
#include "working_db_schema.h"

namespace {

using qv::bench::NoWindow;

constexpr const char* kFirst = "Bench Corporation";

struct Scaled {
  qv::bench::BenchDatabase db;
  std::unique_ptr<qv::AppState> s;
};

// The working database of `companies` companies, made once per size.
Scaled* scaled(int companies) {
  static std::map<int, std::unique_ptr<Scaled>> made;
  auto& slot = made[companies];
  if (slot) return slot.get();
  auto w = std::make_unique<Scaled>();
  w->s = qv::testing::make_full_company("US", 24);
  qv::AppState& s = *w->s;
  s.company.CurrDB = w->db.path();
  s.company.CurrComName = kFirst;
  s.company.CurrYearEndMonth = 12;
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  if (!qv::Add_Company_Record(s.company, kFirst, 24, 12, "US") || !qv::Save_All_Details(s, view, lib)) return nullptr;
  qv::testing::ScriptedPrompter prompter;
  for (int i = 2; i <= companies; ++i) {
    view.calls.clear();
    if (qv::Save_Company_As(s, view, "Copy " + std::to_string(i), "") != qv::SaveAsResult::Saved) return nullptr;
  }
  slot = std::move(w);
  return slot.get();
}

// The file as this build keeps it, or as an earlier build left it: the kept
// connection is opened on it, then (for the earlier build) the indexes are
// dropped and its commits are flushed without the folder.
bool prepare(Scaled& w, bool earlier_build) {
  qv::AppState& s = *w.s;
  close_working_connection(s.working_database);
  if (!keep_working_connection(s.working_database, s.company.CurrDB)) return false;
  qv::Database db = qv::Database::open(s.company.CurrDB);  // the kept connection
  if (earlier_build) {
    for (const qv::working_db::TableDef& table : qv::working_db::tables())
      if (!qv::working_db::company_index_statement(table).empty())
        db.execute("DROP INDEX IF EXISTS \"" + qv::working_db::company_index_name(table) + "\"");
    db.execute("PRAGMA synchronous = FULL");
  } else {
    qv::add_company_indexes(db);
  }
  return true;
}

bool open_first(qv::AppState& s) {
  qv::RecordingMainWindowView view;
  NoWindow window;
  qv::QuarvelGenFunc lib;
  return qv::Process_Data_For_Open_File(s, view, window, lib, kFirst, "") == qv::OpenResult::Opened;
}

void BM_OpenCompany(benchmark::State& bench) {
  Scaled* w = scaled(static_cast<int>(bench.range(0)));
  if (!w || !prepare(*w, bench.range(1) != 0)) {
    bench.SkipWithError("the working database could not be made");
    return;
  }
  for (auto _ : bench)
    if (!open_first(*w->s)) bench.SkipWithError("the open failed");
  close_working_connection(w->s->working_database);
}

void BM_SaveCompany(benchmark::State& bench) {
  Scaled* w = scaled(static_cast<int>(bench.range(0)));
  if (!w || !prepare(*w, bench.range(1) != 0) || !open_first(*w->s)) {
    bench.SkipWithError("the working database could not be made");
    return;
  }
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  int saves = 0;
  for (auto _ : bench) {
    view.calls.clear();
    w->s->company.PerpWACC = 9.5 + 0.01 * (++saves % 100);  // one changed amount per save
    if (!qv::Save_All_Details(*w->s, view, lib)) bench.SkipWithError("the save failed");
  }
  close_working_connection(w->s->working_database);
}

// Arguments: companies in the file, 1 for the file as an earlier build left it.
void sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"companies", "earlier_build"});
  for (int n : {10, 100, 1000})
    for (int earlier : {1, 0}) b->Args({n, earlier});
}
BENCHMARK(BM_OpenCompany)->Apply(sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveCompany)->Apply(sizes)->Unit(benchmark::kMillisecond);

// A fixed number of saves of the company in a working database of 10, for
// counting the flushes per save (see above).
void BM_SaveFlushes(benchmark::State& bench) {
  Scaled* w = scaled(10);
  if (!w || !prepare(*w, bench.range(1) != 0) || !open_first(*w->s)) {
    bench.SkipWithError("the working database could not be made");
    return;
  }
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  for (auto _ : bench)
    for (int i = 0; i < bench.range(0); ++i) {
      w->s->company.PerpWACC = 9.5 + 0.01 * (i + 1);  // one changed amount per save
      if (!qv::Save_All_Details(*w->s, view, lib)) bench.SkipWithError("the save failed");
    }
  close_working_connection(w->s->working_database);
}
BENCHMARK(BM_SaveFlushes)
    ->ArgNames({"saves", "earlier_build"})
    ->Args({10, 1})
    ->Args({20, 1})
    ->Args({10, 0})
    ->Args({20, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
