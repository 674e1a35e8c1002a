// The import of the detailed exchange file of a stored 24-period US company
// with every figure, record and switch set: the reader with every importer
// into a company context (target: under 20 ms), and the whole Import
// command with the recalculation and the one-transaction store of the new
// company (target: under 60 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_database.h"
#include "company_context.h"
#include "company_import.h"
#include "company_tables.h"
#include "company_save.h"
#include "export_builder.h"
#include "export_file_writer.h"
#include "import_reader.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "test_dir.h"

namespace {

// The stored company, its detailed export, and the analyst who answers
// every question Yes.
struct ImportBench {
  qv::bench::BenchDatabase db;
  qv::testing::TestDir folder;
  std::unique_ptr<qv::AppState> open;
  std::string path = folder.file("BENCH.CSV");
  qv::testing::ScriptedPrompter prompter;
  qv::RecordingMainWindowView view;

  // False, the benchmark skipped, when the company cannot be stored and exported.
  bool ready(benchmark::State& bench) {
    open = qv::testing::make_full_company("US", 24);
    qv::AppState& s = *open;
    s.company.CurrDB = db.path();
    s.company.CurrComName = "Bench Corporation";
    s.company.CurrYearEndMonth = 12;
    qv::Run_Recalculation_Chain(s, qv::kTrue);
    qv::QuarvelGenFunc lib;
    if (qv::Add_Company_Record(s.company, s.company.CurrComName, 24, 12, "US") && qv::Save_All_Details(s, view, lib)) {
      const qv::ExportSource source{s.company.CurrComName, lib.GetComCode(db.path(), s.company.CurrComName, "US"),
                                    0};
      qv::TextTable lines;
      int16_t periods = 0, year_end = 0, count = 0;
      if (qv::Build_Export_Lines(s, view, source, true, lines, periods, year_end, count) &&
          qv::Write_Export_File(s.company, view, lines, path, count)) {
        return true;
      }
    }
    bench.SkipWithError("the company could not be stored and exported");
    return false;
  }
  void next_run() {
    prompter.answers = {qv::MsgAnswer::Yes};
    prompter.messages.clear();
    view.calls.clear();
  }
};

void BM_Import_Read_Us24(benchmark::State& bench) {
  ImportBench b;
  if (!b.ready(bench)) return;
  for (auto _ : bench) {
    b.next_run();
    qv::ExchangeImportSteps steps;
    auto context = qv::Make_Company_Context(*b.open);
    qv::ImportReader reader(steps, *context, b.view);
    qv::VbBool has_detail = qv::kFalse;
    if (!reader.Read_Import_File(b.path, qv::test_writes(*context), has_detail) || !steps.Abandoned.empty()) {
      bench.SkipWithError("the file was not read whole");
      return;
    }
  }
}
BENCHMARK(BM_Import_Read_Us24)->Unit(benchmark::kMillisecond);

void BM_Import_Command_Us24(benchmark::State& bench) {
  ImportBench b;
  if (!b.ready(bench)) return;
  int n = 0;
  for (auto _ : bench) {
    b.next_run();
    const std::string name = "Imported " + std::to_string(++n);
    qv::ExchangeImportSteps steps;
    if (!qv::Import_Company_File(*b.open, b.view, steps, b.path, {name, {}})) {
      bench.SkipWithError("the import failed");
      return;
    }
  }
}
BENCHMARK(BM_Import_Command_Us24)->Unit(benchmark::kMillisecond);

}  // namespace
