// Opening a 24-period US company from the working database (load,
// recalculate, value), and saving it under another name, new and over an
// existing company: each one transaction with the recalculation.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_database.h"
#include "company_tables.h"
#include "company_save.h"
#include "main_window_view.h"
#include "open_company.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "no_window.h"
#include "save_as.h"
#include "scripted_prompter.h"

namespace {

using qv::bench::NoWindow;

// A full 24-period US company saved into a fresh working database.
std::unique_ptr<qv::AppState> saved_company(const qv::bench::BenchDatabase& db) {
  auto s = qv::testing::make_full_company("US", 24);
  s->company.CurrDB = db.path();
  s->company.CurrComName = "Bench Corporation";
  s->company.CurrYearEndMonth = 12;
  qv::RecordingMainWindowView view;
  qv::QuarvelGenFunc lib;
  // The company record has to be added before its details are saved; if either step fails the
  // caller gets null and skips its benchmark.
  if (!qv::Add_Company_Record(s->company, s->company.CurrComName, 24, 12, "US") ||
      !qv::Save_All_Details(*s, view, lib))
    return nullptr;
  return s;
}

void BM_Open_Us24(benchmark::State& bench) {
  qv::bench::BenchDatabase db;
  auto s = saved_company(db);
  if (!s) {
    bench.SkipWithError("the save failed");
    return;
  }
  qv::RecordingMainWindowView view;
  NoWindow window;
  qv::QuarvelGenFunc lib;
  for (auto _ : bench) {
    // The view records the calls made to it, so without clearing the list would grow with every
    // pass and add to the time.
    view.calls.clear();
    if (qv::Process_Data_For_Open_File(*s, view, window, lib, "Bench Corporation", "") != qv::OpenResult::Opened)
      bench.SkipWithError("the open failed");
  }
}
BENCHMARK(BM_Open_Us24)->Unit(benchmark::kMillisecond);

// Times saving the same loaded company again and again; the flag chooses between a name not yet
// used and the name it was first saved under.
void BM_SaveAs_Us24(benchmark::State& bench, bool overwrite) {
  qv::bench::BenchDatabase db;
  auto s = saved_company(db);
  if (!s) {
    bench.SkipWithError("the save failed");
    return;
  }
  qv::testing::ScriptedPrompter prompter;
  qv::RecordingMainWindowView view;
  int n = 0;
  for (auto _ : bench) {
    view.calls.clear();
    // One Yes is queued for each pass, ready for a question about replacing the existing company.
    prompter.answers.push_back(qv::MsgAnswer::Yes);
    // The counter gives Copy 1, Copy 2 and so on, so that no pass meets a name stored by an
    // earlier one; the database therefore grows by a company each time.
    const std::string name = overwrite ? std::string("Bench Corporation") : "Copy " + std::to_string(++n);
    if (qv::Save_Company_As(*s, view, name, "", qv::testing::recalculate_tables) != qv::SaveAsResult::Saved)
      bench.SkipWithError("save as failed");
    // Drops an answer that no question used up, so that the queue starts empty in the next pass.
    prompter.answers.clear();
  }
}
BENCHMARK_CAPTURE(BM_SaveAs_Us24, new_name, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAs_Us24, over_existing, true)->Unit(benchmark::kMillisecond);

}  // namespace
