// The Sensitivity and Target tabs of the valuation screen on a 24-period
// company with 20 future periods, headless: a constant projection revalued
// on its own (the report grid and graphs redrawn; inside a solve a trial
// leaves them to the solve's end), a whole targeted price as the Target tab
// runs it (the three solvers, then the projection with every actual change),
// a % change on the Sensitivity tab (its three passes and the combined one),
// and the OK of a period-by-period projection shown by the Project button
// (the revaluation after it).
// Targets: at most 5 ms a targeted price, 10 ms a sensitivity change and a
// projection's OK.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <chrono>
#include <memory>

#include "app_state.h"
#include "bench_application.h"
#include "main_window_view.h"
#include "number_format.h"
#include "projection_screen.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "val_hist_without_store.h"
#include "valuation_screen.h"
#include "valuation_tab_controls.h"

namespace {

using qv::bench::ValHistWithoutStore;

struct TargetScreen {
  std::unique_ptr<qv::AppState> state;
  qv::RecordingMainWindowView view;
  std::unique_ptr<ValHistWithoutStore> screen;

  TargetScreen() {
    qv::bench::application();
    state = qv::testing::make_full_company("AUS", 24);
    qv::testing::switch_everything_off(*state);
    for (int p = 1; p <= 24; ++p) writable(state->engine.StatPLArr)(3, p) = qv::Cell(int32_t{900000});
    qv::Run_Recalculation_Chain(*state);
    state->company.ValRep_Nopat = 1000;
    state->company.ValRep_Capital = 5000;
    state->company.ValRep_WACC = 10;
    screen = std::make_unique<ValHistWithoutStore>(*state, view);
    screen->resize(1100, 760);
    screen->Form_Load();
    controls(*screen).SSTab1->setCurrentIndex(6);
    controls(screen->target()).txtTargetNumberOfYears->setText("20");
    int16_t enter = 13;
    screen->txtTargetNumberOfYears_KeyPress(enter);
  }
  double current() const {
    return qv::leading_number(controls(screen->target()).txtTargetCurrentPrice->text().toStdString());
  }
};

void BM_TargetTrial(benchmark::State& bench) {
  TargetScreen t;
  controls(t.screen->projection()).txtNopat->setText("2.5");
  controls(t.screen->projection()).txtCapital->setText("0");
  for (auto _ : bench) t.screen->target().Revalue_Constant_Projection();
}
BENCHMARK(BM_TargetTrial)->Unit(benchmark::kMillisecond);

void BM_TargetedPrice(benchmark::State& bench) {
  TargetScreen t;
  const std::string price = qv::format_number(t.current() * 1.1, qv::kPicRate);
  for (auto _ : bench) {
    controls(t.screen->target()).txtTargetedPrice->setText(QString::fromStdString(price));
    int16_t enter = 13;
    t.screen->target().txtTargetedPrice_KeyPress(enter);
  }
  // The answers, to compare across builds: each driver's change required.
  const auto& ui = controls(t.screen->target());
  bench.counters["nopat_change"] = qv::leading_number(ui.txtTargetChangeNopat->text().toStdString());
  bench.counters["capital_change"] = qv::leading_number(ui.txtTargetChangeCapital->text().toStdString());
  bench.counters["wacc_change"] = qv::leading_number(ui.txtTargetChangeWACC->text().toStdString());
  bench.counters["new_price"] = qv::leading_number(ui.txtTargetNewSharePrice->text().toStdString());
}
BENCHMARK(BM_TargetedPrice)->Unit(benchmark::kMillisecond);

// A % change typed on the Sensitivity tab: NOPAT, capital, WACC alone and
// all three together, each revalued. Two values in turn, so every change
// moves the prices.
void BM_SensitivityChange(benchmark::State& bench) {
  TargetScreen t;
  qv::frmValHist& s = *t.screen;
  controls(s).SSTab1->setCurrentIndex(5);
  controls(s.sensitivity()).txtNumberOfYears->setText("20");
  int16_t enter = 13;
  s.txtNumberOfYears_KeyPress(enter);
  bool two = false;
  for (auto _ : bench) {
    two = !two;
    controls(s.sensitivity()).txtPercentChange->setText(two ? "2" : "3");
    enter = 13;
    s.sensitivity().Sensitivity_Change_KeyPress(qv::SensitivityTab::Box::Percent, enter);
  }
}
BENCHMARK(BM_SensitivityChange)->Unit(benchmark::kMillisecond);

// The Project button with the period-by-period projection of 20 periods:
// timed from the press of the shown projection screen's OK until the
// valuation screen has revalued and redisplayed.
void BM_SpecificProjectionOk(benchmark::State& bench) {
  TargetScreen t;
  qv::frmValHist& s = *t.screen;
  controls(s).SSTab1->setCurrentIndex(3);
  controls(s.projection()).optProjectionMethod[1]->setChecked(true);
  controls(s.projection()).txtNumYearToProject->setText("20");
  std::chrono::steady_clock::time_point pressed;
  s.projection_opened = [&pressed](qv::frmProjection& p) {
    QTimer::singleShot(0, &p, [&p, &pressed] {
      pressed = std::chrono::steady_clock::now();
      p.cmdOK->click();
    });
  };
  for (auto _ : bench) {
    s.cmdProject_Click();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - pressed;
    bench.SetIterationTime(took.count());
  }
  s.projection_opened = nullptr;
}
BENCHMARK(BM_SpecificProjectionOk)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
