// The five period tables of a 24-period US company, every mapped cell
// filled: the balance sheet, changes in equity, adjustments, cost of capital
// and P&L (with its labels and period count) stored into a fresh file, stored
// over their stored rows (each store in its own transaction, or all within
// one company save on a shared connection), and loaded (on the kept
// connection of the working database, and opening the file per load); then
// each table's store and load alone.
#include <benchmark/benchmark.h>

#include <string>

#include "adjustments_maps.h"
#include "balance_sheet_maps.h"
#include "cost_of_capital_map.h"
#include "database.h"
#include "profit_loss_maps.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "shared_connections.h"
#include "table.h"
#include "test_dir.h"

namespace {

constexpr int32_t kCompany = 12;
constexpr int16_t kRecordPeriods = 24;

using qv::period_records::Layout;

enum Store { kBalanceSheet, kChangesInEquity, kAdjustments, kCostOfCapital, kProfitLoss, kStores };
const char* const kStoreNames[] = {"StatBSheet", "ChangeSHEqty", "Adjustments", "CostOfEqty", "StatPL"};

struct Company {
  qv::Table bs{196, 44}, equity{40, 44}, adj{50, 44}, wacc{15, 44}, pl{208, 44};
  qv::TextTable labels{208};
  Company() {
    auto amount = [](int row, int col) { return qv::Cell(static_cast<int32_t>(row * 1000 + col)); };
    for (int c = 1; c <= kRecordPeriods; ++c) {
      using namespace qv::balance_sheet;
      for (Section s : sections(Layout::Us))
        for (const auto& f : section_map(s, Layout::Us)) bs(f.row, c) = amount(f.row, c);
      for (const auto& f : qv::change_equity::item_map()) equity(f.row, c) = amount(f.row, c);
      for (auto map : {qv::adjustments::additional_map(Layout::Us), qv::adjustments::lease_map(Layout::Us)})
        for (const auto& f : map)
          adj(f.row, c) = f.value == qv::adjustments::Value::Amount ? amount(f.row, c) : qv::Cell("7.25");
      for (const auto& f : qv::cost_of_capital::rate_map()) wacc(f.row, c) = qv::Cell(f.row + c / 100.0);
      for (const auto& f : qv::profit_loss::read_back_map(Layout::Us)) pl(f.row, c) = amount(f.row, c);
    }
    for (int c = 1; c <= 44; ++c) {
      pl(1, c) = qv::Cell(std::to_string(1980 + c));
      pl(2, c) = qv::Cell(int16_t{12});
    }
    for (int i = 1; i <= labels.size(); ++i) labels(i) = "  Line " + std::to_string(i);
  }

  void store(qv::QuarvelGenFunc& gen, const std::string& path, int which) {
    switch (which) {
      case kBalanceSheet: gen.Update_StatBS_Details(path, kCompany, 0, bs, pl, "US", kRecordPeriods); break;
      case kChangesInEquity: gen.Update_ChangeSHEqty_Details(path, kCompany, 0, pl, equity, kRecordPeriods); break;
      case kAdjustments: gen.Update_Adj_Details(path, kCompany, 0, adj, pl, "US", kRecordPeriods); break;
      case kCostOfCapital: gen.Update_WACC_Details(path, kCompany, 0, wacc, pl, kRecordPeriods); break;
      case kProfitLoss: gen.Update_StatPL_Details(path, kCompany, 0, pl, labels, 0, "US", kRecordPeriods); break;
    }
  }
  void store_all(qv::QuarvelGenFunc& gen, const std::string& path) {
    for (int which = 0; which < kStores; ++which) store(gen, path, which);
  }
};

// A new working database holding the company's row.
void create_file(const std::string& path) {
  qv::QuarvelDBase().Create_Database(path);
  qv::Database::open(path).execute("INSERT INTO Companies (CCode, CName, Country) VALUES (?, 'BENCH INC', 'US')",
                                   {qv::Cell(kCompany)});
}

// A working database in a temporary folder holding the company's rows.
struct StoredCompany {
  StoredCompany() {
    create_file(path);
    company.store_all(gen, path);
  }
  qv::testing::TestDir folder;
  std::string path = folder.file("work.mdb");
  Company company;
  qv::QuarvelGenFunc gen;
};

// What the open screen loads through the library: the balance sheet with
// the changes in equity, the adjustments and the cost of capital.
struct Loaded {
  qv::Table bs{196, 44}, equity{40, 44}, adj{50, 44}, wacc{15, 44};
  void load(qv::QuarvelGenFunc& gen, const std::string& path, int which) {
    switch (which) {
      case kBalanceSheet: gen.Load_StatBS_Details(path, kCompany, 0, bs, equity, "US", kRecordPeriods); break;
      case kAdjustments: gen.Load_Adj_Details(path, kCompany, 0, adj, "US", kRecordPeriods); break;
      case kCostOfCapital: gen.Load_WACC_Details(path, kCompany, 0, wacc, kRecordPeriods); break;
    }
  }
  void load_all(qv::QuarvelGenFunc& gen, const std::string& path) {
    for (int which : {kBalanceSheet, kAdjustments, kCostOfCapital}) load(gen, path, which);
  }
};

void BM_StoreIntoFreshFile(benchmark::State& state) {
  qv::testing::TestDir folder;
  Company company;
  qv::QuarvelGenFunc gen;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = folder.file("fresh" + std::to_string(++n) + ".mdb");
    create_file(path);
    state.ResumeTiming();
    company.store_all(gen, path);
  }
}
BENCHMARK(BM_StoreIntoFreshFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoreOverStoredRows(benchmark::State& state) {
  StoredCompany c;
  for (auto _ : state) c.company.store_all(c.gen, c.path);
}
BENCHMARK(BM_StoreOverStoredRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The five stores as savepoints of one save transaction on a shared connection.
void BM_StoreWithinOneSave(benchmark::State& state) {
  StoredCompany c;
  for (auto _ : state) {
    qv::SharedConnection shared(c.path);
    qv::Transaction save(shared.database());
    c.company.store_all(c.gen, c.path);
    save.commit();
  }
}
BENCHMARK(BM_StoreWithinOneSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The loads as the program runs them: the working database's connection is
// kept open while it is the current one.
void BM_Load(benchmark::State& state) {
  StoredCompany c;
  qv::KeptConnection working;
  working.keep(c.path);
  Loaded tables;
  for (auto _ : state) tables.load_all(c.gen, c.path);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: each load opening the file itself.
void BM_Load_OpenPerCall(benchmark::State& state) {
  StoredCompany c;
  Loaded tables;
  for (auto _ : state) tables.load_all(c.gen, c.path);
}
BENCHMARK(BM_Load_OpenPerCall)->Unit(benchmark::kMillisecond)->UseRealTime();

// One table's store over its stored rows, by table.
void BM_StoreOneTable(benchmark::State& state) {
  StoredCompany c;
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(kStoreNames[which]);
  for (auto _ : state) c.company.store(c.gen, c.path, which);
}
BENCHMARK(BM_StoreOneTable)->DenseRange(0, kStores - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One load, by table (the balance sheet with the changes in equity).
void BM_LoadOneTable(benchmark::State& state) {
  StoredCompany c;
  Loaded tables;
  const int which = static_cast<int>(state.range(0));
  state.SetLabel(kStoreNames[which]);
  for (auto _ : state) tables.load(c.gen, c.path, which);
}
BENCHMARK(BM_LoadOneTable)->Arg(kBalanceSheet)->Arg(kAdjustments)->Arg(kCostOfCapital)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: opening a working database, which every member call does
// unless a shared connection is open (the engine reads the whole schema).
void BM_OpenWorkingDatabase(benchmark::State& state) {
  StoredCompany c;
  for (auto _ : state) qv::Database::open(c.path);
}
BENCHMARK(BM_OpenWorkingDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
