// The US equity wing over the company's document: its schedules show the
// changes in equity through section models that follow the document, and
// what they store goes through it, the balance sheet following.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "company_document.h"
#include "net_investment_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "retained_earnings_screen.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "us_rows.h"

namespace qv {
namespace {

namespace bs = us::bs;
namespace ce = us::ce;

class UsEquityDocument : public ::testing::Test {
 protected:
  void SetUp() override {
    state_ = testing::make_empty_company("US", 3);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = 1;
    c.NumDispPeriods = 3;
    for (int16_t p = 1; p <= 3; ++p) {
      writable(state_->engine.StatPLArr)(pl::Heading, p) = Cell("Jun - " + std::to_string(2000 + p));
      writable(state_->engine.StatPLArr)(pl::Months, p) = Cell(int16_t{12});
      equity(ce::NetIncome, p) = Cell(500.0);
    }
  }
  Cell& equity(int16_t item, int16_t p) { return writable(state_->engine.ChangeEqtyArr)(item, p); }
  double balance(int16_t item, int16_t p) const { return cell_leading_number(state_->engine.BSArr(item, p)); }
  static void enter(QLineEdit* cell, const QString& text) {
    cell->setFocus();
    QApplication::processEvents();
    cell->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(cell, &press);
    QApplication::processEvents();
  }

  // The cells of the changes in equity and of the balance sheet.
  std::pair<Table, Table> tables() const {
    return {state_->engine.ChangeEqtyArr.table(), state_->engine.BSArr.table()};
  }
  static bool same(const Table& a, const Table& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (int r = 1; r <= a.rows(); ++r)
      for (int c = 1; c <= a.cols(); ++c)
        if (!(a(r, c) == b(r, c))) return false;
    return true;
  }
  // Fails when either table no longer holds what `kept` holds.
  void expect_tables_as(const std::pair<Table, Table>& kept) const {
    EXPECT_TRUE(same(state_->engine.ChangeEqtyArr.table(), kept.first));
    EXPECT_TRUE(same(state_->engine.BSArr.table(), kept.second));
  }
  // The retained-earnings screen shown over the company.
  std::unique_ptr<frmRetEarn_US> shown_retained_earnings() {
    auto schedule = std::make_unique<frmRetEarn_US>(*state_);
    schedule->show();
    QApplication::processEvents();
    return schedule;
  }
  // The opening of period 1 and the dividends of period 2 typed into the
  // retained-earnings screen, each confirmed with an arrow.
  static void type_opening_and_dividends(frmRetEarn_US& schedule) {
    enter(schedule.grid().cell(frmRetEarn_US::kBalBegYr, 0), "1000");
    enter(schedule.grid().cell(frmRetEarn_US::kDivDeclared, 1), "200");
  }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
};

TEST_F(UsEquityDocument, TheRetainedEarningsScheduleFollowsWhatTheDocumentRolls) {
  frmRetEarn_US schedule(*state_);
  schedule.show();
  QApplication::processEvents();
  YearColumnGrid& g = schedule.grid();
  // Dividends of period 2 handed to the document elsewhere: every period
  // rolls, and the open schedule shows it.
  company_document(*state_).set_amounts(Statement::ChangesInEquity, 1, {{ce::RetEarnBegYr, 1000}});
  company_document(*state_).set_amounts(Statement::ChangesInEquity, 2, {{ce::DivDeclared, 200}});
  EXPECT_EQ(g.text(frmRetEarn_US::kDivDeclared, 1).toStdString(), "200");
  EXPECT_EQ(g.text(frmRetEarn_US::kBalBegYr, 1).toStdString(), "1,500");
  EXPECT_EQ(g.text(frmRetEarn_US::kRetEarnEYrAfterAdj, 2).toStdString(), "2,300");
  EXPECT_EQ(balance(bs::RetEarnEYrAfterAdj, 3), 2300);
  schedule.cmdClose_Click();
}

TEST_F(UsEquityDocument, ADividendTypedShowsTheRollOfEveryShownPeriodAndOnlyCloseStoresIt) {
  state_->company.FirstDispPeriod = 2;
  state_->company.NumDispPeriods = 2;
  frmRetEarn_US schedule(*state_);
  schedule.show();
  QApplication::processEvents();
  YearColumnGrid& g = schedule.grid();
  enter(g.cell(frmRetEarn_US::kDivDeclared, 0), "200");
  // Rolled from period 1 (before adjustments 500), the dividends of period 2
  // taken: every shown column follows.
  const std::pair<int, const char*> shown[][2] = {
      {{frmRetEarn_US::kBalBegYr, "500"}, {frmRetEarn_US::kRetEarnEYrBefAdj, "800"}},
      {{frmRetEarn_US::kBalBegYr, "800"}, {frmRetEarn_US::kRetEarnEYrAfterAdj, "1,300"}}};
  for (int col = 0; col < 2; ++col)
    for (const auto& [row, text] : shown[col]) EXPECT_EQ(g.text(row, col).toStdString(), text) << row << "," << col;
  EXPECT_EQ(cell_leading_number(equity(ce::DivDeclared, 2)), 0);  // held in the edit
  EXPECT_NE(cell_leading_number(equity(ce::RetEarnEYrBefAdj, 3)), 1300);
  ASSERT_TRUE(schedule.cmdClose_Click());
  EXPECT_EQ(cell_leading_number(equity(ce::DivDeclared, 2)), 200);
  EXPECT_EQ(cell_leading_number(equity(ce::RetEarnEYrAfterAdj, 3)), 1300);
  EXPECT_EQ(balance(bs::RetEarnEYrAfterAdj, 3), 1300);
  EXPECT_FALSE(company_document(*state_).has_open_edit_besides(nullptr));
}

TEST_F(UsEquityDocument, TypedRetainedEarningsWriteNothingUntilCloseWritesThemWithTheRoll) {
  // Stale figures the roll puts right: period 3 opened with 77.
  equity(ce::RetEarnBegYr, 3) = Cell(77.0);
  const auto kept = tables();
  const std::unique_ptr<frmRetEarn_US> schedule = shown_retained_earnings();
  YearColumnGrid& g = schedule->grid();
  type_opening_and_dividends(*schedule);
  // The columns show the roll at once ...
  EXPECT_EQ(g.text(frmRetEarn_US::kBalBegYr, 1).toStdString(), "1,500");
  EXPECT_EQ(g.text(frmRetEarn_US::kBalBegYr, 2).toStdString(), "1,800");
  EXPECT_EQ(g.text(frmRetEarn_US::kRetEarnEYrAfterAdj, 2).toStdString(), "2,300");
  // ... and every table holds what it held, arrows and all.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(g.cell(frmRetEarn_US::kOthChanges, 2), &down);
  expect_tables_as(kept);

  ASSERT_TRUE(schedule->cmdClose_Click());
  EXPECT_EQ(cell_leading_number(equity(ce::RetEarnBegYr, 1)), 1000);
  EXPECT_EQ(cell_leading_number(equity(ce::DivDeclared, 2)), 200);
  EXPECT_EQ(cell_leading_number(equity(ce::RetEarnBegYr, 3)), 1800);
  EXPECT_EQ(cell_leading_number(equity(ce::RetEarnEYrAfterAdj, 3)), 2300);
  EXPECT_EQ(balance(bs::RetEarnEYrAfterAdj, 3), 2300);
  EXPECT_EQ(balance(bs::Diff, 3), -2300);
  EXPECT_FALSE(company_document(*state_).has_open_edit_besides(nullptr));
}

TEST_F(UsEquityDocument, RetainedEarningsDroppedWithoutCloseLeaveTheDocumentAsItWas) {
  equity(ce::RetEarnBegYr, 3) = Cell(77.0);
  const auto kept = tables();
  {
    const std::unique_ptr<frmRetEarn_US> schedule = shown_retained_earnings();
    type_opening_and_dividends(*schedule);
    EXPECT_TRUE(company_document(*state_).has_open_edit_besides(nullptr));
  }
  EXPECT_FALSE(company_document(*state_).has_open_edit_besides(nullptr));
  expect_tables_as(kept);
}

TEST_F(UsEquityDocument, ARollRefusedAtCloseWritesNoneOfTheTypedFigures) {
  // Period 3's movements pass the 32-bit range once period 2 closes above
  // 2,147,000,000: the roll refuses the commit as a whole.
  equity(ce::OthCharges, 3) = Cell(2147000000.0);
  const auto kept = tables();
  const std::unique_ptr<frmRetEarn_US> schedule = shown_retained_earnings();
  enter(schedule->grid().cell(frmRetEarn_US::kDivDeclared, 0), "100");
  enter(schedule->grid().cell(frmRetEarn_US::kOthChanges, 1), "1000000");
  EXPECT_FALSE(schedule->cmdClose_Click());
  expect_tables_as(kept);
  EXPECT_EQ(schedule->grid().text(frmRetEarn_US::kDivDeclared, 0).toStdString(), "100");  // kept as typed
  EXPECT_TRUE(company_document(*state_).has_open_edit_besides(nullptr));
}

TEST_F(UsEquityDocument, NetInvestmentGainsStoredMoveTheBalanceSheetsEquity) {
  writable(state_->engine.BSArr)(bs::CommonShares, 2) = Cell(1000.0);
  writable(state_->engine.BSArr)(bs::Total_SE, 2) = Cell(1000.0);
  {
    frmNetInv_US schedule(*state_, nullptr);
    schedule.show();
    QApplication::processEvents();
    state_->company.DataChanged = 0;
    enter(schedule.grid().cell(frmNetInv_US::kInvGain, 1), "400");
    enter(schedule.grid().cell(frmNetInv_US::kTaxInvGain, 1), "100");
    EXPECT_EQ(schedule.grid().text(frmNetInv_US::kTotNetInvGain, 1).toStdString(), "300");
    EXPECT_EQ(cell_leading_number(equity(ce::TotNetInvestGain, 2)), 0);  // nothing stored while typing
    ASSERT_TRUE(schedule.cmdClose_Click());
  }
  EXPECT_EQ(cell_leading_number(equity(ce::TotNetInvestGain, 2)), 300);
  EXPECT_EQ(balance(bs::TotNetInvestGain, 2), 300);
  EXPECT_EQ(balance(bs::Total_SE, 2), 1300);
  EXPECT_EQ(balance(bs::Diff, 2), -1300);
  EXPECT_EQ(balance(bs::Total_SE, 1), 0);
}

}  // namespace
}  // namespace qv
