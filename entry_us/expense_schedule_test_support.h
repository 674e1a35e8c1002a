#pragma once
// What the tests of the US expense schedules share: the summary as the
// schedules write it, and a fixture holding a US company, the schedule shown
// and the keys the analyst presses.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "label_rows.h"
#include "line_labels.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "us_expense_schedule.h"

namespace qv::testing {

// The summary's cells as the schedules write them.
class RecordingSummary : public ExpenseParent {
 public:
  std::map<std::pair<Cell, int>, QString> cells;
  QString cell_text(Cell cell, int col) const override {
    auto it = cells.find({cell, col});
    return it == cells.end() ? QString() : it->second;
  }
  void set_cell_text(Cell cell, int col, const QString& text) override { cells[{cell, col}] = text; }
};

class ExpenseScheduleFixture : public ::testing::Test {
 protected:
  // A US company of `periods` periods, the page from period 1.
  void open(int16_t periods) {
    dialog_.reset();
    state_ = make_empty_company("US", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = 1;
    c.NumDispPeriods = periods < 6 ? periods : int16_t{6};
    c.HelpFileName = "Quarvex_us.chm";
    prompter_.answers.clear();
    prompter_.messages.clear();
    Load_COS_Labels(*state_, 0, 0);
    Load_VAR_Labels(*state_, 0, 0);
    Load_FIX_Labels(*state_, 0, 0);
  }
  // Shows a schedule made elsewhere, active, as the analyst sees it.
  USExpenseSchedule& show(std::unique_ptr<USExpenseSchedule> dialog) {
    dialog_ = std::move(dialog);
    dialog_->show();
    dialog_->activateWindow();
    QApplication::processEvents();
    return *dialog_;
  }
  // Makes and shows schedule S over the recording summary.
  template <class S, class... Links>
  S& show_new(Links&&... links) {
    auto made = std::make_unique<S>(*state_, summary_, nullptr, std::forward<Links>(links)...);
    S& s = *made;
    show(std::move(made));
    return s;
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  CompanyState& company() { return state_->company; }
  AdjustmentSwitches& sw() { return state_->engine.Switches; }
  QLineEdit* cell(int row, int col) { return dialog_->grid().cell(row, col); }
  std::string text(int row, int col) { return dialog_->grid().text(row, col).toStdString(); }
  void key(Qt::Key k, const QString& t = {}) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, t);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QApplication::sendEvent(focus, &ev);
    QApplication::processEvents();
  }
  // Types into a cell and leaves it with Down, as the analyst does.
  void type(int row, int col, const QString& t) {
    cell(row, col)->setFocus();
    QApplication::processEvents();
    cell(row, col)->setText(t);
    key(Qt::Key_Down);
  }
  QWidget* focused() { return QApplication::focusWidget(); }

  ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  RecordingSummary summary_;
  std::unique_ptr<USExpenseSchedule> dialog_;
  std::vector<std::string> info_;
};

}  // namespace qv::testing
