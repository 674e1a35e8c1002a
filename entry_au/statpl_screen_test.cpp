/*
 * Drives the Australian profit and loss screen through its widgets and compares the figures it
 * shows with what reaches the engine's tables, cost records and change flags. The order is open,
 * seed the tables, show, because the screen takes its figures as it loads. After that, type and
 * key act as the analyst, and a commit or an unload stores the figures. Amounts stay out of the
 * tables until then, while an accepted year or month is stored at once. Grid columns count from 0
 * and table periods from 1, so column i shows period FirstDispPeriod + i.
 */
#include "statpl_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "aus_rows.h"
#include "company_document.h"
#include "entry_refused.h"
#include "info_dialog.h"
#include "number_format.h"
#include "recalc_fixture.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using PR = StatPLFrm;

// The cells (row, period) where two tables of the same size differ.
std::vector<std::pair<int, int>> statpl_changed_cells(const Table& before, const Table& after) {
  // Cells are listed row by row and by period within a row. A test's expected list must keep that
  // order, since the vectors are compared element by element.
  std::vector<std::pair<int, int>> changed;
  for (int r = 1; r <= before.rows(); ++r)
    for (int p = 1; p <= before.cols(); ++p)
      if (!(before(r, p) == after(r, p))) changed.emplace_back(r, p);
  return changed;
}

// Holds one company and one screen over it. A test may call open and show again for its next case,
// which replaces both.
class StatPL : public ::testing::Test {
 protected:
  // An Australian company of `periods` periods of 12 months headed
  // "Jun - 2001", ..., the page starting at `first`.
  void open(int16_t periods, int16_t first = 1) {
    state_ = testing::make_empty_company("AUS", periods);
    CompanyState& c = state_->company;
    c.CurrYearEndMonth = 6;
    c.FirstDispPeriod = first;
    // A page shows at most six periods; a shorter company shows them all, so open(3) gives grid
    // columns 0 to 2.
    c.NumDispPeriods = periods < 6 ? periods : int16_t{6};
    for (int p = 1; p <= periods; ++p) {
      pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      pl(2, p) = Cell(int16_t{12});
    }
    // The captions of the extraordinary items' buttons are expected to carry this text, as in "Net
    // Extraord.Items".
    engine().StatPL_Labels(68) = " Extraord.Items";
  }
  StatPLFrm& show(StatPLLinks links = {}) {
    // The first layout pages back to the first periods. Without this stub the screen's own page
    // move would run, and a test opened at period 7 would not stay there.
    if (!links.page_back) links.page_back = [] {};  // the page stays where the test put it
    screen_ = std::make_unique<StatPLFrm>(*state_, view_, std::move(links));
    screen_->show();
    // key sends its events to the application's focus widget, so the window is activated and the
    // pending events run before a test types.
    screen_->activateWindow();
    QApplication::processEvents();
    return *screen_;
  }
  Table& pl() { return writable(state_->engine.StatPLArr); }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  EngineState& engine() { return state_->engine; }
  CompanyState& company() { return state_->company; }
  std::string text(int row, int col) { return screen_->grid().text(row, col).toStdString(); }
  void type(int row, int col, const QString& t) {
    // Taking the focus first makes the cell left behind run its check, and that check may pull the
    // focus back. setText then replaces the text without key events, so the digit filter is not
    // involved and the new text is read only when the cell is left, Enter is run or the screen is
    // stored.
    QLineEdit* box = screen_->grid().cell(row, col);
    box->setFocus();
    QApplication::processEvents();
    box->setText(t);
  }
  void key(Qt::Key k, const QString& t = {}) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, t);
    // The event goes straight to the focused widget and is handled before sendEvent returns; the
    // events it posts, such as focus moves, run in the next line. Some widget must have the focus.
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }
  QLineEdit* focused() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  static double num(const Cell& c) { return cell_leading_number(c); }

  // Members are destroyed in reverse order, so the screen, which keeps references to the state and
  // the view, goes before them.
  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<StatPLFrm> screen_;
};

// The caption of the operating profit after tax before the extraordinary
// items, renamed with the extraordinary items' label, stays as renamed when
// the P&L is stored while the line is shown; an empty one takes the
// catalogue's; with the line not shown it is empty.
TEST_F(StatPL, TheStoreKeepsARenamedCaptionOfTheProfitBeforeExtraordinaryItems) {
  // The "empty" case holds a single blank, which counts as no caption. Nothing is typed in these
  // cases, so the commit stores the label even when it has no figures to store.
  const struct {
    const char* name;
    int16_t before;
    const char* caption;
    const char* stored;
  } cases[] = {
      {"renamed", 0, "Op.Prof.AT&Before Windfall", "Op.Prof.AT&Before Windfall"},
      {"empty", 0, " ", "Op.Prof.AT&Before ExtItems"},
      {"not shown", 1, "Op.Prof.AT&Before Windfall", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(2);
    engine().Switches.Disp_Before = c.before;
    engine().StatPL_Labels(67) = c.caption;
    StatPLFrm& s = show();
    ASSERT_TRUE(s.CommittHandler());
    EXPECT_EQ(engine().StatPL_Labels(67), c.stored);
  }
}

// With the items shown after tax: 1,000 - 300 = 700, + 50 = 750, - 20 = 730, + 500 = 1,230, - 100
// = 1,130. With them shown before tax, the 50 is already in the first profit after tax, 1,000 + 50
// - 300 = 750, and the rest is the same.
TEST_F(StatPL, ProfitsAfterTaxAndRetainedProfitByLayoutOfExtraordinaryItems) {
  for (const bool before : {false, true}) {
    SCOPED_TRACE(before);
    open(3);
    engine().Switches.Disp_Before = before ? 1 : 0;
    pl(72, 1) = Cell(50.0);
    pl(90, 1) = Cell(-100.0);
    StatPLFrm& s = show();
    EXPECT_EQ(text(PR::kExtItemBT, 0), before ? "50" : "0");
    type(PR::kOpProf, 0, "1000");
    type(PR::kIncTax, 0, "300");
    type(PR::kEqtyInt, 0, "20");
    type(PR::kRetProfBY, 0, "500");
    // The opening retained profit was typed last and its cell still has the focus; Enter has it
    // read and the columns worked out.
    s.Command2_Click();
    EXPECT_EQ(text(PR::kOpProfAT, 0), before ? "750" : "700");
    EXPECT_EQ(text(PR::kOpExtprofAT, 0), before ? "0" : "750");
    EXPECT_EQ(text(PR::kNetProfAT, 0), "730");
    EXPECT_EQ(text(PR::kRetProfEY, 0), "1,130");
    EXPECT_EQ(text(PR::kRetProfBY, 1), "1,130");
    EXPECT_EQ(company().DataChanged, 1);  // Enter marks the screen edited
    ASSERT_TRUE(s.CommittHandler());
    // Shown after the extraordinary items alone, the profit before them is
    // left as the table holds it.
    EXPECT_EQ(num(pl(67, 1)), before ? 0 : 700);
    EXPECT_EQ(engine().StatPL_Labels(67), before ? "" : "Op.Prof.AT&Before ExtItems");
    // The stored totals from here down are the same in both layouts: the display switch moves the
    // line on the screen, not the result.
    EXPECT_EQ(num(pl(74, 1)), 750);
    EXPECT_EQ(num(pl(78, 1)), 730);
    EXPECT_EQ(num(pl(79, 1)), 500);
    EXPECT_EQ(num(pl(81, 1)), 1230);
    EXPECT_EQ(num(pl(92, 1)), 1130);
    EXPECT_EQ(num(bs(150, 1)), 1130);
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, 1);
  }
}

TEST_F(StatPL, ChangeOnThePageCarriesThroughLaterPeriodsAndTheBalanceSheet) {
  open(10);
  // Only the net profit line is seeded. The later periods must add this stored 100 as it stands,
  // not a profit worked out again from their empty profit and tax lines.
  for (int p = 1; p <= 10; ++p) {
    pl(78, p) = Cell(int32_t{100});
    pl(90, p) = Cell(0.0);
  }
  StatPLFrm& s = show();
  type(PR::kOpProf, 1, "1000");
  key(Qt::Key_Down);
  EXPECT_EQ(text(PR::kNetProfAT, 1), "1,000");
  EXPECT_EQ(text(PR::kRetProfEY, 5), "1,400");  // 0 + 0 + 1,000 + 4 x 100
  EXPECT_EQ(num(pl(92, 7)), 0);                 // shown, not yet stored
  ASSERT_TRUE(s.CommittHandler());
  // Periods 7 to 10 are off the page, so only the document can carry them. Each opens with the
  // closing figure before it: period 7 closes at 1,400 + 100 = 1,500 and period 10 at 1,800.
  for (int p = 7; p <= 10; ++p) {
    EXPECT_EQ(num(pl(79, p)), num(pl(92, p - 1))) << p;
    EXPECT_EQ(num(pl(92, p)), 1400 + 100 * (p - 6)) << p;
  }
  for (int p = 1; p <= 10; ++p) EXPECT_EQ(num(bs(150, p)), num(pl(92, p))) << p;
}

// Typing shows the column worked out and writes no table; the commit hands
// the document the income tax alone, which works out its column and carries
// the retained profit through the later periods and into the balance sheet.
TEST_F(StatPL, CommittedIncomeTaxIsTheOneFigureStoredAndCarriesTheRetainedProfit) {
  // Period 2 works out as 1,000 - 300 = 700, less the 15 held as text = 685, plus the opening 100
  // = 785, less 100 = 685. Period 3 opens with 685 and closes at 585: its stored net profit of 0
  // is used, although its operating profit line holds 1,000, because nothing was typed in that
  // column.
  open(3);
  for (int p = 1; p <= 3; ++p) {
    pl(64, p) = Cell(1000.0);
    pl(90, p) = Cell(-100.0);
  }
  pl(76, 2) = Cell(std::string("15"));  // a figure nobody types stays text
  pl(79, 1) = Cell(200.0);
  pl(92, 1) = Cell(100.0);
  pl(79, 2) = Cell(100.0);
  StatPLFrm& s = show();
  // Copies taken once the screen is loaded, so that the differences found later come from typing
  // and committing, not from loading.
  const Table pl_loaded = pl();
  const Table bs_loaded = engine().BSArr.table();
  const CostRec record = engine().CostRec_Arr[2];
  type(PR::kIncTax, 1, "300");
  key(Qt::Key_Down);
  EXPECT_EQ(text(PR::kNetProfAT, 1), "685");
  EXPECT_EQ(text(PR::kRetProfEY, 1), "685");
  EXPECT_EQ(text(PR::kRetProfEY, 2), "585");
  EXPECT_TRUE(statpl_changed_cells(pl_loaded, pl()).empty());
  EXPECT_TRUE(statpl_changed_cells(bs_loaded, engine().BSArr).empty());

  ASSERT_TRUE(s.CommittHandler());
  EXPECT_EQ(pl(65, 2), Cell(300.0));
  EXPECT_EQ(pl(76, 2), Cell(std::string("15")));
  EXPECT_EQ(engine().CostRec_Arr[2], record);
  // Every cell the commit may move. Row 79 of period 2 is absent because its opening 100 already
  // agrees with period 1, and row 76 because a figure nobody typed is not rewritten.
  const std::vector<std::pair<int, int>> moved{{65, 2}, {67, 2}, {74, 2}, {78, 2}, {79, 3},
                                               {81, 2}, {81, 3}, {92, 2}, {92, 3}};
  EXPECT_EQ(statpl_changed_cells(pl_loaded, pl()), moved);
  const std::pair<std::pair<int, int>, double> figures[] = {
      {{67, 2}, 700}, {{74, 2}, 700}, {{78, 2}, 685}, {{81, 2}, 785},
      {{92, 2}, 685}, {{79, 3}, 685}, {{81, 3}, 685}, {{92, 3}, 585}};
  for (const auto& [cell, figure] : figures) EXPECT_EQ(num(pl(cell.first, cell.second)), figure) << cell.first;
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(num(bs(150, p)), num(pl(92, p))) << p;
  EXPECT_EQ(text(PR::kRetProfEY, 2), "585");
}

// A commit or an unload with nothing typed leaves the tables as they were,
// figures stored as text or with decimals and totals that disagree included.
TEST_F(StatPL, CommitAndUnloadWithoutAnEditWriteNothing) {
  for (const bool unload : {false, true}) {
    SCOPED_TRACE(unload);
    open(2);
    pl(64, 1) = Cell(1000.4);
    pl(65, 1) = Cell(std::string("250"));
    pl(78, 1) = Cell(int32_t{123});
    pl(79, 1) = Cell(50.0);
    pl(92, 2) = Cell(300.0);
    bs(150, 2) = Cell(12.5);
    StatPLFrm& s = show();
    const Table pl_loaded = pl();
    const Table bs_loaded = engine().BSArr.table();
    // Set by hand so that the unload takes its committing path although no figure was typed; an
    // unedited screen would skip the commit.
    company().DataChanged = 1;
    ASSERT_TRUE(unload ? s.Form_QueryUnload() : s.CommittHandler());
    EXPECT_TRUE(statpl_changed_cells(pl_loaded, pl()).empty());
    // Leaving the screen, committed or not, the balance sheet's retained
    // profit follows the P&L's, and its equity totals follow that.
    const std::vector<std::pair<int, int>> aligned{{150, 2}, {152, 2}, {155, 2}, {157, 2}};
    const std::vector<std::pair<int, int>> none;
    EXPECT_EQ(statpl_changed_cells(bs_loaded, engine().BSArr), unload ? aligned : none);
  }
}

// A schedule stores its own line; once it closes the screen shows the line
// as the table holds it and the retained profit is carried from it.
TEST_F(StatPL, AfterAScheduleTheScreenShowsItsLineAndTheRetainedProfitCarries) {
  open(2);
  // Stands in for the schedule by writing its line straight into the table. The screen is never
  // committed here, so the figures checked below come from what happens once the schedule returns.
  StatPLFrm& s = show({.open_schedule = [this](int index) {
    EXPECT_EQ(index, 4);
    pl(90, 1) = Cell(-250.0);
  }});
  s.cmdBttn(4)->click();
  EXPECT_EQ(text(PR::kTotAvailApp, 0), "-250");
  EXPECT_EQ(text(PR::kRetProfEY, 0), "-250");
  EXPECT_EQ(text(PR::kRetProfBY, 1), "-250");
  for (int p = 1; p <= 2; ++p) {
    EXPECT_EQ(num(pl(92, p)), -250) << p;
    EXPECT_EQ(num(bs(150, p)), -250) << p;
  }
  EXPECT_EQ(num(pl(79, 2)), -250);
}

TEST_F(StatPL, PageFromPeriodSevenLocksTheOpeningAndOpensTheMonths) {
  open(12, 7);
  StatPLFrm& s = show();
  // The opening figure of period 7 is the closing one of period 6, so it cannot be typed. Only
  // period 1 has an opening to enter, and it is also the period whose months are locked.
  EXPECT_TRUE(s.grid().is_locked(PR::kRetProfBY, 0));
  EXPECT_FALSE(s.grid().is_locked(PR::kMonth, 0));
  EXPECT_EQ(text(PR::kYear, 0), "Jun - 2007");
  open(12, 1);
  StatPLFrm& first = show();
  EXPECT_FALSE(first.grid().is_locked(PR::kRetProfBY, 0));
  EXPECT_TRUE(first.grid().is_locked(PR::kMonth, 0));
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(first.grid().is_locked(PR::kRetProfBY, i));
}

TEST_F(StatPL, AutomaticExpensesAndTheirDifferenceColourTheStrip) {
  open(2);
  pl(15, 1) = Cell(5000.0);
  // The third figure is the first less the second. Sales of 5,000 less the typed profit of 1,200
  // move the second to 3,800, so the third becomes 3,700 - 3,800 = -100 and the strip turns from
  // grey to green.
  writable(engine().CostRec_Arr)[1] = {3700, 3700, 0};
  StatPLFrm& s = show();
  const QColor grey = s.lblOpProfBckgrnd()->palette().color(QPalette::Window);
  EXPECT_EQ(grey, QColor(192, 192, 192));
  type(PR::kOpProf, 0, "1200");
  key(Qt::Key_Down);
  EXPECT_EQ(text(PR::kCost, 0), "3,800");
  // The record as shown; the document's until the screen is stored.
  EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{3700, 3800, -100}));
  EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{3700, 3700, 0}));
  EXPECT_EQ(s.lblOpProfBckgrnd()->palette().color(QPalette::Window), QColor(0, 255, 0));
}

// The automatic expenses a typed operating profit moves show at once, the
// strip with them, and reach the period's record only when the screen is
// stored; a screen closed unstored leaves the record as it was and shows it
// so nowhere.
TEST_F(StatPL, TypedProfitMovesTheRecordOnlyWhenTheScreenIsStored) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored" : "dropped");
    open(2);
    pl(15, 1) = Cell(5000.0);
    writable(engine().CostRec_Arr)[1] = {3700, 3700, 0};
    StatPLFrm& s = show();
    type(PR::kOpProf, 0, "1200");
    key(Qt::Key_Down);
    s.Command2_Click();  // Enter moves every shown column's expenses as shown
    EXPECT_EQ(text(PR::kCost, 0), "3,800");
    EXPECT_EQ(s.lblOpProfBckgrnd()->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{3700, 3700, 0}));
    EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{3700, 3800, -100}));
    if (stored) {
      // Typing and Enter have marked the screen edited, so this unload commits: the profit and the
      // moved record reach the engine together.
      ASSERT_TRUE(s.Form_QueryUnload());
      EXPECT_EQ(num(pl(aus::pl::Prof_BTax, 1)), 1200);
      EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{3700, 3800, -100}));
    } else {
      // Destroying the screen without its unload drops the open edit, so the shown record falls
      // back to the engine's own.
      screen_.reset();
      EXPECT_EQ(num(pl(aus::pl::Prof_BTax, 1)), 0);
      EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{3700, 3700, 0}));
      EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{3700, 3700, 0}));
      EXPECT_FALSE(company_document(*state_).shown_expenses_differ());
    }
    // Enter moves period 2 as well, but with neither sales nor profit its expenses stay 0 - 0 = 0.
    EXPECT_EQ(engine().CostRec_Arr[2], (CostRec{0, 0, 0}));
  }
}

// Rows 143 to 149 add up to 8,000; with the 1,500 carried into row 150, row 152 becomes 9,500, and
// with the 500 of row 153, row 155 becomes 10,000. That equals row 140, so row 157 is 0.
TEST_F(StatPL, ClosingRetainedProfitReachesTheEquityTotals) {
  open(1);
  bs(140, 1) = Cell(10000.0);
  for (int r = 143; r <= 149; ++r) bs(r, 1) = Cell(r == 143 ? 8000.0 : 0.0);
  bs(153, 1) = Cell(500.0);
  StatPLFrm& s = show();
  type(PR::kRetProfBY, 0, "1500");
  ASSERT_TRUE(s.CommittHandler());
  EXPECT_EQ(num(pl(92, 1)), 1500);
  EXPECT_EQ(num(bs(150, 1)), 1500);
  EXPECT_EQ(num(bs(152, 1)), 9500);
  EXPECT_EQ(num(bs(155, 1)), 10000);
  EXPECT_EQ(num(bs(157, 1)), 0);
}

TEST_F(StatPL, YearEntryRebuildsTheHeadingsOrIsRefused) {
  struct Case {
    int col;
    const char* typed;
    bool accepted;
    const char* heading1;  // of period 1 afterwards
    const char* shown;     // in the typed cell afterwards
  };
  // The first period's year sets every heading: 1995 gives 1995, 1996 and 1997. A year typed in a
  // later column is accepted but gives way to the heading counted from period 1. A refused year
  // stays in its cell as typed and the stored headings do not change.
  const Case cases[] = {
      {0, "1995", true, "Jun - 1995", "Jun - 1995"},
      {1, "2010", true, "Jun - 2001", "Jun - 2002"},
      {0, "1899", false, "Jun - 2001", "1899"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    open(3);
    show();
    // The prompter lives through all the cases, so beeps and messages are compared with their
    // counts before each entry.
    const int beeps = prompter_.beeps;
    const size_t messages = prompter_.messages.size();
    type(PR::kYear, c.col, c.typed);
    key(Qt::Key_Down);
    EXPECT_EQ(cell_text(pl(1, 1)), c.heading1);
    EXPECT_EQ(text(PR::kYear, c.col), c.shown);
    EXPECT_EQ(company().DataChanged, 1);
    if (c.accepted) {
      EXPECT_EQ(cell_text(pl(1, 3)), c.col == 0 ? "Jun - 1997" : "Jun - 2003");
      EXPECT_EQ(focused(), screen_->grid().cell(PR::kMonth, c.col));
      EXPECT_EQ(prompter_.beeps, beeps);
    } else {
      ASSERT_EQ(prompter_.messages.size(), messages + 1);
      EXPECT_EQ(prompter_.messages.back().text, "Incorrect Year figure.");
      EXPECT_EQ(prompter_.beeps, beeps + 1);
      EXPECT_EQ(focused(), screen_->grid().cell(PR::kYear, c.col));
    }
  }
}

TEST_F(StatPL, YearAndMonthCellsTakeDigitsOnly) {
  open(3);
  show();
  type(PR::kYear, 0, "20");
  // Backspace is refused like a letter, each with one beep.
  for (const auto& [k, t] : {std::pair{Qt::Key_A, QString("a")}, std::pair{Qt::Key_Backspace, QString("\b")}}) {
    key(k, t);
  }
  EXPECT_EQ(text(PR::kYear, 0), "20");
  EXPECT_EQ(prompter_.beeps, 2);
}

TEST_F(StatPL, MonthsEntryStoresMonthsAndWhatDependsOnThem) {
  open(3);
  // After-effects of cutting period 2 to 3 months: a WO_Month of 12 is lowered to 3, while one of
  // 2 already fits and stays. Row 46 becomes 1,000,000 x 8% x 3/12 = 20,000 from rows 42 and 29.
  engine().CapExp_RESDEV.WO_Month[2] = 12;
  engine().CapExp_CAPEXP.WO_Month[2] = 2;
  engine().AdjArr(29, 2) = Cell(8.0);
  engine().AdjArr(42, 2) = Cell(1000000.0);
  // Period 3 keeps its 12 months, yet its row 46 is worked out again too: a rate of 0 turns the 55
  // into 0.
  engine().AdjArr(29, 3) = Cell(0.0);
  engine().AdjArr(46, 3) = Cell(55.0);
  show();
  // Period 1's months are locked: the arrow only moves.
  screen_->grid().cell(PR::kMonth, 0)->setFocus();
  QApplication::processEvents();
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), screen_->grid().cell(PR::kOthInc, 0));
  EXPECT_EQ(company().DataChanged, 0);

  // A refused month keeps the focus in its cell, so the next entry corrects the same cell.
  type(PR::kMonth, 1, "13");
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.texts().back(), "Incorrect Month figure.");
  EXPECT_EQ(focused(), screen_->grid().cell(PR::kMonth, 1));

  type(PR::kMonth, 1, "3");
  key(Qt::Key_Down);
  EXPECT_EQ(pl(2, 2), Cell(int16_t{3}));
  EXPECT_EQ(engine().CapExp_RESDEV.WO_Month[2], 3);
  EXPECT_EQ(engine().CapExp_CAPEXP.WO_Month[2], 2);
  EXPECT_FLOAT_EQ(cell_to_single(engine().AdjArr(46, 2)), 20000.0f);
  EXPECT_EQ(num(engine().AdjArr(46, 3)), 0);
  // Headings follow the months: three months after Jun 2001 is Sep 2001, and period 3, twelve
  // months later, moves to Sep 2002.
  EXPECT_EQ(cell_text(pl(1, 2)), "Sep - 2001");
  EXPECT_EQ(text(PR::kYear, 2), "Sep - 2002");
  EXPECT_EQ(focused(), screen_->grid().cell(PR::kOthInc, 1));
}

TEST_F(StatPL, LeavingAMonthCellByClickRunsItsCheck) {
  open(3);
  show();
  type(PR::kMonth, 2, "0");
  // Focusing another cell stands for the click. The month's check then runs as its cell loses the
  // focus, and takes the focus back.
  type(PR::kOpProf, 0, "");
  QApplication::processEvents();
  EXPECT_EQ(prompter_.texts().back(), "Incorrect Month figure.");
  EXPECT_EQ(focused(), screen_->grid().cell(PR::kMonth, 2));
  EXPECT_EQ(pl(2, 3), Cell(int16_t{12}));  // rows 1 and 2 take checked values only
}

TEST_F(StatPL, BlankAmountsBecomeZeroAndRecomputeByCell) {
  open(2);
  // The seeded 999 disagrees with the empty lines above it, so it shows whether a recompute ran:
  // it stays after the blank operating profit and drops to 0 after the blank minority interest.
  pl(78, 1) = Cell(int32_t{999});
  show();
  type(PR::kOpProf, 0, "");
  key(Qt::Key_Down);
  EXPECT_EQ(text(PR::kOpProf, 0), "0");
  EXPECT_EQ(text(PR::kNetProfAT, 0), "999");  // not recomputed
  type(PR::kEqtyInt, 0, "");
  key(Qt::Key_Down);
  EXPECT_EQ(text(PR::kEqtyInt, 0), "0");
  EXPECT_EQ(text(PR::kNetProfAT, 0), "0");
}

TEST_F(StatPL, UnloadCommitsOnlyAnEditedScreen) {
  for (const bool edited : {false, true}) {
    SCOPED_TRACE(edited);
    open(2);
    pl(15, 1) = Cell(700.0);
    pl(92, 2) = Cell(300.0);
    StatPLFrm& s = show();
    // Cleared after loading, so the flags checked below can only come from Enter and the unload.
    company().DataChanged = 0;
    company().FileChanged = 0;
    // Enter marks the screen edited without a figure typed. The commit then stores the automatic
    // expenses, 700 - 0 = 700, while the 300 that disagrees with its column is left alone.
    if (edited) s.Command2_Click();
    ASSERT_TRUE(s.Form_QueryUnload());
    // Nothing typed: the P&L stays as it was; committed or not, the balance
    // sheet's retained profit follows the P&L's.
    EXPECT_EQ(num(pl(92, 2)), 300);
    EXPECT_EQ(num(bs(150, 2)), 300);
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, edited ? 1 : 0);
    EXPECT_EQ(engine().CostRec_Arr[1].Automatic, edited ? 700 : 0);
    EXPECT_TRUE(is_true(company().FormUnloaded));
    EXPECT_FALSE(s.StatPLFrm_Loaded());
  }
}

TEST_F(StatPL, RefusedCellStopsCommitAndUnload) {
  open(2);
  StatPLFrm& s = show();
  type(PR::kIncTax, 1, "12a");
  // Already 1 before the refusals: it must still be 1 afterwards, as a refused commit leaves the
  // edit pending. The two beeps counted below are one for each refused hook.
  company().DataChanged = 1;
  EXPECT_THROW(s.commit(*state_), EntryRefused);
  EXPECT_THROW(s.unload(*state_), EntryRefused);
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_EQ(num(pl(65, 2)), 0);
  EXPECT_EQ(focused(), s.grid().cell(PR::kIncTax, 1));
  EXPECT_TRUE(s.StatPLFrm_Loaded());
}

// The profit is the largest signed 32-bit value, and taking off a tax of -1 would add one to it.
// The result no longer fits, so the column keeps the last figures that did.
TEST_F(StatPL, OverflowingProfitBeepsAndKeepsTheColumn) {
  open(1);
  StatPLFrm& s = show();
  type(PR::kOpProf, 0, "2147483647");
  type(PR::kIncTax, 0, "-1");  // leaving the profit worked its column out
  EXPECT_EQ(text(PR::kOpProfAT, 0), "2,147,483,647");
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(text(PR::kOpProfAT, 0), "2,147,483,647");
  EXPECT_EQ(focused(), s.grid().cell(PR::kIncTax, 0));
}

TEST_F(StatPL, ExtraordinaryBoxCaptionsAndLock) {
  open(2);
  // The switch holds -1 for true, as the box shows; unticking stores 0.
  engine().Switches.ExtItems = -1;
  company().AdjLocked = 0;
  StatPLFrm& s = show();
  EXPECT_TRUE(s.chkExtItem()->isChecked());
  EXPECT_EQ(s.cmdBttn(2)->text(), "&Net Extraord.Items");
  EXPECT_EQ(s.cmdBttn(3)->text(), "Net Extraord.Items");
  EXPECT_EQ(s.lblOpProf()->text(), "Op.Prof.AT(bef. extraord.items)");
  s.chkExtItem()->click();
  EXPECT_EQ(engine().Switches.ExtItems, 0);
  EXPECT_EQ(company().DataChanged, 1);
  s.Update_StatPL_Buttons(*state_, "Net Unusual");
  EXPECT_EQ(s.cmdBttn(3)->text(), "Net Unusual");

  company().AdjLocked = 1;
  // The lock is read while the screen loads, so a new screen is needed to see it.
  StatPLFrm& locked = show();
  EXPECT_FALSE(locked.chkExtItem()->isEnabled());
}

TEST_F(StatPL, FirstPeriodsArePagedBackToByPresses) {
  struct Case {
    int16_t years;
    int presses;
  };
  // A press moves five periods and the page holds six, so the presses are the periods beyond six
  // divided by five, rounded up: 11 gives 1, 16 gives 2, 21 gives 3, and 24 gives 18 / 5, so 4.
  // The stub never moves the page, so the count cannot depend on where it stands.
  for (const Case c : {Case{11, 1}, Case{16, 2}, Case{21, 3}, Case{24, 4}}) {
    open(c.years, 7);
    int presses = 0;
    StatPLFrm& s = show({.page_back = [&] { ++presses; }});
    // The first layout inside show pages back already; those presses are not counted.
    presses = 0;
    s.Show_First_Periods();
    EXPECT_EQ(presses, c.presses) << c.years;
  }
  // 14 periods from the last page: back to periods 1 to 6 by the screen's own page move.
  open(14, 9);
  state_->company.NumDispPeriods = 6;
  // Built without the show helper, which would put its stub in place of the default page move
  // tested here.
  screen_ = std::make_unique<StatPLFrm>(*state_, view_);
  screen_->show();
  QApplication::processEvents();  // the first layout pages back, once
  EXPECT_EQ(company().FirstDispPeriod, 1);
  EXPECT_EQ(text(PR::kYear, 0), "Jun - 2001");
  // The main window's page box and arrows follow.
  EXPECT_EQ(view_.page_text, "2001 - 2006");
  EXPECT_EQ(view_.arrows_enabled, (std::array<bool, 4>{false, false, true, true}));
}

TEST_F(StatPL, InformationButtonsExplain) {
  open(1);
  std::string shown;
  // The link receives the text in place of the modal box, so each click returns at once.
  StatPLFrm& s = show({.show_info = [&](const std::string& t) { shown = t; }});
  s.bttnCostInfo()->click();
  EXPECT_EQ(shown,
            "Detailed expenses are optional.If the detailed expenses are not entered, the Total Expenses will be "
            "automatically calculated by the program as the difference between Operating Profit and the Sales & "
            "Other Income.");
  s.bttnOpProf()->click();
  EXPECT_NE(shown.find("button along side the \"Less Expenses\" word, which is directly above this button."),
            std::string::npos);
}

// By default the texts show in the information box frmInfo, waiting.
TEST_F(StatPL, InformationButtonsShowTheInformationBox) {
  open(1);
  StatPLFrm& s = show();
  const std::pair<QToolButton*, const char*> buttons[] = {{s.bttnCostInfo(), "Detailed expenses are optional."},
                                                           {s.bttnOpProf(), "\"Less Expenses\""}};
  for (const auto& [button, part] : buttons) {
    QString shown;
    // The click below does not return while the box is open, so the check is queued first and runs
    // inside the box's own event loop. It must also close the box, or the click would wait on.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<InfoDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->objectName(), "frmInfo");
      shown = box->label()->text();
      box->close_button()->click();
    });
    button->click();
    EXPECT_TRUE(shown.contains(part)) << shown.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // The explanations go through the information box alone; none reaches the prompter as a message.
  EXPECT_TRUE(prompter_.messages.empty());
}

}  // namespace
}  // namespace qv
