#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "expenses_summary.h"
#include "main_window.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "reconcile_dialog.h"
#include "refusal.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "sell_gen_admin_schedule.h"
#include "statement_table_test_support.h"
#include "statpl_us_screen.h"
#include "us_sales_schedule.h"
#include "variable_and_fixed_expenses.h"

namespace qv {
namespace {

class USExpensesWindow : public ::testing::Test {
 protected:
  // A US company of two periods, sales 5,000 in the first; the statutory
  // P&L shown in the main window.
  frmStatPL_US& open(CostRec first) {
    state_ = testing::make_empty_company("US", 2);
    state_->company.NumDispPeriods = 2;
    writable(state_->engine.StatPLArr)(16, 1) = Cell(5000.0);
    writable(state_->engine.CostRec_Arr)[1] = first;
    window_ = std::make_unique<MainWindow>(*state_);
    window_->show();
    window_->commands().Process_StatPL_Cmd();
    auto* statpl = dynamic_cast<frmStatPL_US*>(window_->screens().active_screen()->widget());
    EXPECT_NE(statpl, nullptr);
    return *statpl;
  }
  // Types `text` into the cell (the text replaced) and presses Down.
  static void enter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
  }
  // Types the amounts into column 1 of a schedule's rows, each confirmed
  // with Down, and closes it.
  static void fill_and_close(YearColumnDialog& d, std::vector<std::pair<int, const char*>> entries) {
    for (const auto& [row, text] : entries) enter(d.grid().cell(row, 0), text);
    d.close_button()->click();
  }
  QColor strip(frmStatPL_US& s) { return s.lblOpProfBckgrnd()->palette().color(QPalette::Window); }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<MainWindow> window_;
};

// The analyst presses "Less Ex&penses" on the US P&L, breaks the expenses
// down in two schedules and closes: the P&L shows the detailed expenses and
// keeps them when it is left.
TEST_F(USExpensesWindow, ExpensesBrokenDownReachTheStatutoryPL) {
  frmStatPL_US& statpl = open({0, 0, 0});
  statpl.cmdBttn(1)->click();
  QPointer<frmExpense> expenses = statpl.findChild<frmExpense*>();
  ASSERT_NE(expenses, nullptr);
  EXPECT_TRUE(expenses->isVisible());
  EXPECT_FALSE(window_->isEnabled());
  EXPECT_TRUE(expenses->isEnabled());

  QTimer::singleShot(0, [] {
    auto* sga = qobject_cast<frmSellGenAdmin_US*>(QApplication::activeModalWidget());
    ASSERT_NE(sga, nullptr);
    fill_and_close(*sga, {{frmSellGenAdmin_US::kSGA_VarExp, "700"}, {frmSellGenAdmin_US::kSGA_FixExp, "300"}});
  });
  expenses->cmdButton(1)->click();
  QTimer::singleShot(0, [] {
    auto* fixed = qobject_cast<frmFixExp_US*>(QApplication::activeModalWidget());
    ASSERT_NE(fixed, nullptr);
    fill_and_close(*fixed, {{frmFixExp_US::kOthFixExp, "250"}});
  });
  expenses->cmdButton(3)->click();
  YearColumnGrid& g = expenses->grid();
  EXPECT_EQ(g.text(frmExpense::kSellGenAdmin, 0), "1,000");
  EXPECT_EQ(g.text(frmExpense::kFC, 0), "250");
  EXPECT_EQ(g.text(frmExpense::kTC, 0), "1,250");
  EXPECT_EQ(g.text(frmExpense::kAutoCost, 0), "1,250");
  EXPECT_EQ(g.text(frmExpense::kDiffCost, 0), "0");
  EXPECT_EQ(statpl.grid().text(frmStatPL_US::kExpense, 0), "1,250");
  EXPECT_EQ(statpl.grid().text(frmStatPL_US::kOpInc, 0), "3,750");

  expenses->close_button()->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(expenses.isNull());
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(strip(statpl), QColor(192, 192, 192));
  EXPECT_EQ(statpl.grid().text(frmStatPL_US::kNetIncComSh, 0), "3,750");

  window_->toolbar_item(10)->trigger();  // tbMainMenu: the P&L commits
  const EngineState& e = state_->engine;
  EXPECT_EQ(cell_leading_number(e.StatPLArr(39, 1)), 1000);
  EXPECT_EQ(cell_leading_number(e.StatPLArr(62, 1)), 250);
  EXPECT_EQ(cell_leading_number(e.StatPLArr(122, 1)), 3750);
  EXPECT_EQ(e.CostRec_Arr[1], (CostRec{1250, 1250, 0}));
  EXPECT_EQ(state_->company.FileChanged, 1);
  // The expenses agree: the guard's only word is on the balance sheet, which
  // the new net income has put out of balance.
  for (const MessageRequest& m : prompter_.messages)
    EXPECT_NE(m.text.find("Total Asset is NOT equal"), std::string::npos) << m.text;
}

// Every row of the summary is a button, enabled, that shows its schedule
// over the summary, waiting; the summary stays open when it has gone.
TEST_F(USExpensesWindow, EveryRowButtonShowsItsSchedule) {
  frmStatPL_US& statpl = open({0, 0, 0});
  ASSERT_TRUE(statpl.cmdBttn(1)->isEnabled());
  statpl.cmdBttn(1)->click();
  QPointer<frmExpense> expenses = statpl.findChild<frmExpense*>();
  ASSERT_NE(expenses, nullptr);
  const char* const screens[] = {"frmCOGS_US",    "frmSellGenAdmin_US", "frmVarExp", "frmFixExp_US", "frmPenRet_US",
                                 "frmDefdComp_US", "frmOthCost_US",      "frmCOGS",   "frmUnreal_US"};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(screens[i]);
    QPushButton* button = expenses->cmdButton(i);
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    QString shown;
    QTimer::singleShot(0, [&shown] {
      QWidget* w = QApplication::activeModalWidget();
      ASSERT_NE(w, nullptr);
      shown = w->objectName();
      w->findChild<QPushButton*>("cmdClose")->click();
    });
    button->click();
    EXPECT_EQ(shown.toStdString(), screens[i]);
    EXPECT_TRUE(expenses->isVisible());
    EXPECT_FALSE(window_->isEnabled());
  }
  expenses->close_button()->click();
  EXPECT_TRUE(window_->isEnabled());
}

// With a difference the close asks the main window's reconciliation dialog;
// "O&ther" closes the summary once and leaves the difference marked green.
TEST_F(USExpensesWindow, ADifferenceLeftIsSentBackToThePLByOther) {
  frmStatPL_US& statpl = open({0, 100, -100});
  statpl.cmdBttn(1)->click();
  QPointer<frmExpense> expenses = statpl.findChild<frmExpense*>();
  ASSERT_NE(expenses, nullptr);
  EXPECT_TRUE(expenses->cmdInfo()->isVisible());
  statpl.resize(1000, 700);
  QApplication::processEvents();
  Save_Screenshot(*expenses, "main_window_frmExpense");

  bool shown = false;
  bool usable = false;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* d = dynamic_cast<ReconcileDialog*>(top);
      if (d && d->isVisible()) {
        shown = true;
        usable = d->isEnabled() && !expenses->isEnabled();
        answer.stop();
        d->other_button()->click();
        return;
      }
    }
  });
  answer.start();
  expenses->close_button()->click();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(usable);
  EXPECT_TRUE(expenses.isNull());
  EXPECT_TRUE(window_->isEnabled());
  EXPECT_EQ(strip(statpl), QColor(0, 255, 0));
  EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{0, 100, -100}));
}

// Refusals the analyst can see: each marks its cell and says in the status
// bar what is allowed; no typed figure is dropped without a word.

// Letters, then an amount beyond the 32-bit range, in the P&L's operating
// income: each is refused with the cell marked and the rule in the status
// bar; the balance sheet command, refused for it, says so; a good figure
// takes the mark and the status text away.
TEST_F(USExpensesWindow, RefusedAmountsOnThePLAndTheCommandRefusedForThem) {
  frmStatPL_US& pl = open({0, 0, 0});
  QLineEdit* cell = pl.grid().cell(frmStatPL_US::kOpInc, 0);
  const struct {
    const char* typed;
  } cases[] = {{"abc"}, {"3000000000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const int beeps = prompter_.beeps;
    enter(cell, c.typed);
    EXPECT_EQ(Status_Text().toStdString(), kAmountRule);
    EXPECT_TRUE(Is_Marked_Refused(cell));
    EXPECT_EQ(cell->text(), c.typed);  // kept as typed
    EXPECT_GT(prompter_.beeps, beeps);
    if (std::string(c.typed) == "abc") Save_Screenshot(*window_, "refused_entry_status");

    window_->toolbar_item(16)->trigger();  // tbStatBS
    EXPECT_EQ(window_->screens().active_form_name(), "frmStatPL_US");
    EXPECT_EQ(Status_Text().toStdString(), kRefusedCellRule);
    EXPECT_TRUE(Is_Marked_Refused(cell));
    EXPECT_EQ(cell->text(), c.typed);
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());  // no box
  }

  enter(cell, "1200");
  EXPECT_FALSE(Is_Marked_Refused(cell));
  EXPECT_EQ(Status_Text().toStdString(), "");
  EXPECT_EQ(pl.grid().text(frmStatPL_US::kExpense, 0), "3,800");
}

// In the sales schedule: a line that takes the total past 2,147,483,647 is
// refused with the rule shown, the total and its period named; Close then keeps the schedule open with the
// typed figure; letters in a line and Close say why the same way. Corrected,
// Close stores the lines.
TEST_F(USExpensesWindow, SalesScheduleKeepsAFigureItCannotTotal) {
  const std::string kSalesTotalRule =
      "Not accepted: Total Sales, Dec - 2001, would pass 2,147,483,647 (or -2,147,483,648). Totals, like amounts, are "
      "whole numbers from -2,147,483,648 to 2,147,483,647.";
  frmStatPL_US& pl = open({0, 0, 0});
  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* sales = qobject_cast<frmSales_US*>(QApplication::activeModalWidget());
    ASSERT_NE(sales, nullptr);
    YearColumnGrid& g = sales->grid();
    QLineEdit* first = g.cell(frmSales_US::kSale1, 0);
    QLineEdit* second = g.cell(frmSales_US::kSale1 + 1, 0);
    enter(first, "2147483000");
    enter(second, "1000");
    EXPECT_EQ(Status_Text().toStdString(), kSalesTotalRule);
    EXPECT_TRUE(Is_Marked_Refused(second));
    EXPECT_EQ(second->text(), "1000");

    sales->close_button()->click();
    EXPECT_TRUE(sales->isVisible());
    EXPECT_EQ(Status_Text().toStdString(), kSalesTotalRule);
    EXPECT_TRUE(Is_Marked_Refused(second));
    EXPECT_EQ(second->text(), "1000");  // not dropped

    second->setFocus();
    second->setText("12x");
    sales->close_button()->click();
    EXPECT_TRUE(sales->isVisible());
    EXPECT_EQ(Status_Text().toStdString(), kRefusedCellRule);
    EXPECT_TRUE(Is_Marked_Refused(second));
    Save_Screenshot(*sales, "refused_schedule_close");

    enter(second, "100");
    EXPECT_FALSE(Is_Marked_Refused(second));
    sales->close_button()->click();
    EXPECT_FALSE(sales->isVisible());
    checked = true;
    if (sales->isVisible()) sales->done(0);
  });
  pl.cmdBttn(0)->click();
  EXPECT_TRUE(checked);
  EXPECT_EQ(cell_leading_number(state_->engine.StatPLArr(16, 1)), 2147483100.0);
  EXPECT_EQ(pl.grid().text(frmStatPL_US::kSale, 0), "2,147,483,100");
  EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
}

}  // namespace
}  // namespace qv
