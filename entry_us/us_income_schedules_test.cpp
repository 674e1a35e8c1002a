// The income-side schedules of the US statutory P&L and the net investment
// gains schedule, headless: each opened as the analyst opens it (the P&L
// screen's row buttons, the equity statement's "Net &Investment
// Gains(Loss)"), with the recalculation chain recorded and prompts and
// beeps answered by the scripted prompter.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "change_equity_screen.h"
#include "company_document.h"
#include "discontinued_operations_schedule.h"
#include "document_edit.h"
#include "net_investment_schedule.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "statpl_us_screen.h"
#include "three_line_schedule.h"
#include "us_ext_items_schedule.h"
#include "us_interest_schedule.h"
#include "us_other_income_schedule.h"
#include "us_sales_schedule.h"

namespace qv {
namespace {

using PLCell = StatPLUSParent::PLCell;
using Switch = int16_t AdjustmentSwitches::*;

// One schedule: how it opens, its grid, where its total is stored and shown.
struct Case {
  const char* form;
  int button;  // cmdBttn of the P&L screen; -1: the equity statement's button
  bool modal;
  int k;
  int first_entry;   // grid row of its first entry line
  int second_entry;  // a grid row whose amount the total adds to the first's
  int total;         // grid row of the total
  int table_row;     // the total's row in its table
  bool equity;       // ChangeEqtyArr rather than StatPLArr
  PLCell cell;       // the P&L cell it writes (sales: none, the screen refreshes)
  std::vector<Switch> switches;
};

const std::vector<Case>& cases() {
  using S = AdjustmentSwitches;
  static const std::vector<Case> all = {
      {"frmSales_US", 0, true, 13, frmSales_US::kSale1, frmSales_US::kSale1 + 1, frmSales_US::kTotSale, 16, false,
       PLCell::Sale, {}},
      {"frmOthInc_US", 2, false, 12, frmOthInc_US::kOthInc, frmOthInc_US::kCapInc, frmOthInc_US::kTOInc, 136, false,
       PLCell::OthInc,
       {&S::CapInc, &S::FEGains, &S::OthIncAdj, &S::ProfAsset, &S::UnrealGain_SecTrad, &S::RealGain_SecTrad,
        &S::RealGain_OthCA, &S::RealGain_Inv}},
      {"frmInterest_US", 3, false, 9, frmInterest_US::kODInt, frmInterest_US::kSTInt, frmInterest_US::kNetIntRecv,
       149, false, PLCell::NetInt, {&S::CapInt}},
      {"frmDiscontOp", 4, false, 17, frmDiscontOp::kGrossInc, frmDiscontOp::kGrossGain,
       frmDiscontOp::kNetOthIncDiscontOp, 181, false, PLCell::DiscontOpInc,
       {&S::GrssGainSaleDiscOper, &S::GrssLossSaleDiscOper}},
      {"frmExtItems_US", 5, true, 8, frmExtItems_US::kExtInc, frmExtItems_US::kOthExtInc,
       frmExtItems_US::kTotNetExtInc, 194, false, PLCell::NetExtInc, {&S::ExtInc, &S::OthExtInc}},
      {"frmNetInv_US", -1, true, 8, frmNetInv_US::kInvGain, frmNetInv_US::kUnrealInvGain,
       frmNetInv_US::kTotNetInvGain, 35, true, PLCell::Sale, {&S::InvGain, &S::UnrealInvGain}},
  };
  return all;
}

class USIncomeSchedules : public ::testing::Test {
 protected:
  // A US company of `periods` periods headed "Jun - 2001", ..., of 12
  // months, the page from `first`.
  void open(int16_t periods, int16_t first = 1) {
    statpl_.reset();
    equity_.reset();
    state_ = testing::make_empty_company("US", periods);
    CompanyState& c = state_->company;
    c.CurrYearEndMonth = 6;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = static_cast<int16_t>(std::min<int>(6, periods - first + 1));
    for (int p = 1; p <= periods; ++p) {
      pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      pl(2, p) = Cell(int16_t{12});
    }
  }
  // The P&L screen (or, for the equity case, the equity statement) shown.
  QWidget& show(const Case& c) {
    QWidget* w = nullptr;
    if (c.equity) {
      equity_ = std::make_unique<frmChangeSHEqty>(*state_, ChangeSHEqtyLinks{.recalculate = [this] { chain_++; }});
      w = equity_.get();
    } else {
      statpl_ = std::make_unique<frmStatPL_US>(*state_, view_, StatPLUSLinks{.recalculate = [this] { chain_++; }});
      w = statpl_.get();
    }
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    return *w;
  }
  QPushButton* opener(const Case& c) { return c.equity ? equity_->cmdNetInvest() : statpl_->cmdBttn(c.button); }

  // Presses the case's button and runs `act` while the schedule is open;
  // `act` closes it. A modal schedule still open afterwards is dismissed
  // so the test goes on.
  void with_schedule(const Case& c, const std::function<void(USIncomeSchedule&)>& act) {
    if (c.modal) {
      bool ran = false;
      QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<USIncomeSchedule*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), c.form);
        ran = true;
        d->activateWindow();
        QApplication::processEvents();
        act(*d);
        if (d->isVisible()) d->done(QDialog::Rejected);
      });
      opener(c)->click();
      EXPECT_TRUE(ran);
      return;
    }
    opener(c)->click();
    QPointer<USIncomeSchedule> d = statpl_->findChild<USIncomeSchedule*>(c.form);
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    QApplication::processEvents();
    act(*d);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  // Two periods, the first's sales 1,000 with its cost record and its P&L
  // column worked out from them.
  void open_with_sales(const CostRec& record) {
    open(2);
    pl(us::pl::Sales1, 1) = Cell(1000.0);
    company_document(*state_).work_out(Statement::ProfitLoss, us::pl::kSales, 1);
    writable(state_->engine.CostRec_Arr)[1] = record;
    company_document(*state_).work_out_column(1);
  }
  Cell& ce(int r, int p) { return writable(state_->engine.ChangeEqtyArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  Cell& table(const Case& c, int r, int p) { return c.equity ? ce(r, p) : pl(r, p); }
  CompanyState& company() { return state_->company; }
  AdjustmentSwitches& switches() { return state_->engine.Switches; }
  static double num(const Cell& c) { return cell_leading_number(c); }
  std::string pl_text(PLCell cell, int col) { return statpl_->cell_text(cell, col).toStdString(); }

  static void focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
  }
  static void key(Qt::Key k, const QString& t = {}) {
    QWidget* target = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, t);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
  }
  // Types into a cell and confirms it with Down.
  static void enter(QLineEdit* cell, const QString& text) {
    focus(cell);
    cell->setText(text);
    key(Qt::Key_Down);
  }
  // Types a text key by key (each key marks the schedule edited).
  static void type(QLineEdit* cell, const QString& text) {
    focus(cell);
    cell->clear();
    for (QChar ch : text) key(static_cast<Qt::Key>(ch.toUpper().unicode()), QString(ch));
  }
  static std::string text(USIncomeSchedule& d, int row, int col) { return d.grid().text(row, col).toStdString(); }
  static QLineEdit* focused() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<frmStatPL_US> statpl_;
  std::unique_ptr<frmChangeSHEqty> equity_;
  int chain_ = 0;
};

// ---- What every schedule does -------------------------------------------

TEST_F(USIncomeSchedules, OpenedFromTheirButtonsWithTheirColumns) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.form);
    open(3);
    show(c);
    EXPECT_TRUE(opener(c)->isEnabled());
    with_schedule(c, [&](USIncomeSchedule& d) {
      EXPECT_EQ(d.grid().k(), c.k);
      EXPECT_EQ(d.grid().n(), 3);
      EXPECT_EQ(text(d, 0, 2), "Jun - 2003");
      EXPECT_EQ(d.isModal(), c.modal);
      EXPECT_EQ(d.close_button()->text(), "&Close");
      d.close_button()->click();
    });
  }
}

TEST_F(USIncomeSchedules, CloseWithoutAnEditStoresNothing) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.form);
    open(2);
    // A stored total that disagrees with its lines, and switches on.
    table(c, c.table_row, 2) = Cell(999.0);
    table(c, c.table_row, 1) = Cell(5.0);
    for (Switch s : c.switches) switches().*s = 1;
    show(c);
    const std::string before = c.equity ? "" : pl_text(c.cell, 1);
    company().DataChanged = 0;
    company().FileChanged = 0;
    const AdjustmentSwitches kept = switches();
    with_schedule(c, [&](USIncomeSchedule& d) {
      EXPECT_EQ(text(d, c.total, 1), "999");  // shown as stored
      d.close_button()->click();
    });
    EXPECT_EQ(num(table(c, c.table_row, 2)), 999);
    EXPECT_EQ(num(table(c, c.table_row, 1)), 5);
    EXPECT_EQ(switches(), kept);
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, 0);
    if (!c.equity) {
      // Sales: the screen refreshes its Sale cells from the table all the same.
      EXPECT_EQ(pl_text(c.cell, 1), c.button == 0 ? "999" : before);
    }
    EXPECT_EQ(chain_, 0);
  }
}

// An edit left on the screen below (DataChanged already 1): every shown
// column of the page (periods 5 to 10) is stored, the rest are not.
TEST_F(USIncomeSchedules, APendingEditStoresEveryShownColumnOfThePage) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.form);
    open(10, 5);
    for (int p = 1; p <= 10; ++p) table(c, c.table_row, p) = Cell(7.0);
    for (Switch s : c.switches) switches().*s = -1;
    show(c);
    company().DataChanged = 1;
    company().FileChanged = 0;
    with_schedule(c, [&](USIncomeSchedule& d) {
      ASSERT_EQ(d.grid().n(), 6);
      for (int i = 0; i < 6; ++i) d.grid().set_text(c.first_entry, i, QString::number(10 * (5 + i)));
      d.close_button()->click();
    });
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(num(table(c, c.table_row, p)), 7) << p;
    for (int p = 5; p <= 10; ++p) {
      EXPECT_EQ(num(table(c, c.table_row, p)), 10 * p) << p;
      if (c.equity) {
        EXPECT_EQ(num(bs(157, p)), 10 * p) << p;
      }
    }
    if (c.equity) {
      EXPECT_EQ(equity_->grid().text(frmChangeSHEqty::kNetInvestGain, 5).toStdString(), "100");
    } else {
      for (int i = 0; i < 6; ++i) EXPECT_EQ(pl_text(c.cell, i), std::to_string(10 * (5 + i))) << i;
    }
    for (Switch s : c.switches) EXPECT_EQ(switches().*s, 1);
    // Sales leaves the flags to the P&L screen's commit.
    EXPECT_EQ(company().DataChanged, c.button == 0 ? 1 : 0);
    EXPECT_EQ(company().FileChanged, c.button == 0 ? 0 : 1);
  }
}

TEST_F(USIncomeSchedules, EntriesAreCheckedOnArrowsAndAtClose) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.form);
    open(1);
    table(c, c.table_row, 1) = Cell(3.0);
    show(c);
    company().DataChanged = 0;
    const int start = prompter_.beeps;
    with_schedule(c, [&](USIncomeSchedule& d) {
      YearColumnGrid& g = d.grid();
      // Blank and an arrow: "0" and the total worked out.
      enter(g.cell(c.first_entry, 0), "");
      EXPECT_EQ(text(d, c.first_entry, 0), "0");
      EXPECT_EQ(text(d, c.total, 0), "0");
      // "12x": a beep, the focus stays.
      enter(g.cell(c.first_entry, 0), "12x");
      EXPECT_EQ(prompter_.beeps, start + 1);
      EXPECT_EQ(focused(), g.cell(c.first_entry, 0));
      // Close refuses it: a beep, the focus there, nothing stored.
      g.cell(c.second_entry, 0)->setFocus();
      EXPECT_FALSE(d.cmdClose_Click());
      QApplication::processEvents();
      EXPECT_GE(prompter_.beeps, start + 2);
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(focused(), g.cell(c.first_entry, 0));
      EXPECT_EQ(num(table(c, c.table_row, 1)), 3);
      // A total past 2,147,483,647: a beep and the old total.
      const int beeps = prompter_.beeps;
      enter(g.cell(c.first_entry, 0), "2147483647");
      EXPECT_EQ(text(d, c.total, 0), "2,147,483,647");
      enter(g.cell(c.second_entry, 0), "1");
      EXPECT_EQ(prompter_.beeps, beeps + 1);
      EXPECT_EQ(text(d, c.total, 0), "2,147,483,647");
      enter(g.cell(c.second_entry, 0), "0");
      d.close_button()->click();
      EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(num(table(c, c.table_row, 1)), INT_MAX);
  }
}

TEST_F(USIncomeSchedules, ArrowsMoveWithinTheShownColumns) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.form);
    open(6);
    show(c);
    with_schedule(c, [&](USIncomeSchedule& d) {
      YearColumnGrid& g = d.grid();
      focus(g.cell(c.k - 1, 0));
      key(Qt::Key_Down);
      EXPECT_EQ(focused(), g.cell(0, 1));
      key(Qt::Key_Up);
      EXPECT_EQ(focused(), g.cell(c.k - 1, 0));
      d.close_button()->click();
    });
    open(1);
    show(c);
    with_schedule(c, [&](USIncomeSchedule& d) {
      YearColumnGrid& g = d.grid();
      focus(g.cell(c.first_entry, 0));
      key(Qt::Key_Right);
      EXPECT_EQ(focused(), g.cell(c.first_entry, 0));
      key(Qt::Key_Left);
      EXPECT_EQ(focused(), g.cell(c.first_entry, 0));
      d.close_button()->click();
    });
  }
}

TEST_F(USIncomeSchedules, SwitchBoxesFollowTheLockAndTheAnalyst) {
  for (const Case& c : cases()) {
    if (c.switches.empty()) continue;
    SCOPED_TRACE(c.form);
    // Locked: shown (-1 ticked), disabled, written back as 1 or 0.
    open(1);
    company().AdjLocked = 1;
    switches().*c.switches.front() = -1;
    show(c);
    company().DataChanged = 1;
    with_schedule(c, [&](USIncomeSchedule& d) {
      for (size_t i = 0; i < c.switches.size(); ++i) {
        ASSERT_NE(d.chkBox(static_cast<int>(i)), nullptr);
        EXPECT_FALSE(d.chkBox(static_cast<int>(i))->isEnabled());
        EXPECT_EQ(d.chkBox(static_cast<int>(i))->isChecked(), i == 0);
      }
      d.close_button()->click();
    });
    EXPECT_EQ(switches().*c.switches.front(), 1);
    for (size_t i = 1; i < c.switches.size(); ++i) EXPECT_EQ(switches().*c.switches[i], 0);

    // Unlocked: a Space on the last box alone is an edit; Close stores it.
    open(1);
    show(c);
    company().DataChanged = 0;
    with_schedule(c, [&](USIncomeSchedule& d) {
      QCheckBox* box = d.chkBox(static_cast<int>(c.switches.size()) - 1);
      EXPECT_TRUE(box->isEnabled());
      focus(box);
      key(Qt::Key_Space, " ");
      EXPECT_TRUE(box->isChecked());
      EXPECT_EQ(company().DataChanged, 1);
      d.close_button()->click();
    });
    EXPECT_EQ(switches().*c.switches.back(), 1);
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, 1);
  }
}

// A schedule beside the P&L that fails while it loads (here a page beyond
// the tables) is reported, and the main window is usable again.
TEST_F(USIncomeSchedules, AFailedOpeningLeavesTheMainWindowEnabled) {
  for (const Case& c : cases()) {
    if (c.modal) continue;
    SCOPED_TRACE(c.form);
    open(6);
    QWidget& main = show(c);
    company().FirstDispPeriod = 42;
    prompter_.messages.clear();
    opener(c)->click();
    QApplication::processEvents();
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(statpl_->findChild<USIncomeSchedule*>(), nullptr);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_NE(prompter_.messages[0].text.find("Error [9]"), std::string::npos) << prompter_.messages[0].text;
    company().FirstDispPeriod = 1;
  }
}

// ---- Sales ---------------------------------------------------------------

// Detailed 800, automatic 800, Expense 800, OpInc 200, sales 1,000 raised
// to 1,200.
TEST_F(USIncomeSchedules, SalesMoveOperatingIncomeOrTheAutomaticExpenses) {
  const Case& c = cases()[0];
  for (bool other_differs : {false, true}) {
    SCOPED_TRACE(other_differs);
    open(2);
    pl(5, 1) = Cell(1000.0);
    pl(16, 1) = Cell(1000.0);
    writable(state_->engine.CostRec_Arr)[1] = {800, 800, 0};
    if (other_differs) writable(state_->engine.CostRec_Arr)[2] = {100, 50, 50};
    frmStatPL_US& s = static_cast<frmStatPL_US&>(show(c));
    ASSERT_EQ(pl_text(PLCell::OpInc, 0), "200");
    with_schedule(c, [&](USIncomeSchedule& d) {
      type(d.grid().cell(frmSales_US::kSale1, 0), "1200");
      d.close_button()->click();
    });
    EXPECT_EQ(num(pl(5, 1)), 1200);
    EXPECT_EQ(num(pl(16, 1)), 1200);
    const CostRec rec = state_->engine.CostRec_Arr[1];
    EXPECT_EQ(rec, other_differs ? (CostRec{800, 1000, -200}) : (CostRec{800, 800, 0}));
    EXPECT_EQ(pl_text(PLCell::Sale, 0), "1,200");
    EXPECT_EQ(pl_text(PLCell::Expense, 0), other_differs ? "1,000" : "800");
    EXPECT_EQ(pl_text(PLCell::OpInc, 0), other_differs ? "200" : "400");
    EXPECT_EQ(s.lblOpProfBckgrnd()->palette().color(QPalette::Window),
              other_differs ? QColor(0, 255, 0) : QColor(192, 192, 192));
  }
}

// The record follows the operating income typed on the P&L screen and not
// yet committed, not the table's: sales 1,000 raised to 1,200 while the
// screen shows an operating income of 300 typed over the table's 200 (the
// automatic expenses 700 at once). Detailed expenses of 1,000 differ from
// the automatic ones, so the automatic expenses take up the change; from the
// table's operating income they would have matched.
TEST_F(USIncomeSchedules, SalesMoveTheRecordFromTheOperatingIncomeTypedOnTheScreen) {
  namespace upl = us::pl;
  const Case& c = cases()[0];
  open(2);
  pl(upl::Sales1, 1) = Cell(1000.0);
  company_document(*state_).work_out(Statement::ProfitLoss, upl::kSales, 1);
  writable(state_->engine.CostRec_Arr)[1] = {1000, 800, 200};
  writable(state_->engine.CostRec_Arr)[2] = {50, 50, 0};
  company_document(*state_).work_out_column(1);
  ASSERT_EQ(num(pl(upl::OperIncome, 1)), 200);
  show(c);
  enter(statpl_->grid().cell(frmStatPL_US::kOpInc, 0), "300");
  ASSERT_EQ(pl_text(PLCell::Expense, 0), "700");
  with_schedule(c, [&](USIncomeSchedule& d) {
    enter(d.grid().cell(frmSales_US::kSale1, 0), "1200");
    d.close_button()->click();
  });
  EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1000, 900, 100}));
  EXPECT_EQ(num(pl(upl::Tot_Sales, 1)), 1200);
  EXPECT_EQ(num(pl(upl::OperIncome, 1)), 300);
  EXPECT_EQ(pl_text(PLCell::Sale, 0), "1,200");
  EXPECT_EQ(pl_text(PLCell::Expense, 0), "900");
  EXPECT_EQ(pl_text(PLCell::OpInc, 0), "300");
  EXPECT_EQ(state_->engine.CostRec_Arr[2], (CostRec{50, 50, 0}));
}

// An operating income typed on the P&L screen and not yet committed stays
// as typed when the sales move, whether or not some period's expenses
// differ: the document takes it with the sales, the automatic expenses
// become the new sales less it, and the screen shows that.
TEST_F(USIncomeSchedules, ATypedOperatingIncomeStaysAndTheExpensesFollowTheSales) {
  namespace upl = us::pl;
  const Case& c = cases()[0];
  struct Row {
    CostRec other;  // period 2's record: differing or not
  };
  for (const Row& row : {Row{{50, 50, 0}}, Row{{100, 50, 50}}}) {
    SCOPED_TRACE(row.other.Difference);
    open(2);
    pl(upl::Sales1, 1) = Cell(1000.0);
    company_document(*state_).work_out(Statement::ProfitLoss, upl::kSales, 1);
    writable(state_->engine.CostRec_Arr)[1] = {800, 800, 0};
    writable(state_->engine.CostRec_Arr)[2] = row.other;
    company_document(*state_).work_out_column(1);
    show(c);
    enter(statpl_->grid().cell(frmStatPL_US::kOpInc, 0), "300");
    with_schedule(c, [&](USIncomeSchedule& d) {
      enter(d.grid().cell(frmSales_US::kSale1, 0), "1500");
      d.close_button()->click();
    });
    EXPECT_EQ(state_->engine.CostRec_Arr[1].Automatic, 1200);
    EXPECT_EQ(num(pl(upl::OperIncome, 1)), 300);
    EXPECT_EQ(pl_text(PLCell::Sale, 0), "1,500");
    EXPECT_EQ(pl_text(PLCell::Expense, 0), "1,200");
    EXPECT_EQ(pl_text(PLCell::OpInc, 0), "300");
    EXPECT_EQ(state_->engine.CostRec_Arr[2], row.other);
  }
}

// A statement window the sales schedule is opened from that has no grid:
// only its edit. Reading its cells or driving its recomputation fails the
// test.
class EditOnlyStatPL : public StatPLUSParent {
 public:
  explicit EditOnlyStatPL(CompanyDocument& document) : edit_(document) {}
  QString cell_text(PLCell, int) const override {
    ADD_FAILURE() << "a schedule read the P&L screen's cells";
    return {};
  }
  bool Calc_StatPL_Details(int) override {
    ADD_FAILURE() << "a schedule drove the P&L screen's recomputation";
    return true;
  }
  void Set_Cost_Strip(bool) override {}
  void Set_ExtItems_Caption(const std::string&) override {}
  void focus_first_year() override {}
  DocumentEdit* window_edit() override { return &edit_; }
  DocumentEdit& edit() { return edit_; }

 private:
  DocumentEdit edit_;
};

// The operating income typed on the statement window (300 over the table's
// 200) is in the window's edit, which the sales schedule types into: its
// commit takes that figure with the sales (the record follows it as in
// SalesMoveTheRecordFromTheOperatingIncomeTypedOnTheScreen) without reading
// any cell of the window, and the window's other figure (the income tax)
// stays held in its edit, unwritten.
TEST_F(USIncomeSchedules, SalesCommitTakesTheWindowsTypedOperatingIncomeFromTheSharedEdit) {
  namespace upl = us::pl;
  open_with_sales({1000, 800, 200});
  writable(state_->engine.CostRec_Arr)[2] = {50, 50, 0};
  ASSERT_EQ(num(pl(upl::OperIncome, 1)), 200);
  const double tax_before = num(pl(upl::Tax, 1));
  EditOnlyStatPL window(company_document(*state_));
  window.edit().set_amount(Statement::ProfitLoss, upl::OperIncome, 1, 300);
  window.edit().set_amount(Statement::ProfitLoss, upl::Tax, 1, 40);
  {
    frmSales_US d(*state_, window, nullptr);
    d.show();
    QApplication::processEvents();
    enter(d.grid().cell(frmSales_US::kSale1, 0), "1200");
    // The figure typed is held in the window's edit until the close.
    EXPECT_TRUE(window.edit().holds(Statement::ProfitLoss, upl::Sales1, 1));
    EXPECT_EQ(num(pl(upl::Sales1, 1)), 1000);
    d.close_button()->click();
    EXPECT_FALSE(d.isVisible());
  }
  EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{1000, 900, 100}));
  EXPECT_EQ(num(pl(upl::Tot_Sales, 1)), 1200);
  EXPECT_EQ(num(pl(upl::OperIncome, 1)), 300);
  EXPECT_FALSE(window.edit().holds(Statement::ProfitLoss, upl::Sales1, 1));
  EXPECT_FALSE(window.edit().holds(Statement::ProfitLoss, upl::OperIncome, 1));
  EXPECT_TRUE(window.edit().holds(Statement::ProfitLoss, upl::Tax, 1));
  EXPECT_EQ(num(pl(upl::Tax, 1)), tax_before);
  EXPECT_EQ(state_->engine.CostRec_Arr[2], (CostRec{50, 50, 0}));
}

// A schedule that goes without its close (dismissed by force) drops the
// figures typed into it from the window's edit, as its own edit went with
// it before; the window's own figures stay held.
TEST_F(USIncomeSchedules, ASalesScheduleGoneWithoutItsCloseDropsItsLinesFromTheWindowsEdit) {
  namespace upl = us::pl;
  open(2);
  EditOnlyStatPL window(company_document(*state_));
  window.edit().set_amount(Statement::ProfitLoss, upl::OperIncome, 2, 300);
  {
    frmSales_US d(*state_, window, nullptr);
    d.show();
    QApplication::processEvents();
    enter(d.grid().cell(frmSales_US::kSale1, 0), "1200");
    enter(d.grid().cell(frmSales_US::kSale1, 1), "700");
    ASSERT_TRUE(window.edit().holds(Statement::ProfitLoss, upl::Sales1, 2));
  }
  for (int16_t p : {1, 2}) EXPECT_FALSE(window.edit().holds(Statement::ProfitLoss, upl::Sales1, p));
  EXPECT_TRUE(window.edit().holds(Statement::ProfitLoss, upl::OperIncome, 2));
  EXPECT_EQ(num(pl(upl::Sales1, 1)), 0);
  EXPECT_EQ(num(pl(upl::Sales1, 2)), 0);
}

// The sales schedule's store works the total out whether a line of its
// column was typed (the commit's own rule) or not (a stored total that
// disagrees with its lines, worked out on its own), both in the column the
// close stores.
TEST_F(USIncomeSchedules, SalesStoreWorksTheTotalOutTypedOrNot) {
  namespace upl = us::pl;
  const Case& c = cases()[0];
  open(2);
  pl(upl::Sales1, 1) = Cell(1000.0);
  pl(upl::Tot_Sales, 1) = Cell(1000.0);
  pl(upl::Sales1, 2) = Cell(500.0);
  pl(upl::Tot_Sales, 2) = Cell(400.0);  // stored apart from its lines
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    enter(d.grid().cell(frmSales_US::kSale1 + 1, 0), "250");
    d.close_button()->click();
  });
  EXPECT_EQ(num(pl(upl::Tot_Sales, 1)), 1250);
  EXPECT_EQ(num(pl(upl::Tot_Sales, 2)), 500);
}

// The income tax typed on the P&L screen and held in its edit, so that the
// income from continuing operations after tax is near the limit: sales
// typed in the schedule opened from the screen that take it past the limit
// are refused at the schedule's close (the screen's held figures with the
// schedule's would pass), nothing is written and the figure stays typed;
// corrected, the schedule closes and the tax stays held, unwritten.
TEST_F(USIncomeSchedules, ASalesCloseThatPassesATotalWithTheScreensHeldFiguresIsRefused) {
  namespace upl = us::pl;
  const Case& c = cases()[0];
  open_with_sales({800, 800, 0});
  ASSERT_EQ(num(pl(upl::IncContOperBT, 1)), 200);
  show(c);
  enter(statpl_->grid().cell(frmStatPL_US::kIncTax, 0), "-2147483000");
  ASSERT_EQ(statpl_->grid().amount(frmStatPL_US::kIncContAT, 0), 2147483200);
  with_schedule(c, [&](USIncomeSchedule& d) {
    QLineEdit* sale = d.grid().cell(frmSales_US::kSale1, 0);
    enter(sale, "2200");
    d.close_button()->click();
    ASSERT_TRUE(d.isVisible());
    EXPECT_EQ(num(pl(upl::Tot_Sales, 1)), 1000);
    EXPECT_EQ(d.grid().text(frmSales_US::kSale1, 0).remove(',').toStdString(), "2200");
    enter(sale, "1200");
    d.close_button()->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(num(pl(upl::Tot_Sales, 1)), 1200);
  EXPECT_EQ(num(pl(upl::OperIncome, 1)), 400);
  EXPECT_EQ(num(pl(upl::Tax, 1)), 0);
  EXPECT_EQ(statpl_->grid().amount(frmStatPL_US::kIncContAT, 0), 2147483400);
}

TEST_F(USIncomeSchedules, SalesLinesCarryTheCompanysNames) {
  const Case& c = cases()[0];
  open(6);
  for (int i = 0; i < 10; ++i) state_->engine.StatPL_Labels(5 + i) = "  Line " + std::to_string(i + 1) + "  ";
  state_->engine.StatPL_Labels(5) = "  Retail";
  for (int p = 1; p <= 6; ++p)
    for (int r = 5; r <= 14; ++r) pl(r, p) = Cell(100.0 * p + r);
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_EQ(d.windowTitle(), "Sales");
    EXPECT_EQ(d.grid().label(frmSales_US::kSale1)->text(), "Retail");
    EXPECT_EQ(d.grid().label(frmSales_US::kSale10)->text(), "Line 10");
    EXPECT_EQ(d.grid().label(frmSales_US::kTotSale)->text(), "Total Sales");
    Save_Screenshot(d, "frmSales_US");
    d.close_button()->click();
  });
}

// ---- Net interest --------------------------------------------------------

TEST_F(USIncomeSchedules, InterestTotalsReachTheNetInterestCell) {
  const Case& c = cases()[2];
  open(1);
  switches().CapInt = 1;
  QWidget& main = show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    auto& s = static_cast<frmInterest_US&>(d);
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(d.isEnabled());
    YearColumnGrid& g = d.grid();
    enter(g.cell(frmInterest_US::kODInt, 0), "100");
    enter(g.cell(frmInterest_US::kSTInt, 0), "200");
    enter(g.cell(frmInterest_US::kLTInt, 0), "300");
    enter(g.cell(frmInterest_US::kCapInt, 0), "50");
    enter(g.cell(frmInterest_US::kIntRecv, 0), "80");
    EXPECT_EQ(text(d, frmInterest_US::kTotInt, 0), "600");
    EXPECT_EQ(text(d, frmInterest_US::kNetInt, 0), "550");
    EXPECT_EQ(text(d, frmInterest_US::kNetIntRecv, 0), "470");
    // The box cleared changes no figure.
    s.chkCapInt()->click();
    EXPECT_EQ(text(d, frmInterest_US::kNetIntRecv, 0), "470");
    d.close_button()->click();
  });
  EXPECT_TRUE(main.isEnabled());
  EXPECT_EQ(num(pl(143, 1)), 600);
  EXPECT_EQ(num(pl(146, 1)), 550);
  EXPECT_EQ(num(pl(149, 1)), 470);
  EXPECT_EQ(switches().CapInt, 0);
  EXPECT_EQ(pl_text(PLCell::NetInt, 0), "470");
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kIncContBT, 0).toStdString(), "-470");

  // Capitalised interest above the total: a negative net.
  open(1);
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    enter(d.grid().cell(frmInterest_US::kODInt, 0), "600");
    enter(d.grid().cell(frmInterest_US::kCapInt, 0), "700");
    EXPECT_EQ(text(d, frmInterest_US::kNetInt, 0), "-100");
    d.close_button()->click();
  });
  EXPECT_EQ(pl_text(PLCell::NetInt, 0), "-100");
}

// ---- Other income --------------------------------------------------------

TEST_F(USIncomeSchedules, OtherIncomeCountsEveryLineWhateverItsSwitch) {
  const Case& c = cases()[1];
  open(1);
  switches().FEGains = 1;
  switches().RealGain_Inv = -1;
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    for (int i = 0; i < 9; ++i) enter(d.grid().cell(frmOthInc_US::kOthInc + i, 0), QString::number(10 * (i + 1)));
    EXPECT_EQ(text(d, frmOthInc_US::kTOInc, 0), "450");
    d.close_button()->click();
  });
  EXPECT_EQ(num(pl(136, 1)), 450);
  EXPECT_EQ(num(pl(134, 1)), 90);
  EXPECT_EQ(pl_text(PLCell::OthInc, 0), "450");
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kIncContBT, 0).toStdString(), "450");
  EXPECT_EQ(switches().RealGain_Inv, 1);
}

TEST_F(USIncomeSchedules, OtherIncomeBoxAloneStoresAndEnterAloneDoesNot) {
  const Case& c = cases()[1];
  open(2);
  for (int p = 1; p <= 2; ++p) pl(126, p) = Cell(40.0);  // row 136 stale at 0
  show(c);
  company().DataChanged = 0;
  with_schedule(c, [&](USIncomeSchedule& d) {
    d.grid().press_default();
    EXPECT_EQ(text(d, frmOthInc_US::kTOInc, 1), "40");
    EXPECT_EQ(company().DataChanged, 0);
    d.close_button()->click();
  });
  EXPECT_EQ(num(pl(136, 2)), 0);
  EXPECT_EQ(company().FileChanged, 0);

  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    d.chkBox(2)->click();
    d.close_button()->click();
  });
  for (int p = 1; p <= 2; ++p) EXPECT_EQ(num(pl(136, p)), 40) << p;
  EXPECT_EQ(switches().OthIncAdj, 1);
  EXPECT_EQ(switches().CapInc, 0);
  EXPECT_EQ(company().FileChanged, 1);
}

// The lines go through the company's document: a close hands it the figure
// typed and nothing else, and the document works out the total. Lines as
// loaded (a fraction, a 32-bit whole) stay as the table holds them, and a
// column nobody typed into is left cell for cell as it was.
TEST_F(USIncomeSchedules, OtherIncomeCloseHandsTheDocumentOnlyTheTypedFigure) {
  namespace upl = us::pl;
  const Case& c = cases()[1];
  open(2);
  for (int p = 1; p <= 2; ++p) {
    pl(upl::OthInc, p) = Cell(100.4);
    pl(upl::CapInc, p) = Cell(int32_t{200});
    pl(upl::Tot_OthInc, p) = Cell(300.0);
  }
  show(c);
  const Table loaded = state_->engine.StatPLArr.table();
  QList<int> announced;
  QObject::connect(&company_document(*state_), &CompanyDocument::changed,
                   [&announced](const QList<int>& items, const QList<int>& periods, Statement) {
                     for (int p : periods)
                       if (p == 2) announced += items;
                   });
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_EQ(text(d, frmOthInc_US::kOthInc, 0), "100");
    enter(d.grid().cell(frmOthInc_US::kFEGains, 0), "45");
    EXPECT_EQ(text(d, frmOthInc_US::kTOInc, 0), "345");
    d.close_button()->click();
  });
  EXPECT_TRUE(pl(upl::FEGains, 1) == Cell(45.0));
  EXPECT_TRUE(pl(upl::OthInc, 1) == Cell(100.4));
  EXPECT_TRUE(pl(upl::CapInc, 1) == Cell(int32_t{200}));
  EXPECT_EQ(num(pl(upl::Tot_OthInc, 1)), 345);
  EXPECT_EQ(pl_text(PLCell::OthInc, 0), "345");
  EXPECT_EQ(pl_text(PLCell::OthInc, 1), "300");
  EXPECT_TRUE(announced.isEmpty());
  for (int r = 1; r <= loaded.rows(); ++r)
    EXPECT_TRUE(state_->engine.StatPLArr(r, 2) == loaded(r, 2)) << r;
}

// The schedules shown through the company's document: a close hands it the
// figure typed and nothing else; the document works out the section's totals
// and the P&L column, and the P&L screen shows them without being handed any
// text, its shown totals still counting a figure typed there and not yet
// committed. A line as loaded (a fraction) stays as the table holds it, and
// a column nobody typed into is left cell for cell as it was.
TEST_F(USIncomeSchedules, DocumentSchedulesCloseHandTheDocumentOnlyTheTypedFigure) {
  namespace upl = us::pl;
  struct TypedCase {
    int schedule;  // in cases()
    SectionLines section;
    int16_t kept;  // loaded as 100.4, shown "100"
    int kept_row;
    int16_t typed;  // typed 45 into period 1
    int typed_row;
    int16_t kept_by_statement;  // the section's line the statement keeps, then
    int32_t statement_amount;
    int32_t before_extraordinary;  // in the table; the screen shows it less the tax typed there
    int32_t net_income;            // the same
  };
  const TypedCase typed_cases[] = {
      {0, upl::kSales, upl::Sales1, frmSales_US::kSale1, upl::Sales2, frmSales_US::kSale1 + 1, upl::Tot_Sales, 145,
       145, 145},
      {1, upl::kOtherIncome, upl::OthInc, frmOthInc_US::kOthInc, upl::FEGains, frmOthInc_US::kFEGains,
       upl::Tot_OthInc, 145, 145, 145},
      {2, upl::kNetInterest, upl::ODInt, frmInterest_US::kODInt, upl::IntRecv, frmInterest_US::kIntRecv,
       upl::NetIntPaid, 55, -55, -55},
      {3, upl::kDiscontinuedOperations, upl::GrossIncome, frmDiscontOp::kGrossInc, upl::TerminBenefit,
       frmDiscontOp::kTermBen, upl::NetOthIncDiscOper, 55, 55, 55},
      {4, upl::kExtraordinaryItems, upl::Ext_Income, frmExtItems_US::kExtInc, upl::OthExtInc,
       frmExtItems_US::kOthExtInc, upl::TotNetOthExtInc, 145, 0, 145},
  };
  for (const TypedCase& t : typed_cases) {
    const Case& c = cases()[static_cast<size_t>(t.schedule)];
    SCOPED_TRACE(c.form);
    open(2);
    for (int16_t p = 1; p <= 2; ++p) {
      pl(t.kept, p) = Cell(100.4);
      company_document(*state_).work_out(Statement::ProfitLoss, t.section, p);
    }
    show(c);
    const Table loaded = state_->engine.StatPLArr.table();
    enter(statpl_->grid().cell(frmStatPL_US::kIncTax, 0), "10");
    QList<int> announced;
    const QMetaObject::Connection watch = QObject::connect(
        &company_document(*state_), &CompanyDocument::changed,
        [&announced](const QList<int>& items, const QList<int>& periods, Statement) {
          for (int p : periods)
            if (p == 2) announced += items;
        });
    with_schedule(c, [&](USIncomeSchedule& d) {
      EXPECT_EQ(text(d, t.kept_row, 0), "100");
      enter(d.grid().cell(t.typed_row, 0), "45");
      d.close_button()->click();
    });
    QObject::disconnect(watch);
    EXPECT_TRUE(pl(t.typed, 1) == Cell(45.0));
    EXPECT_TRUE(pl(t.kept, 1) == Cell(100.4));
    EXPECT_EQ(num(pl(t.kept_by_statement, 1)), t.statement_amount);
    EXPECT_EQ(pl_text(c.cell, 0), std::to_string(t.statement_amount));
    EXPECT_EQ(pl_text(c.cell, 1), "100");
    EXPECT_EQ(num(pl(upl::IncBefExtrItem, 1)), t.before_extraordinary);
    EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kIncBefExtItem, 0).toStdString(),
              std::to_string(t.before_extraordinary - 10));
    EXPECT_EQ(num(pl(upl::NetIncome, 1)), t.net_income);
    EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kNetInc, 0).toStdString(), std::to_string(t.net_income - 10));
    EXPECT_TRUE(pl(upl::Tax, 1) == loaded(upl::Tax, 1));
    EXPECT_TRUE(announced.isEmpty());
    for (int r = 1; r <= loaded.rows(); ++r)
      EXPECT_TRUE(state_->engine.StatPLArr(r, 2) == loaded(r, 2)) << r;
  }
}

// The net cumulative effect of accounting changes, opened from the P&L
// screen's button, goes through the company's document the same way: a
// close hands it the figure typed and nothing else, the document works out
// the net and the P&L column, and the P&L screen shows them, a tax typed
// there and not yet committed still counted; the allocation is kept as
// chosen. A close with nothing typed writes nothing.
TEST_F(USIncomeSchedules, CumulativeEffectCloseHandsTheDocumentOnlyTheTypedFigure) {
  namespace upl = us::pl;
  open(2);
  for (int16_t p = 1; p <= 2; ++p) {
    pl(upl::Income_CumEffect, p) = Cell(100.4);
    company_document(*state_).work_out(Statement::ProfitLoss, upl::kCumulativeEffect, p);
  }
  show(cases()[0]);
  enter(statpl_->grid().cell(frmStatPL_US::kIncTax, 0), "10");
  const Table loaded = state_->engine.StatPLArr.table();
  auto with_cumulative_effect = [this](const std::function<void(frmCOGS&)>& act) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      ran = true;
      d->activateWindow();
      QApplication::processEvents();
      act(*d);
      if (d->isVisible()) d->done(QDialog::Rejected);
    });
    statpl_->cmdBttn(6)->click();
    EXPECT_TRUE(ran);
  };
  QList<int> announced;
  const QMetaObject::Connection watch = QObject::connect(
      &company_document(*state_), &CompanyDocument::changed,
      [&announced](const QList<int>& items, const QList<int>& periods, Statement) {
        for (int p : periods)
          if (p == 2) announced += items;
      });
  with_cumulative_effect([](frmCOGS& d) {
    EXPECT_EQ(d.CurrScrn(), 3);
    EXPECT_EQ(d.grid().text(frmCOGS::kVCOS, 0).toStdString(), "100");
    enter(d.grid().cell(frmCOGS::kFCOS, 0), "45");
    EXPECT_EQ(d.grid().text(frmCOGS::kTotCOGS, 0).toStdString(), "55");
    d.Option1(1)->click();
    d.close_button()->click();
  });
  QObject::disconnect(watch);
  EXPECT_TRUE(pl(upl::VarExp_CumEffect, 1) == Cell(45.0));
  EXPECT_TRUE(pl(upl::Income_CumEffect, 1) == Cell(100.4));
  EXPECT_EQ(num(pl(upl::Net_CumEffect, 1)), 55);
  EXPECT_EQ(num(pl(upl::NetIncome, 1)), 55);
  EXPECT_TRUE(pl(upl::Tax, 1) == loaded(upl::Tax, 1));
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kNetCumEff, 0).toStdString(), "55");
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kNetCumEff, 1).toStdString(), "100");
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kNetInc, 0).toStdString(), "45");
  EXPECT_EQ(switches().AccumEffAlloc, 1);
  EXPECT_TRUE(announced.isEmpty());
  for (int r = 1; r <= loaded.rows(); ++r)
    EXPECT_TRUE(state_->engine.StatPLArr(r, 2) == loaded(r, 2)) << r;

  const Table stored = state_->engine.StatPLArr.table();
  with_cumulative_effect([](frmCOGS& d) { d.close_button()->click(); });
  for (int r = 1; r <= stored.rows(); ++r)
    for (int p = 1; p <= 2; ++p) EXPECT_TRUE(state_->engine.StatPLArr(r, p) == stored(r, p)) << r << " " << p;
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kNetInc, 0).toStdString(), "45");
}

TEST_F(USIncomeSchedules, OtherIncomeScreenshot) {
  const Case& c = cases()[1];
  open(6);
  switches().ProfAsset = 1;
  for (int p = 1; p <= 6; ++p)
    for (int r = 126; r <= 134; ++r) pl(r, p) = Cell(1000.0 * p + r);
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_EQ(d.windowTitle(), "Other Income");
    auto* heading = d.findChild<QLabel*>("lblContinuing");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "From Continuing Operations:");
    for (int i = 0; i < 8; ++i) {
      ASSERT_NE(d.chkBox(i), nullptr);
      EXPECT_TRUE(d.chkBox(i)->isVisible());
      // Each box between the captions and the first column, on its line.
      EXPECT_LT(d.chkBox(i)->geometry().right(), d.grid().cell(0, 0)->x());
      EXPECT_EQ(d.chkBox(i)->y(), d.grid().cell(frmOthInc_US::kCapInc + i, 0)->y());
    }
    EXPECT_TRUE(d.chkBox(3)->isChecked());
    Save_Screenshot(d, "frmOthInc_US");
    d.close_button()->click();
  });
}

// ---- Extraordinary income ------------------------------------------------

TEST_F(USIncomeSchedules, ExtraordinaryIncomeCaptionsAndFigures) {
  const Case& c = cases()[4];
  open(1);
  state_->engine.StatPL_Labels(186) = " Ext.Inc.(Loss) ";
  show(c);
  company().DataChanged = 0;
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_EQ(d.windowTitle(), "EXT.INC.(LOSS)");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kExtInc)->text(), "Ext.Inc.(Loss)");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kExtIncTax)->text(), "Tax on Ext.Inc.(Loss)");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kOthExtIncTax)->text(), "Tax on Oth. Ext.Inc.(Loss)");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kTotNetExtInc)->text(), "Total Net Ext.Inc.(Loss)");
    // Typed and closed at once: the keys marked the edit.
    YearColumnGrid& g = d.grid();
    type(g.cell(frmExtItems_US::kExtInc, 0), "1000");
    type(g.cell(frmExtItems_US::kExtIncTax, 0), "300");
    type(g.cell(frmExtItems_US::kOthExtInc, 0), "200");
    type(g.cell(frmExtItems_US::kOthExtIncTax, 0), "50");
    d.close_button()->click();
  });
  EXPECT_EQ(num(pl(188, 1)), 700);
  EXPECT_EQ(num(pl(192, 1)), 150);
  EXPECT_EQ(num(pl(194, 1)), 850);
  EXPECT_EQ(pl_text(PLCell::NetExtInc, 0), "850");
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kNetInc, 0).toStdString(), "850");

  // A blank label: an empty caption and the bare prefixes; Enter alone is an
  // edit, so Close stores.
  open(1);
  state_->engine.StatPL_Labels(186) = "   ";
  pl(186, 1) = Cell(40.0);
  show(c);
  company().DataChanged = 0;
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_EQ(d.windowTitle(), "");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kExtInc)->text(), "");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kNetExtInc)->text(), "Net ");
    d.grid().press_default();
    EXPECT_EQ(company().DataChanged, 1);
    d.close_button()->click();
  });
  EXPECT_EQ(num(pl(194, 1)), 40);
}

TEST_F(USIncomeSchedules, ExtraordinaryIncomeScreenshot) {
  const Case& c = cases()[4];
  open(3);
  state_->engine.StatPL_Labels(186) = "Unusual Items";
  switches().ExtInc = 1;
  for (int p = 1; p <= 3; ++p) pl(186, p) = Cell(1000.0 * p);
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_EQ(d.windowTitle(), "UNUSUAL ITEMS");
    EXPECT_EQ(d.grid().label(frmExtItems_US::kNetOthExtInc)->text(), "Net Other Unusual Items");
    Save_Screenshot(d, "frmExtItems_US");
    d.close_button()->click();
  });
}

// ---- Discontinued operations ---------------------------------------------

TEST_F(USIncomeSchedules, DiscontinuedOperationsFiguresAndAllocation) {
  const Case& c = cases()[3];
  open(1);
  switches().DiscontOperAlloc = -1;
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    auto& s = static_cast<frmDiscontOp&>(d);
    EXPECT_TRUE(s.Option1(1)->isChecked());
    EXPECT_TRUE(s.Frame1()->isEnabled());
    const std::pair<int, const char*> typed[] = {
        {frmDiscontOp::kGrossInc, "1000"}, {frmDiscontOp::kIncTax, "300"},  {frmDiscontOp::kGrossGain, "500"},
        {frmDiscontOp::kGainTax, "100"},   {frmDiscontOp::kGrossLoss, "200"}, {frmDiscontOp::kLossTax, "50"},
        {frmDiscontOp::kLossSale, "300"},  {frmDiscontOp::kSaleTax, "60"},  {frmDiscontOp::kTermBen, "110"}};
    for (const auto& [row, t] : typed) enter(d.grid().cell(row, 0), t);
    d.close_button()->click();
  });
  const std::pair<int, int> stored[] = {{160, 700}, {164, 400}, {166, 1100}, {171, 150},
                                        {175, 240}, {179, 500}, {181, 600}};
  for (const auto& [row, v] : stored) EXPECT_EQ(num(pl(row, 1)), v) << row;
  EXPECT_EQ(switches().DiscontOperAlloc, 1);
  EXPECT_EQ(pl_text(PLCell::DiscontOpInc, 0), "600");

  // A loss shows on the P&L screen as the screen shows it when loaded.
  open(1);
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    enter(d.grid().cell(frmDiscontOp::kTermBen, 0), "1234");
    d.close_button()->click();
  });
  EXPECT_EQ(pl_text(PLCell::DiscontOpInc, 0), "-1,234");
  EXPECT_EQ(statpl_->grid().text(frmStatPL_US::kIncBefExtItem, 0).toStdString(), "-1,234");

  // The option changed alone is an edit: Close stores it.
  open(1);
  show(c);
  company().DataChanged = 0;
  with_schedule(c, [&](USIncomeSchedule& d) {
    static_cast<frmDiscontOp&>(d).Option1(1)->click();
    d.close_button()->click();
  });
  EXPECT_EQ(switches().DiscontOperAlloc, 1);
  EXPECT_EQ(company().FileChanged, 1);

  // Locked: the options are disabled like the boxes.
  open(1);
  company().AdjLocked = 1;
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    EXPECT_FALSE(static_cast<frmDiscontOp&>(d).Frame1()->isEnabled());
    d.close_button()->click();
  });
}

TEST_F(USIncomeSchedules, DiscontinuedOperationsScreenshot) {
  const Case& c = cases()[3];
  open(6);
  switches().GrssLossSaleDiscOper = 1;
  for (int p = 1; p <= 6; ++p) {
    pl(158, p) = Cell(10000.0 * p);
    pl(169, p) = Cell(2500.0 * p);
  }
  show(c);
  with_schedule(c, [&](USIncomeSchedule& d) {
    auto& s = static_cast<frmDiscontOp&>(d);
    EXPECT_EQ(d.windowTitle(), "Discontinued Operations Income (Loss)");
    for (const char* name : {"lblDiscontOp", "lblIncome", "lblExpenses"})
      EXPECT_NE(d.findChild<QLabel*>(name), nullptr) << name;
    EXPECT_EQ(d.chkBox(0)->y(), d.grid().cell(frmDiscontOp::kGrossGain, 0)->y());
    EXPECT_EQ(d.chkBox(1)->y(), d.grid().cell(frmDiscontOp::kLossSale, 0)->y());
    EXPECT_EQ(s.Frame1()->title(), "Allocate Net Oth.Inc.(Loss) Disc.Oper to...");
    EXPECT_EQ(s.Option1(0)->text(), "Include in E.B.I.T");
    EXPECT_EQ(s.Option1(1)->text(), "Include in Non Op. Expenses");
    // "&Close" beside the frame, to its right.
    const QRect frame = s.Frame1()->geometry();
    const QRect close = d.close_button()->geometry();
    EXPECT_GT(close.left(), frame.right());
    EXPECT_LT(close.top(), frame.bottom());
    Save_Screenshot(d, "frmDiscontOp");
    d.close_button()->click();
  });
}

// ---- Net investment gains ------------------------------------------------

TEST_F(USIncomeSchedules, NetInvestmentGainsReachTheStatementAndTheBalanceSheet) {
  const Case& c = cases()[5];
  open(2);
  ce(30, 1) = Cell("keep");
  ce(34, 1) = Cell("________");
  show(c);
  company().DataChanged = 0;
  with_schedule(c, [&](USIncomeSchedule& d) {
    YearColumnGrid& g = d.grid();
    enter(g.cell(frmNetInv_US::kInvGain, 0), "500");
    enter(g.cell(frmNetInv_US::kTaxInvGain, 0), "100");
    enter(g.cell(frmNetInv_US::kUnrealInvGain, 0), "300");
    enter(g.cell(frmNetInv_US::kTaxUnrealInvGain, 0), "50");
    EXPECT_EQ(text(d, frmNetInv_US::kNetInvGain, 0), "400");
    EXPECT_EQ(text(d, frmNetInv_US::kNetUnrealInvGain, 0), "250");
    EXPECT_EQ(text(d, frmNetInv_US::kTotNetInvGain, 0), "650");
    d.close_button()->click();
  });
  EXPECT_EQ(num(ce(35, 1)), 650);
  EXPECT_EQ(num(bs(157, 1)), 650);
  EXPECT_EQ(num(bs(157, 2)), 0);
  EXPECT_EQ(cell_text(ce(30, 1)), "keep");
  EXPECT_EQ(cell_text(ce(34, 1)), "________");
  EXPECT_EQ(equity_->grid().text(frmChangeSHEqty::kNetInvestGain, 0).toStdString(), "650");

  // Enter alone is an edit: Close stores every shown column.
  ce(27, 2) = Cell(80.0);
  company().DataChanged = 0;
  with_schedule(c, [&](USIncomeSchedule& d) {
    d.grid().press_default();
    d.close_button()->click();
  });
  EXPECT_EQ(num(ce(35, 2)), 80);
  EXPECT_EQ(num(bs(157, 2)), 80);
  EXPECT_EQ(equity_->grid().text(frmChangeSHEqty::kNetInvestGain, 1).toStdString(), "80");
}

}  // namespace
}  // namespace qv
