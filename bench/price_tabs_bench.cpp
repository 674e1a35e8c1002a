// The Target tab of the valuation screen on a 24-period company with 20
// future periods, headless: one trial of the NOPAT solver (a constant
// projection revalued and its price read back) and a whole targeted price
// (the three solvers, then the projection with every actual change).
// Targets: under 15 ms a trial, under 3 s a targeted price.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "app_state.h"
#include "bench_application.h"
#include "main_window_view.h"
#include "number_format.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "valuation_screen.h"

namespace {

class ValHistWithoutStore : public qv::frmValHist {
 public:
  using qv::frmValHist::frmValHist;
  void Load_Projection_Table(int32_t) override {}
};

struct TargetScreen {
  std::unique_ptr<qv::AppState> state;
  qv::RecordingMainWindowView view;
  std::unique_ptr<ValHistWithoutStore> screen;

  TargetScreen() {
    qv::bench::application();
    state = qv::testing::make_full_company("AUS", 24);
    qv::testing::switch_everything_off(*state);
    for (int p = 1; p <= 24; ++p) state->engine.StatPLArr(3, p) = qv::Cell(int32_t{900000});
    qv::Run_Recalculation_Chain(*state);
    state->company.ValRep_Nopat = 1000;
    state->company.ValRep_Capital = 5000;
    state->company.ValRep_WACC = 10;
    screen = std::make_unique<ValHistWithoutStore>(*state, view);
    screen->resize(1100, 760);
    screen->Form_Load();
    screen->SSTab1->setCurrentIndex(6);
    screen->target.txtTargetNumberOfYears->setText("20");
    int16_t enter = 13;
    screen->txtTargetNumberOfYears_KeyPress(enter);
  }
  double current() const { return qv::leading_number(screen->target.txtTargetCurrentPrice->text().toStdString()); }
};

void BM_TargetTrial(benchmark::State& bench) {
  TargetScreen t;
  t.screen->projection.txtNopat->setText("2.5");
  t.screen->projection.txtCapital->setText("0");
  for (auto _ : bench) t.screen->Revalue_Constant_Projection();
}
BENCHMARK(BM_TargetTrial)->Unit(benchmark::kMillisecond);

void BM_TargetedPrice(benchmark::State& bench) {
  TargetScreen t;
  const std::string price = qv::format_number(t.current() * 1.1, qv::kPicRate);
  for (auto _ : bench) {
    t.screen->target.txtTargetedPrice->setText(QString::fromStdString(price));
    int16_t enter = 13;
    t.screen->txtTargetedPrice_KeyPress(enter);
  }
}
BENCHMARK(BM_TargetedPrice)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
