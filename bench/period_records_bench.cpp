// The balance sheet and changes in equity of a 24-period US company, every
// mapped cell filled: stored into a fresh file, stored over its stored rows
// (each store in its own transaction, or both within one company save on a
// shared connection), and loaded.
#include <benchmark/benchmark.h>

#include <string>

#include "balance_sheet_maps.h"
#include "database.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"
#include "table.h"
#include "test_dir.h"

namespace {

constexpr int32_t kCompany = 12;
constexpr int16_t kPeriods = 24;

struct Company {
  qv::Table bs{196, 44}, equity{40, 44}, pl{2, 44};
  Company() {
    using namespace qv::balance_sheet;
    for (Section s : sections(Layout::Us))
      for (const auto& f : section_map(s, Layout::Us))
        for (int c = 1; c <= kPeriods; ++c) bs(f.row, c) = qv::Cell(static_cast<int32_t>(f.row * 1000 + c));
    for (const auto& f : qv::change_equity::item_map())
      for (int c = 1; c <= kPeriods; ++c) equity(f.row, c) = qv::Cell(static_cast<int32_t>(f.row * 100 + c));
    for (int c = 1; c <= 44; ++c) {
      pl(1, c) = qv::Cell(std::to_string(1980 + c));
      pl(2, c) = qv::Cell(int16_t{12});
    }
  }
  void store(qv::QuarvelGenFunc& gen, const std::string& path) {
    gen.Update_StatBS_Details(path, kCompany, 0, bs, pl, "US", kPeriods);
    gen.Update_ChangeSHEqty_Details(path, kCompany, 0, pl, equity, kPeriods);
  }
};

// A working database in a temporary folder holding the company's rows.
struct StoredCompany {
  StoredCompany() {
    qv::QuarvelDBase().Create_Database(path);
    company.store(gen, path);
  }
  qv::testing::TestDir folder;
  std::string path = folder.file("work.mdb");
  Company company;
  qv::QuarvelGenFunc gen;
};

void BM_StoreIntoFreshFile(benchmark::State& state) {
  qv::testing::TestDir folder;
  Company company;
  qv::QuarvelGenFunc gen;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string path = folder.file("fresh" + std::to_string(++n) + ".mdb");
    qv::QuarvelDBase().Create_Database(path);
    state.ResumeTiming();
    company.store(gen, path);
  }
}
BENCHMARK(BM_StoreIntoFreshFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoreOverStoredRows(benchmark::State& state) {
  StoredCompany c;
  for (auto _ : state) c.company.store(c.gen, c.path);
}
BENCHMARK(BM_StoreOverStoredRows)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both stores as savepoints of one save transaction on a shared connection.
void BM_StoreWithinOneSave(benchmark::State& state) {
  StoredCompany c;
  for (auto _ : state) {
    qv::SharedConnection shared(c.path);
    qv::Transaction save(shared.database());
    c.company.store(c.gen, c.path);
    save.commit();
  }
}
BENCHMARK(BM_StoreWithinOneSave)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Load(benchmark::State& state) {
  StoredCompany c;
  qv::Table bs(196, 44), equity(40, 44);
  for (auto _ : state) c.gen.Load_StatBS_Details(c.path, kCompany, 0, bs, equity, "US", kPeriods);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: opening a working database, which every member call does
// unless a shared connection is open (the engine reads the whole schema).
void BM_OpenWorkingDatabase(benchmark::State& state) {
  StoredCompany c;
  for (auto _ : state) qv::Database::open(c.path);
}
BENCHMARK(BM_OpenWorkingDatabase)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
