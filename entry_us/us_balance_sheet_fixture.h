#pragma once
// The US balance-sheet screens headless: a US company of a few periods, the
// summary (frmStatBS_US) with its chain counted, sections over it, modal
// dialogs answered once they are up, keys pressed in cells.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statbs_us_screen.h"
#include "statement_table_test_support.h"

namespace qv {

class UsBalanceSheetFixture : public ::testing::Test {
 protected:
  // A US company of `periods` periods headed "Dec - 2001", ..., the page of
  // up to six periods from `first`.
  void open(int16_t periods, int16_t first = 1) {
    state_ = testing::make_empty_company("US", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = static_cast<int16_t>(std::min<int>(6, periods - first + 1));
    for (int p = 1; p <= periods; ++p) {
      pl(1, p) = Cell("Dec - " + std::to_string(2000 + p));
      pl(2, p) = Cell(int16_t{12});
    }
  }
  // The summary, its chain counted; `sections` stands in for the sections.
  frmStatBS_US& summary(std::function<void(int)> sections = {}) {
    StatBSLinks links;
    links.recalculate = [this](AppState&) { ++recalculations_; };
    links.open_section = std::move(sections);
    section_.reset();
    summary_ = std::make_unique<frmStatBS_US>(*state_, std::move(links));
    summary_->show();
    QApplication::processEvents();
    return *summary_;
  }
  template <class Section>
  Section& section() {
    section_ = std::make_unique<Section>(*state_, *summary_);
    section_->show();
    QApplication::processEvents();
    return static_cast<Section&>(*section_);
  }
  // Runs `work` on the modal dialog of type D once it is up.
  template <class D>
  void on_modal(std::function<void(D&)> work) {
    QTimer::singleShot(0, [work] {
      auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      work(*d);
    });
  }
  void key(QWidget* w, Qt::Key k) {
    w->setFocus();
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
    QApplication::processEvents();
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  Cell& ce(int r, int p) { return writable(state_->engine.ChangeEqtyArr)(r, p); }
  double num(int r, int p) { return cell_leading_number(state_->engine.BSArr(r, p)); }
  CompanyState& company() { return state_->company; }
  AdjustmentSwitches& switches() { return state_->engine.Switches; }
  std::string text(YearColumnGrid& g, int r, int c) { return g.text(r, c).toStdString(); }
  // Every cell of both tables the same, kind and value.
  static bool same_cells(const Table& a, const Table& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (int r = 1; r <= a.rows(); ++r)
      for (int c = 1; c <= a.cols(); ++c)
        if (!(a(r, c) == b(r, c))) return false;
    return true;
  }

  static void expect_nothing_clipped(const YearColumnGrid& g) {
    // The bold year headings show whole.
    for (int c = 0; c < g.n(); ++c) {
      QLineEdit* year = g.cell(0, c);
      EXPECT_LE(QFontMetrics(year->font()).horizontalAdvance(year->text()), year->width() - 8)
          << year->text().toStdString();
    }
    for (int r = 0; r < g.k(); ++r) {
      if (QLabel* l = g.label(r)) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
      }
      if (QPushButton* b = g.button(r)) {
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8) << b->text().toStdString();
      }
    }
  }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<frmStatBS_US> summary_;
  std::unique_ptr<QDialog> section_;
  int recalculations_ = 0;
};

}  // namespace qv
