/*
 * Runs the commands that add, delete and roll over a company's periods against a company built in
 * memory, then reads back what they left. The fixture puts the company in state_ and opens a
 * screen through screens_; a command then works on both and on a window double, and the tests
 * check the tables, the screen log log_ and the messages kept by prompter_. The order company(),
 * show(), command matters, because company() replaces the whole state and show() wipes the log and
 * messages. Failure cases copy the state first and compare against the copy. The later tests cover
 * the graph series, a Qt model over the same document and the menu's delete command.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "company_document.h"
#include "last_period.h"
#include "number_format.h"
#include "statement_table_test_support.h"
#include "valuation_periods.h"
#include "recalc_fixture.h"
#include "window_test_support.h"
#include "shift_left_command.h"
#include "statement_item.h"
#include "statement_section_model.h"
#include "aus_rows.h"
#include "us_balance_sections.h"
#include "us_rows.h"
#include "year_rollover.h"

namespace qv {
namespace {

// The shapes are compared first, so the loops can index both tables by the bounds of one. Rows and
// columns count from 1, and cells are compared with Cell's own equality, not as text.
bool same_cells(const Table& a, const Table& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (int r = 1; r <= a.rows(); ++r)
    for (int c = 1; c <= a.cols(); ++c)
      if (!(a(r, c) == b(r, c))) return false;
  return true;
}

// The members ending in an underscore come from WindowTest. state_ is one object that company()
// assigns over, so a value set in state_.company before that call is lost.
class PeriodCommandsTest : public testing::WindowTest {
 protected:
  // Builds the company afresh, so a loop over cases can call it again without traces of the
  // previous case in the state. It clears log_ but neither the prompter's messages nor its queued
  // answers, and it leaves open screens open until show() unloads them.
  void company(const char* country, int16_t periods, bool full = false) {
    state_ = std::move(*(full ? testing::make_full_company(country, periods)
                              : testing::make_empty_company(country, periods)));
    state_.company.FirstDispPeriod = 1;
    state_.company.LastPeriodMonths = 12;
    state_.company.HelpFileName = "help.chm";
    state_.company.CurrDB = "work.mdb";  // a working database is nominated, as after start-up
    log_.clear();
  }
  // Screens left from an earlier case are unloaded first, and they unload over the company that is
  // current by then. The log and messages are cleared last, so that a test sees only what its
  // command caused.
  void show(ScreenCode code) {
    while (screens_.open_count() > 0) screens_.Unload_Current_Frm();
    screens_.Show_Screen(code);
    log_.clear();
    prompter_.messages.clear();
  }
  // Indexes are row first, then period, both from 1: pl()(92, 23) is row 92 of period 23.
  Table& pl() { return writable(state_.engine.StatPLArr); }
  Table& bs() { return writable(state_.engine.BSArr); }
};

// A new last period continues from the one before it: its months, the
// retained earnings carried into it, the headings and the last page.
TEST_F(PeriodCommandsTest, AddCarriesTheLastPeriodOn) {
  // With 23 periods one more still fits, so the same company can go on to meet the limit of 24
  // below.
  company("AUS", 23);
  show(ScreenCode::MainMenu);
  pl()(92, 23) = Cell(int32_t{500});
  Add_Last_Period(state_, screens_, view_);
  EXPECT_EQ(state_.company.NumYrs, 24);
  EXPECT_EQ(cell_to_int32(pl()(2, 24)), 12);
  // Clear_StatPL_Arr on its own copies row 92 of the period before into rows 79 and 92 but leaves
  // row 81 at 0, so the 500 in row 81 has to come from a further step of the command.
  for (int row : {79, 81, 92}) EXPECT_EQ(cell_to_int32(pl()(row, 24)), 500) << row;
  for (int row : {150, 152, 155}) EXPECT_EQ(cell_to_int32(bs()(row, 24)), 500) << row;
  EXPECT_EQ(cell_to_int32(bs()(157, 24)), -500);
  EXPECT_EQ(cell_text(pl()(1, 24)), "Dec - 2024");
  EXPECT_EQ(state_.company.LastPeriodYear, 2024);
  // The last page shows six periods: with 24 periods it starts at 24 - 6 + 1 = 19, which are the
  // years 2019 to 2024 here.
  EXPECT_EQ(state_.company.FirstDispPeriod, 19);
  EXPECT_EQ(view_.page_text, "2019 - 2024");
  EXPECT_EQ(state_.company.FileChanged, 1);
  EXPECT_EQ(log_, (std::vector<std::string>{"frmMainMenu.redisplay"}));

  // NumYrs is overwritten directly, so 24 tests the limit itself and 30 a count already past it.
  // Both must be refused with one message, the count and the FileChanged flag untouched.
  for (int16_t periods : {24, 30}) {
    state_.company.NumYrs = periods;
    state_.company.FileChanged = 0;
    prompter_.messages.clear();
    Add_Last_Period(state_, screens_, view_);
    EXPECT_EQ(state_.company.NumYrs, periods);
    EXPECT_EQ(state_.company.FileChanged, 0);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "The maximum number of periods is 24.");
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  }
}

TEST_F(PeriodCommandsTest, AddCarriesTheUsEquity) {
  company("US", 5);
  // In the US layout Clear_StatPL_Arr carries nothing from column to column. The 70 is therefore
  // planted in the equity statement, from where it must reach period 6 of that statement and of
  // the balance sheet.
  writable(state_.engine.ChangeEqtyArr)(19, 5) = Cell(int32_t{70});
  Add_Last_Period(state_, screens_, view_);
  for (int row : {14, 19, 24}) EXPECT_EQ(cell_to_int32(state_.engine.ChangeEqtyArr(row, 6)), 70) << row;
  EXPECT_EQ(cell_to_int32(state_.engine.ChangeEqtyArr(15, 6)), 0);
  for (int row : {156, 159, 165, 167}) EXPECT_EQ(cell_to_int32(bs()(row, 6)), 70) << row;
  EXPECT_EQ(cell_to_int32(bs()(169, 6)), -70);
}

// What the open screen does when a period is added or deleted.
TEST_F(PeriodCommandsTest, OpenScreenFollowsTheNumberOfPeriods) {
  struct Case {
    int16_t code;
    bool add;
    const char* shown;  // the screen in front afterwards
    std::vector<std::string> log;
  };
  // The same screen can react differently to the two commands: 15 gives way to StatBSFrm on an add
  // but is only redisplayed on a delete. Where the log holds just an unload and the same screen is
  // in front afterwards, as for 1 and 13, it was closed and shown again.
  const Case cases[] = {
      {15, true, "StatBSFrm", {"frmValHist.unload"}},
      {15, false, "frmValHist", {"frmValHist.redisplay"}},
      {1, true, "StatPLFrm", {"StatPLFrm.unload"}},
      {13, false, "frmAnalysis", {"frmAnalysis.unload"}},
      {7, true, "frmPLRep", {"frmPLRep.redisplay"}},
      {14, false, "frmMainMenu", {"frmMainMenu.redisplay"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + (c.add ? " add" : " delete"));
    company("AUS", 8);
    show(static_cast<ScreenCode>(c.code));
    if (c.add)
      Add_Last_Period(state_, screens_, view_);
    else
      Delete_Last_Period(state_, screens_, view_);
    EXPECT_EQ(active(), c.shown);
    EXPECT_EQ(log_, c.log);
  }
}

// An open entry or graph screen stores the columns it showed when it closes.
// Every period command closes it before it changes a table: nothing it
// stores lands in a period the command has cleared or started afresh, and a
// new period continues from what the screen stored.
TEST_F(PeriodCommandsTest, OpenScreenCommitsBeforeThePeriodsChange) {
  enum class Command { Delete, Add, RollOver };
  struct Case {
    const char* country;
    Command command;
  };
  const Case cases[] = {{"AUS", Command::Delete}, {"AUS", Command::Add}, {"AUS", Command::RollOver},
                        {"US", Command::Delete},  {"US", Command::Add},  {"US", Command::RollOver}};
  for (const Case& k : cases) {
    const bool aus = std::string(k.country) == "AUS";
    const int tax_row = aus ? aus::pl::Tax : us::pl::Tax;
    for (const ScreenCode code : {ScreenCode::StatPL, ScreenCode::StatBS, ScreenCode::ChangeSHEqty, ScreenCode::ManAdj,
                                  ScreenCode::OpLeases, ScreenCode::Graph}) {
      if (code == ScreenCode::ChangeSHEqty && aus) continue;  // no equity statement in the Australian layout
      SCOPED_TRACE(std::string(k.country) + " screen " + std::to_string(screen_number(code)) + " command " +
                   std::to_string(static_cast<int>(k.command)));
      // A roll-over is accepted only with exactly 24 periods, so it gets a full company of that
      // length. The other commands take 8, which leaves room both to add and to delete.
      const bool roll = k.command == Command::RollOver;
      const int16_t periods = roll ? 24 : 8;
      company(k.country, periods, roll);
      show(code);
      // The screen shows periods up to the last; on closing it stores its
      // last column's tax.
      const int shown_last = periods;
      // Stands in for a screen storing its columns as it closes. The values 999 and 700 are set
      // nowhere else in the test, so finding them shows when the unload ran in relation to the
      // command's own changes.
      unload_writes_ = [&](AppState& s) {
        writable(s.engine.StatPLArr)(tax_row, shown_last) = Cell(int32_t{999});
        if (aus) writable(s.engine.StatPLArr)(aus::pl::Ret_Prof_EYr, shown_last) = Cell(int32_t{700});
      };
      switch (k.command) {
        // If period 8 were cleared before the screen closed, the unload would put 999 back into it
        // and a later add would start from that figure.
        case Command::Delete:
          Delete_Last_Period(state_, screens_, view_);
          EXPECT_EQ(state_.company.NumYrs, periods - 1);
          EXPECT_EQ(cell_to_int32(pl()(tax_row, periods)), 0) << "the removed period written again";
          break;
        // Period 8 keeps the stored 999 while period 9 starts at 0. In the Australian layout the
        // 700 stored as period 8's closing figure must open period 9, which works only if the
        // screen closed before the carry.
        case Command::Add:
          Add_Last_Period(state_, screens_, view_);
          EXPECT_EQ(state_.company.NumYrs, periods + 1);
          EXPECT_EQ(cell_to_int32(pl()(tax_row, periods)), 999) << "the shown period's edit lost";
          EXPECT_EQ(cell_to_int32(pl()(tax_row, periods + 1)), 0);
          if (aus) {
            EXPECT_EQ(cell_to_int32(pl()(aus::pl::Ret_Prof_BYr, periods + 1)), 700);
          }
          break;
        case Command::RollOver:
          // The answer is queued before the call because the command asks its question while it
          // runs.
          prompter_.answers.push_back(MsgAnswer::Yes);
          ShiftLeft_All_Details(state_, screens_, view_);
          // The screen stored 999 in column 24, and the shift must take it to column 23. A shift
          // made before the unload would leave 999 in column 24 instead.
          EXPECT_EQ(cell_to_int32(pl()(tax_row, periods - 1)), 999) << "the shown period's edit not moved";
          EXPECT_EQ(cell_to_int32(pl()(tax_row, periods)), 0);
          break;
      }
      // The lambda refers to locals of this iteration and would also write into the next case's
      // company when show() unloads the remaining screens, so it must be removed before the
      // iteration ends.
      unload_writes_ = nullptr;
      // Checking the first log entry proves that the unload came before any other logged screen
      // call. The test for an empty log avoids calling front() on an empty vector.
      EXPECT_EQ(log_.empty() ? "" : log_.front(), Screen_Form_Name(code, aus) + ".unload");
    }
  }
}

// The removed period's column is cleared for a later add; what is not the
// P&L's, the capitalisation's or the other statements' stays.
TEST_F(PeriodCommandsTest, DeleteClearsTheRemovedPeriod) {
  company("AUS", 8);
  show(ScreenCode::MainMenu);
  // Set after company(), which resets it to 1. The page then covers periods 3 to 8, and removing
  // period 8 must slide it to 2 to 7.
  state_.company.FirstDispPeriod = 3;
  EngineState& e = state_.engine;
  // Row 92 gets 100 times the period number, so a carried figure shows which period it came from.
  // The other marks are the same in each period, which lets period 7 serve as the untouched
  // neighbour of period 8.
  for (int p = 1; p <= 8; ++p) {
    pl()(5, p) = Cell(int32_t{77});
    pl()(92, p) = Cell(int32_t{100 * p});
    e.Cap_Arr(1, p) = Cell(int32_t{9});
    e.Cap_Arr(3, p) = Cell(int32_t{9});
    e.CapExp_RESDEV.WO_CapExp[p] = 5;
    e.Asset_Recs[2].Cap_WO[p] = 6;
    writable(e.CostRec_Arr)[p] = {1, 2, 3};
    e.WACC_Arr(8, p) = Cell(int32_t{30});
  }
  pl()(4, 8) = Cell("kept");
  Delete_Last_Period(state_, screens_, view_);
  EXPECT_EQ(state_.company.NumYrs, 7);
  EXPECT_EQ(state_.company.FirstDispPeriod, 2);
  EXPECT_EQ(view_.page_text, "2002 - 2007");
  EXPECT_EQ(state_.company.LastPeriodYear, 2007);
  EXPECT_EQ(cell_to_int32(pl()(5, 8)), 0);
  EXPECT_EQ(cell_to_int32(pl()(5, 7)), 77);
  EXPECT_EQ(cell_text(pl()(4, 8)), "kept");
  EXPECT_EQ(cell_to_int32(pl()(2, 8)), 0);
  // Both rows of the cleared column take row 92 of period 7, 100 * 7 = 700, and not the 800 that
  // period 8 held itself.
  for (int row : {79, 92}) EXPECT_EQ(cell_to_int32(pl()(row, 8)), 700) << row;
  EXPECT_EQ(cell_to_int32(e.WACC_Arr(8, 8)), 36);
  EXPECT_EQ(e.CostRec_Arr[8], CostRec{});
  EXPECT_EQ(e.CostRec_Arr[7], (CostRec{1, 2, 3}));
  EXPECT_EQ(cell_to_int32(e.Cap_Arr(1, 8)), 0);
  // Clear_Cap_Arr empties the first, second and fourth row of a block. Row 3 is the third row of
  // the block at 1, so its 9 survives while row 1 goes to 0.
  EXPECT_EQ(cell_to_int32(e.Cap_Arr(3, 8)), 9);
  EXPECT_EQ(e.CapExp_RESDEV.WO_CapExp[8], 0);
  EXPECT_EQ(e.Asset_Recs[2].Cap_WO[8], 6);
  EXPECT_EQ(state_.company.FileChanged, 1);

  // company() does not clear the messages, so the single message expected here also shows that the
  // successful delete above raised none.
  company("AUS", 1);
  Delete_Last_Period(state_, screens_, view_);
  EXPECT_EQ(state_.company.NumYrs, 1);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Minimum number of years is 1. Cannot delete the last year.");
  EXPECT_EQ(prompter_.messages[0].help_topic, 36);
}

// A valuation ending on the removed column ends one column earlier, its start
// moved back with it when they would meet, never before column 1.
TEST_F(PeriodCommandsTest, DeleteKeepsTheValuationOnExistingPeriods) {
  struct Case {
    int16_t periods;
    int start, end;                  // valuation columns before
    int start_after, end_after;      // and after
  };
  // In the first case the end moves from 8 to 7, where the start already is, so the start goes to
  // 6. In the second only the end moves, in the third 2 to 5 never touched column 8, and in the
  // last the start cannot go below 1, so both end on column 1.
  const Case cases[] = {{8, 7, 8, 6, 7}, {8, 3, 8, 3, 7}, {8, 2, 5, 2, 5}, {2, 1, 2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.periods) + ": " + std::to_string(c.start) + "-" + std::to_string(c.end));
    company("AUS", c.periods);
    Load_Valuation_Years(state_);
    Projection_Settings& v = state_.engine.ProjectionSettings;
    const Table& labels = state_.engine.ValuationArr;
    // The expected labels are copied out before the delete, since labels refers to the live table
    // that the command may reload. The valuation stores its years as label cells, not column
    // numbers, so labels are what is compared.
    const std::string start_label = cell_text(labels(1, c.start_after));
    const std::string end_label = cell_text(labels(1, c.end_after));
    v.StartYear = labels(1, c.start);
    v.EndYear = labels(1, c.end);
    Delete_Last_Period(state_, screens_, view_);
    EXPECT_EQ(cell_text(v.StartYear), start_label);
    EXPECT_EQ(cell_text(v.EndYear), end_label);
  }
}

// A main window whose every call fails from the n-th on (0: none fails);
// it counts the calls.
class FailingView : public RecordingMainWindowView {
 public:
  int fail_at = 0;
  int count = 0;
  // The comma runs tick() first, so a call that fails throws before the recording base class notes
  // it. The other overrides follow the same pattern.
  void set_company_caption(const std::string& c) override { tick(), RecordingMainWindowView::set_company_caption(c); }
  void set_arrow_enabled(int i, bool e) override { tick(), RecordingMainWindowView::set_arrow_enabled(i, e); }
  void set_progress_bar_visible(bool v) override { tick(), RecordingMainWindowView::set_progress_bar_visible(v); }
  void set_progress_value(int v) override { tick(), RecordingMainWindowView::set_progress_value(v); }
  void set_toolbar_button_enabled(int p, bool e) override {
    tick(), RecordingMainWindowView::set_toolbar_button_enabled(p, e);
  }
  void set_menu_item_enabled(MainMenu m, int i, bool e) override {
    tick(), RecordingMainWindowView::set_menu_item_enabled(m, i, e);
  }
  void set_menu_item_checked(MainMenu m, int i, bool c) override {
    tick(), RecordingMainWindowView::set_menu_item_checked(m, i, c);
  }
  void set_page_text(const std::string& t) override { tick(), RecordingMainWindowView::set_page_text(t); }
  void maximise() override { tick(), RecordingMainWindowView::maximise(); }
  void show_main_menu() override { tick(), RecordingMainWindowView::show_main_menu(); }
  void set_main_menu_button_enabled(int i, bool e) override {
    tick(), RecordingMainWindowView::set_main_menu_button_enabled(i, e);
  }
  void set_main_menu_year_end(const std::string& t) override {
    tick(), RecordingMainWindowView::set_main_menu_year_end(t);
  }

 private:
  // Counting comes before the test, so fail_at = 1 fails the very first call. Because later calls
  // fail too, undoing a command cannot rely on the window working again.
  void tick() {
    ++count;
    if (fail_at > 0 && count >= fail_at) raise(kInvalidCall, "the window failed");
  }
};

// Deleting the last period when the main window, or the open screen's
// unload, fails at any of its calls: the company exactly as before.
TEST_F(PeriodCommandsTest, DeleteFailingAtAnyStepLeavesTheCompanyAsItWas) {
  for (int16_t screen : {int16_t{14}, int16_t{1}, int16_t{15}}) {
    // Rebuilds everything for each run, because a run that succeeds changes the company. The
    // valuation ends on period 8, so the delete also has valuation years to move and, on failure,
    // to restore.
    auto prepare = [&] {
      company("AUS", 8, true);
      Load_Valuation_Years(state_);
      state_.engine.ProjectionSettings.EndYear = state_.engine.ValuationArr(1, 8);
      state_.company.FirstDispPeriod = 3;
      show(static_cast<ScreenCode>(screen));
    };
    // A first run in which nothing fails counts the window calls the delete makes on this screen;
    // that count sets how many failure points the loop visits. The assertion below keeps the loop
    // from passing with nothing tried.
    prepare();
    FailingView counting;
    Delete_Last_Period(state_, screens_, counting);
    ASSERT_GT(counting.count, 0);
    // Every call of the window in turn, then (an entry screen open) its unload.
    const int last = counting.count + (screen == 1 ? 1 : 0);
    for (int n = 1; n <= last; ++n) {
      SCOPED_TRACE(std::to_string(screen) + ", failing at " + std::to_string(n));
      prepare();
      FailingView failing;
      // If the first run counted 5 calls with screen 1 open, n from 1 to 5 fails that window call,
      // and n = 6 lets the window work and fails the unload instead.
      failing.fail_at = n <= counting.count ? n : 0;
      fail_unload_ = n > counting.count;
      const AppState before = state_;
      EXPECT_THROW(Delete_Last_Period(state_, screens_, failing), QvError);
      // Must be reset before the next prepare(), whose show() unloads the screen still open.
      fail_unload_ = false;
      const CompanyState& c = state_.company;
      EXPECT_EQ(c.NumYrs, 8);
      EXPECT_EQ(c.FirstDispPeriod, 3);
      EXPECT_EQ(c.LastPeriodYear, before.company.LastPeriodYear);
      EXPECT_EQ(c.LastPeriodMonths, before.company.LastPeriodMonths);
      EXPECT_EQ(c.FileChanged, before.company.FileChanged);
      const EngineState& e = state_.engine;
      const EngineState& b = before.engine;
      EXPECT_TRUE(same_cells(e.StatPLArr, b.StatPLArr));
      EXPECT_TRUE(same_cells(e.BSArr, b.BSArr));
      EXPECT_TRUE(same_cells(e.AdjArr, b.AdjArr));
      EXPECT_TRUE(same_cells(e.WACC_Arr, b.WACC_Arr));
      EXPECT_TRUE(same_cells(e.Cap_Arr, b.Cap_Arr));
      EXPECT_TRUE(same_cells(e.ValuationArr, b.ValuationArr));
      EXPECT_EQ(cell_text(e.ProjectionSettings.EndYear), cell_text(b.ProjectionSettings.EndYear));
      EXPECT_EQ(e.CostRec_Arr[8], b.CostRec_Arr[8]);
      EXPECT_EQ(e.CapExp_RESDEV.WO_CapExp[8], b.CapExp_RESDEV.WO_CapExp[8]);
    }
  }
}

// The roll-over of a full 24-period company: every period one to the left,
// period 24 a new period after 23, the company recalculated.
TEST_F(PeriodCommandsTest, RollOverMovesEveryPeriodLeft) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    company(country, 24, true);
    EngineState& e = state_.engine;
    // The marks differ by period, so after the shift a value tells which column it came from: 10 *
    // p in column p becomes 10 * (p + 1).
    for (int p = 1; p <= 24; ++p) {
      writable(e.CostRec_Arr)[p] = {p, 100 + p, 0};
      e.CapExp_CAPEXP.WO_CapExp[p] = 10 * p;
      e.Asset_Recs[3].Cap_WO[p] = 20 * p;
    }
    e.CapExp_CAPEXP.Method = "SL";
    e.CapExp_FUREXP.Method = "NONE";
    e.Asset_Recs[1].Method = "DIM";
    const EngineState before = e;
    state_.company.LastPeriodMonths = 12;
    show(ScreenCode::StatBS);
    prompter_.answers.push_back(MsgAnswer::Yes);
    ShiftLeft_All_Details(state_, screens_, view_);

    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "Shift Left this Company ?");
    EXPECT_EQ(prompter_.messages[0].title, "Shift Left (RollOver)");
    EXPECT_EQ(prompter_.messages[0].help_topic, 19);
    // Stops at 23, the last column with a neighbour to its right. Column 24 is checked separately
    // as a new period.
    for (int p = 1; p <= 23; ++p) {
      EXPECT_EQ(e.WACC_Arr(1, p), before.WACC_Arr(1, p + 1)) << p;
      EXPECT_EQ(e.CostRec_Arr[p].Detailed, p + 1);
      EXPECT_EQ(e.CapExp_CAPEXP.WO_CapExp[p], 10 * (p + 1));
      EXPECT_EQ(e.Asset_Recs[3].Cap_WO[p], 20 * (p + 1));
    }
    EXPECT_EQ(cell_to_int32(e.WACC_Arr(8, 24)), 36);
    // Clear_StatPL_Arr writes 12 months only into column 1 and 0 into the others, so the 12 here
    // has to be set by the command afterwards.
    EXPECT_EQ(cell_to_int32(e.StatPLArr(2, 24)), 12);
    EXPECT_EQ(e.CostRec_Arr[24], CostRec{});
    EXPECT_EQ(e.CapExp_CAPEXP.WO_CapExp[24], 0);
    EXPECT_EQ(e.Asset_Recs[3].Cap_WO[24], 0);
    EXPECT_EQ(cell_text(e.StatPLArr(1, 1)), cell_text(before.StatPLArr(1, 2)));
    // The two records differ in their method: the one with "SL" is flagged as rolled over, the one
    // with "NONE" is not.
    EXPECT_EQ(e.CapExp_CAPEXP.RollOver, kTrue);
    EXPECT_EQ(e.CapExp_FUREXP.RollOver, kFalse);
    EXPECT_NE(e.Asset_Recs[1].RollOver, 0);
    EXPECT_EQ(state_.company.RolledOver, kTrue);
    EXPECT_EQ(state_.company.FileChanged, 1);
    EXPECT_EQ(active(), "frmMainMenu");
  }
}

// The stored graph series move one entry back over all 44 entries.
TEST_F(PeriodCommandsTest, GraphSeriesMoveOneEntryBack) {
  GraphData_Series& g = state_.engine.GraphSeries;
  // The second series is the negative of the first, so values mixed up between the two would show.
  // After the shift entry 1 holds 2 and -2, and entry 44, which has nothing to its right, becomes
  // 0.
  for (int p = 1; p <= 44; ++p) {
    g.VBAOpenCap[p] = static_cast<float>(p);
    g.CostOfCapital[p] = static_cast<float>(-p);
  }
  ShiftLeft_GraphData(state_);
  for (int p = 1; p <= 43; ++p) {
    EXPECT_EQ(g.VBAOpenCap[p], static_cast<float>(p + 1));
    EXPECT_EQ(g.CostOfCapital[p], static_cast<float>(-p - 1));
  }
  EXPECT_EQ(g.VBAOpenCap[44], 0.0f);
  EXPECT_EQ(g.CostOfCapital[44], 0.0f);
}

// Refused roll-overs change nothing; one that fails part-way is undone
// whole, RolledOver included, and the error goes on to the command boundary.
TEST_F(PeriodCommandsTest, RollOverRefusedOrFailedChangesNothing) {
  struct Case {
    const char* what;
    int16_t periods;
    MsgAnswer answer;
    bool tables_of_the_other_layout;
    bool throws;
  };
  const Case cases[] = {
      {"No", 24, MsgAnswer::No, false, false},
      {"23 periods", 23, MsgAnswer::Yes, false, false},
      {"25 periods", 25, MsgAnswer::Yes, false, false},
      {"a shift fails", 24, MsgAnswer::Yes, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    company("AUS", 24, true);
    state_.company.NumYrs = c.periods;
    // The tables were built for the Australian layout and only the country is switched, so the
    // shift works with rows of a layout the tables do not have and throws.
    if (c.tables_of_the_other_layout) state_.company.CurrCountry = "US";
    const AppState before = state_;
    prompter_.answers.push_back(c.answer);
    if (c.throws)
      EXPECT_THROW(ShiftLeft_All_Details(state_, screens_, view_), QvError);
    else
      ShiftLeft_All_Details(state_, screens_, view_);
    EXPECT_EQ(state_.company.RolledOver, kFalse);
    EXPECT_EQ(state_.company.FileChanged, before.company.FileChanged);
    EXPECT_TRUE(same_cells(state_.engine.StatPLArr, before.engine.StatPLArr));
    EXPECT_TRUE(same_cells(state_.engine.BSArr, before.engine.BSArr));
    EXPECT_EQ(state_.engine.CostRec_Arr[1], before.engine.CostRec_Arr[1]);
  }
}

// A US current-assets model over the company's document, given every
// period, open while a period command runs with a screen shown: it resets
// once and shows the periods the company then holds with the balance
// sheet's figures (after the roll-over, those of the period to the right).
TEST_F(PeriodCommandsTest, ASectionModelOverTheDocumentFollowsThePeriodCommands) {
  enum class PeriodCommand { Delete, Add, RollOver };
  struct Case {
    const char* name;
    PeriodCommand command;
    int16_t periods;
    int columns;
  };
  const Case cases[] = {
      {"delete", PeriodCommand::Delete, 8, 7},
      {"add", PeriodCommand::Add, 8, 9},
      {"roll-over", PeriodCommand::RollOver, 24, 24},
  };
  // The model is offered periods 1 to 24 even when the company has 8, so the expected 7 or 9
  // columns show that it follows the company's count and not this list.
  std::vector<int16_t> every_period;
  for (int16_t p = 1; p <= 24; ++p) every_period.push_back(p);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    company("US", c.periods, true);
    for (int16_t p = 1; p <= c.periods; ++p) bs()(us::bs::Cash, p) = Cell(100.0 * p);
    show(ScreenCode::StatBS);
    StatementSectionModel model(company_document(state_), us::bs::kCurrentAssets, us::bs::kItems, every_period);
    // Checks the model's signals and indexes throughout the command, and in Fatal mode aborts the
    // run on a violation instead of recording a failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    switch (c.command) {
      case PeriodCommand::Delete: Delete_Last_Period(state_, screens_, view_); break;
      case PeriodCommand::Add: Add_Last_Period(state_, screens_, view_); break;
      case PeriodCommand::RollOver:
        prompter_.answers.push_back(MsgAnswer::Yes);
        ShiftLeft_All_Details(state_, screens_, view_);
        break;
    }
    EXPECT_EQ(resets.size(), 1);
    ASSERT_EQ(model.columnCount(), c.columns);
    const int cash = model.row_of(us::bs::Cash);
    for (int col = 0; col < model.columnCount(); ++col) {
      for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row, col), Qt::EditRole).toDouble(),
                  cell_leading_number(bs()(model.item(row), model.period(col))))
            << model.item(row) << " period " << col + 1;
    }
    // Cash was 100 times the period, so after the roll-over the first column shows old period 2,
    // 200. After a delete or an add the seventh column is still period 7, 700.
    if (c.command == PeriodCommand::RollOver)
      EXPECT_EQ(model.data(model.index(cash, 0), Qt::EditRole).toDouble(), 200);
    else
      EXPECT_EQ(model.data(model.index(cash, 6), Qt::EditRole).toDouble(), 700);
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// After the delete dialog: the open company deleted leaves no company on the
// main menu; otherwise a screen with a company tree fills it again.
TEST_F(PeriodCommandsTest, DeleteCommandFollowsTheDialog) {
  company("AUS", 6);
  show(ScreenCode::StatPL);
  targets_.deletes_open_company = true;
  // Calls made while the screen was being shown are dropped, so those found below come from the
  // delete command.
  view_.calls.clear();
  commands_.fileitem_Click(4);
  EXPECT_EQ(active(), "frmMainMenu");
  EXPECT_EQ(view_.company_caption, "");
  const auto& calls = view_.calls;
  EXPECT_NE(std::find(calls.begin(), calls.end(), "frmMainMenu.txtYearEnd.Text = \"\""), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "frmMainMenu.CmdBttn(0).Enabled = False"), calls.end());
  // The pointer is asserted before it is read, because a null result would otherwise be
  // dereferenced.
  const bool* save = view_.enabled(MainMenu::File, 2);
  ASSERT_NE(save, nullptr);
  EXPECT_FALSE(*save);

  targets_.deletes_open_company = false;
  // With the open company kept, the screen in front must stay there. The first three are filled
  // again after the dialog, while PLRep is the contrast and must log nothing.
  for (const ScreenCode code : {ScreenCode::Open, ScreenCode::Consol, ScreenCode::Transfer, ScreenCode::PLRep}) {
    show(code);
    commands_.fileitem_Click(4);
    const std::string name = Screen_Form_Name(code, true);
    EXPECT_EQ(active(), name);
    EXPECT_EQ(log_, code == ScreenCode::PLRep ? std::vector<std::string>{}
                                              : std::vector<std::string>{name + ".redisplay_after_dialog"});
  }
}

}  // namespace
}  // namespace qv
