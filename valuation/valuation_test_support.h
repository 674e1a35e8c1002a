#pragma once
// For the valuation screen's tests: a recalculated company, a screen whose
// later handlers record their calls, the scripted prompter, a recording main
// window and the information box's texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_state.h"
#include "main_window_view.h"
#include "projection_screen.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "valuation_screen.h"
#include "valuation_tab_controls.h"
#include "year_column_grid.h"

namespace qv::testing {

// The screen with its later handlers recording "name(argument)" in order,
// and its graph and end-value redraws as "Update_Graph" and
// "Display_End_Values" as they begin; `on_call`, when set, runs at each call.
class RecordingValHist : public frmValHist {
 public:
  template <class... Args>
  explicit RecordingValHist(Args&&... args) : frmValHist(std::forward<Args>(args)...) {
    session().events.graphs_drawn.connect([this] { record("Update_Graph"); });
    session().events.end_values_shown.connect([this] { record("Display_End_Values"); });
  }
  std::vector<std::string> calls;
  std::function<void(const std::string&)> on_call;

  void cboGraphType_Click() override { record("cboGraphType_Click"); }
  void cboGraphStyle_Click() override { record("cboGraphStyle_Click"); }
  void optPerpetuity_Click(int index) override { record("optPerpetuity_Click(" + std::to_string(index) + ")"); }
  void chkOverwriteWACC_Click() override { record("chkOverwriteWACC_Click"); }
  void optProjection_Click(int index) override { record("optProjection_Click(" + std::to_string(index) + ")"); }
  void cmdProject_Click() override { record("cmdProject_Click"); }
  void Load_Projection_Table(int32_t code) override { record("Load_Projection_Table(" + std::to_string(code) + ")"); }
  void txtNumberOfYears_KeyPress(int16_t& key) override {
    record("txtNumberOfYears_KeyPress(" + std::to_string(key) + ")");
  }
  void txtTargetNumberOfYears_KeyPress(int16_t& key) override {
    record("txtTargetNumberOfYears_KeyPress(" + std::to_string(key) + ")");
  }

  // How many calls of that name (its argument ignored).
  int count(const std::string& name) const {
    int n = 0;
    for (const std::string& c : calls)
      if (c.rfind(name, 0) == 0) ++n;
    return n;
  }

 private:
  void record(const std::string& call) {
    calls.push_back(call);
    if (on_call) on_call(call);
  }
};

// The screen as built, counting its revaluations: each one ends in
// Display_End_Values (which the start-up also calls once itself).
class WatchedValHist : public frmValHist {
 public:
  template <class... Args>
  explicit WatchedValHist(Args&&... args) : frmValHist(std::forward<Args>(args)...) {
    session().events.end_values_shown.connect([this] { ++refreshes; });
  }
  int refreshes = 0;
};

// The screen with every built handler, but the stored target results, which
// need a working database (tested apart): they stay as the boxes show them.
class ValHistWithoutStore : public frmValHist {
 public:
  using frmValHist::frmValHist;
  void Load_Projection_Table(int32_t) override {}
};

// A company whose last actual NOPAT, capital and share price are positive:
// statutory figures only, with sales of `sales` in the first period and
// `rise` more in each later one, recalculated, with the value report's
// opening data.
inline std::unique_ptr<AppState> make_priced_company(int16_t periods, int32_t sales = 900000, int32_t rise = 0) {
  std::unique_ptr<AppState> state = make_full_company("AUS", periods);
  state->company.CurrComCode = 7;
  switch_everything_off(*state);
  for (int p = 1; p <= periods; ++p) writable(state->engine.StatPLArr)(3, p) = Cell(int32_t{sales + rise * (p - 1)});
  Run_Recalculation_Chain(*state);
  state->company.ValRep_Nopat = 1000;
  state->company.ValRep_Capital = 5000;
  state->company.ValRep_WACC = 10;
  return state;
}

// Projects period by period from the Projection tab, as the analyst does:
// n periods with no growth and the last actual WACC (as the projection
// screen seeds them) and `shares` typed into every shown "No. of shares"
// cell, then OK.
inline void Project_With_Shares(frmValHist& s, int n, const std::string& shares) {
  controls(s).SSTab1->setCurrentIndex(3);
  controls(s.projection()).optProjectionMethod[1]->setChecked(true);
  controls(s.projection()).txtNumYearToProject->setText(QString::number(n));
  s.projection_opened = [shares](frmProjection& p) {
    QTimer::singleShot(0, &p, [&p, shares] {
      for (int c = 0; c < p.NumShownColumns(); ++c) {
        QLineEdit* cell = p.grid()->cell(projection_rows::kNumShares, c);
        cell->setFocus();
        QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
        QApplication::sendEvent(cell, &key);  // a key: the screen counts the entry as typed
        cell->setText(QString::fromStdString(shares));
      }
      p.cmdOK->click();
      if (p.isVisible()) {
        ADD_FAILURE() << "the projection screen stayed open";
        p.done(0);
      }
    });
  };
  controls(s.projection()).cmdProject->click();
  s.projection_opened = nullptr;
}

// A box's text.
inline std::string text(const QLineEdit* box) { return box->text().toStdString(); }
inline QColor background(const QLineEdit& box) { return box.palette().color(QPalette::Base); }
inline bool locked_cyan(const QLineEdit& box) { return box.isReadOnly() && background(box) == QColor(0, 255, 255); }
inline bool locked_red(const QLineEdit& box) { return box.isReadOnly() && background(box) == QColor(255, 0, 0); }
inline bool unlocked_white(const QLineEdit& box) {
  return !box.isReadOnly() && background(box) == QColor(255, 255, 255);
}

class ValuationScreenTest : public ::testing::Test {
 protected:
  // A recalculated company of that country and period count (12-month
  // periods headed "Dec - 2001", "Dec - 2002", ...), valued from the first to
  // the last actual period unless a test changes the settings, with the
  // default graph-series names and positive opening data.
  void company(const std::string& country = "AUS", int16_t periods = 4, int16_t projected = 0) {
    state_ = make_full_company(country, periods);
    state_->company.CurrComCode = 7;
    state_->engine.ProjectionSettings.numprojyears = projected;
    const char* const names[] = {"CVA", "SWC", "SVC", "SVA", "Ecn.V"};
    for (int i = 1; i <= 5; ++i) state_->engine.GRP_Labels(i) = names[i - 1];
    Run_Recalculation_Chain(*state_);
    state_->company.ValRep_Nopat = 1000;
    state_->company.ValRep_Capital = 5000;
    state_->company.ValRep_WACC = 10;
  }
  Projection_Settings& settings() { return state_->engine.ProjectionSettings; }

  // The screen loaded as the main window loads it.
  RecordingValHist& open() {
    ValuationLinks links;
    links.show_info = [this](const std::string& text) { info_.push_back(text); };
    screen_ = std::make_unique<RecordingValHist>(*state_, view_, links);
    screen_->resize(1000, 700);
    screen_->Form_Load();
    return *screen_;
  }

  // The screen as built (no handler recorded), loaded the same way.
  WatchedValHist& open_watched() {
    ValuationLinks links;
    links.show_info = [this](const std::string& text) { info_.push_back(text); };
    watched_ = std::make_unique<WatchedValHist>(*state_, view_, links);
    watched_->resize(1000, 700);
    watched_->Form_Load();
    watched_->refreshes = 0;
    return *watched_;
  }

  ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::vector<std::string> info_;
  std::unique_ptr<RecordingValHist> screen_;
  std::unique_ptr<WatchedValHist> watched_;
};

}  // namespace qv::testing
