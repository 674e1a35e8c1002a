// The detailed export of a stored 24-period US company with every figure,
// record and switch set: every line of the exchange file built from the
// working database, then the file written. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include "bench_database.h"
#include "company_tables.h"
#include "company_save.h"
#include "export_builder.h"
#include "export_file_writer.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "test_dir.h"

namespace {

void BM_Detailed_Export_Us24(benchmark::State& bench) {
  qv::bench::BenchDatabase db;
  qv::testing::TestDir folder;
  auto s = qv::testing::make_full_company("US", 24);
  s->company.CurrDB = db.path();
  s->company.CurrComName = "Bench Corporation";
  s->company.CurrYearEndMonth = 12;
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  if (!qv::Add_Company_Record(s->company, s->company.CurrComName, 24, 12, "US") ||
      !qv::Save_All_Details(*s, view, lib)) {
    bench.SkipWithError("the company could not be stored");
    return;
  }
  const qv::ExportSource source{s->company.CurrComName, lib.GetComCode(db.path(), s->company.CurrComName, "US"), 0};
  const std::string path = folder.file("BENCH.CSV");
  for (auto _ : bench) {
    view.calls.clear();
    qv::TextTable lines;
    int16_t periods = 0, year_end = 0, count = 0;
    if (!qv::Build_Export_Lines(*s, view, source, true, lines, periods, year_end, count) ||
        !qv::Write_Export_File(s->company, view, lines, path, count)) {
      bench.SkipWithError("the export failed");
      return;
    }
  }
}
BENCHMARK(BM_Detailed_Export_Us24)->Unit(benchmark::kMillisecond);

}  // namespace
