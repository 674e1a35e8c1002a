// Revalues and redisplays the valuation screen (Update_Details: the
// engine's projected periods and valuation results, the report data, the
// graphs (both series in one, 3-D bars) and the report grid, the end values)
// for a 24-period company projected 20 periods on, valued over all 44
// periods by capital charge, both blocks shown, headless.
// Target: under 15 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <memory>

#include "app_state.h"
#include "bench_application.h"
#include "main_window_view.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "val_hist_without_store.h"
#include "valuation_screen.h"
#include "valuation_tab_controls.h"

namespace {

using qv::bench::ValHistWithoutStore;

// The company of these benchmarks with its valuation screen loaded.
struct LoadedScreen {
  static std::unique_ptr<qv::AppState> projected_company() {
    qv::bench::application();
    auto s = qv::testing::make_full_company("AUS", 24);
    qv::Projection_Settings& ps = s->engine.ProjectionSettings;
    ps.numprojyears = 20;
    ps.ValuationMethod = 1;
    ps.ReportType = 2;
    qv::Run_Recalculation_Chain(*s);
    ps.StartYear = s->engine.ValuationArr(1, 1);
    ps.EndYear = s->engine.ValuationArr(1, 44);
    return s;
  }
  LoadedScreen() {
    screen.resize(1100, 760);
    screen.Form_Load();
  }

  std::unique_ptr<qv::AppState> state = projected_company();
  qv::RecordingMainWindowView view;
  ValHistWithoutStore screen{*state, view};
};

void BM_ValuationUpdateDetails(benchmark::State& bench) {
  LoadedScreen loaded;
  ValHistWithoutStore& screen = loaded.screen;
  for (auto _ : bench) screen.Update_Details();
  bench.counters["grid_columns"] = screen.session().EndYearInd - screen.session().StartYearInd + 3;
}
BENCHMARK(BM_ValuationUpdateDetails)->Unit(benchmark::kMillisecond);

// The report grid alone written again from the same report data (67 rows by
// 46 columns), shown, as each revaluation and each solver trial redisplays it.
void BM_ValuationReportGrid(benchmark::State& bench) {
  LoadedScreen loaded;
  ValHistWithoutStore& screen = loaded.screen;
  controls(screen).SSTab1->setCurrentIndex(2);
  screen.show();
  QApplication::processEvents();
  for (auto _ : bench) {
    screen.Display_Report_Grid();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ValuationReportGrid)->Unit(benchmark::kMillisecond);

}  // namespace
