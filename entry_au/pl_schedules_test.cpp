/*
 * Drives the sales, other appropriation and extraordinary items schedules of the Australian
 * statutory P&L against an in-memory company. The tests fill StatPLArr and the switches, build the
 * P&L screen over that state, type into a schedule and press its Close. They then compare the
 * stored rows with the text the P&L screen shows. Some tests construct a schedule directly; others
 * open it through the screen's own button, which also runs what the screen does once the schedule
 * is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "aus_rows.h"
#include "company_document.h"
#include "extraordinary_items_schedule.h"
#include "number_format.h"
#include "other_appropriation_schedule.h"
#include "recalc_fixture.h"
#include "sales_income_schedule.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "statpl_screen.h"

namespace qv {
namespace {

// The company, the P&L screen over it and the helpers are shared by every test. A test calls
// open() first, then writes its figures, and only then touches screen(), so that the screen is
// built on figures already in place.
class PLSchedule : public ::testing::Test {
 protected:
  // An Australian company of `periods` periods, the page from `first`, with
  // its statutory P&L screen open.
  void open(int16_t periods, int16_t first = 1) {
    // The screen holds a reference to the old state, so it has to go before the state is replaced.
    // Tests that call open() inside a loop depend on this.
    screen_.reset();
    state_ = testing::make_empty_company("AUS", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    // A page holds at most six periods: open(10, 3) shows periods 3 to 8, and open(2) shows both
    // of its periods.
    c.NumDispPeriods = periods < 6 ? periods : int16_t{6};
    for (int p = 1; p <= periods; ++p) pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
    state_->engine.StatPL_Labels(68) = " Extraord.Items";
  }
  StatPLFrm& screen() {
    // Built on first use and kept until the next open() or reset. Reading the screen too early
    // would construct it before the test has written its figures.
    if (!screen_) screen_ = std::make_unique<StatPLFrm>(*state_, view_, StatPLLinks{.page_back = [] {}});
    return *screen_;
  }
  // Rows and periods count from 1 here, while grid columns count from 0: on a page that starts at
  // period 1, pl(15, 1) belongs to grid column 0.
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  static double num(const Cell& c) { return cell_leading_number(c); }
  static void fill(YearColumnGrid& g, int col, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [row, text] : cells) g.set_text(row, col, text);
  }
  std::string parent_text(int row, int col) { return screen().grid().text(row, col).toStdString(); }
  // Presses the P&L screen's schedule button `button`; `type` fills the
  // schedule's cells, then its Close is pressed. True once it closed.
  bool close_through_button(int button, const std::function<void(YearColumnDialog&)>& type) {
    bool closed = false;
    // The click below does not return while the modal schedule is up, so the typing is queued
    // beforehand and runs inside the dialog's own event loop. If the active modal window is no
    // schedule, nothing is typed and the result stays false.
    QTimer::singleShot(0, [&] {
      auto* schedule = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
      if (!schedule) return;
      type(*schedule);
      closed = schedule->cmdClose_Click();
    });
    screen().cmdBttn(button)->click();
    return closed;
  }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  // Declared before the screen, and so destroyed after it: the screen refers to this state for as
  // long as it lives.
  std::unique_ptr<AppState> state_;
  std::unique_ptr<StatPLFrm> screen_;
};

using I = frmOthInc;

TEST_F(PLSchedule, SalesAndOtherIncomeTotalsAndStore) {
  open(2);
  frmOthInc d(*state_, screen());
  EXPECT_EQ(d.windowTitle(), "SALES & OTHER INCOME");
  // Column 1 is the second period on the page, labelled 2000 + 2 by open().
  EXPECT_EQ(d.grid().text(I::kYear, 1), "Jun - 2002");
  // The seven income lines make 100 + 50 + 30 + 20 + 10 + 5 + 5 = 220, and with sales of 10,000
  // the total is 10,220.
  fill(d.grid(), 0,
       {{I::kSales, "10000"}, {I::kOthInc, "100"}, {I::kIntRecv, "50"}, {I::kProfAsset, "30"}, {I::kFEGains, "20"},
        {I::kRevalIncr, "10"}, {I::kOthIncAdj, "5"}, {I::kCapInc, "5"}});
  d.Calc_TotSales(0);
  EXPECT_EQ(d.grid().text(I::kTOInc, 0), "220");
  EXPECT_EQ(d.grid().text(I::kTotSales, 0), "10,220");
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(num(pl(13, 1)), 220);
  EXPECT_EQ(num(pl(15, 1)), 10220);
  EXPECT_EQ(num(pl(6, 1)), 5);
  EXPECT_EQ(num(pl(3, 1)), 10000);
  // The screen's row of this name shows the total including sales, not the 220 of other income
  // alone.
  EXPECT_EQ(parent_text(StatPLFrm::kOthInc, 0), "10,220");
}

// A sales change moves into the operating profit while every period's
// expenses agree, into the automatic expenses while some disagree; an
// operating profit typed and not yet committed stays as typed either way,
// and its expenses follow it.
TEST_F(PLSchedule, SalesChangeMovesIntoProfitOrExpensesByReconciliation) {
  // Sales rise by 220, from 10,000 to 10,220, in all four combinations. Only where the 220 ends up
  // differs.
  for (const bool reconciled : {true, false}) {
    for (const bool typed : {true, false}) {
      SCOPED_TRACE(std::string(reconciled ? "reconciled" : "not reconciled") + (typed ? ", profit typed" : ""));
      open(3);
      pl(aus::pl::Tot_Sales, 1) = Cell(10000.0);
      pl(aus::pl::Prof_BTax, 1) = Cell(2000.0);
      // Detailed 8,000, automatic 8,000, difference 0: the automatic figure is the 10,000 of sales
      // less the 2,000 of profit.
      writable(state_->engine.CostRec_Arr)[1] = {8000, 8000, 0};
      // Period 3 alone disagrees, while the sales change is made in period 1. One differing period
      // anywhere is enough to send the change into the expenses.
      if (!reconciled) writable(state_->engine.CostRec_Arr)[3] = {100, 0, 100};
      screen().show();
      QApplication::processEvents();
      if (typed) screen().grid().set_text(StatPLFrm::kOpProf, 0, "1,500");  // typed, not yet committed
      ASSERT_TRUE(close_through_button(0, [](YearColumnDialog& d) { d.grid().set_text(I::kSales, 0, "10220"); }));
      const QColor strip = screen().lblOpProfBckgrnd()->palette().color(QPalette::Window);
      if (typed) {
        EXPECT_EQ(parent_text(StatPLFrm::kOpProf, 0), "1,500");
        // 10,220 - 1,500 = 8,720, which leaves a difference of 8,000 - 8,720 = -720 in the record.
        EXPECT_EQ(parent_text(StatPLFrm::kCost, 0), "8,720");
        // The record as shown; the document's until the screen is stored.
        EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{8000, 8720, -720}));
        // Committing the screen is what moves the typed profit and its cost record into the stored
        // arrays; up to here they were only shown.
        ASSERT_TRUE(screen().CommittHandler());
        EXPECT_EQ(num(pl(aus::pl::Prof_BTax, 1)), 1500);
        EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{8000, 8720, -720}));
      } else if (reconciled) {
        // The profit takes the whole change: 2,000 + 220. The automatic expenses stay at 8,000 and
        // the strip behind the row stays grey.
        EXPECT_EQ(parent_text(StatPLFrm::kOpProf, 0), "2,220");
        EXPECT_EQ(num(pl(aus::pl::Prof_BTax, 1)), 2220);
        EXPECT_EQ(strip, QColor(192, 192, 192));
      } else {
        EXPECT_EQ(parent_text(StatPLFrm::kOpProf, 0), "2,000");
        // The profit is held at 2,000, so the automatic expenses become 10,220 - 2,000 = 8,220 and
        // the difference 8,000 - 8,220 = -220. The strip is green.
        EXPECT_EQ(parent_text(StatPLFrm::kCost, 0), "8,220");
        EXPECT_EQ(state_->engine.CostRec_Arr[1], (CostRec{8000, 8220, -220}));
        EXPECT_EQ(strip, QColor(0, 255, 0));
      }
    }
  }
}

TEST_F(PLSchedule, SalesBoxesFollowTheLockAndAreWrittenBack) {
  open(2);
  // A switch may hold -1 for true. Close writes a ticked box back as 1, so the value changes form
  // though nobody touched the box.
  state_->engine.Switches.ProfAsset = -1;
  // The lock disables the boxes but does not stop Close from storing their state.
  state_->company.AdjLocked = 1;
  frmOthInc d(*state_, screen());
  for (const char* name : {"chkProfAsset", "chkFEGains", "chkRevalIncr", "chkOthInc", "chkCapInc"})
    EXPECT_FALSE(d.findChild<QCheckBox*>(name)->isEnabled()) << name;
  ASSERT_TRUE(d.cmdClose_Click());
  EXPECT_EQ(state_->engine.Switches.ProfAsset, 1);
  EXPECT_EQ(state_->engine.Switches.CapInc, 0);
}

TEST_F(PLSchedule, SalesCloseWritesTheShownPeriodsOnly) {
  open(10, 3);
  frmOthInc d(*state_, screen());
  // Grid column c stands for period c + 3 here, so the six columns reach periods 3 to 8. Periods
  // 1, 2, 9 and 10 must keep a total of 0.
  for (int c = 0; c < 6; ++c) d.grid().set_text(I::kSales, c, "7");
  ASSERT_TRUE(d.cmdClose_Click());
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(num(pl(15, p)), p >= 3 && p <= 8 ? 7 : 0) << p;
}

using A = frmOthAppr;

TEST_F(PLSchedule, OtherAppropriationTotals) {
  struct Case {
    const char *from, *ord, *pref, *to;
    double total;
    const char* shown;
  };
  // First case: 1000 - (100 + 300 + 200) = 400. The second shows that the total may go negative,
  // and the third that 1234.6 ends up as the whole number 1235.
  const Case cases[] = {{"1000", "300", "100", "200", 400, "400"},
                        {"0", "500", "0", "0", -500, "-500"},
                        {"1234.6", "0", "0", "0", 1235, "1,235"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    open(1);
    // Rows 85 and 89 hold figures that this schedule must leave alone. The 999 in row 90 matches
    // no lines, so it shows whether opening the schedule recalculates: it does not, and Close
    // replaces it.
    pl(85, 1) = Cell(11.0);
    pl(89, 1) = Cell(12.0);
    pl(90, 1) = Cell(999.0);
    frmOthAppr d(*state_, screen());
    EXPECT_EQ(d.grid().text(A::kTotAvailApp, 0), "999");  // the stored total, as it stands
    fill(d.grid(), 0, {{A::kTransFrRes, c.from}, {A::kOrdDiv, c.ord}, {A::kPrefDiv, c.pref}, {A::kTransToRes, c.to}});
    ASSERT_TRUE(d.cmdClose_Click());
    EXPECT_EQ(num(pl(90, 1)), c.total);
    EXPECT_EQ(parent_text(StatPLFrm::kTotAvailApp, 0), c.shown);
    EXPECT_EQ(num(pl(85, 1)), 11);
    EXPECT_EQ(num(pl(89, 1)), 12);
  }
  // The P&L screen then carries the appropriation into the retained profit.
  screen().cmdBttn_Click(-1);
  // The state is still that of the last case, whose period has no other profit, so the retained
  // profit equals the appropriation of 1,235.
  EXPECT_EQ(parent_text(StatPLFrm::kRetProfEY, 0), "1,235");
}

using E = Y1ExtItems;

TEST_F(PLSchedule, ExtraordinaryItemsNetAndLayoutChoice) {
  // Both layouts start from the same figures: 1,000 - 300 = 700 after tax, net items 500 - 150 =
  // 350, minority interest 20. The items are counted either in the operating profit (1,050) or
  // after it (700), and the net profit is 1,030 both ways.
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before);
    open(2);
    // True goes in as -1 and is expected back as 1 after Close.
    state_->engine.Switches.Disp_Before = before ? -1 : 0;
    pl(65, 1) = Cell(300.0);
    pl(72, 2) = Cell(77.0);  // stored net that disagrees with its lines
    screen().show();
    QApplication::processEvents();
    // Typed on the screen, not yet committed: the screen counts them.
    screen().grid().set_text(StatPLFrm::kOpProf, 0, "1,000");
    screen().grid().set_text(StatPLFrm::kEqtyInt, 0, "20");
    // Cleared after the setup, so that the 1 expected below can only come from the steps that
    // follow.
    state_->company.DataChanged = 0;
    ASSERT_TRUE(close_through_button(2, [before](YearColumnDialog& schedule) {
      // The reference cast throws if the button opened some other schedule, so a wrong dialog
      // cannot pass unnoticed.
      auto& d = dynamic_cast<Y1ExtItems&>(schedule);
      EXPECT_EQ(d.optBefore()->isChecked(), before);
      // Opening shows the stored net as it stands, although period 2 has no lines to support it.
      EXPECT_EQ(d.grid().text(E::kProfAT, 1), "77");
      d.grid().cell(E::kProfExt, 0)->setText("500");
      d.grid().cell(E::kIncTax, 0)->setText("150");
      d.Calc_ProfAT(0);
      EXPECT_EQ(d.grid().text(E::kProfAT, 0), "350");
    }));
    EXPECT_EQ(num(pl(69, 1)), 500);
    EXPECT_EQ(num(pl(70, 1)), 150);
    EXPECT_EQ(num(pl(72, 1)), 350);
    EXPECT_EQ(num(pl(72, 2)), 0);  // worked out from its lines at Close
    EXPECT_EQ(state_->engine.Switches.Disp_Before, before ? 1 : 0);
    EXPECT_EQ(state_->company.DataChanged, 1);
    EXPECT_EQ(screen().lblOpProf()->text(), before ? "Op.Prof.&Ext.Item AT" : "Op.Profit AT");
    EXPECT_EQ(parent_text(StatPLFrm::kExtItemBT, 0), before ? "350" : "0");
    EXPECT_EQ(parent_text(StatPLFrm::kExtItem, 0), before ? "0" : "350");
    EXPECT_EQ(parent_text(StatPLFrm::kOpProfAT, 0), before ? "1,050" : "700");
    EXPECT_EQ(parent_text(StatPLFrm::kNetProfAT, 0), "1,030");
  }
}

// The display choice moved at Close: the P&L column's totals follow it, and
// the P&L screen's rows show the lines where it now says them, figures the
// document works out later too.
TEST_F(PLSchedule, ExtraordinaryItemsChoiceMovedShowsTheLinesWhereItSays) {
  namespace apl = aus::pl;
  // The start is always the opposite choice, so each pass really switches the layout.
  for (const bool before : {true, false}) {
    SCOPED_TRACE(before);
    open(2);
    state_->engine.Switches.Disp_Before = before ? 0 : 1;  // the other choice
    pl(apl::Prof_BTax, 1) = Cell(1000.0);
    pl(apl::Tax, 1) = Cell(300.0);
    pl(apl::Ext_Prof, 1) = Cell(500.0);
    pl(apl::Ext_Tax, 1) = Cell(150.0);
    pl(apl::NetExtItems_B, 1) = Cell(350.0);
    pl(apl::MinorityInt_PL, 1) = Cell(20.0);
    // Settles every derived row under the old choice first; what differs after Close then comes
    // from the switch.
    for (int16_t p = 1; p <= 2; ++p) company_document(*state_).work_out_column(p);
    screen().show();
    QApplication::processEvents();
    pl(apl::OpProfAT_B, 1) = Cell(0.0);  // left behind while the profits showed after the items alone
    ASSERT_TRUE(close_through_button(3, [before](YearColumnDialog& schedule) {
      auto& d = dynamic_cast<Y1ExtItems&>(schedule);
      (before ? d.optBefore() : d.optAfter())->click();
    }));
    EXPECT_EQ(state_->engine.Switches.Disp_Before, before ? 1 : 0);
    // Choosing "after" works the row out again, 1,000 - 300 = 700. Choosing "before" leaves the
    // planted 0 where it is.
    EXPECT_EQ(num(pl(apl::OpProfAT_B, 1)), before ? 0 : 700);
    for (const bool later : {false, true}) {
      SCOPED_TRACE(later);
      // A figure the document takes later moves the rows the choice shows.
      if (later) company_document(*state_).set_amount(Statement::ProfitLoss, apl::Tax, 1, 400);
      EXPECT_EQ(parent_text(StatPLFrm::kExtItemBT, 0), before ? "350" : "0");
      EXPECT_EQ(parent_text(StatPLFrm::kExtItem, 0), before ? "0" : "350");
      // With the tax at 400 the profit after tax is 600, or 950 with the 350 of net items counted
      // in. The net profit drops by the same 100, to 930.
      EXPECT_EQ(parent_text(StatPLFrm::kOpProfAT, 0), later ? (before ? "950" : "600") : (before ? "1,050" : "700"));
      EXPECT_EQ(parent_text(StatPLFrm::kOpExtprofAT, 0), before ? "0" : later ? "950" : "1,050");
      EXPECT_EQ(parent_text(StatPLFrm::kNetProfAT, 0), later ? "930" : "1,030");
    }
  }
}

TEST_F(PLSchedule, ExtraordinaryItemsKeysAndCaptions) {
  open(1);
  // The blanks around the label are trimmed before it goes into the window title and the two "Net"
  // captions.
  state_->engine.StatPL_Labels(68) = " Unusual Items ";
  Y1ExtItems d(*state_, screen());
  EXPECT_EQ(d.windowTitle(), "Unusual Items");
  EXPECT_EQ(d.grid().label(E::kProfAT)->text(), "Net Unusual Items");
  EXPECT_EQ(d.Frame1()->title(), "Display Net Unusual Items");
  // The dialog is shown first so that the cell can take the focus and the key press.
  d.show();
  QApplication::processEvents();
  state_->company.DataChanged = 0;
  d.grid().cell(E::kProfExt, 0)->setFocus();
  QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5");
  QApplication::sendEvent(d.grid().cell(E::kProfExt, 0), &five);
  EXPECT_EQ(state_->company.DataChanged, 0);  // form B: keys mark nothing
  d.optAfter()->click();
  EXPECT_EQ(state_->company.DataChanged, 1);
}

// The cells (item, period) where two tables of the same size differ.
std::vector<std::pair<int, int>> schedule_changed_cells(const Table& before, const Table& after) {
  std::vector<std::pair<int, int>> changed;
  // The walk goes by item and then by period, so the result is in ascending order. The caller
  // sorts its expected cells to match.
  for (int r = 1; r <= before.rows(); ++r)
    for (int p = 1; p <= before.cols(); ++p)
      if (!(before(r, p) == after(r, p))) changed.emplace_back(r, p);
  return changed;
}

// A schedule opened by the P&L screen's button: the figures typed into its
// first column (none: closed untouched) go to the document alone, which
// works out the schedule's total, the column and the retained profit carried
// from it; the P&L screen shows them.
TEST_F(PLSchedule, ScheduleCloseStoresTheTypedLineAloneAndTheScreenShowsTheTotals) {
  namespace apl = aus::pl;
  // A row of -1 means that the schedule is closed without typing, and then no cell may change. The
  // list of stored lines must be complete, because a change in a line it leaves out fails the test
  // too.
  struct Case {
    const char* name;
    int button;
    int row;  // the schedule's grid row typed into
    const char* typed;
    std::vector<std::pair<int, double>> stored;  // the P&L lines of period 1 that change
    int screen_row;
    const char* screen_shown;
    const char* ret_prof_shown;
  };
  const Case cases[] = {
      {"other appropriation untouched", 4, -1, "", {}, StatPLFrm::kTotAvailApp, "900", "900"},
      {"other appropriation", 4, A::kOrdDiv, "250",
       {{apl::OrdDiv, 250}, {apl::Av_Approp, 650}, {apl::Ret_Prof_EYr, 650}}, StatPLFrm::kTotAvailApp, "650",
       "650"},
      {"sales untouched", 0, -1, "", {}, StatPLFrm::kOthInc, "0", "900"},
      // The expenses agree: the operating profit follows the sales.
      {"sales", 0, I::kSales, "5000",
       {{apl::Sales, 5000}, {apl::Tot_Sales, 5000}, {apl::Prof_BTax, 5000}, {apl::OpProfAT_B, 5000},
        {apl::OpProfAT_A, 5000}, {apl::Net_Prof, 5000}, {apl::NetAndOpening, 5000}, {apl::Ret_Prof_EYr, 5900}},
       StatPLFrm::kOthInc, "5,000", "5,900"},
      {"other income", 0, I::kIntRecv, "40",
       {{apl::IntRecv, 40}, {apl::Tot_OthInc, 40}, {apl::Tot_Sales, 40}, {apl::Prof_BTax, 40}, {apl::OpProfAT_B, 40},
        {apl::OpProfAT_A, 40}, {apl::Net_Prof, 40}, {apl::NetAndOpening, 40}, {apl::Ret_Prof_EYr, 940}},
       StatPLFrm::kOpProf, "40", "940"},
      {"extraordinary items untouched", 2, -1, "", {}, StatPLFrm::kExtItem, "0", "900"},
      {"extraordinary items", 3, E::kProfExt, "400",
       {{apl::Ext_Prof, 400}, {apl::NetExtItems_B, 400}, {apl::OpProfAT_A, 400}, {apl::Net_Prof, 400},
        {apl::NetAndOpening, 400}, {apl::Ret_Prof_EYr, 1300}},
       StatPLFrm::kExtItem, "400", "1,300"},
      {"extraordinary items' tax", 2, E::kIncTax, "100",
       {{apl::Ext_Tax, 100}, {apl::NetExtItems_B, -100}, {apl::OpProfAT_A, -100}, {apl::Net_Prof, -100},
        {apl::NetAndOpening, -100}, {apl::Ret_Prof_EYr, 800}},
       StatPLFrm::kOpExtprofAT, "-100", "800"},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    open(2);
    // The column starts from 1000.4 less 100, worked out as 900. The fraction is there on purpose:
    // a Close that stored untouched lines again in rounded form would show up as a changed cell.
    pl(apl::Trans_Fr_Res, 1) = Cell(1000.4);
    pl(apl::PrefDiv, 1) = Cell(std::string("100"));
    pl(apl::Av_Approp, 1) = Cell(900.0);
    for (int16_t p = 1; p <= 2; ++p) company_document(*state_).work_out_column(p);
    // Both copies are taken after the columns are worked out and before the screen is built, so a
    // write made by merely opening the screen counts as a change as well.
    const Table pl_before = state_->engine.StatPLArr.table();
    const Table bs_before = state_->engine.BSArr.table();
    screen_.reset();
    screen().show();
    QApplication::processEvents();
    bool closed = false;
    QTimer::singleShot(0, [&] {
      auto* schedule = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
      // Inside the lambda a failed assertion leaves only the lambda. The flag then stays false and
      // the check after the click ends the test.
      ASSERT_NE(schedule, nullptr);
      if (t.row >= 0) schedule->grid().cell(t.row, 0)->setText(t.typed);
      closed = schedule->cmdClose_Click();
    });
    screen().cmdBttn(t.button)->click();
    ASSERT_TRUE(closed);
    std::vector<std::pair<int, int>> expected;
    for (const auto& [item, amount] : t.stored) {
      EXPECT_EQ(num(pl(item, 1)), amount) << item;
      expected.emplace_back(item, 1);
    }
    // The closing retained profit is carried through the later period and
    // into each period's equity on the balance sheet.
    std::vector<std::pair<int, int>> expected_bs;
    if (!t.stored.empty()) {
      // Period 2 has no entries of its own: it opens with period 1's closing profit and closes
      // with the same amount. An ordinary dividend of 250 therefore turns 900 into 650 in both
      // periods.
      for (const int item : {apl::Ret_Prof_BYr, apl::NetAndOpening, apl::Ret_Prof_EYr}) expected.emplace_back(item, 2);
      for (const int item : {aus::bs::Ret_Prof_EYr_BS, aus::bs::Eq_Ch_Ent, aus::bs::TSE, aus::bs::Diff})
        for (const int p : {1, 2}) expected_bs.emplace_back(item, p);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(expected_bs.begin(), expected_bs.end());
    EXPECT_EQ(schedule_changed_cells(pl_before, state_->engine.StatPLArr), expected);
    EXPECT_EQ(schedule_changed_cells(bs_before, state_->engine.BSArr), expected_bs);
    EXPECT_EQ(parent_text(t.screen_row, 0), t.screen_shown);
    EXPECT_EQ(parent_text(StatPLFrm::kRetProfEY, 0), t.ret_prof_shown);
    EXPECT_EQ(parent_text(StatPLFrm::kRetProfBY, 1), t.ret_prof_shown);
    EXPECT_EQ(parent_text(StatPLFrm::kRetProfEY, 1), t.ret_prof_shown);
  }
}

}  // namespace
}  // namespace qv
