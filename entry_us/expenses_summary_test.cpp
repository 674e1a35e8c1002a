#include "expenses_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "company_document.h"
#include "number_format.h"
#include "deferred_compensation_schedule.h"
#include "document_edit.h"
#include "pension_retirement_schedule.h"
#include "reconcile_dialog.h"
#include "recalc_fixture.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "sell_gen_admin_schedule.h"
#include "statement_table_test_support.h"
#include "statpl_us_screen.h"
#include "three_line_schedule.h"
#include "unrealised_losses_schedule.h"
#include "us_cost_of_sales_schedule.h"
#include "us_other_expenses_schedule.h"
#include "us_rows.h"
#include "variable_and_fixed_expenses.h"

namespace qv {
namespace {

using E = frmExpense;
using PLCell = StatPLUSParent::PLCell;

// The P&L screen as the summary reaches it, each recomputation of a column
// written down.
class SpyStatPL : public StatPLUSParent {
 public:
  SpyStatPL(frmStatPL_US& real, std::vector<std::string>& log) : real_(real), log_(log) {}
  QString cell_text(PLCell cell, int col) const override { return real_.cell_text(cell, col); }
  bool Calc_StatPL_Details(int col) override {
    log_.push_back("Calc_StatPL_Details(" + std::to_string(col) + ")");
    return real_.Calc_StatPL_Details(col);
  }
  void Set_Cost_Strip(bool green) override { real_.Set_Cost_Strip(green); }
  void Set_ExtItems_Caption(const std::string& caption) override { real_.Set_ExtItems_Caption(caption); }
  void focus_first_year() override { real_.focus_first_year(); }

 private:
  frmStatPL_US& real_;
  std::vector<std::string>& log_;
};

// The nine groups of the worked period: 1,000, 500, 300, 200, 100, 50, 40,
// 30 and 20, detailed 2,240.
constexpr int kGroupRows[] = {33, 39, 50, 62, 74, 80, 92, 100, 118};
constexpr double kGroups[] = {1000, 500, 300, 200, 100, 50, 40, 30, 20};

class ExpensesSummary : public ::testing::Test {
 protected:
  // A US company of `periods` periods, the page from `first`; period 1 the
  // worked period, sales 5,000, automatic expenses `automatic`.
  void open(int16_t periods, int32_t automatic = 2240, int16_t first = 1) {
    expenses_.reset();
    statpl_.reset();
    state_ = testing::make_empty_company("US", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = periods < 6 ? periods : int16_t{6};
    c.HelpFileName = "Quarvex_us.chm";
    for (int i = 0; i < 9; ++i) pl(kGroupRows[i], 1) = Cell(kGroups[i]);
    pl(16, 1) = Cell(5000.0);
    rec(1) = {2240, automatic, 2240 - automatic};
    statpl_ = std::make_unique<frmStatPL_US>(
        *state_, view_, StatPLUSLinks{.recalculate = [this] { log_.push_back("chain"); }});
    statpl_->show();
    spy_ = std::make_unique<SpyStatPL>(*statpl_, log_);
  }
  // The summary over the P&L screen, its close answered `answer` through
  // the reconciliation's own procedures.
  E& show(int16_t answer = 0, ExpensesSummaryLinks links = {}) {
    if (!links.reconcile)
      links.reconcile = [this, answer](ExpensesScreenLink& link) {
        ++asked_;
        switch (answer) {
          case 0: Reconcile_Continue(*state_, link); break;
          case 1: Reconcile_OK(*state_, link); break;
          default: Reconcile_Other(*state_, link); break;
        }
        return answer;
      };
    if (!links.recalculate) links.recalculate = [this] { log_.push_back("recalculate"); };
    if (!links.show_info) links.show_info = [this](const std::string& t) { info_.push_back(t); };
    expenses_ = std::make_unique<E>(*state_, *spy_, statpl_.get(), std::move(links));
    expenses_->show();
    expenses_->activateWindow();
    QApplication::processEvents();
    return *expenses_;
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  // What a schedule's close does: the figure typed into a line of its
  // section committed to the document, which works out the group's total.
  void commit_line(int16_t item, int16_t period, double value) {
    DocumentEdit edit(company_document(*state_));
    edit.set_amount(Statement::ProfitLoss, item, period, value);
    edit.commit();
  }
  CostRec& rec(int p) { return writable(state_->engine.CostRec_Arr)[p]; }
  std::string text(int row, int col) { return expenses_->grid().text(row, col).toStdString(); }
  std::string pl_text(int row, int col) { return statpl_->grid().text(row, col).toStdString(); }
  QColor strip() { return statpl_->lblOpProfBckgrnd()->palette().color(QPalette::Window); }
  bool main_enabled() { return statpl_->isEnabled(); }
  void key(Qt::Key k) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QApplication::sendEvent(focus, &ev);
    QApplication::processEvents();
  }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<frmStatPL_US> statpl_;
  std::unique_ptr<SpyStatPL> spy_;
  std::unique_ptr<E> expenses_;
  std::vector<std::string> log_;
  std::vector<std::string> info_;
  int asked_ = 0;
};

TEST_F(ExpensesSummary, AgreedAtLoadTheDetailedTotalBecomesTheExpenses) {
  open(2);
  pl(1, 1) = Cell("Dec - 2001");
  E& e = show(0, {.open_schedule = [](int) {}});
  EXPECT_EQ(e.windowTitle(), "EXPENSES ");
  EXPECT_EQ(e.grid().k(), 14);
  EXPECT_FALSE(main_enabled());
  EXPECT_TRUE(e.isEnabled());
  EXPECT_FALSE(e.UnreconciledOnLoad());
  EXPECT_EQ(text(E::kYear, 0), "Dec - 2001");
  EXPECT_EQ(text(E::kMonth, 0), "12");
  EXPECT_EQ(text(E::kCOGS, 0), "1,000");  // as stored, as a year column shows it
  EXPECT_EQ(text(E::kTC, 0), "2,240");
  EXPECT_EQ(text(E::kAutoCost, 0), "2,240");
  EXPECT_EQ(text(E::kDiffCost, 0), "0");
  EXPECT_FALSE(e.cmdInfo()->isVisible());

  e.cmdButton(1)->click();
  EXPECT_EQ(text(E::kAutoCost, 0), "2,240");
  EXPECT_EQ(text(E::kDiffCost, 0), "0");
  EXPECT_EQ(rec(1), (CostRec{2240, 2240, 0}));
  EXPECT_EQ(pl_text(frmStatPL_US::kExpense, 0), "2,240");
  EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 0), "2,760");

  log_.clear();
  ASSERT_TRUE(e.cmdClose_Click());
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(strip(), QColor(192, 192, 192));
  EXPECT_TRUE(main_enabled());
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(log_, (std::vector<std::string>{"recalculate", "Calc_StatPL_Details(0)", "Calc_StatPL_Details(1)"}));
  EXPECT_EQ(statpl_->focusWidget(), statpl_->grid().cell(frmStatPL_US::kYear, 0));
  EXPECT_EQ(state_->company.DataChanged, 0);
  EXPECT_EQ(state_->company.FileChanged, 0);
}

TEST_F(ExpensesSummary, UnreconciledAtLoadOnlyTheDifferenceFollows) {
  open(2, 2000);
  const std::string expense = "2,000";
  E& e = show(0, {.open_schedule = [this](int index) {
    EXPECT_EQ(index, 1);
    commit_line(us::pl::SellGenAdmin_FixExp, 1, 12345);
  }});
  EXPECT_TRUE(e.UnreconciledOnLoad());
  EXPECT_EQ(text(E::kDiffCost, 0), "240");
  EXPECT_EQ(rec(1), (CostRec{2240, 2000, 240}));
  EXPECT_TRUE(e.cmdInfo()->isVisible());
  const std::string opinc = pl_text(frmStatPL_US::kOpInc, 0);

  e.cmdButton(1)->click();
  EXPECT_EQ(text(E::kTC, 0), "14,085");  // the group's 12,345 as the document holds it
  EXPECT_EQ(text(E::kAutoCost, 0), "2,000");
  EXPECT_EQ(text(E::kDiffCost, 0), "12,085");
  EXPECT_EQ(rec(1), (CostRec{14085, 2000, 12085}));
  EXPECT_EQ(pl_text(frmStatPL_US::kExpense, 0), expense);
  EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 0), opinc);
  EXPECT_TRUE(e.cmdInfo()->isVisible());

  // Back to agreement: the info button goes.
  commit_line(us::pl::SellGenAdmin_FixExp, 1, 260);
  e.Calc_Cost_Details();
  EXPECT_EQ(text(E::kDiffCost, 0), "0");
  EXPECT_FALSE(e.cmdInfo()->isVisible());
}

// Opened on expenses that disagree, the summary keeps them apart until it
// closes: each schedule's close moves only the difference, even once every
// period has come to agree, and the P&L screen's strip follows the records
// meanwhile.
TEST_F(ExpensesSummary, OpenedOnADifferenceEachScheduleMovesOnlyTheDifference) {
  open(2, 2000);
  E& e = show();
  const std::string opinc = pl_text(frmStatPL_US::kOpInc, 0);
  ASSERT_EQ(strip(), QColor(0, 255, 0));
  struct Step {
    double fixed;  // the SG&A fixed expenses the schedule commits
    const char* difference;
    QColor strip;
  };
  for (const Step& step : {Step{260, "0", QColor(192, 192, 192)}, Step{300, "40", QColor(0, 255, 0)}}) {
    SCOPED_TRACE(step.fixed);
    commit_line(us::pl::SellGenAdmin_FixExp, 1, step.fixed);
    e.Calc_Cost_Details();
    EXPECT_EQ(text(E::kAutoCost, 0), "2,000");
    EXPECT_EQ(text(E::kDiffCost, 0), step.difference);
    EXPECT_EQ(rec(1).Automatic, 2000);
    EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 0), opinc);
    EXPECT_EQ(cell_leading_number(pl(us::pl::OperIncome, 1)), 3000);
    EXPECT_EQ(strip(), step.strip);
  }
}

// A group's cell is only a display: whatever text it is given, the detailed
// total, the record and the P&L follow the groups the document holds.
TEST_F(ExpensesSummary, TheDetailedTotalCountsTheDocumentsGroupsNotTheirCells) {
  for (const char* shown : {"12,345", "(500)", "abc", ""}) {
    SCOPED_TRACE(shown);
    open(2);
    E& e = show(0, {.open_schedule = [this, shown](int) {
      expenses_->set_cell_text(ExpenseParent::Cell::SellGenAdmin, 0, shown);
    }});
    e.cmdButton(1)->click();
    EXPECT_EQ(text(E::kTC, 0), "2,240");
    EXPECT_EQ(text(E::kDiffCost, 0), "0");
    EXPECT_EQ(rec(1), (CostRec{2240, 2240, 0}));
    EXPECT_EQ(pl_text(frmStatPL_US::kExpense, 0), "2,240");
    EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 0), "2,760");
    // A committed figure moves it.
    commit_line(us::pl::SellGenAdmin_VarExp, 1, 700);
    e.Calc_Cost_Details();
    EXPECT_EQ(text(E::kSellGenAdmin, 0), "700");
    EXPECT_EQ(text(E::kTC, 0), "2,440");
    EXPECT_EQ(rec(1), (CostRec{2440, 2440, 0}));
    EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 0), "2,560");
  }
}

TEST_F(ExpensesSummary, ADifferenceOffThePageAsksAtCloseOnly) {
  open(8);
  rec(8) = {100, 90, 10};
  E& e = show(0);
  EXPECT_TRUE(e.UnreconciledOnLoad());
  EXPECT_FALSE(e.cmdInfo()->isVisible());
  // Opening and closing alone: only the shown differences are rewritten.
  rec(2) = {7, 5, 99};
  e.Display_Cost_Details();
  // Shown at once, written when the summary closes.
  EXPECT_EQ(company_document(*state_).shown_cost_record(2), (CostRec{7, 5, -5}));
  EXPECT_EQ(rec(2), (CostRec{7, 5, 99}));
  EXPECT_EQ(rec(8), (CostRec{100, 90, 10}));
  ASSERT_TRUE(e.cmdClose_Click());
  EXPECT_EQ(asked_, 1);
}

TEST_F(ExpensesSummary, CloseActsOnTheReconciliationAnswerOnce) {
  struct Case {
    int16_t answer;
    bool closed;
    QColor strip;
  };
  const Case cases[] = {{0, true, QColor(192, 192, 192)}, {1, false, QColor(0, 255, 0)}, {2, true, QColor(0, 255, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    open(2, 2000);
    pl(55, 1) = Cell(150.0);
    E& e = show(c.answer);
    log_.clear();
    asked_ = 0;
    const bool closed = e.cmdClose_Click();
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(asked_, 1);
    EXPECT_EQ(e.CmdSel, c.answer);
    EXPECT_EQ(strip(), c.strip);
    EXPECT_EQ(e.isVisible(), !c.closed);
    EXPECT_EQ(main_enabled(), c.closed);
    if (c.closed) {
      EXPECT_EQ(log_,
                (std::vector<std::string>{"recalculate", "Calc_StatPL_Details(0)", "Calc_StatPL_Details(1)"}));
    } else {
      EXPECT_TRUE(log_.empty());
      EXPECT_FALSE(e.cmdClose_Click());  // asked again
      EXPECT_EQ(asked_, 2);
    }
    if (c.answer == 0) {  // the difference went into the fixed expenses
      EXPECT_EQ(text(E::kFC, 0), "-40");
      EXPECT_EQ(text(E::kTC, 0), "2,000");
      EXPECT_EQ(text(E::kDiffCost, 0), "0");
      EXPECT_EQ(cell_leading_number(pl(55, 1)), -90);
      EXPECT_FALSE(e.cmdInfo()->isVisible());
    }
    if (c.answer == 2) {
      EXPECT_TRUE(e.chkOther()->isChecked());
    }
  }
}

TEST_F(ExpensesSummary, TheCloseBoxTakesTheClosePath) {
  open(1, 2000);
  E& e = show(1);
  e.close();
  QApplication::processEvents();
  EXPECT_EQ(asked_, 1);
  EXPECT_TRUE(e.isVisible());
  EXPECT_FALSE(main_enabled());
  // Destroyed without a close, the summary still gives the window back.
  expenses_.reset();
  EXPECT_TRUE(main_enabled());
}

TEST_F(ExpensesSummary, CloseRunsTheFirstTwoChainSteps) {
  open(2);
  state_->engine.VBAPL_Arr(30, 1) = Cell(777.0);  // period 1's bottom line, rebuilt by the chain
  expenses_ = std::make_unique<E>(*state_, *spy_, statpl_.get());
  ASSERT_TRUE(expenses_->cmdClose_Click());
  EXPECT_NE(state_->engine.VBAPL_Arr(30, 1), Cell(777.0));
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ExpensesSummary, CellsOnlyMoveTheFocus) {
  open(2);
  E& e = show();
  YearColumnGrid& g = e.grid();
  g.cell(E::kYear, 1)->setFocus();
  QApplication::processEvents();
  key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), g.cell(E::kDiffCost, 0));
  key(Qt::Key_Return);  // nothing
  key(Qt::Key_5);
  EXPECT_EQ(text(E::kDiffCost, 0), "0");
  EXPECT_EQ(QApplication::focusWidget(), g.cell(E::kDiffCost, 0));
  EXPECT_EQ(state_->company.DataChanged, 0);
  EXPECT_EQ(rec(1), (CostRec{2240, 2240, 0}));

  open(1);
  show();
  expenses_->grid().cell(E::kSellGenAdmin, 0)->setFocus();
  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right}) {
    key(k);
    EXPECT_EQ(QApplication::focusWidget(), expenses_->grid().cell(E::kSellGenAdmin, 0));
  }
}

TEST_F(ExpensesSummary, InfoButtonExplainsTheDetailedExpenses) {
  open(1, 2000);
  E& e = show();
  e.cmdInfo()->click();
  ASSERT_EQ(info_.size(), 1u);
  EXPECT_EQ(info_[0],
            "Detailed expenses are optional.If the detailed expenses are not entered, the Total Expenses will be "
            "automatically calculated by the program as the difference between Operating Profit and Sales & Other "
            "Income.");
}

// The buttons show their schedules over the summary: the selling, general
// and administrative schedule and the non-operating expenses (frmCOGS), each
// handing its total to its row.
TEST_F(ExpensesSummary, RowButtonsShowTheirSchedules) {
  open(2);
  pl(100, 2) = Cell(60.0);
  E& e = show();
  QTimer::singleShot(0, [] {
    auto* sga = qobject_cast<frmSellGenAdmin_US*>(QApplication::activeModalWidget());
    ASSERT_NE(sga, nullptr);
    sga->grid().set_text(frmSellGenAdmin_US::kSGA_VarExp, 1, "700");
    sga->grid().set_text(frmSellGenAdmin_US::kSGA_FixExp, 1, "300");
    sga->close_button()->click();
  });
  e.cmdButton(1)->click();
  EXPECT_EQ(text(E::kSellGenAdmin, 1), "1,000");
  EXPECT_EQ(text(E::kTC, 1), "1,060");
  EXPECT_EQ(cell_leading_number(pl(39, 2)), 1000);

  QTimer::singleShot(0, [] {
    auto* nonop = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
    ASSERT_NE(nonop, nullptr);
    EXPECT_EQ(nonop->CurrScrn(), 1);
    nonop->grid().set_text(frmCOGS::kVCOS, 1, "90");
    nonop->cmdClose_Click();
  });
  e.cmdButton(7)->click();
  EXPECT_EQ(text(E::kNonOpCost, 1), "90");
  EXPECT_EQ(text(E::kTC, 1), "1,090");
}

// Pension and retirement, deferred compensation, other expenses and losses:
// each button shows its schedule, where the analyst types a line of the
// second period and closes; the group's row and the total follow.
TEST_F(ExpensesSummary, ScheduleButtonsOfTheLaterGroups) {
  struct Case {
    int button;
    const char* form;
    int line;  // the schedule's grid row typed
    E::Row group;
    int total_row;  // StatPLArr
  };
  const Case cases[] = {
      {4, "frmPenRet_US", frmPenRet_US::kServCost, E::kPenRetCost, 74},
      {5, "frmDefdComp_US", frmDefdComp_US::kInterest, E::kDefComp, 80},
      {6, "frmOthCost_US", frmOthCost_US::kOthExp, E::kOC, 92},
      {8, "frmUnreal_US", frmUnreal_US::kRealInvest, E::kUnrealRealLoss, 118},
  };
  open(2);
  E& e = show();
  int32_t total = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    ASSERT_TRUE(e.cmdButton(c.button)->isEnabled());
    QTimer::singleShot(0, [&c] {
      auto* d = qobject_cast<USExpenseSchedule*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->objectName(), c.form);
      QLineEdit* cell = d->grid().cell(c.line, 1);
      cell->setFocus();
      QApplication::processEvents();
      cell->setText("25");
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(cell, &down);
      d->close_button()->click();
    });
    e.cmdButton(c.button)->click();
    total += 25;
    EXPECT_EQ(text(c.group, 1), "25");
    EXPECT_EQ(text(E::kTC, 1), std::to_string(total));
    EXPECT_EQ(cell_leading_number(pl(c.total_row, 2)), 25);
  }
}

// A schedule's button, a line typed and the schedule closed: the document
// works out the group's total, the summary's row and detailed total follow
// it, and, the expenses agreeing, the document takes them as the period's
// expenses and works out the P&L column, which the P&L screen shows; no text
// is handed to either screen.
TEST_F(ExpensesSummary, AScheduleClosedMovesTheSummaryAndThePLThroughTheDocument) {
  struct Case {
    int button;
    int line;  // the schedule's grid row typed
    E::Row group;
  };
  const Case cases[] = {
      {0, frmCOGS_US::kCost1, E::kCOGS},
      {1, frmSellGenAdmin_US::kSGA_FixExp, E::kSellGenAdmin},
      {2, frmVarExp::kVarExp1, E::kVC},
      {3, frmFixExp_US::kDepExp, E::kFC},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(2);
    pl(16, 2) = Cell(9000.0);
    statpl_->Display_Details();
    E& e = show();
    ASSERT_FALSE(e.UnreconciledOnLoad());
    QTimer::singleShot(0, [&c] {
      auto* d = qobject_cast<USExpenseSchedule*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      QLineEdit* cell = d->grid().cell(c.line, 1);
      cell->setFocus();
      QApplication::processEvents();
      cell->setText("1,500");
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(cell, &down);
      d->close_button()->click();
    });
    e.cmdButton(c.button)->click();
    EXPECT_EQ(text(c.group, 1), "1,500");
    EXPECT_EQ(text(E::kTC, 1), "1,500");
    EXPECT_EQ(text(E::kAutoCost, 1), "1,500");
    EXPECT_EQ(rec(2), (CostRec{1500, 1500, 0}));
    EXPECT_EQ(cell_leading_number(pl(us::pl::OperIncome, 2)), 7500);
    EXPECT_EQ(pl_text(frmStatPL_US::kExpense, 1), "1,500");
    EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 1), "7,500");
    log_.clear();
    ASSERT_TRUE(e.cmdClose_Click());
    EXPECT_EQ(pl_text(frmStatPL_US::kOpInc, 1), "7,500");
    EXPECT_EQ(pl_text(frmStatPL_US::kIncContBT, 1), "7,500");
  }
}

// The summary over the P&L screen with a difference, kept as a picture.
TEST_F(ExpensesSummary, Screenshot) {
  open(3, 2000);
  E& e = show();
  EXPECT_EQ(e.cmdButton(1)->text(), "Selling, General && &Admin.");
  EXPECT_EQ(e.grid().label(E::kTC)->text(), "Total Expenses (Manual)");
  EXPECT_TRUE(e.grid().cell(E::kTC, 0)->font().bold());
  EXPECT_TRUE(e.grid().cell(E::kAutoCost, 0)->font().bold());
  EXPECT_FALSE(e.grid().cell(E::kDiffCost, 0)->font().bold());
  EXPECT_TRUE(e.cmdInfo()->isVisible());
  EXPECT_LT(e.cmdInfo()->geometry().right(), e.grid().cell(E::kDiffCost, 0)->geometry().left());
  EXPECT_EQ(e.close_button()->text(), "&Close");
  for (int i = 0; i < 9; ++i) {
    QPushButton* b = e.cmdButton(i);
    EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(label_caption(b->text().toStdString())) + 8)
        << b->text().toStdString();
  }
  statpl_->resize(1100, 720);
  QApplication::processEvents();
  QPixmap picture = statpl_->grab();
  {
    QPainter p(&picture);
    const QPixmap over = e.grab();
    p.drawPixmap(picture.width() - over.width() - 20, 60, over);
    p.setPen(Qt::darkGray);
    p.drawRect(picture.width() - over.width() - 21, 59, over.width() + 1, over.height() + 1);
  }
  QLabel frame;
  frame.setPixmap(picture);
  frame.resize(picture.size());
  Save_Screenshot(frame, "frmExpense");
}

}  // namespace
}  // namespace qv
