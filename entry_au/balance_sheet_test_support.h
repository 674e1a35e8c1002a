#pragma once
// The fixture of the balance sheet summary and section tests: an Australian
// company whose periods are headed "Jun - 2001", ... with 12 months each,
// and the summary screen over it, its recalculation recorded instead of run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "focus_chain_test_support.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statbs_screen.h"
#include "statement_table_test_support.h"
#include "year_column_grid.h"

namespace qv::testing {

class BalanceSheetTest : public ::testing::Test {
 protected:
  // `periods` periods, the page of `shown` periods from `first`.
  void open(int16_t periods, int16_t first = 1, int16_t shown = 0) {
    state_ = make_empty_company("AUS", periods);
    recalculations_ = 0;
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = shown > 0 ? shown : (periods < 6 ? periods : int16_t{6});
    for (int p = 1; p <= periods; ++p) {
      pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      pl(2, p) = Cell(int16_t{12});
    }
  }
  StatBSFrm& show(StatBSLinks links = {}) {
    if (!links.recalculate) links.recalculate = [this](AppState&) { ++recalculations_; };
    summary_ = std::make_unique<StatBSFrm>(*state_, std::move(links));
    summary_->show();
    QApplication::processEvents();
    return *summary_;
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  double num(int r, int p) { return cell_leading_number(state_->engine.BSArr(r, p)); }
  CompanyState& company() { return state_->company; }
  AdjustmentSwitches& switches() { return state_->engine.Switches; }
  std::string summary_text(int row, int col) { return summary_->grid().text(row, col).toStdString(); }
  void key(Qt::Key k, const QString& t = {}) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }

  ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<StatBSFrm> summary_;
  int recalculations_ = 0;
};

}  // namespace qv::testing
