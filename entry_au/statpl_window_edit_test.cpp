// The schedules of the Australian statutory P&L typing into the P&L screen's
// own edit, headless: each opened by the screen's button, the analyst's keys
// sent to their cells, prompts and beeps answered by the scripted prompter.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "aus_rows.h"
#include "company_document.h"
#include "document_edit.h"
#include "expenses_schedule.h"
#include "extraordinary_items_schedule.h"
#include "interest_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "sales_income_schedule.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "statpl_screen.h"
#include "three_line_schedule.h"

namespace qv {
namespace {

namespace apl = aus::pl;

class StatPLWindowEdit : public ::testing::Test {
 protected:
  static void focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
  }
  // Types into a cell and confirms it with Down.
  static void enter(QLineEdit* cell, const QString& text) {
    focus(cell);
    cell->setText(text);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(cell, &down);
    QApplication::processEvents();
  }
  // Presses `button`; once the modal schedule it opens is up, `type` types
  // into it, then its Close is pressed. True once it closed.
  template <typename Schedule>
  static bool close_through(QPushButton* button, const std::function<void(Schedule&)>& type) {
    bool closed = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<Schedule*>(QApplication::activeModalWidget());
      if (!d) return;
      type(*d);
      closed = d->cmdClose_Click();
    });
    button->click();
    return closed;
  }
  // Two periods; the first's sales 5,000 and expenses 1,000 (variable),
  // agreeing with their record, its column worked out from them.
  void open() {
    screen_.reset();
    state_ = testing::make_empty_company("AUS", 2);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = 1;
    c.NumDispPeriods = 2;
    for (int p = 1; p <= 2; ++p) pl(pl::Heading, p) = Cell("Jun - " + std::to_string(2000 + p));
    pl(apl::Sales, 1) = Cell(5000.0);
    pl(apl::Tot_Sales, 1) = Cell(5000.0);
    pl(apl::V_Costs, 1) = Cell(1000.0);
    pl(apl::Tot_Costs, 1) = Cell(1000.0);
    pl(apl::Prof_BTax, 1) = Cell(4000.0);
    writable(state_->engine.CostRec_Arr)[1] = {1000, 1000, 0};
    for (int16_t p = 1; p <= 2; ++p) company_document(*state_).work_out_column(p);
    screen_ = std::make_unique<StatPLFrm>(*state_, view_, StatPLLinks{.page_back = [] {}});
    screen_->show();
    QApplication::processEvents();
  }
  StatPLFrm& screen() { return *screen_; }
  DocumentEdit& window_edit() { return screen_->window_edit(); }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  static double num(const Cell& c) { return cell_leading_number(c); }
  // How many cells of the P&L differ from `before`.
  int changed_since(const Table& before) {
    int changed = 0;
    for (int r = 1; r <= before.rows(); ++r)
      for (int p = 1; p <= before.cols(); ++p)
        if (!(before(r, p) == pl(r, p))) ++changed;
    return changed;
  }
  std::string shown(int row, int col) { return screen().grid().text(row, col).toStdString(); }
  // The expenses schedule, opened beside the screen by its button.
  Y1Costs& open_expenses() {
    screen().cmdBttn(1)->click();
    QApplication::processEvents();
    Y1Costs* costs = screen().expenses();
    if (!costs) ADD_FAILURE() << "no expenses schedule";
    return *costs;
  }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<StatPLFrm> screen_;
};

// The variable expenses typed beside the screen are held in the screen's own
// edit, unwritten, with the operating profit they leave of the sales; the
// screen shows both in the column at once and works the column out from
// them. The close commits the expenses' lines and the operating profit; an
// income tax typed on the screen stays held in its edit, unwritten.
TEST_F(StatPLWindowEdit, ExpensesTypedBesideTheScreenReachItThroughItsEdit) {
  open();
  enter(screen().grid().cell(StatPLFrm::kIncTax, 1), "30");
  ASSERT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::Tax, 2));
  Y1Costs& costs = open_expenses();
  enter(costs.grid().cell(Y1Costs::kVC, 0), "1500");
  EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::V_Costs, 1));
  EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::Prof_BTax, 1));
  EXPECT_EQ(num(pl(apl::V_Costs, 1)), 1000);
  EXPECT_EQ(num(pl(apl::Prof_BTax, 1)), 4000);
  EXPECT_EQ(shown(StatPLFrm::kCost, 0), "1,500");
  EXPECT_EQ(shown(StatPLFrm::kOpProf, 0), "3,500");
  EXPECT_EQ(shown(StatPLFrm::kNetProfAT, 0), "3,500");
  EXPECT_EQ(shown(StatPLFrm::kRetProfEY, 1), "3,470");
  QPointer<Y1Costs> closing(&costs);
  ASSERT_TRUE(costs.cmdClose_Click());
  QApplication::processEvents();
  EXPECT_FALSE(closing);
  EXPECT_EQ(num(pl(apl::V_Costs, 1)), 1500);
  EXPECT_EQ(num(pl(apl::Tot_Costs, 1)), 1500);
  EXPECT_EQ(num(pl(apl::Prof_BTax, 1)), 3500);
  EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1500, 1500, 0}));
  EXPECT_FALSE(window_edit().holds(Statement::ProfitLoss, apl::V_Costs, 1));
  EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::Tax, 2));
  EXPECT_EQ(num(pl(apl::Tax, 2)), 0);
  EXPECT_EQ(shown(StatPLFrm::kOpProf, 0), "3,500");
  EXPECT_EQ(shown(StatPLFrm::kRetProfEY, 1), "3,470");
}

// A modal schedule types into the screen's edit too: the sales typed are
// held there until its close, which commits them alone; the screen's own
// figure stays held and the screen shows the new total at once.
TEST_F(StatPLWindowEdit, SalesTypedInTheirScheduleAreHeldInTheScreensEditUntilTheClose) {
  open();
  enter(screen().grid().cell(StatPLFrm::kIncTax, 0), "100");
  bool held = false;
  ASSERT_TRUE(close_through<frmOthInc>(screen().cmdBttn(0), [&](frmOthInc& d) {
    enter(d.grid().cell(frmOthInc::kSales, 0), "6000");
    held = window_edit().holds(Statement::ProfitLoss, apl::Sales, 1) && num(pl(apl::Sales, 1)) == 5000;
  }));
  EXPECT_TRUE(held);
  EXPECT_EQ(num(pl(apl::Sales, 1)), 6000);
  EXPECT_EQ(num(pl(apl::Tot_Sales, 1)), 6000);
  EXPECT_FALSE(window_edit().holds(Statement::ProfitLoss, apl::Sales, 1));
  EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::Tax, 1));
  EXPECT_EQ(num(pl(apl::Tax, 1)), 0);
  EXPECT_EQ(shown(StatPLFrm::kOthInc, 0), "6,000");
  EXPECT_EQ(shown(StatPLFrm::kOpProf, 0), "5,000");
  EXPECT_EQ(shown(StatPLFrm::kNetProfAT, 0), "4,900");
}

// The interest opened from the expenses types into the screen's edit too;
// the expenses behind it show what the interest typed would leave in their
// net interest and total, and the interest's close commits its lines alone.
TEST_F(StatPLWindowEdit, TheExpensesBehindTheInterestShowWhatItsTypingLeaves) {
  open();
  Y1Costs& costs = open_expenses();
  enter(costs.grid().cell(Y1Costs::kVC, 1), "200");
  std::string net_interest_behind, total_behind;
  bool held = false;
  ASSERT_TRUE(close_through<frmInterest>(costs.cmdBttn(2), [&](frmInterest& d) {
    enter(d.grid().cell(frmInterest::kODInt, 0), "300");
    QApplication::processEvents();
    held = window_edit().holds(Statement::ProfitLoss, apl::ODInt, 1);
    net_interest_behind = costs.grid().text(Y1Costs::kNetInterest, 0).toStdString();
    total_behind = costs.grid().text(Y1Costs::kTC, 0).toStdString();
  }));
  EXPECT_TRUE(held);
  EXPECT_EQ(net_interest_behind, "300");
  EXPECT_EQ(total_behind, "1,300");
  EXPECT_EQ(num(pl(apl::ODInt, 1)), 300);
  EXPECT_EQ(num(pl(apl::Net_Int, 1)), 300);
  EXPECT_EQ(num(pl(apl::V_Costs, 2)), 0);
  EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::V_Costs, 2));
}

// The cost of goods sold opened from the expenses types into the screen's
// edit too: the expenses behind show the total it leaves while it is typed,
// and its close commits its lines alone; gone without its close, its lines
// leave the edit.
TEST_F(StatPLWindowEdit, TheCostOfGoodsSoldTypesIntoTheScreensEdit) {
  for (const bool closed : {true, false}) {
    SCOPED_TRACE(closed ? "closed" : "gone without its close");
    open();
    Y1Costs& costs = open_expenses();
    enter(costs.grid().cell(Y1Costs::kVC, 1), "200");
    std::string cogs_behind, total_behind;
    bool held = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
      if (!d) return;
      enter(d->grid().cell(frmCOGS::kVCOS, 0), "400");
      QApplication::processEvents();
      held = window_edit().holds(Statement::ProfitLoss, apl::VCS, 1) && num(pl(apl::VCS, 1)) == 0;
      cogs_behind = costs.grid().text(Y1Costs::kCOGS, 0).toStdString();
      total_behind = costs.grid().text(Y1Costs::kTC, 0).toStdString();
      if (closed) {
        d->cmdClose_Click();
      } else {
        d->done(QDialog::Rejected);  // ends without its close, as if taken down
      }
    });
    costs.cmdBttn(0)->click();
    EXPECT_TRUE(held);
    EXPECT_EQ(cogs_behind, "400");
    EXPECT_EQ(total_behind, "1,400");
    EXPECT_EQ(num(pl(apl::VCS, 1)), closed ? 400 : 0);
    EXPECT_EQ(num(pl(apl::COGS, 1)), closed ? 400 : 0);
    EXPECT_FALSE(window_edit().holds(Statement::ProfitLoss, apl::VCS, 1));
    EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::V_Costs, 2));
    EXPECT_EQ(num(pl(apl::V_Costs, 2)), 0);
  }
}

// An operating profit typed and held on the screen leaves the expenses
// disagreeing as the screens show them: a cost of goods sold stored in
// another period then leaves that period's operating profit as the screen
// showed it while it was typed, and only the difference follows.
TEST_F(StatPLWindowEdit, AStoreLeavesWhatTheScreensShowedWhileTheExpensesDisagree) {
  open();
  enter(screen().grid().cell(StatPLFrm::kOpProf, 0), "3000");
  Y1Costs& costs = open_expenses();
  std::string operating_while_typed;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
    if (!d) return;
    enter(d->grid().cell(frmCOGS::kVCOS, 1), "400");
    QApplication::processEvents();
    operating_while_typed = shown(StatPLFrm::kOpProf, 1);
    d->cmdClose_Click();
  });
  costs.cmdBttn(0)->click();
  EXPECT_EQ(operating_while_typed, "0");
  EXPECT_EQ(shown(StatPLFrm::kOpProf, 1), "0");
  EXPECT_EQ(num(pl(apl::Prof_BTax, 2)), 0);
  EXPECT_EQ(state_->engine.CostRec_Arr[2], (CostRec{400, 0, 400}));
  EXPECT_EQ(costs.grid().text(Y1Costs::kAutoCosts, 1).toStdString(), "0");
  EXPECT_EQ(costs.grid().text(Y1Costs::kDiffCost, 1).toStdString(), "400");
}

// The expense differences posted at the close move the fixed expenses and
// the total in the document: the expenses opened again show the total as
// posted, not as the close worked it out before the posting.
TEST_F(StatPLWindowEdit, TheExpensesShowTheirTotalAsPostedAtTheClose) {
  open();
  enter(screen().grid().cell(StatPLFrm::kOpProf, 0), "3000");
  Y1Costs& costs = open_expenses();
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
    if (!d) return;
    enter(d->grid().cell(frmCOGS::kVCOS, 1), "400");
    d->cmdClose_Click();
  });
  costs.cmdBttn(0)->click();
  prompter_.answers.push_back(MsgAnswer::Yes);  // adjust the fixed expenses by the difference
  ASSERT_TRUE(costs.cmdClose_Click());
  QApplication::processEvents();
  EXPECT_EQ(num(pl(apl::F_Costs, 1)), 1000);
  EXPECT_EQ(num(pl(apl::Tot_Costs, 1)), 2000);
  EXPECT_EQ(window_edit().amount(Statement::ProfitLoss, apl::Tot_Costs, 1), 2000);
  Y1Costs& again = open_expenses();
  EXPECT_EQ(again.grid().text(Y1Costs::kFC, 0).toStdString(), "1,000");
  EXPECT_EQ(again.grid().text(Y1Costs::kTC, 0).toStdString(), "2,000");
  EXPECT_EQ(again.grid().text(Y1Costs::kDiffCost, 0).toStdString(), "0");
  EXPECT_EQ(again.grid().text(Y1Costs::kTC, 1).toStdString(), "0");
  EXPECT_EQ(again.grid().text(Y1Costs::kDiffCost, 1).toStdString(), "0");
}

// What a schedule typed and did not store goes with it: a schedule gone
// without its close drops its lines from the screen's edit, the screen's own
// figures staying held; the screen gone without storing (its edit with it)
// leaves the document as it was.
TEST_F(StatPLWindowEdit, TypingNotStoredGoesWithTheScheduleOrTheScreen) {
  for (const bool screen_goes : {false, true}) {
    SCOPED_TRACE(screen_goes ? "the screen goes" : "the schedule goes");
    open();
    const Table pl_before = state_->engine.StatPLArr.table();
    enter(screen().grid().cell(StatPLFrm::kIncTax, 0), "100");
    Y1Costs& costs = open_expenses();
    enter(costs.grid().cell(Y1Costs::kVC, 0), "1500");
    ASSERT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::V_Costs, 1));
    if (screen_goes) {
      screen_.reset();
      QApplication::processEvents();
    } else {
      delete &costs;
      EXPECT_FALSE(window_edit().holds(Statement::ProfitLoss, apl::V_Costs, 1));
      EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::Tax, 1));
      EXPECT_EQ(screen().expenses(), nullptr);
    }
    EXPECT_EQ(changed_since(pl_before), 0);
    EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1000, 1000, 0}));
  }
}

// Each store writes the moves of the cost records its own lines make, not
// those of the window sharing its edit: the expenses' close leaves the
// automatic expenses of an operating profit typed on the screen held, and a
// store of the screen leaves the detailed expenses typed beside it held.
// Whatever goes unstored, the records stay those of the figures stored.
TEST_F(StatPLWindowEdit, EachStoreWritesTheRecordMovesOfItsOwnLines) {
  {
    SCOPED_TRACE("the expenses close while the screen holds an operating profit");
    open();
    enter(screen().grid().cell(StatPLFrm::kOpProf, 0), "3000");
    ASSERT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{1000, 2000, -1000}));
    Y1Costs& costs = open_expenses();
    enter(costs.grid().cell(Y1Costs::kVC, 1), "200");
    ASSERT_TRUE(costs.cmdClose_Click());
    // The expenses disagree as the screens show them (the operating profit
    // typed): the operating profit of the period stored stays, as the
    // screen showed it while the expenses were typed.
    EXPECT_EQ(num(pl(apl::V_Costs, 2)), 200);
    EXPECT_EQ(num(pl(apl::Prof_BTax, 2)), 0);
    EXPECT_EQ(state_->engine.CostRec_Arr[2], (CostRec{200, 0, 200}));
    EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1000, 1000, 0}));
    EXPECT_TRUE(window_edit().holds(Statement::ProfitLoss, apl::Prof_BTax, 1));
    EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{1000, 2000, -1000}));
    screen_.reset();
    QApplication::processEvents();
    EXPECT_EQ(num(pl(apl::Prof_BTax, 1)), 4000);
    EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1000, 1000, 0}));
  }
  {
    SCOPED_TRACE("the screen stores while the expenses beside it hold their typing");
    open();
    Y1Costs& costs = open_expenses();
    enter(costs.grid().cell(Y1Costs::kVC, 0), "1500");
    screen().commit(*state_);
    EXPECT_EQ(num(pl(apl::Tot_Costs, 1)), 1000);
    EXPECT_EQ(state_->engine.CostRec_Arr[1].Detailed, 1000);
    EXPECT_EQ(company_document(*state_).shown_cost_record(1).Detailed, 1500);
    delete &costs;
    EXPECT_EQ(num(pl(apl::Tot_Costs, 1)), 1000);
    EXPECT_EQ(state_->engine.CostRec_Arr[1].Detailed, 1000);
  }
}

// Expenses that leave an operating profit beyond the 32-bit range are
// refused where they are typed, the operating profit named: neither the
// screen nor the document moves, nor the record, and the close is refused.
// Put right, the close commits them and the screen shows the column at once.
TEST_F(StatPLWindowEdit, ARefusedExpensesTotalLeavesTheScreenAndTheDocumentAsTheyWere) {
  open();
  const Table pl_before = state_->engine.StatPLArr.table();
  Y1Costs& costs = open_expenses();
  QLineEdit* variable = costs.grid().cell(Y1Costs::kVC, 0);
  const int beeps = prompter_.beeps;
  enter(variable, "-2147483000");
  EXPECT_GT(prompter_.beeps, beeps);
  EXPECT_NE(variable->toolTip().toStdString().find("Operating Profit"), std::string::npos)
      << variable->toolTip().toStdString();
  EXPECT_EQ(shown(StatPLFrm::kCost, 0), "1,000");
  EXPECT_EQ(shown(StatPLFrm::kOpProf, 0), "4,000");
  EXPECT_EQ(shown(StatPLFrm::kNetProfAT, 0), "4,000");
  EXPECT_FALSE(window_edit().holds(Statement::ProfitLoss, apl::Prof_BTax, 1));
  EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{1000, 1000, 0}));
  EXPECT_FALSE(costs.cmdClose_Click());
  EXPECT_TRUE(costs.isVisible());
  EXPECT_EQ(changed_since(pl_before), 0);
  EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1000, 1000, 0}));
  enter(variable, "1500");
  EXPECT_EQ(shown(StatPLFrm::kOpProf, 0), "3,500");
  ASSERT_TRUE(costs.cmdClose_Click());
  EXPECT_EQ(num(pl(apl::Prof_BTax, 1)), 3500);
  EXPECT_EQ(shown(StatPLFrm::kNetProfAT, 0), "3,500");
}

}  // namespace
}  // namespace qv
