// Revalues and redisplays the valuation screen (Update_Details: the
// engine's projected periods and valuation results, the report data and
// the report grid) for a 24-period company projected 20 periods on, valued
// over all 44 periods by capital charge, both blocks shown, headless.
// Target: under 10 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "app_state.h"
#include "main_window_view.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "valuation_screen.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "quarvex_bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BM_ValuationUpdateDetails(benchmark::State& bench) {
  application();
  auto s = qv::testing::make_full_company("AUS", 24);
  qv::Projection_Settings& ps = s->engine.ProjectionSettings;
  ps.numprojyears = 20;
  ps.ValuationMethod = 1;
  ps.ReportType = 2;
  qv::Run_Recalculation_Chain(*s);
  ps.StartYear = s->engine.ValuationArr(1, 1);
  ps.EndYear = s->engine.ValuationArr(1, 44);
  qv::RecordingMainWindowView view;
  qv::frmValHist screen(*s, view);
  screen.resize(1100, 760);
  screen.Form_Load();
  for (auto _ : bench) screen.Update_Details();
  bench.counters["grid_columns"] = screen.EndYearInd - screen.StartYearInd + 3;
}
BENCHMARK(BM_ValuationUpdateDetails)->Unit(benchmark::kMillisecond);

}  // namespace
