// The US equity screens headless: the statement of changes in shareholders'
// equity, the retained-earnings roll-forward and the prepaid pension
// schedule, with the chain, the schedules and the openers recorded.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "allocation_choice_dialog.h"
#include "change_equity_screen.h"
#include "number_format.h"
#include "prepaid_pension_schedule.h"
#include "recalc_fixture.h"
#include "refusal.h"
#include "retained_earnings_roll.h"
#include "retained_earnings_screen.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// Drives the three screens as an analyst would and checks what reaches the engine's tables. The
// base fixture builds a US company in memory, and the tests seed its profit and loss,
// changes-in-equity and balance sheet tables directly. Each derived fixture then shows a screen
// over that same state, so a test calls open() first, seeds figures, calls show(), sends synthetic
// keys and clicks, and reads both the cells and the tables. Typed figures normally stay in the
// cells until a commit, a store or Close, so many checks compare the two sides before and after
// that step. Refusals are counted as beeps, and the recalculation chain and stubbed openers leave
// entries in a shared log.
class UsEquityScreens : public ::testing::Test {
 protected:
  // A US company of `periods` periods headed "Jun - 2001", ..., the page
  // from `first`.
  void open(int16_t periods, int16_t first = 1) {
    // Replaces the whole state, so figures and switches set before this call are gone. Anything a
    // test seeds has to come after open().
    state_ = testing::make_empty_company("US", periods);
    CompanyState& c = state_->company;
    c.FirstDispPeriod = first;
    // A page holds at most six columns: 8 periods from period 1 give min(6, 8) = 6, while 8
    // periods from period 4 give min(6, 5) = 5. Grid column c therefore shows period first + c.
    c.NumDispPeriods = static_cast<int16_t>(std::min<int>(6, periods - first + 1));
    for (int p = 1; p <= periods; ++p) {
      // Row 1 carries the column headings and row 2 the months in the period; the screens show
      // them as their year and month rows.
      pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      pl(2, p) = Cell(int16_t{12});
    }
  }
  // Keyboard focus belongs to the active window, so the screen is activated and the pending events
  // run before a test asks which cell has the focus.
  template <class W>
  W& shown(W& w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    return w;
  }
  // The three accessors take a table row and a period, both counted from one, while the grid's
  // columns count from zero. With a page from period 1, ce(1, 2) is what column 1 shows.
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  Cell& ce(int r, int p) { return writable(state_->engine.ChangeEqtyArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  CompanyState& company() { return state_->company; }
  AdjustmentSwitches& switches() { return state_->engine.Switches; }
  static double num(const Cell& c) { return cell_leading_number(c); }
  // Moving the focus is itself an action under test: the cell that loses it may work its column
  // out, so the order of focus() and setText() matters in the callers.
  static void focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
  }
  // The key goes to whatever holds the focus, so callers focus a cell first. The target is read
  // once, because the press may move the focus and the release still belongs to the widget that
  // was pressed.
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
    // The focus comes first so that leaving the previous cell is finished before this one changes.
    // setText alone is no keystroke; the Down key is what makes the screen take the figure.
    focus(cell);
    cell->setText(text);
    key(Qt::Key_Down);
  }
  static void press(QWidget* w, Qt::MouseButton button) {
    const QPointF at(std::min(8, w->width() / 2), w->height() / 2.0);  // on a box or option's mark
    QMouseEvent ev(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
    // On release the button is named as the cause but no longer listed among those held down, as
    // Qt reports a real click.
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
    QApplication::processEvents();
  }
  QLineEdit* focused() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  // Every caption label and button of the grid shows its whole text (a
  // wrapped label, `wrapped`, aside).
  static void expect_nothing_clipped(const YearColumnGrid& g, int wrapped = -1) {
    for (int r = 0; r < g.k(); ++r) {
      if (QLabel* l = g.label(r); l && r != wrapped) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
      }
      if (QPushButton* b = g.button(r)) {
        // The measured text still contains the mnemonic ampersand, which is not drawn as such, so
        // the check asks for slightly more room than the visible caption needs.
        EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8) << b->text().toStdString();
      }
    }
  }

  // Its beep count runs on through a test, so later checks expect the running total and not the
  // beeps of the last step.
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
  // Records the recalculation chain and the stubbed openers in the order they ran; an empty log
  // proves that a refused or partial store set nothing off.
  std::vector<std::string> log_;
};

// ---------------------------------------------------------------------------
// frmChangeSHEqty

using CE = frmChangeSHEqty;

class ChangeSHEqty : public UsEquityScreens {
 protected:
  // A test that supplies no recalculation gets one that logs "chain". The other links stay as
  // given, and left empty they lead to the real schedules, which ButtonsOpenTheRealSchedules
  // relies on.
  frmChangeSHEqty& show(ChangeSHEqtyLinks links = {}) {
    if (!links.recalculate) links.recalculate = [this] { log_.push_back("chain"); };
    // The assignment destroys the previous screen, so a reference kept from an earlier show() must
    // not be used after the next one.
    screen_ = std::make_unique<frmChangeSHEqty>(*state_, std::move(links));
    return shown(*screen_);
  }
  QLineEdit* cell(int row, int col) { return screen_->grid().cell(row, col); }
  std::string text(int row, int col) { return screen_->grid().text(row, col).toStdString(); }
  // Being a member of the derived fixture, the screen is destroyed before the base's state_, which
  // it was built on.
  std::unique_ptr<frmChangeSHEqty> screen_;
};

TEST_F(ChangeSHEqty, LoadShowsThePeriodsAndArrowsRunThroughTheColumns) {
  open(3);
  // Table row 1 is the common shares line and row 24 retained earnings; periods 2 and 3 appear in
  // columns 1 and 2.
  ce(1, 2) = Cell(1234.0);
  ce(24, 3) = Cell(-500.0);
  company().CurrScreenType = ScreenCode::MainMenu;
  frmChangeSHEqty& s = show();
  EXPECT_EQ(company().CurrScreenType, ScreenCode::ChangeSHEqty);
  EXPECT_EQ(s.windowTitle(), "Statement of Changes in Shareholder's Equity");
  EXPECT_EQ(s.grid().k(), 15);
  EXPECT_EQ(s.grid().n(), 3);
  EXPECT_EQ(text(CE::kYear, 1), "Jun - 2002");
  EXPECT_EQ(text(CE::kMonth, 1), "12");
  EXPECT_EQ(text(CE::kComShares, 1), "1,234");
  EXPECT_EQ(text(CE::kRetEarn, 2), "-500");
  // Cells are numbered down each column in turn. With 15 rows and 3 columns the last column starts
  // at 15 * 2 = 30 and the last cell is 15 * 3 - 1 = 44.
  EXPECT_EQ(s.grid().LastColumnStart, 30);
  EXPECT_EQ(s.grid().LastCellIndex, 44);
  for (int r : {CE::kYear, CE::kMonth, CE::kBalEndOfYr, CE::kRetEarn, CE::kNetInvestGain})
    EXPECT_TRUE(s.grid().is_locked(r, 0)) << r;
  // Filling the cells at load must not count as an edit.
  EXPECT_EQ(company().DataChanged, 0);

  // Up from the top of a column goes to the bottom of the one before, and Down from the bottom to
  // the top of the next. At the outer edges of the grid the focus stays where it is.
  struct Move {
    int row, col;
    Qt::Key key;
    int to_row, to_col;
  } moves[] = {{CE::kYear, 1, Qt::Key_Up, CE::kMinPenLiab, 0},   {CE::kMinPenLiab, 0, Qt::Key_Down, CE::kYear, 1},
               {CE::kOther, 2, Qt::Key_Right, CE::kOther, 2},    {CE::kOther, 0, Qt::Key_Left, CE::kOther, 0},
               {CE::kYear, 0, Qt::Key_Up, CE::kYear, 0},         {CE::kMinPenLiab, 2, Qt::Key_Down, CE::kMinPenLiab, 2},
               {CE::kRetEarn, 0, Qt::Key_Right, CE::kRetEarn, 1}};
  for (const Move& m : moves) {
    focus(cell(m.row, m.col));
    key(m.key);
    EXPECT_EQ(focused(), cell(m.to_row, m.to_col)) << m.row << "," << m.col;
  }
  EXPECT_EQ(company().DataChanged, 1);  // keys in entered cells mark the screen
  // The moves above have set the mark, so it is cleared to show that keys in a locked cell do not
  // set it again.
  company().DataChanged = 0;
  focus(cell(CE::kRetEarn, 1));
  key(Qt::Key_5, "5");
  key(Qt::Key_Down);
  EXPECT_EQ(company().DataChanged, 0);  // read-only cells only move
  EXPECT_EQ(text(CE::kRetEarn, 1), "0");
}

// The year-end balance is the opening balance less the re-organisation adjustment: 1000 - 250 =
// 750 in column 0, and 500 - 0 = 500 in column 1.
TEST_F(ChangeSHEqty, BalanceAtEndOfYearFollowsTheArrowOrEnterAndIsStoredAtTheCommit) {
  open(2);
  frmChangeSHEqty& s = show();
  enter(cell(CE::kBalBegOfYr, 0), "1000");
  enter(cell(CE::kAdjReOrg, 0), "250");
  EXPECT_EQ(text(CE::kBalEndOfYr, 0), "750");
  cell(CE::kBalBegOfYr, 1)->setText("500");
  // Return is pressed in another row than the changed one, which shows that the whole column is
  // worked out and not just the cell being left.
  focus(cell(CE::kComShares, 1));
  key(Qt::Key_Return);
  EXPECT_EQ(text(CE::kBalEndOfYr, 1), "500");
  EXPECT_EQ(num(ce(8, 2)), 0);  // nothing stored yet
  ASSERT_TRUE(s.CommitHandler());
  EXPECT_EQ(num(ce(8, 1)), 750);
  // The balance is stored twice, in row 8 of the changes in equity and in row 153 of the balance
  // sheet; rows 6 and 7 of the former hold the two figures it comes from.
  EXPECT_EQ(num(bs(153, 1)), 750);
  EXPECT_EQ(num(ce(6, 2)), 500);
  EXPECT_EQ(log_, std::vector<std::string>{"chain"});
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(ChangeSHEqty, CommitDerivesTheTotalsOfTheShownPeriods) {
  // The page starts at period 3, so column 1 is period 4, and periods 1 and 2 lie off the page.
  open(8, 3);
  ce(24, 4) = Cell(300.0);  // as the schedules left them
  ce(35, 4) = Cell(15.0);
  frmChangeSHEqty& s = show();
  // In the order of the screen, the worked period in column 2 (period 4).
  const std::pair<int, const char*> typed[] = {{CE::kComShares, "100"}, {CE::kPrefStock, "20"}, {CE::kConvSec, "0"},
                                               {CE::kBalBegOfYr, "750"}, {CE::kAdjReOrg, "0"},  {CE::kOther, "5"},
                                               {CE::kForCurTrans, "-10"}, {CE::kESOPOblig, "10"},
                                               {CE::kTreasuryShare, "40"}, {CE::kMinPenLiab, "0"}};
  // Texts go in without keys or focus changes, so the commit has to read the cells itself and
  // cannot rely on earlier arrow handling.
  for (const auto& [row, t] : typed) cell(row, 1)->setText(t);
  bs(147, 4) = Cell(2000.0);
  bs(79, 4) = Cell(3200.0);
  bs(114, 4) = Cell(2000.0);  // the sections' totals that give them
  bs(31, 4) = Cell(3200.0);
  // A marker in a period before the page; a commit that strayed beyond the shown periods would
  // overwrite it.
  bs(159, 2) = Cell(-1.0);
  company().DataChanged = 1;
  company().FormUnloaded = kFalse;
  ASSERT_TRUE(s.CommitHandler());
  // The subtotal adds the lines and the schedules' figures: 100 + 20 + 0 + 750 + 5 - 10 + 300 + 15
  // = 1180.
  EXPECT_EQ(num(bs(159, 4)), 1180);
  // The deductions come off next: 1180 - 10 for the ESOP line - 40 for treasury shares - 0 for the
  // pension line = 1130.
  EXPECT_EQ(num(bs(165, 4)), 1130);
  // Equity plus the liabilities in row 147: 1130 + 2000 = 3130.
  EXPECT_EQ(num(bs(167, 4)), 3130);
  // The difference between the two sides of the balance sheet: 3200 in row 79 less 3130 = 70.
  EXPECT_EQ(num(bs(169, 4)), 70);
  const std::pair<int, double> copies[] = {{150, 100}, {151, 20}, {153, 750}, {154, -10}, {155, 5}, {161, 10},
                                           {162, 40}};
  for (const auto& [row, v] : copies) EXPECT_EQ(num(bs(row, 4)), v) << row;
  EXPECT_EQ(num(ce(24, 4)), 300);  // the schedules' rows are not stored from here
  EXPECT_EQ(num(bs(159, 2)), -1);  // periods off the page untouched
  EXPECT_TRUE(is_true(company().FormUnloaded));

  // The screen's own totals from its cells, for the balance sheet.
  bs(159, 4) = Cell(0.0);
  // The subtotal was set to zero just before, so finding 1180 again shows that this call writes it
  // without a commit.
  s.Calc_TLSE_Details(2, 4);
  EXPECT_EQ(num(bs(159, 4)), 1180);
}

TEST_F(ChangeSHEqty, LeavingAlwaysCommitsAndARefusedCellKeepsTheScreen) {
  open(3);
  ce(1, 2) = Cell(77.0);
  frmChangeSHEqty& s = show();
  // The mark is cleared on purpose: unlike the retained earnings screen's Close, leaving this
  // screen stores and runs the chain even when nothing was edited.
  company().DataChanged = 0;
  company().FileChanged = 0;
  company().FormUnloaded = kFalse;
  ASSERT_TRUE(s.Form_QueryUnload());
  EXPECT_EQ(log_, std::vector<std::string>{"chain"});
  EXPECT_EQ(num(bs(150, 2)), 77);  // rewritten from the cells
  EXPECT_EQ(company().FileChanged, 1);
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_TRUE(is_true(company().FormUnloaded));

  log_.clear();
  show();
  // Text that is no number stops the leave: one beep, the focus on the offending cell, no chain,
  // and the form not flagged as unloaded.
  cell(CE::kOther, 2)->setText("abc");
  company().FormUnloaded = kFalse;
  EXPECT_FALSE(screen_->Form_QueryUnload());
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(focused(), cell(CE::kOther, 2));
  EXPECT_TRUE(log_.empty());
  EXPECT_FALSE(is_true(company().FormUnloaded));
  // Storing before paging makes the same check, so a bad cell also blocks the change of page and
  // brings the second beep.
  EXPECT_FALSE(screen_->Save_ChangeSHEqty_Details());  // nor stored before paging
  EXPECT_EQ(prompter_.beeps, 2);
}

TEST_F(ChangeSHEqty, StoreBeforePagingWritesLinesAndTotalsOnly) {
  open(3);
  bs(79, 3) = Cell(900.0);
  bs(31, 3) = Cell(900.0);  // the section's total that gives it
  frmChangeSHEqty& s = show();
  cell(CE::kComShares, 2)->setText("400");
  cell(CE::kBalBegOfYr, 2)->setText("300");  // not yet confirmed
  company().DataChanged = 1;
  company().FileChanged = 0;
  // Paging needs the figures in the tables but is not a commit: the chain does not run, and both
  // change flags keep their values so that the edit is still pending.
  ASSERT_TRUE(s.Save_ChangeSHEqty_Details());
  EXPECT_EQ(num(ce(1, 3)), 400);
  EXPECT_EQ(num(ce(8, 3)), 300);
  // The opening balance was never confirmed with a key, yet the store works the column out first,
  // so 300 - 0 = 300 is shown and written.
  EXPECT_EQ(text(CE::kBalEndOfYr, 2), "300");
  // The subtotal is 400 + 300 = 700, and with no liabilities or deductions the difference is 900 -
  // 700 = 200.
  EXPECT_EQ(num(bs(159, 3)), 700);
  EXPECT_EQ(num(bs(169, 3)), 200);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_EQ(company().FileChanged, 0);
}

TEST_F(ChangeSHEqty, ATotalBeyondTheRangeRefusesTheWholeEditAndKeepsWhatWasTyped) {
  open(2);
  // Retained earnings of 100 join the subtotal of period 2 and explain the 2100 at the end of the
  // test.
  ce(24, 2) = Cell(100.0);
  frmChangeSHEqty& s = show();
  enter(cell(CE::kOther, 0), "5");  // left: held in the edit
  // Each figure fits a 32-bit integer, whose largest value is 2147483647, but 2147483000 + 1000 =
  // 2147484000 does not. The refusal therefore comes from the total and not from a single cell.
  cell(CE::kComShares, 1)->setText("2147483000");
  cell(CE::kPrefStock, 1)->setText("1000");  // not yet left
  company().FormUnloaded = kFalse;
  EXPECT_FALSE(s.Form_QueryUnload());
  EXPECT_EQ(prompter_.beeps, 1);
  ASSERT_NE(focused(), nullptr);
  // The refused cell is marked and its tooltip names the total that failed, since the typed text
  // by itself looks valid.
  EXPECT_TRUE(Is_Marked_Refused(focused()));
  EXPECT_NE(focused()->toolTip().toStdString().find("Shareholders' equity before the deductions"), std::string::npos)
      << focused()->toolTip().toStdString();
  EXPECT_FALSE(is_true(company().FormUnloaded));
  EXPECT_TRUE(log_.empty());
  // Nothing of either column is written; what was typed stays shown.
  for (const auto& [row, p] : {std::pair{10, 1}, std::pair{1, 2}, std::pair{2, 2}})
    EXPECT_EQ(num(ce(row, p)), 0) << row << "," << p;
  // Row 150 takes the common shares and row 159 the subtotal; zeros here show that nothing was
  // posted before the total was found too large.
  for (int row : {150, 155, 159}) EXPECT_EQ(num(bs(row, 2)), 0) << row;
  EXPECT_EQ(text(CE::kOther, 0), "5");
  EXPECT_EQ(text(CE::kComShares, 1), "2147483000");
  EXPECT_EQ(text(CE::kPrefStock, 1), "1000");

  // Put right, the whole edit goes: the figure left before and the column.
  cell(CE::kPrefStock, 1)->setText("0");
  cell(CE::kComShares, 1)->setText("2000");
  ASSERT_TRUE(s.Form_QueryUnload());
  // The 5 in column 0 was typed before the refusal and not typed again, so it must have survived
  // in the pending edit.
  EXPECT_EQ(num(ce(10, 1)), 5);
  EXPECT_EQ(num(bs(155, 1)), 5);
  EXPECT_EQ(num(ce(1, 2)), 2000);
  // With the preferred stock back at zero the subtotal is 2000 + 100 = 2100, well inside the
  // range.
  EXPECT_EQ(num(bs(159, 2)), 2100);
  EXPECT_EQ(log_, std::vector<std::string>{"chain"});
}

// Every shown period is restated in one change: a later period refused
// leaves the earlier ones as they were and keeps what was typed.
TEST_F(ChangeSHEqty, ALaterPeriodBeyondTheRangeLeavesTheEarlierPeriodsAsTheyWere) {
  open(2);
  // The second period holds lines whose subtotal lies beyond the range (as a
  // file or a link may have left them); nothing is typed into it.
  ce(1, 2) = Cell(2147483000.0);
  // Together with the line above this makes 2147484000, beyond 2147483647, so period 2 cannot be
  // restated although nobody touched it.
  ce(2, 2) = Cell(1000.0);
  frmChangeSHEqty& s = show();
  // Period 1 alone would be valid. Its zeros below prove that it was not written ahead of the
  // refusal in period 2.
  cell(CE::kComShares, 0)->setText("400");
  company().FormUnloaded = kFalse;
  EXPECT_FALSE(s.Form_QueryUnload());
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_FALSE(is_true(company().FormUnloaded));
  EXPECT_TRUE(log_.empty());
  // Neither period's changes in equity nor balance sheet is written.
  EXPECT_EQ(num(ce(1, 1)), 0);
  for (int row : {150, 159}) EXPECT_EQ(num(bs(row, 1)), 0) << row;
  for (int row : {150, 159}) EXPECT_EQ(num(bs(row, 2)), 0) << row;
  EXPECT_EQ(text(CE::kComShares, 0), "400");
}

TEST_F(ChangeSHEqty, TheSchedulesRowsShowTheDocumentsFiguresAndAreNeverReadBack) {
  open(2);
  // Rows 24 and 35 belong to the retained earnings and net investment schedules; this screen
  // displays them but does not own them.
  ce(24, 1) = Cell(300.0);
  ce(35, 1) = Cell(15.0);
  frmChangeSHEqty& s = show();
  EXPECT_EQ(text(CE::kRetEarn, 0), "300");
  EXPECT_EQ(text(CE::kNetInvestGain, 0), "15");
  // Puts a wrong figure into a locked cell behind the screen's back. Confirming any entry in the
  // column refreshes it from the table, so 300 returns.
  s.grid().set_text(CE::kRetEarn, 0, "999");
  enter(cell(CE::kComShares, 0), "100");  // the column shows what committing leaves
  EXPECT_EQ(text(CE::kRetEarn, 0), "300");
  s.grid().set_text(CE::kRetEarn, 0, "999");
  s.grid().set_text(CE::kNetInvestGain, 0, "999");
  company().DataChanged = 1;
  ASSERT_TRUE(s.CommitHandler());
  EXPECT_EQ(num(ce(24, 1)), 300);
  EXPECT_EQ(num(ce(35, 1)), 15);
  EXPECT_EQ(num(bs(156, 1)), 300);  // the balance sheet mirrors the statement
  // The subtotal uses the stored figures and not the 999s on the screen: 100 + 300 + 15 = 415.
  EXPECT_EQ(num(bs(159, 1)), 415);
  EXPECT_EQ(text(CE::kRetEarn, 0), "300");
}

TEST_F(ChangeSHEqty, SwitchBoxes) {
  open(2);
  // A switch may hold -1 or 1 for on; both tick the box, and 0 leaves it clear.
  switches().For_Cur = -1;
  switches().ReorgAdj_BYr = 0;
  switches().MinPenLiab = 1;
  frmChangeSHEqty& s = show();
  // Beside the lines their switches adjust.
  EXPECT_EQ(s.chkBox(0)->y(), cell(CE::kForCurTrans, 0)->y());
  EXPECT_EQ(s.chkBox(1)->y(), cell(CE::kAdjReOrg, 0)->y());
  EXPECT_EQ(s.chkBox(2)->y(), cell(CE::kMinPenLiab, 0)->y());
  EXPECT_TRUE(s.chkBox(0)->isChecked());
  EXPECT_FALSE(s.chkBox(1)->isChecked());
  EXPECT_TRUE(s.chkBox(2)->isChecked());

  company().DataChanged = 0;
  // Sets all three boxes from one value as a display update, so the change mark must stay clear.
  s.Update_On_Screen_CheckBoxes(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.chkBox(i)->isChecked());
  s.Update_On_Screen_CheckBoxes(0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.chkBox(i)->isChecked());
  EXPECT_EQ(company().DataChanged, 0);

  press(s.chkBox(1), Qt::RightButton);  // any button marks, even one that changes nothing
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_FALSE(s.chkBox(1)->isChecked());
  company().DataChanged = 0;
  focus(s.chkBox(1));
  key(Qt::Key_Space, " ");  // a keyboard change marks too
  EXPECT_TRUE(s.chkBox(1)->isChecked());
  EXPECT_EQ(company().DataChanged, 1);
  ASSERT_TRUE(s.CommitHandler());
  // The commit stores what the boxes show and not what the switches held at load: the first and
  // third were cleared on the screen, the middle one was ticked by the space bar.
  EXPECT_EQ(switches().For_Cur, 0);
  EXPECT_EQ(switches().ReorgAdj_BYr, 1);
  EXPECT_EQ(switches().MinPenLiab, 0);

  company().AdjLocked = 1;
  frmChangeSHEqty& locked = show();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(locked.chkBox(i)->isEnabled());
  EXPECT_FALSE(locked.bttnTreasury()->isEnabled());
  // The lock is applied while the screen loads; an explicit call afterwards enables the boxes and
  // the treasury button again although AdjLocked is still 1.
  locked.Enable_Switch_Boxes(true);
  EXPECT_TRUE(locked.chkBox(2)->isEnabled());
  EXPECT_TRUE(locked.bttnTreasury()->isEnabled());
}

TEST_F(ChangeSHEqty, ScheduleButtonsRefreshOnlyTheirRow) {
  // The page starts at period 2, so what the stubs write for periods 3 and 4 belongs in columns 1
  // and 2.
  open(8, 2);
  frmChangeSHEqty& s = show(ChangeSHEqtyLinks{
      .open_retained_earnings =
          [this] {
            log_.push_back("frmRetEarn_US");
            ce(24, 3) = Cell(1500.0);
            // The first opener also alters the other schedule's row. That row still shows 0 after
            // this click and becomes 60 when its own button refreshes it.
            ce(35, 3) = Cell(60.0);
          },
      .open_net_investment =
          [this] {
            log_.push_back("frmNetInv_US");
            ce(35, 4) = Cell(45.0);
          },
      .open_treasury = [this] { log_.push_back("IncTaxStatus " + std::to_string(company().AllocType)); }});
  company().DataChanged = 0;
  cell(CE::kComShares, 1)->setText("99");  // typed, kept
  s.cmdRetEarn()->click();
  EXPECT_EQ(text(CE::kRetEarn, 1), "1,500");
  EXPECT_EQ(text(CE::kNetInvestGain, 1), "0");
  s.cmdNetInvest()->click();
  EXPECT_EQ(text(CE::kNetInvestGain, 1), "60");
  EXPECT_EQ(text(CE::kNetInvestGain, 2), "45");
  s.bttnTreasury()->click();
  // The treasury opener sees AllocType already set to 3, so the screen has to set it before the
  // call. No "chain" entry appears, as opening a schedule is not a commit.
  EXPECT_EQ(log_, (std::vector<std::string>{"frmRetEarn_US", "frmNetInv_US", "IncTaxStatus 3"}));
  EXPECT_EQ(text(CE::kComShares, 1), "99");
  // Refreshing a row is no edit, and the 99 typed earlier stays in its cell without reaching the
  // table.
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(num(ce(1, 3)), 0);
}

TEST_F(ChangeSHEqty, ButtonsOpenTheRealSchedules) {
  open(2);
  ce(14, 1) = Cell(100.0);
  frmChangeSHEqty& s = show();
  std::string seen;
  // The click below blocks while the modal schedule is open. The timer is therefore queued first
  // and fires inside the dialog's own event loop, where it can fill in the dialog and close it.
  QTimer::singleShot(0, [&] {
    auto* re = qobject_cast<frmRetEarn_US*>(QApplication::activeModalWidget());
    ASSERT_NE(re, nullptr);
    seen = re->windowTitle().toStdString();
    re->grid().set_text(frmRetEarn_US::kDivDeclared, 0, "40");
    // set_text leaves no change mark, and a Close without one stores nothing, so the test sets the
    // mark itself.
    company().DataChanged = 1;
    re->cmdClose_Click();
  });
  s.cmdRetEarn()->click();
  EXPECT_EQ(seen, "Retained Earnings");
  // Period 1 ends at 100 - 40 = 60. Period 2 opens with that and has no movements of its own, so
  // it shows 60 as well.
  EXPECT_EQ(text(CE::kRetEarn, 0), "60");
  EXPECT_EQ(text(CE::kRetEarn, 1), "60");

  switches().TreasuryAlloc = 0;
  QTimer::singleShot(0, [&] {
    auto* choice = qobject_cast<IncTaxStatus*>(QApplication::activeModalWidget());
    ASSERT_NE(choice, nullptr);
    seen = choice->windowTitle().toStdString();
    choice->chkCL()->setChecked(true);
    choice->cmdClose_Click();
  });
  s.bttnTreasury()->click();
  EXPECT_EQ(seen, "Treasury Stock Allocation");
  EXPECT_EQ(switches().TreasuryAlloc, 1);
}

// Six columns, maximised as the main window shows it.
TEST_F(ChangeSHEqty, Screenshot) {
  open(6);
  for (int p = 1; p <= 6; ++p) {
    // The seeded figures agree with each other, 50,000 - 5,000 = 45,000, so the picture shows a
    // consistent statement without a recalculation.
    ce(1, p) = Cell(100000.0 * p);
    ce(6, p) = Cell(50000.0);
    ce(7, p) = Cell(5000.0);
    ce(8, p) = Cell(45000.0);
    ce(24, p) = Cell(250000.0 + 1000 * p);
    ce(35, p) = Cell(1500.0);
  }
  switches().For_Cur = 1;
  frmChangeSHEqty& s = show();
  s.resize(1200, 760);
  QApplication::processEvents();
  EXPECT_EQ(s.grid().n(), 6);
  EXPECT_EQ(s.lblPaidInCapital()->text(), "Additional Paid-in-Capital");
  // The heading has no grid row of its own; it must fit between the convertible securities line
  // and the opening balance without touching either.
  EXPECT_LT(s.lblPaidInCapital()->geometry().bottom(), cell(CE::kBalBegOfYr, 0)->y());
  EXPECT_GT(s.lblPaidInCapital()->y(), cell(CE::kConvSec, 0)->geometry().bottom());
  EXPECT_EQ(s.cmdRetEarn()->text(), "&Retained Earnings");
  EXPECT_EQ(s.cmdNetInvest()->text(), "Net &Investment Gains(Loss)");
  EXPECT_EQ(s.bttnTreasury()->y(), cell(CE::kTreasuryShare, 0)->y());
  EXPECT_LT(s.bttnTreasury()->geometry().right(), cell(CE::kTreasuryShare, 0)->x());
  expect_nothing_clipped(s.grid());
  EXPECT_EQ(s.grid().label(CE::kESOPOblig)->text(), "Less ESOP Oblig.&Def'd Charges");
  Save_Screenshot(s, "frmChangeSHEqty");
}

// ---------------------------------------------------------------------------
// frmRetEarn_US

using RE = frmRetEarn_US;

// The screen works on rows 14 to 24 of the changes in equity: 14 is the opening balance, 15 to 17
// the movements, 19 the balance before adjustments, 21 and 22 the adjustments and 24 the balance
// after them.
class RetEarnUS : public UsEquityScreens {
 protected:
  frmRetEarn_US& show() {
    screen_ = std::make_unique<frmRetEarn_US>(*state_);
    return shown(*screen_);
  }
  QLineEdit* cell(int row, int col) { return screen_->grid().cell(row, col); }
  std::string text(int row, int col) { return screen_->grid().text(row, col).toStdString(); }
  // Every period's net income 500, dividends 200, other changes 50, pooling
  // 30 and re-organisation 10.
  void movements(int periods) {
    // Each period adds 500 - 200 - 50 = 250 before adjustments, and 30 - 10 = 20 on top after
    // them. The expected balances in the tests below are built from these two numbers.
    for (int p = 1; p <= periods; ++p) {
      ce(15, p) = Cell(500.0);
      ce(16, p) = Cell(200.0);
      ce(17, p) = Cell(50.0);
      ce(21, p) = Cell(30.0);
      ce(22, p) = Cell(10.0);
    }
  }
  std::unique_ptr<frmRetEarn_US> screen_;
};

TEST_F(RetEarnUS, OpeningTypedOnAPageFromPeriodOneRollsEverything) {
  open(8);
  movements(8);
  frmRetEarn_US& s = show();
  EXPECT_EQ(s.windowTitle(), "Retained Earnings");
  EXPECT_EQ(s.grid().k(), 9);
  EXPECT_EQ(s.grid().n(), 6);
  EXPECT_FALSE(s.grid().is_locked(RE::kBalBegYr, 0));
  // One opening balance can be typed, that of period 1; the later ones follow from the roll and
  // stay locked.
  for (int c = 1; c < 6; ++c) EXPECT_TRUE(s.grid().is_locked(RE::kBalBegYr, c)) << c;
  EXPECT_EQ(text(RE::kNetInc, 0), "500");

  // The analyst types the opening balance and goes down the column.
  company().DataChanged = 1;
  enter(cell(RE::kBalBegYr, 0), "1000");
  // 1000 + 250 = 1250 before adjustments and 1250 + 20 = 1270 after. Period 2 opens at 1250, so
  // the 20 does not carry forward, and period 6 ends at 1000 + 6 * 250 = 2500.
  EXPECT_EQ(text(RE::kRetEarnEYrBefAdj, 0), "1,250");
  EXPECT_EQ(text(RE::kRetEarnEYrAfterAdj, 0), "1,270");
  EXPECT_EQ(text(RE::kBalBegYr, 1), "1,250");  // the next opens before adjustments
  EXPECT_EQ(text(RE::kRetEarnEYrBefAdj, 5), "2,500");
  // The tables hold what they held until Close.
  EXPECT_EQ(num(ce(14, 1)), 0);
  EXPECT_EQ(num(ce(14, 8)), 0);
  EXPECT_EQ(num(bs(156, 8)), 0);

  // A new opening typed and left by a click elsewhere rolls too.
  focus(cell(RE::kBalBegYr, 0));
  cell(RE::kBalBegYr, 0)->setText("2000");
  // No arrow is pressed here: losing the focus is enough to roll the page, giving 2000 + 6 * 250 =
  // 3500 in the last column.
  focus(cell(RE::kDivDeclared, 2));
  EXPECT_EQ(text(RE::kBalBegYr, 0), "2,000");
  EXPECT_EQ(text(RE::kRetEarnEYrBefAdj, 5), "3,500");
  EXPECT_EQ(num(ce(14, 1)), 0);
  // Close writes the opening and every period rolled from it.
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(ce(14, 1)), 2000);
  // Periods 7 and 8 lie beyond the six columns, so Close has to roll them in the tables: period 8
  // opens at 3750, ends at 4000 and stands at 4020 after adjustments.
  EXPECT_EQ(num(ce(14, 8)), 2000 + 7 * 250);
  EXPECT_EQ(num(ce(19, 8)), 2000 + 8 * 250);
  EXPECT_EQ(num(ce(24, 8)), 2000 + 8 * 250 + 20);
  EXPECT_EQ(num(bs(156, 8)), 2000 + 8 * 250 + 20);
  for (int p = 1; p <= 8; ++p) EXPECT_EQ(num(ce(15, p)), 500);  // the P&L's
}

TEST_F(RetEarnUS, WithoutEditsTheRollWaitsAndCloseStoresNothing) {
  open(3);
  movements(3);
  frmRetEarn_US& s = show();
  // With the mark clear, neither leaving a cell nor closing may store anything, even though the
  // cells and a box no longer agree with the tables.
  company().DataChanged = 0;
  company().FileChanged = 0;
  cell(RE::kBalBegYr, 0)->setText("1000");
  focus(cell(RE::kDivDeclared, 0));
  EXPECT_EQ(num(ce(14, 1)), 0);  // no edit yet: nothing rolled
  cell(RE::kDivDeclared, 1)->setText("999");
  // A change made by code leaves no mark, unlike the space bar in SwitchBoxes, so Close does not
  // store the switch.
  s.chkBox(0)->setChecked(true);  // not by the analyst
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(ce(16, 2)), 200);
  EXPECT_EQ(num(ce(19, 1)), 0);
  EXPECT_EQ(switches().PoolInt, 0);
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_FALSE(s.isVisible());
}

TEST_F(RetEarnUS, APageFromALaterPeriodRollsFromPeriodOne) {
  open(8, 4);
  movements(8);
  ce(14, 1) = Cell(1000.0);
  // Loading shows the stored figure as it is; the wrong opening is corrected by the roll and not
  // by the display.
  ce(14, 4) = Cell(77.0);  // stale
  frmRetEarn_US& s = show();
  // Period 1 is not on this page, so no opening balance can be typed and all five columns are
  // locked.
  for (int c = 0; c < 5; ++c) EXPECT_TRUE(s.grid().is_locked(RE::kBalBegYr, c)) << c;
  EXPECT_EQ(text(RE::kBalBegYr, 0), "77");
  EXPECT_EQ(text(RE::kYear, 0), "Jun - 2004");
  // Dividends of period 8 (the last column) up by 100, then Close.
  company().DataChanged = 1;
  company().FileChanged = 0;
  enter(cell(RE::kDivDeclared, 4), "300");
  ASSERT_TRUE(s.cmdClose_Click());
  // Close goes back to period 1 although the page starts at 4: 1000 + 3 * 250 = 1750 replaces the
  // 77.
  EXPECT_EQ(num(ce(14, 4)), 1000 + 3 * 250);  // from period 1's opening
  EXPECT_EQ(num(ce(16, 8)), 300);
  // The extra 100 of dividends lowers the last balance to 1000 + 2000 - 100 = 2900, and the
  // adjustments bring it to 2920.
  EXPECT_EQ(num(ce(19, 8)), 1000 + 8 * 250 - 100);
  EXPECT_EQ(num(ce(24, 8)), 1000 + 8 * 250 - 100 + 20);
  EXPECT_EQ(num(bs(156, 8)), num(ce(24, 8)));
  // There are no assets in this company, so the difference between the two sides is zero less the
  // whole of row 167.
  EXPECT_EQ(num(bs(169, 8)), -num(bs(167, 8)));
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(RetEarnUS, AfterAStoringCloseThePeriodsAfterThePageFollowTheLastColumn) {
  open(8);
  movements(8);
  frmRetEarn_US& s = show();
  company().DataChanged = 1;
  // The confirmed opening rolls the page with the old other changes of 50; the later figure in the
  // last column is missing from that roll.
  enter(cell(RE::kBalBegYr, 0), "1000");
  // Typed into the last column without an arrow: only Close sees it.
  cell(RE::kOthChanges, 5)->setText("150");
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(ce(17, 6)), 150);
  // Other changes are deducted, so 150 in place of 50 lowers period 6 from 2500 to 2400. Period 7
  // must open with the new figure, or the periods after the page would disagree with it.
  EXPECT_EQ(num(ce(19, 6)), 1000 + 6 * 250 - 100);
  EXPECT_EQ(num(ce(14, 7)), 1000 + 6 * 250 - 100);
  EXPECT_EQ(num(ce(19, 8)), 1000 + 8 * 250 - 100);
  EXPECT_EQ(num(bs(156, 8)), 1000 + 8 * 250 - 100 + 20);
}

TEST_F(RetEarnUS, SwitchBoxes) {
  open(2);
  switches().PoolInt = -1;
  switches().ReorgAdj_EYr = 0;
  frmRetEarn_US& s = show();
  EXPECT_TRUE(s.chkBox(0)->isChecked());
  EXPECT_FALSE(s.chkBox(1)->isChecked());
  EXPECT_EQ(s.chkBox(0)->y(), cell(RE::kPoolIntAdj, 0)->y());
  EXPECT_EQ(s.chkBox(1)->y(), cell(RE::kAdjReOrg, 0)->y());
  company().DataChanged = 0;
  focus(s.chkBox(1));
  key(Qt::Key_Space, " ");  // the keyboard marks the edit
  EXPECT_EQ(company().DataChanged, 1);
  ASSERT_TRUE(s.cmdClose_Click());
  // The loaded -1 is written back as 1, so the stored value is normalised even for a box nobody
  // touched.
  EXPECT_EQ(switches().PoolInt, 1);
  EXPECT_EQ(switches().ReorgAdj_EYr, 1);

  company().AdjLocked = 1;
  frmRetEarn_US& locked = show();
  EXPECT_FALSE(locked.chkBox(0)->isEnabled());
  EXPECT_FALSE(locked.chkBox(1)->isEnabled());
}

TEST_F(RetEarnUS, RefusedTextAndOverflow) {
  open(2);
  frmRetEarn_US& s = show();
  company().DataChanged = 1;
  // A text such as 12x is refused at the arrow, which keeps the focus in the cell, and again at
  // Close, which returns false and leaves the edit pending.
  cell(RE::kBalBegYr, 0)->setText("12x");
  focus(cell(RE::kBalBegYr, 0));
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(focused(), cell(RE::kBalBegYr, 0));
  EXPECT_FALSE(s.cmdClose_Click());  // Close refuses it
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_EQ(company().DataChanged, 1);
  // A balance beyond 32 bits: a beep as the balance is left for the
  // dividends (leaving a changed cell works its column out as an arrow
  // does), another at the arrow, the cells as they were.
  cell(RE::kBalBegYr, 0)->setText("2147483000");
  // A negative dividend raises the balance: 2147483000 + 1000 = 2147484000, above the 32-bit limit
  // of 2147483647. Both cells are set before the focus moves, so leaving the first one already
  // meets the overflow.
  cell(RE::kDivDeclared, 0)->setText("-1000");
  focus(cell(RE::kDivDeclared, 0));
  EXPECT_EQ(prompter_.beeps, 3);
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 4);
  EXPECT_EQ(text(RE::kRetEarnEYrBefAdj, 0), "0");
}

TEST_F(RetEarnUS, Screenshots) {
  open(8);
  movements(8);
  ce(14, 1) = Cell(1000.0);
  // The flag is raised just for this calculation and put back before the screen loads, so the
  // screen itself opens in the ordinary state.
  company().RolledOver = kTrue;
  CalcOffScreenRetEarn(*state_);
  company().RolledOver = kFalse;
  frmRetEarn_US& s = show();
  // The background tells the analyst what can be typed: white for the one open opening balance,
  // another colour for the locked ones.
  EXPECT_EQ(cell(RE::kBalBegYr, 0)->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(cell(RE::kBalBegYr, 1)->palette().color(QPalette::Base), QColor(0, 255, 255));
  EXPECT_EQ(cell(RE::kYear, 0)->palette().color(QPalette::Base), QColor(0, 0, 192));
  QLabel* after = s.grid().label(RE::kRetEarnEYrAfterAdj);
  EXPECT_TRUE(after->wordWrap());
  // This caption is the one that wraps, so it is checked by its height of at least two text lines
  // and left out of the width check below.
  EXPECT_GE(after->height(), 2 * after->fontMetrics().height());
  expect_nothing_clipped(s.grid(), RE::kRetEarnEYrAfterAdj);
  Save_Screenshot(s, "frmRetEarn_US_from_period_1");

  open(8, 4);
  movements(8);
  frmRetEarn_US& later = show();
  // On a page that starts after period 1 even the first opening balance has the locked colour.
  for (int c = 0; c < 5; ++c)
    EXPECT_EQ(cell(RE::kBalBegYr, c)->palette().color(QPalette::Base), QColor(0, 255, 255)) << c;
  Save_Screenshot(later, "frmRetEarn_US_from_period_4");
}

// ---------------------------------------------------------------------------
// frmPrepaidPen_US

using PP = frmPrepaidPen_US;

class PrepaidPenUS : public UsEquityScreens {
 protected:
  // CurScrn tells the schedule which screen opened it; 0 is the value the opener test uses for the
  // current-assets screen.
  frmPrepaidPen_US& show(int16_t CurScrn = 0) {
    screen_ = std::make_unique<frmPrepaidPen_US>(*state_, CurScrn);
    return shown(*screen_);
  }
  QLineEdit* cell(int row, int col) { return screen_->grid().cell(row, col); }
  std::string text(int row, int col) { return screen_->grid().text(row, col).toStdString(); }
  // The worked inputs of column col: 100, 20, 30, 50 and 80, 40, 10, 20,
  // plan assets as given; each confirmed with Down.
  void worked_column(int col, const char* plan_assets) {
    const std::pair<int, const char*> inputs[] = {
        {PP::kAnnParAsset, "100"}, {PP::kUnrecogPriorServCost, "20"}, {PP::kUnrecogNetOblig, "30"},
        {PP::kUnrecogNetLoss, "50"}, {PP::kPVBenOblig, "80"},         {PP::kPVPostRetOblig, "40"},
        {PP::kUnrecogNetBen, "10"}, {PP::kUnrecogNetGain, "20"},      {PP::kPlanAssetFairVal, plan_assets}};
    // Confirming each input in turn works the column out again after every entry, so the results
    // checked afterwards come from the last of them, the plan assets.
    for (const auto& [row, t] : inputs) enter(cell(row, col), t);
  }
  std::unique_ptr<frmPrepaidPen_US> screen_;
};

TEST_F(PrepaidPenUS, ColumnWorksOutTheResults) {
  open(3);
  // The net prepayment of period 2 is shown as stored, although the empty inputs above it would
  // give zero: loading does not recalculate.
  bs(190, 2) = Cell(-5.0);
  frmPrepaidPen_US& s = show();
  EXPECT_EQ(s.windowTitle(), "Defined Benefit & Post Retirement Benefit");
  EXPECT_EQ(s.grid().k(), 15);
  EXPECT_EQ(text(PP::kYear, 2), "Jun - 2003");
  EXPECT_EQ(text(PP::kNetPrepay, 1), "-5");
  struct Case {
    const char* plan_assets;
    const char* prepaid;
    // The totals are 100 + 20 + 30 + 50 = 200 and 80 + 40 + 10 + 20 = 150, a net of 50. Adding
    // plan assets of 25 gives a prepaid cost of 75; -70 gives -20, shown as 20 owed; -50 gives
    // exactly zero, and both results are 0.
    const char* empcomp;
  } cases[] = {{"25", "75", "0"}, {"-70", "0", "20"}, {"-50", "0", "0"}};
  for (const Case& c : cases) {
    company().DataChanged = 0;
    worked_column(0, c.plan_assets);
    EXPECT_EQ(text(PP::kTotal1, 0), "200");
    EXPECT_EQ(text(PP::kTotal2, 0), "150");
    EXPECT_EQ(text(PP::kNetPrepay, 0), "50");
    EXPECT_EQ(text(PP::kPrepaidPen, 0), c.prepaid) << c.plan_assets;
    EXPECT_EQ(text(PP::kEmpCompBen, 0), c.empcomp) << c.plan_assets;
    EXPECT_EQ(company().DataChanged, 1);
  }
  EXPECT_EQ(num(bs(176, 1)), 0);  // nothing stored before Close
}

TEST_F(PrepaidPenUS, CloseStoresTheBlockAndPostsIntoTheChosenSections) {
  struct Side {
    const char* what;
    bool keyboard;
  } sides[] = {{"mouse", false}, {"keyboard", true}};
  // Mouse and keyboard take different paths into the option buttons, and each must both move the
  // choice and mark the edit.
  for (const Side& side : sides) {
    SCOPED_TRACE(side.what);
    open(2);
    bs(14, 1) = Cell(75.0);
    bs(31, 1) = Cell(1075.0);
    bs(77, 1) = Cell(500.0);
    bs(84, 1) = Cell(0.0);
    bs(114, 1) = Cell(300.0);
    bs(145, 1) = Cell(200.0);
    // The lines the totals count besides the pension's (the document works
    // the sections' totals out from their lines).
    for (const auto& [r, v] : {std::pair{12, 1000.0}, {54, 500.0}, {83, 300.0}, {140, 200.0}}) bs(r, 1) = Cell(v);
    // The stored schedule agrees with itself, 75 of assets and nothing against them, so Close can
    // work out the same 75 whichever section receives it.
    for (int r : {176, 177, 178, 179}) bs(r, 1) = Cell(r == 176 ? 75.0 : 0.0);
    bs(181, 1) = Cell(75.0);
    bs(190, 1) = Cell(75.0);
    bs(194, 1) = Cell(int32_t{75});
    switches().PrepaidAlloc_Stat = 0;
    switches().EmpCompAlloc_Stat = 0;
    frmPrepaidPen_US& s = show();
    EXPECT_TRUE(s.optPrepaidPenStat(0)->isChecked());
    company().DataChanged = 0;
    if (side.keyboard) {
      focus(s.optPrepaidPenStat(1));
      key(Qt::Key_Space, " ");
    } else {
      press(s.optPrepaidPenStat(1), Qt::LeftButton);
    }
    ASSERT_TRUE(s.optPrepaidPenStat(1)->isChecked());
    EXPECT_EQ(company().DataChanged, 1);
    ASSERT_TRUE(s.cmdClose_Click());
    EXPECT_EQ(num(bs(14, 1)), 0);
    // The 75 leaves the current section, 1075 - 75 = 1000, and joins the other one, 500 + 75 =
    // 575. Row 14 has to be emptied as row 63 is filled, or the amount would count twice.
    EXPECT_EQ(num(bs(31, 1)), 1000);
    EXPECT_EQ(num(bs(63, 1)), 75);
    EXPECT_EQ(num(bs(77, 1)), 575);
    EXPECT_EQ(switches().PrepaidAlloc_Stat, 1);
    EXPECT_EQ(num(bs(114, 1)), 300);  // nothing owed: no liability moves
    EXPECT_EQ(company().DataChanged, 1);  // Close leaves the flags to the opener
    EXPECT_EQ(company().FileChanged, 0);

    // Choosing back restores the former rows.
    frmPrepaidPen_US& back = show();
    // The new screen starts from the stored choice of 1, so this press reverses the move and the
    // figures return exactly to 75, 1075, 0 and 500.
    press(back.optPrepaidPenStat(0), Qt::LeftButton);
    ASSERT_TRUE(back.cmdClose_Click());
    EXPECT_EQ(num(bs(14, 1)), 75);
    EXPECT_EQ(num(bs(31, 1)), 1075);
    EXPECT_EQ(num(bs(63, 1)), 0);
    EXPECT_EQ(num(bs(77, 1)), 500);
  }

  // The obligation goes the same way into the liabilities.
  open(1);
  bs(114, 1) = Cell(300.0);
  bs(145, 1) = Cell(200.0);
  bs(83, 1) = Cell(300.0);
  bs(140, 1) = Cell(200.0);
  frmPrepaidPen_US& s = show();
  // Plan assets of -70 turn the net of 50 into -20, so 20 is owed and there is a liability to
  // place.
  worked_column(0, "-70");
  press(s.OptEmpCompBenStat(1), Qt::LeftButton);
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(num(bs(195, 1)), 20);
  EXPECT_EQ(num(bs(84, 1)), 0);
  EXPECT_EQ(num(bs(118, 1)), 20);
  // The second liability section grows from 200 to 220 while the current one stays at 300;
  // choosing back gives 200 and 320.
  EXPECT_EQ(num(bs(145, 1)), 220);
  EXPECT_EQ(num(bs(114, 1)), 300);
  EXPECT_EQ(switches().EmpCompAlloc_Stat, 1);
  frmPrepaidPen_US& back = show();
  press(back.OptEmpCompBenStat(0), Qt::LeftButton);
  ASSERT_TRUE(back.cmdClose_Click());
  EXPECT_EQ(num(bs(84, 1)), 20);
  EXPECT_EQ(num(bs(114, 1)), 320);
  EXPECT_EQ(num(bs(118, 1)), 0);
  EXPECT_EQ(num(bs(145, 1)), 200);
}

TEST_F(PrepaidPenUS, CloseWithoutEditsStoresTheSwitchesOnly) {
  open(2);
  switches().PrepaidPension = -1;
  // A nonzero allocation other than 1 still selects the second option, and Close stores it back as
  // 1.
  switches().PrepaidAlloc_Stat = 3;
  switches().EmpCompAlloc_Stat = 0;
  frmPrepaidPen_US& s = show();
  EXPECT_TRUE(s.chkNetPrepay()->isChecked());
  EXPECT_TRUE(s.optPrepaidPenStat(1)->isChecked());
  company().DataChanged = 0;
  // Without a key there is no change mark, so the 500 is dropped at Close while the three switches
  // are still written.
  cell(PP::kAnnParAsset, 0)->setText("500");  // typed without a key
  ASSERT_TRUE(s.cmdClose_Click());
  EXPECT_EQ(switches().PrepaidPension, 1);
  EXPECT_EQ(switches().PrepaidAlloc_Stat, 1);
  EXPECT_EQ(switches().EmpCompAlloc_Stat, 0);
  for (int r : {176, 181, 190, 194, 14, 31, 63, 77}) EXPECT_EQ(num(bs(r, 1)), 0) << r;
  EXPECT_EQ(company().DataChanged, 0);

  company().AdjLocked = 1;
  frmPrepaidPen_US& locked = show();
  EXPECT_FALSE(locked.chkNetPrepay()->isEnabled());
  EXPECT_FALSE(locked.optPrepaidPenStat(0)->isEnabled());
  EXPECT_FALSE(locked.OptEmpCompBenStat(1)->isEnabled());
}

TEST_F(PrepaidPenUS, OpenerHandshake) {
  open(2);
  switches().PrepaidPension = 0;
  bool seen_ticked = false;
  int16_t seen_opener = -1;
  // Queued before the opener is called, since that call does not return until the schedule is
  // closed from inside its own event loop.
  QTimer::singleShot(0, [&] {
    auto* s = qobject_cast<frmPrepaidPen_US*>(QApplication::activeModalWidget());
    ASSERT_NE(s, nullptr);
    seen_ticked = s->chkNetPrepay()->isChecked();
    seen_opener = s->CurScrn();
    s->chkNetPrepay()->click();  // cleared by the analyst
    s->cmdClose_Click();
  });
  // The current-assets screen opens it with its box ticked.
  switches().PrepaidPension = 0;
  // The third argument is the opener's own box and decides the tick shown, even though the switch
  // holds 0. The return value is the box as the analyst left it, here cleared, so false.
  const bool returned = Open_PrepaidPen_US(*state_, 0, true, nullptr);
  EXPECT_TRUE(seen_ticked);  // whatever the switch held
  EXPECT_EQ(seen_opener, 0);
  EXPECT_FALSE(returned);
  EXPECT_EQ(switches().PrepaidPension, 0);
  EXPECT_EQ(company().DataChanged, 1);

  // An opener the schedule does not know gets nothing back.
  QTimer::singleShot(0, [] {
    auto* s = qobject_cast<frmPrepaidPen_US*>(QApplication::activeModalWidget());
    ASSERT_NE(s, nullptr);
    s->chkNetPrepay()->setChecked(false);
    s->cmdClose_Click();
  });
  // The box is cleared in the dialog, yet the caller gets back the true it passed in, because 7 is
  // not an opener whose box the schedule updates.
  EXPECT_TRUE(Open_PrepaidPen_US(*state_, 7, true, nullptr));
}

TEST_F(PrepaidPenUS, SixColumnsRunThroughTheirTabPositions) {
  open(6);
  frmPrepaidPen_US& s = show(3);
  // With 15 rows and six columns the last column starts at 15 * 5 = 75 and its last row has
  // position 75 + 14 = 89.
  EXPECT_EQ(s.grid().position(PP::kEmpCompBen, 5), 89);
  EXPECT_EQ(s.grid().LastColumnStart, 75);
  EXPECT_EQ(s.grid().LastCellIndex, 89);
  focus(cell(PP::kYear, 1));
  key(Qt::Key_Up);
  // Up from the top of column 1 wraps to the last row of column 0, while Right and Down in the
  // last column have nowhere to go and keep the focus.
  EXPECT_EQ(focused(), cell(PP::kEmpCompBen, 0));
  focus(cell(PP::kTotal1, 5));
  key(Qt::Key_Right);
  EXPECT_EQ(focused(), cell(PP::kTotal1, 5));
  focus(cell(PP::kEmpCompBen, 5));
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), cell(PP::kEmpCompBen, 5));
  company().DataChanged = 0;
  focus(cell(PP::kTotal1, 2));
  key(Qt::Key_7, "7");  // a read-only cell takes no key
  EXPECT_EQ(company().DataChanged, 0);
}

TEST_F(PrepaidPenUS, Screenshot) {
  open(6);
  for (int p = 1; p <= 6; ++p) {
    // Totals and results are seeded along with the inputs because loading shows stored figures:
    // period 1 has 1000 - 800 = 200 as its net and its prepaid cost.
    bs(176, p) = Cell(1000.0 * p);
    bs(183, p) = Cell(800.0);
    bs(181, p) = Cell(1000.0 * p);
    bs(188, p) = Cell(800.0);
    bs(190, p) = Cell(1000.0 * p - 800);
    bs(194, p) = Cell(int32_t{1000 * p - 800});
  }
  frmPrepaidPen_US& s = show();
  QApplication::processEvents();
  EXPECT_EQ(s.lblLess()->text(), "Less : -");
  // The caption stands between the first total and the first deducted line and is no grid row, so
  // its place is checked against its neighbours.
  EXPECT_GT(s.lblLess()->y(), cell(PP::kTotal1, 0)->geometry().bottom());
  EXPECT_LT(s.lblLess()->geometry().bottom(), cell(PP::kPVBenOblig, 0)->y());
  EXPECT_EQ(s.PrepaidFrame()->title(), "Allocate Prepaid Pension (Retirement)  Cost to ...");
  // In a group box title Qt draws a doubled ampersand as a single one and would take a single one
  // as a shortcut marker.
  EXPECT_EQ(s.EmpCompFrame()->title(), "Allocate Employee Compensation && Benefit to ...");
  EXPECT_TRUE(s.PrepaidFrame()->isVisible());
  EXPECT_TRUE(s.EmpCompFrame()->isVisible());
  EXPECT_EQ(s.chkNetPrepay()->y(), cell(PP::kNetPrepay, 0)->y());
  expect_nothing_clipped(s.grid());
  Save_Screenshot(s, "frmPrepaidPen_US");
}

}  // namespace
}  // namespace qv
