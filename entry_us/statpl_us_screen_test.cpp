#include "statpl_us_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "company_document.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"
#include "three_line_schedule.h"
#include "us_rows.h"

namespace qv {
namespace {

using R = frmStatPL_US;

class StatPLUS : public ::testing::Test {
 protected:
  // A US company of `periods` periods of 12 months headed "Jun - 2001", ...,
  // the page starting at `first`.
  void open(int16_t periods, int16_t first = 1) {
    screen_.reset();
    state_ = testing::make_empty_company("US", periods);
    CompanyState& c = state_->company;
    c.CurrYearEndMonth = 6;
    c.FirstDispPeriod = first;
    c.NumDispPeriods = periods < 6 ? periods : int16_t{6};
    for (int p = 1; p <= periods; ++p) {
      pl(1, p) = Cell("Jun - " + std::to_string(2000 + p));
      pl(2, p) = Cell(int16_t{12});
    }
  }
  frmStatPL_US& show(StatPLUSLinks links = {}) {
    if (!links.recalculate) links.recalculate = [this] { log_.push_back("chain"); };
    if (!links.show_info) links.show_info = [this](const std::string& t) { info_.push_back(t); };
    screen_ = std::make_unique<frmStatPL_US>(*state_, view_, std::move(links));
    screen_->show();
    screen_->activateWindow();
    QApplication::processEvents();
    return *screen_;
  }
  Cell& pl(int r, int p) { return writable(state_->engine.StatPLArr)(r, p); }
  Cell& ce(int r, int p) { return writable(state_->engine.ChangeEqtyArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  EngineState& engine() { return state_->engine; }
  CompanyState& company() { return state_->company; }
  QLineEdit* cell(int row, int col) { return screen_->grid().cell(row, col); }
  std::string text(int row, int col) { return screen_->grid().text(row, col).toStdString(); }
  void focus(int row, int col) {
    cell(row, col)->setFocus();
    QApplication::processEvents();
  }
  void type(int row, int col, const QString& t) {
    focus(row, col);
    cell(row, col)->setText(t);
  }
  void key(Qt::Key k, const QString& t = {}) {
    QKeyEvent ev(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(QApplication::focusWidget(), &ev);
    QApplication::processEvents();
  }
  QLineEdit* focused() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
  QColor strip() { return screen_->lblOpProfBckgrnd()->palette().color(QPalette::Window); }
  static double num(const Cell& c) { return cell_leading_number(c); }
  // Every cell of the tables the screen could write (the P&L, the changes in
  // equity, the balance sheet) and the cost records, to compare.
  std::vector<Cell> tables() {
    std::vector<Cell> cells;
    for (const Table* t : {&engine().StatPLArr.table(), &engine().ChangeEqtyArr.table(), &engine().BSArr.table()})
      for (int r = 1; r <= t->rows(); ++r)
        for (int p = 1; p <= t->cols(); ++p) cells.push_back((*t)(r, p));
    for (const CostRec& rec : engine().CostRec_Arr)
      for (int32_t v : {rec.Detailed, rec.Automatic, rec.Difference}) cells.push_back(Cell(v));
    return cells;
  }
  // The worked column: sales 1,000, expenses 600, other income 50, net
  // interest 30, tax 120, discontinued -20, extraordinary 10, cumulative
  // effect 5, preferred dividends 15, minority interest 5.
  void worked_column(int p) {
    pl(16, p) = Cell(1000.0);
    writable(engine().CostRec_Arr)[p] = {600, 600, 0};
    pl(136, p) = Cell(50.0);
    pl(149, p) = Cell(30.0);
    pl(152, p) = Cell(120.0);
    pl(181, p) = Cell(-20.0);
    pl(194, p) = Cell(10.0);
    pl(201, p) = Cell(5.0);
    pl(204, p) = Cell(15.0);
    pl(205, p) = Cell(5.0);
  }

  testing::ScriptedPrompter prompter_;
  RecordingMainWindowView view_;
  std::unique_ptr<AppState> state_;
  std::unique_ptr<frmStatPL_US> screen_;
  std::vector<std::string> log_;
  std::vector<std::string> info_;
};

TEST_F(StatPLUS, LoadShowsTheColumnsWithTotalsRecomputed) {
  open(2);
  worked_column(1);
  pl(122, 1) = Cell(9999.0);  // a stale total gives way on the screen
  const std::vector<Cell> loaded = tables();
  frmStatPL_US& s = show();
  EXPECT_EQ(company().CurrScreenType, ScreenCode::StatPL);
  EXPECT_TRUE(is_true(company().StatPL_US_Loaded));
  EXPECT_EQ(s.windowTitle(), "Statutory Profit & Loss");
  EXPECT_EQ(s.grid().k(), 18);
  EXPECT_EQ(s.grid().n(), 2);
  EXPECT_EQ(text(R::kYear, 1), "Jun - 2002");
  EXPECT_EQ(text(R::kMonth, 1), "12");
  const std::pair<int, const char*> shown[] = {{R::kSale, "1,000"},      {R::kExpense, "600"},
                                               {R::kOpInc, "400"},       {R::kIncContBT, "420"},
                                               {R::kIncContAT, "300"},   {R::kIncBefExtItem, "280"},
                                               {R::kNetInc, "295"},      {R::kNetIncComSh, "275"}};
  for (const auto& [row, t] : shown) EXPECT_EQ(text(row, 0), t) << row;
  EXPECT_TRUE(tables() == loaded);  // shown, nothing written
  EXPECT_EQ(company().DataChanged, 0);
  // Column 1's months are locked; the other months are typed.
  EXPECT_TRUE(s.grid().is_locked(R::kMonth, 0));
  EXPECT_FALSE(s.grid().is_locked(R::kMonth, 1));
  EXPECT_TRUE(s.grid().is_locked(R::kSale, 1));
  EXPECT_FALSE(s.grid().is_locked(R::kOpInc, 1));
}

TEST_F(StatPLUS, ArrowsRunDownTheColumnsAndLockedCellsOnlyMove) {
  open(2);
  frmStatPL_US& s = show();
  focus(R::kNetIncComSh, 0);
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), cell(R::kYear, 1));
  key(Qt::Key_Up);
  EXPECT_EQ(focused(), cell(R::kNetIncComSh, 0));
  EXPECT_EQ(company().DataChanged, 1);  // a key in the year cell marks the screen
  company().DataChanged = 0;
  focus(R::kSale, 0);
  key(Qt::Key_Right);
  EXPECT_EQ(focused(), cell(R::kSale, 1));
  key(Qt::Key_5, "5");
  EXPECT_EQ(text(R::kSale, 1), "0");
  EXPECT_EQ(focused(), cell(R::kSale, 1));
  EXPECT_EQ(company().DataChanged, 0);
  (void)s;

  open(1);
  show();
  focus(R::kNetInc, 0);
  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right}) {
    key(k);
    EXPECT_EQ(focused(), cell(R::kNetInc, 0));
  }
  focus(R::kYear, 0);
  key(Qt::Key_Up);
  EXPECT_EQ(focused(), cell(R::kYear, 0));
}

TEST_F(StatPLUS, OperatingIncomeSetsTheAutomaticExpensesAndTheStrip) {
  open(8);
  pl(16, 1) = Cell(1000.0);
  writable(engine().CostRec_Arr)[1] = {650, 650, 0};
  show();
  EXPECT_EQ(strip(), QColor(192, 192, 192));
  type(R::kOpInc, 0, "400");
  key(Qt::Key_Down);
  EXPECT_EQ(text(R::kExpense, 0), "600");
  // The record as shown; the document's until the screen is stored.
  EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{650, 600, 50}));
  EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{650, 650, 0}));
  EXPECT_EQ(strip(), QColor(0, 255, 0));
  EXPECT_EQ(company().DataChanged, 1);
  type(R::kOpInc, 0, "350");
  key(Qt::Key_Down);
  EXPECT_EQ(company_document(*state_).shown_cost_record(1).Difference, 0);
  EXPECT_EQ(strip(), QColor(192, 192, 192));
  // A difference in a period off the page keeps the strip green.
  writable(engine().CostRec_Arr)[8].Difference = 5;
  type(R::kOpInc, 0, "350");
  key(Qt::Key_Down);
  EXPECT_EQ(strip(), QColor(0, 255, 0));
}

// The automatic expenses a typed operating income moves show at once, the
// strip and the column with them, and reach the period's record only when
// the screen is stored; a screen closed unstored leaves the record as it was.
TEST_F(StatPLUS, TypedOperatingIncomeMovesTheRecordOnlyWhenTheScreenIsStored) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored" : "dropped");
    open(2);
    pl(16, 1) = Cell(1000.0);
    writable(engine().CostRec_Arr)[1] = {650, 650, 0};
    frmStatPL_US& s = show();
    type(R::kOpInc, 0, "400");
    key(Qt::Key_Down);
    EXPECT_EQ(text(R::kExpense, 0), "600");
    EXPECT_EQ(strip(), QColor(0, 255, 0));
    EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{650, 650, 0}));
    EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{650, 600, 50}));
    if (stored) {
      ASSERT_TRUE(s.CommittHandler());
      EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{650, 600, 50}));
      EXPECT_EQ(cell_leading_number(pl(us::pl::OperIncome, 1)), 400);
    } else {
      screen_.reset();
      EXPECT_EQ(engine().CostRec_Arr[1], (CostRec{650, 650, 0}));
      EXPECT_EQ(company_document(*state_).shown_cost_record(1), (CostRec{650, 650, 0}));
      EXPECT_EQ(cell_leading_number(pl(us::pl::OperIncome, 1)), 0);
    }
  }
}

// Income tax typed into column 2 shows its totals at once and writes
// nothing; the commit hands the document exactly that figure, which works
// out the period's column and moves its retained earnings (the period opening
// with period 1's closing); later periods open afresh at the roll.
TEST_F(StatPLUS, ACommittedIncomeTaxWorksOutItsColumnAndMovesItsRetainedEarnings) {
  open(3);
  for (int r : {14, 19, 24}) ce(r, 1) = Cell(1000.0);
  for (int p = 1; p <= 3; ++p) bs(79, p) = Cell(5000.0);
  pl(16, 2) = Cell(300.0);
  writable(engine().CostRec_Arr)[2] = {300, 300, 0};
  frmStatPL_US& s = show();
  const std::vector<Cell> loaded = tables();
  const Table statement = engine().StatPLArr.table();
  type(R::kIncTax, 1, "-100");
  key(Qt::Key_Down);
  EXPECT_EQ(text(R::kIncContAT, 1), "100");
  EXPECT_EQ(text(R::kNetIncComSh, 1), "100");
  EXPECT_TRUE(tables() == loaded);

  ASSERT_TRUE(s.CommittHandler());
  EXPECT_EQ(pl(152, 2), Cell(-100.0));
  std::vector<int> written;
  for (int r = 1; r <= statement.rows(); ++r)
    for (int p = 1; p <= 3; ++p)
      if (!(pl(r, p) == statement(r, p))) written.push_back(r * 10 + p);
  // Tax, and the column's totals that moved: after tax, before the
  // extraordinary items, net income and net income to common shareholders.
  EXPECT_EQ(written, (std::vector<int>{1522, 1542, 1832, 2032, 2072}));
  EXPECT_EQ(num(pl(207, 2)), 100);
  const std::pair<int, double> equity[] = {{14, 1000}, {15, 100}, {19, 1100}, {24, 1100}};
  for (const auto& [r, v] : equity) EXPECT_EQ(num(ce(r, 2)), v) << r;
  const std::pair<int, double> balance[] = {{156, 1100}, {159, 1100}, {165, 1100}, {167, 1100}, {169, 3900}};
  for (const auto& [r, v] : balance) EXPECT_EQ(num(bs(r, 2)), v) << r;
  EXPECT_EQ(num(ce(14, 3)), 0);
  ASSERT_TRUE(s.Form_QueryUnload());
  EXPECT_EQ(num(ce(14, 3)), 1100);
}

TEST_F(StatPLUS, APageFromALaterPeriodKeepsItsOpeningUntilTheRoll) {
  open(8, 4);
  ce(14, 1) = Cell(500.0);
  ce(14, 4) = Cell(77.0);
  frmStatPL_US& s = show();
  EXPECT_EQ(num(ce(14, 4)), 77);
  EXPECT_EQ(num(ce(14, 5)), num(ce(19, 4)));  // column 2 opens with column 1's closing
  ASSERT_TRUE(s.Form_QueryUnload());
  EXPECT_EQ(num(ce(14, 4)), num(ce(19, 3)));
  EXPECT_EQ(num(ce(14, 4)), 500);
}

TEST_F(StatPLUS, YearAndMonthEntries) {
  struct Case {
    int row, col;
    const char* typed;
    Qt::Key leave;     // Qt::Key_Down, Qt::Key_Tab, or 0 for a click elsewhere
    const char* message;  // nullptr: accepted
    const char* heading3; // period 3's heading afterwards
    const char* shown;    // the typed cell afterwards
  };
  const Case cases[] = {
      {R::kYear, 0, "1995", Qt::Key_Down, nullptr, "Jun - 1997", "Jun - 1995"},
      {R::kYear, 2, "2010", Qt::Key_Down, nullptr, "Jun - 2003", "Jun - 2003"},
      {R::kYear, 0, "1899", Qt::Key_Down, "Incorrect Year figure.", "Jun - 2003", "1899"},
      {R::kYear, 1, "1899", Qt::Key_Tab, "Incorrect Year figure.", "Jun - 2003", "1899"},
      {R::kMonth, 1, "13", Qt::Key_Down, "Incorrect Month figure.", "Jun - 2003", "13"},
      {R::kMonth, 2, "0", Qt::Key(0), "Incorrect Month figure.", "Jun - 2003", "0"},
      {R::kMonth, 1, "6", Qt::Key_Down, nullptr, "Dec - 2002", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    open(3);
    show();
    prompter_.messages.clear();
    prompter_.beeps = 0;
    type(c.row, c.col, c.typed);
    if (c.leave == Qt::Key(0)) {
      focus(R::kOpInc, 0);  // a click elsewhere
    } else {
      key(c.leave);
    }
    QApplication::processEvents();
    EXPECT_EQ(cell_text(pl(1, 3)), c.heading3);
    EXPECT_EQ(text(c.row, c.col), c.shown);
    if (!c.message) {
      EXPECT_TRUE(prompter_.messages.empty());
      EXPECT_EQ(prompter_.beeps, 0);
      continue;
    }
    ASSERT_EQ(prompter_.messages.size(), 1u);
    const MessageRequest& m = prompter_.messages[0];
    EXPECT_EQ(m.text, c.message);
    EXPECT_EQ(m.title, c.row == R::kYear ? "Edit Check" : "Edit check");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::OkHelp);
    EXPECT_EQ(m.help_topic, c.row == R::kYear ? 74 : 76);
    EXPECT_EQ(prompter_.beeps, 1);
    EXPECT_EQ(focused(), cell(c.row, c.col));
    EXPECT_EQ(pl(2, c.col + 1), Cell(int16_t{12}));  // rows 1 and 2 take checked values only
  }
}

TEST_F(StatPLUS, YearAndMonthCellsTakeDigitsAndTheFirstMonthsOnlyMove) {
  open(3);
  show();
  type(R::kYear, 0, "20");
  key(Qt::Key_A, "a");
  key(Qt::Key_Backspace, "\b");
  EXPECT_EQ(text(R::kYear, 0), "20");
  EXPECT_EQ(prompter_.beeps, 2);
  type(R::kYear, 0, "Jun - 2001");

  company().DataChanged = 0;
  focus(R::kMonth, 0);
  key(Qt::Key_Down);
  EXPECT_EQ(focused(), cell(R::kSale, 0));
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_TRUE(prompter_.messages.empty());

  // On a later page column 1's months are checked again by an arrow.
  open(8, 3);
  show();
  std::vector<int> reruns;
  screen_->headings().set_reruns({.capital = [&](AppState&, CapExp_Record&) { reruns.push_back(1); }, .asset = {}});
  cell(R::kMonth, 0)->setText("13");  // as if loaded so
  focus(R::kMonth, 0);
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.texts().back(), "Incorrect Month figure.");
  cell(R::kMonth, 0)->setText("12");
  key(Qt::Key_Down);
  EXPECT_EQ(reruns.size(), 3u);
  EXPECT_EQ(company().DataChanged, 1);
}

TEST_F(StatPLUS, MonthChangeReworksTheShownPeriods) {
  open(3);
  engine().AdjArr(34, 2) = Cell(10.0);
  engine().AdjArr(46, 2) = Cell(1000.0);
  engine().CapExp_CAPEXP.WO_Month[2] = 9;
  show();
  type(R::kMonth, 1, "6");
  key(Qt::Key_Down);
  EXPECT_EQ(pl(2, 2), Cell(int16_t{6}));
  EXPECT_EQ(engine().AdjArr(50, 2), Cell(50.0f));
  EXPECT_EQ(engine().CapExp_CAPEXP.WO_Month[2], 6);
  EXPECT_EQ(text(R::kYear, 1), "Dec - 2001");
  EXPECT_EQ(focused(), cell(R::kSale, 1));
}

TEST_F(StatPLUS, CommitStoresItsRowsThenRunsTheChainOnce) {
  for (const bool edited : {true, false}) {
    SCOPED_TRACE(edited);
    open(3);
    pl(152, 2) = Cell(120.0);
    pl(204, 2) = Cell(15.0);
    pl(205, 2) = Cell(5.0);
    pl(2, 3) = Cell(int16_t{9});
    const int sentinels[] = {3, 16, 120, 136, 149, 181, 194, 201, 206};
    for (int r : sentinels) pl(r, 2) = Cell(std::string("sentinel"));
    frmStatPL_US& s = show(StatPLUSLinks{.recalculate = [this, edited] {
      log_.push_back("chain");
      EXPECT_EQ(num(pl(152, 2)), edited ? 100 : 120);  // stored before the chain
      EXPECT_EQ(company().DataChanged, edited ? 1 : 0);
    }});
    company().DataChanged = 0;
    company().FileChanged = 0;
    const std::vector<Cell> loaded = tables();
    if (edited) {
      type(R::kIncTax, 1, "100");
      key(Qt::Key_Down);
    }
    ASSERT_TRUE(s.CommittHandler());
    if (edited) {
      EXPECT_EQ(pl(207, 2), Cell(-120.0));
    } else {
      EXPECT_TRUE(tables() == loaded);  // a commit writes nothing nobody typed
    }
    EXPECT_EQ(log_, std::vector<std::string>{"chain"});
    log_.clear();
    for (int r : sentinels) EXPECT_EQ(pl(r, 2), Cell(std::string("sentinel"))) << r;
    EXPECT_EQ(pl(1, 2), Cell(std::string("Jun - 2002")));
    EXPECT_EQ(pl(2, 2), Cell(int16_t{12}));  // the months as loaded
    EXPECT_EQ(num(pl(151, 2)), 0);  // the sentinels read as 0
    EXPECT_EQ(company().DataChanged, 0);
    EXPECT_EQ(company().FileChanged, 1);
    EXPECT_EQ(company().LastPeriodYear, 2003);
    EXPECT_EQ(company().LastPeriodMonths, 9);
  }
}

TEST_F(StatPLUS, UnloadCommitsRollsThenRecalculates) {
  open(3);
  ce(14, 1) = Cell(1000.0);
  ce(16, 2) = Cell(40.0);
  frmStatPL_US& s = show(StatPLUSLinks{.recalculate = [this] {
    log_.push_back("chain");
    EXPECT_EQ(num(ce(14, 3)), num(ce(19, 2)));  // rolled before the chain
    EXPECT_EQ(num(ce(19, 2)), 960);
  }});
  company().DataChanged = 0;
  company().FileChanged = 0;
  ASSERT_TRUE(s.Form_QueryUnload());
  EXPECT_EQ(log_, std::vector<std::string>{"chain"});
  EXPECT_TRUE(is_true(company().FormUnloaded));
  EXPECT_FALSE(is_true(company().StatPL_US_Loaded));
  EXPECT_EQ(company().DataChanged, 0);
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(StatPLUS, UnloadMeetingABadTableCellWritesNoPeriod) {
  open(8);
  ce(14, 1) = Cell(1000.0);
  ce(16, 3) = Cell("abc");
  ce(14, 7) = Cell(123.0);
  frmStatPL_US& s = show();
  try {
    s.Form_QueryUnload();
    FAIL() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kTypeMismatch);
  }
  // The periods after the page are as they were: the roll wrote nothing.
  EXPECT_EQ(ce(14, 7), Cell(123.0));
  EXPECT_EQ(num(bs(156, 8)), 0);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(is_true(company().StatPL_US_Loaded));
}

TEST_F(StatPLUS, StoreBeforePagingStoresOnly) {
  open(3);
  frmStatPL_US& s = show();
  company().DataChanged = 1;
  company().FileChanged = 0;
  cell(R::kMinInt, 2)->setText("1,234");
  s.Save_StatPL_Array();
  EXPECT_EQ(pl(205, 3), Cell(1234.0));
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_EQ(company().FileChanged, 0);
}

TEST_F(StatPLUS, RefusedCellStopsTheCommit) {
  open(2);
  frmStatPL_US& s = show();
  type(R::kIncTax, 1, "abc");
  company().DataChanged = 1;
  EXPECT_FALSE(s.CommittHandler());
  EXPECT_FALSE(s.Form_QueryUnload());
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_EQ(focused(), cell(R::kIncTax, 1));
  EXPECT_EQ(num(pl(152, 2)), 0);
  EXPECT_EQ(company().DataChanged, 1);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(is_true(company().StatPL_US_Loaded));
}

TEST_F(StatPLUS, EnterResetsEveryColumnsAutomaticExpenses) {
  open(3);
  for (int p = 1; p <= 3; ++p) {
    pl(16, p) = Cell(1000.0 * p);
    writable(engine().CostRec_Arr)[p] = {700, 700, 0};  // pushed detailed expenses
  }
  frmStatPL_US& s = show();
  company().DataChanged = 0;
  for (int i = 0; i < 3; ++i) cell(R::kOpInc, i)->setText("100");  // typed, not confirmed
  focus(R::kIncTax, 0);
  key(Qt::Key_Return);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(text(R::kExpense, i), format_number(1000.0 * (i + 1) - 100, kPicAmount)) << i;
    EXPECT_EQ(text(R::kOpInc, i), "100");
  }
  EXPECT_EQ(company().DataChanged, 1);
  (void)s;
}

TEST_F(StatPLUS, SalesAndCumulativeEffectButtonsRefreshTheColumns) {
  open(2);
  pl(16, 1) = Cell(100.0);  // sales whose column's totals were never stored
  std::vector<int> opened;
  frmStatPL_US& s = show(StatPLUSLinks{.open_schedule = [&](int index) {
    opened.push_back(index);
    // As the sales schedule closes: its line through the document, then the
    // period's record and the column worked out again.
    company_document(*state_).set_amount(Statement::ProfitLoss, us::pl::Sales1, 2, 800);
    writable(engine().CostRec_Arr)[2] = {500, 300, 200};
    company_document(*state_).work_out_column(2);
  }});
  company().DataChanged = 0;
  s.cmdBttn(0)->click();
  EXPECT_EQ(opened, std::vector<int>{0});
  EXPECT_EQ(text(R::kSale, 1), "800");
  EXPECT_EQ(text(R::kExpense, 1), "300");
  EXPECT_EQ(text(R::kOpInc, 1), "500");
  EXPECT_EQ(text(R::kNetIncComSh, 1), "500");
  EXPECT_EQ(strip(), QColor(0, 255, 0));
  EXPECT_EQ(company().DataChanged, 0);
  // The document worked out the column the schedule changed, and only it.
  EXPECT_EQ(num(pl(122, 2)), 500);
  EXPECT_EQ(num(pl(207, 2)), 500);
  EXPECT_EQ(num(ce(15, 2)), 500);
  EXPECT_EQ(num(pl(122, 1)), 0);

  open(2);
  frmStatPL_US& t = show();
  int16_t use = -1;
  QTimer::singleShot(0, [&] {
    auto* schedule = qobject_cast<frmCOGS*>(QApplication::activeModalWidget());
    ASSERT_NE(schedule, nullptr);
    use = schedule->CurrScrn();
    schedule->grid().set_text(frmCOGS::kVCOS, 1, "70");
    schedule->cmdClose_Click();
  });
  t.cmdBttn(6)->click();
  EXPECT_EQ(use, 3);
  EXPECT_EQ(text(R::kNetCumEff, 1), "70");
  EXPECT_EQ(text(R::kNetInc, 1), "70");
  EXPECT_EQ(num(pl(201, 2)), 70);
  EXPECT_EQ(num(pl(203, 2)), 70);
}

TEST_F(StatPLUS, InformationButtonsShowTheirTexts) {
  open(1);
  frmStatPL_US& s = show();
  s.bttnCostInfo()->click();
  s.bttnOpProf()->click();
  ASSERT_EQ(info_.size(), 2u);
  EXPECT_NE(info_[0].find("optional.If the detailed"), std::string::npos);
  EXPECT_NE(info_[0].find("the Sales & Other Income."), std::string::npos);
  EXPECT_NE(info_[1].find("calculated.If you require"), std::string::npos);
  EXPECT_NE(info_[1].find("\"Less Expenses\" word"), std::string::npos);
}

TEST_F(StatPLUS, AmountsAndTotalsBeyond32BitsAreRefused) {
  open(1);
  pl(16, 1) = Cell(2147483000.0);
  frmStatPL_US& s = show();
  type(R::kOpInc, 0, "2147483648");
  key(Qt::Key_Down);
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(focused(), cell(R::kOpInc, 0));
  // Other income past 32 bits on top of the operating income (stored
  // around the document, as a file may hold it): the totals stay as they
  // were.
  type(R::kOpInc, 0, "2147483000");
  key(Qt::Key_Down);
  EXPECT_EQ(text(R::kIncContBT, 0), "2,147,483,000");
  pl(us::pl::Tot_OthInc, 1) = Cell(1000.0);
  EXPECT_FALSE(s.Calc_StatPL_Details(0));
  EXPECT_EQ(prompter_.beeps, 2);
  EXPECT_EQ(text(R::kIncContBT, 0), "2,147,483,000");
}

TEST_F(StatPLUS, SchedulesReachTheScreenThroughItsParentInterface) {
  open(2);
  frmStatPL_US& s = show();
  StatPLUSParent& parent = s;
  // After a schedule's close the screen works its column out again from the
  // figures the schedule handed the document.
  company_document(*state_).set_amount(Statement::ProfitLoss, us::pl::Tot_OthInc, 2, 70.0);
  EXPECT_TRUE(parent.Calc_StatPL_Details(1));
  EXPECT_EQ(parent.cell_text(StatPLUSParent::PLCell::OthInc, 1), "70");
  EXPECT_EQ(text(R::kIncContBT, 1), "70");
  s.Update_StatPL_Buttons(*state_, "Net Unusual Income");
  EXPECT_EQ(s.cmdBttn(5)->text(), "Net Unusual Income");
  parent.focus_first_year();
  EXPECT_EQ(s.focusWidget(), cell(R::kYear, 0));
}

// The screen as the analyst sees it, kept as a picture: six periods, a
// difference between the expenses in period 2.
TEST_F(StatPLUS, Screenshot) {
  open(6);
  for (int p = 1; p <= 6; ++p) worked_column(p);
  writable(engine().CostRec_Arr)[2] = {650, 600, 50};
  frmStatPL_US& s = show();
  s.resize(1200, 760);
  QApplication::processEvents();
  EXPECT_EQ(strip(), QColor(0, 255, 0));
  int buttons = 0, labels = 0;
  for (int r = 0; r < s.grid().k(); ++r) {
    if (QPushButton* b = s.grid().button(r)) {
      ++buttons;
      EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 8) << b->text().toStdString();
    }
    if (QLabel* l = s.grid().label(r)) {
      ++labels;
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();  // nothing clipped
    }
  }
  EXPECT_EQ(buttons, 7);
  EXPECT_EQ(labels, 11);
  EXPECT_EQ(s.grid().label(R::kIncBefExtItem)->text(), "Inc.bef' Extr.Items&Cum.Ch.Pol.");
  Save_Screenshot(s, "frmStatPL_US");
}

}  // namespace
}  // namespace qv
