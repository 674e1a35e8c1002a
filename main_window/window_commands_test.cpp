/*
 * Drives the main window's commands against a recorded window: each test opens a company, spoils
 * its figures or flags, runs a command and then checks which screen is in front, which messages
 * were asked and what the command called. The fixture shares one application state, screen host,
 * prompter, view and set of targets, so everything a step leaves behind (an open screen, a queued
 * answer, a recorded call) carries into the next step of the same test. Tests that loop therefore
 * reopen the company and clear the recorders before each click. Answers of the analyst are queued
 * before the click that asks for them. Three tables carry much of the coverage: the commands
 * against the three balance states, the unsaved-changes question, and the menu and toolbar
 * dispatch.
 */
#include "window_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "navigation_guard.h"
#include "number_format.h"
#include "statement_table_test_support.h"
#include "window_test_support.h"

namespace qv {
namespace {

using testing::WindowTest;

// Gives the tests the recorded window of WindowTest, and adds only a shortcut to the first
// message.
class WindowCommandsTest : public WindowTest {
 protected:
  // Returns an empty text when nothing was asked, so that a comparison fails with a readable
  // difference instead of indexing an empty list.
  std::string first_text() const { return prompter_.messages.empty() ? "" : prompter_.messages[0].text; }
};

// isAssetEqtyBalance over the layout's two rows: whole numbers half to even.
TEST_F(WindowCommandsTest, BalanceTestComparesWholeNumbers) {
  // One period's two totals and whether they count as equal once both are rounded to whole
  // numbers.
  struct Case {
    Cell left, right;
    bool balances;
  };
  // The ties show the rounding: 100.5 goes down to the even 100 and 101.5 goes up to the even 102,
  // so both balance, while 100.6 becomes 101 and misses 100. An empty cell counts as 0, and the
  // text "100" counts as the number.
  const Case cases[] = {
      {Cell(100.4), Cell(int32_t{100}), true},  {Cell(100.5), Cell(int32_t{100}), true},
      {Cell(101.5), Cell(int32_t{102}), true},  {Cell(), Cell(int32_t{0}), true},
      {Cell(100.6), Cell(int32_t{100}), false}, {Cell("100"), Cell(int32_t{100}), true},
  };
  for (const char* country : {"AUS", "US"}) {
    const bool aus = std::string(country) == "AUS";
    // The rows compared depend on the layout: 140 against 155 in the Australian one, 79 against
    // 167 in the US one.
    const int left = aus ? 140 : 79, right = aus ? 155 : 167;
    for (const Case& c : cases) {
      // Reopened for each pair, so no figure of the previous pair remains. Only period 2 is
      // written, which means the scan has to get past period 1 before it reaches the pair.
      open_company(country, 2);
      writable(state_.engine.BSArr)(left, 2) = c.left;
      writable(state_.engine.BSArr)(right, 2) = c.right;
      EXPECT_EQ(isAssetEqtyBalance(state_), to_vb(c.balances)) << country << " " << cell_text(c.left);
    }
    // The scan stops at the first period that does not balance: a later cell
    // that cannot be read is never reached.
    open_company(country, 3);
    // Period 1 is now out by 1 and period 3 holds text that is no number. The False expected below
    // comes from period 1 alone.
    writable(state_.engine.BSArr)(left, 1) = Cell(int32_t{1});
    writable(state_.engine.BSArr)(left, 3) = Cell("not a number");
    EXPECT_EQ(isAssetEqtyBalance(state_), kFalse);
    // With no periods there is nothing to compare, so the company counts as balanced although
    // period 1 still holds the difference of 1.
    state_.company.NumYrs = 0;
    EXPECT_EQ(isAssetEqtyBalance(state_), kTrue);
  }
}

// Walks one company through the guard's three refusals in their order of precedence: expenses,
// then balance with another screen open, then balance with the balance sheet open. The Australian
// layout follows with its own wording and its own balance sheet.
TEST_F(WindowCommandsTest, GuardReportsExpensesFirstThenPutsTheBalanceSheetInFront) {
  open_company("US");
  state_.company.HelpFileName = "/prog/Quarvex_us.chm";
  screens_.Show_Screen(ScreenCode::PLRep);
  // Both faults are present at once, in different periods. The single message expected below
  // proves that the expenses test comes first and ends the guard.
  unreconcile(2);
  unbalance(1);
  EXPECT_EQ(commands_.TotalNotBalanced(), kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  const MessageRequest& m = prompter_.messages[0];
  EXPECT_EQ(m.text,
            "The detailed expenses (drill-down screen: \"less Expenses\")do not agree to the Total Expenses(Sales & "
            "Other Income - Operating Profit. You have to go back into the Expenses screen and adjust so that they "
            "are equal before proceeding.");
  EXPECT_EQ(m.icon, MsgIcon::Exclamation);
  EXPECT_EQ(m.buttons, MsgButtons::OkHelp);
  EXPECT_EQ(m.help_topic, 38);
  EXPECT_EQ(m.help_file, "/prog/Quarvex_us.chm");
  EXPECT_EQ(m.title, "Quarvex");
  // The expenses refusal leaves the open screen where it is, unlike the balance refusal further
  // down, which replaces it.
  EXPECT_EQ(active(), "frmPLRep");

  // Unbalanced with another screen open: the balance message, the balance
  // sheet in front, refused.
  unreconcile(2);
  // Takes the expenses difference away again, so the guard gets past its first test. The imbalance
  // of period 1 is still there from above and becomes the reason for the refusal.
  writable(state_.engine.CostRec_Arr)[2].Difference = 0;
  prompter_.messages.clear();
  EXPECT_EQ(commands_.TotalNotBalanced(), kTrue);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(first_text(),
            "Total Asset is NOT equal to the Total Liabilities  & S/H Equity. You need to re-adjust the values so "
            "that these Totals are equal.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(active(), "frmStatBS_US");
  // One open screen means the report was closed, not merely covered by the balance sheet.
  EXPECT_EQ(screens_.open_count(), 1);

  // Again, now with the balance sheet open: the reconciliation dialog decides.
  prompter_.messages.clear();
  // 0 stands for Continue and lets the command go on even though the totals still differ; 1 stands
  // for OK and refuses it. The guard's result follows the dialog's answer, not a second balance
  // test.
  targets_.rec_asset_answer = 0;
  EXPECT_EQ(commands_.TotalNotBalanced(), kFalse);
  targets_.rec_asset_answer = 1;
  EXPECT_EQ(commands_.TotalNotBalanced(), kTrue);
  EXPECT_EQ(targets_.calls, (std::vector<std::string>{"frmRecAsset", "frmRecAsset"}));
  // With the balance sheet already in front the dialog takes the place of the message box, so no
  // message may appear beside it.
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(active(), "frmStatBS_US");

  // The main menu is put in front because the guard shows the balance message only when some
  // screen other than the balance sheet is open.
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::MainMenu);
  unbalance(3);
  prompter_.messages.clear();
  EXPECT_EQ(commands_.TotalNotBalanced(), kTrue);
  EXPECT_EQ(first_text(),
            "Total Net Asset is NOT equal to the Total Equity. You need to re-adjust the values so that these Totals "
            "are equal.");
  EXPECT_EQ(active(), "StatBSFrm");
}

// The commands against the three states, US layout, from the main menu.
// `shows` is the open screen afterwards; `message` the first words of the one
// message ("" none); `targets` what the command called besides the screens.
struct CommandCase {
  // Used only in the trace that names the failing row.
  const char* name;
  // A pointer to a member function without parameters, so commands that take an argument, such as
  // the switch by screen code, cannot be listed in this table.
  void (WindowCommands::*run)();
  // The three outcomes are filled by position: expenses unreconciled, totals unbalanced, nothing
  // wrong. Swapping two entries in a row would still compile and test the wrong expectation.
  struct Outcome {
    const char* shows;
    const char* message;
    std::vector<std::string> targets;
  } unreconciled, unbalanced, fine;
};

// These two lists must stay above the command table. Objects at namespace scope are initialised in
// the order they are defined in a source file, and the table copies them.
const std::vector<std::string> kNone;
// The order matters: the lock is reconciled before anything is written, so that a declined
// reconciliation can still prevent the save.
const std::vector<std::string> kSave{"Process_Adjustment_Details", "Save_Current_Company"};

// Most rows share one pattern: unreconciled expenses keep the main menu, unbalanced totals bring
// up the balance sheet. Three rows differ. The balance sheet opens without a message when
// unbalanced, since that is where the totals are put right; the P&L opens when only the expenses
// are unreconciled; changes in equity warns about the balance but opens all the same.
const CommandCase kCommands[] = {
    {"Consol", &WindowCommands::Process_Consol_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmConSol", "", kNone}},
    {"Graph", &WindowCommands::Process_Graph_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmAnalysis", "", kNone}},
    {"MainMenu", &WindowCommands::Process_MainMenu_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmMainMenu", "", kNone}},
    {"Transfer", &WindowCommands::Process_Transfer_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmTransfer", "", kNone}},
    {"Open", &WindowCommands::Process_Open_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmOpen", "", kNone}},
    {"StatBS", &WindowCommands::Process_StatBS_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "", kNone}, {"frmStatBS_US", "", kNone}},
    {"StatPL", &WindowCommands::Process_StatPL_Cmd,
     {"frmStatPL_US", "", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmStatPL_US", "", kNone}},
    {"ChangeSHEqty", &WindowCommands::Process_ChangeSHEqty_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmChangeSHEqty", "Total Asset", kNone},
     {"frmChangeSHEqty", "", kNone}},
    {"Print", &WindowCommands::Process_Print_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone},
     {"frmMainMenu", "", {"Print_Reports"}}},
    {"Save", &WindowCommands::Process_Save_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone}, {"frmMainMenu", "", kSave}},
    {"View", &WindowCommands::Process_View_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone},
     {"frmMainMenu", "", {"frmView"}}},
    {"Lock", &WindowCommands::Process_Lock_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone},
     {"frmMainMenu", "", {"frmUnLock"}}},
    {"WACC", &WindowCommands::Process_WACC_Cmd,
     {"frmMainMenu", "The detailed", kNone}, {"frmStatBS_US", "Total Asset", kNone},
     {"frmMainMenu", "", {"frmWACC"}}},
};

// Runs each row of the table three times, once per state, starting from the main menu as the only
// open screen: 13 commands give 39 runs.
TEST_F(WindowCommandsTest, EachCommandAgainstTheThreeStates) {
  enum State { Unreconciled, Unbalanced, Fine };
  for (const CommandCase& c : kCommands) {
    for (State s : {Unreconciled, Unbalanced, Fine}) {
      // Picks the expected outcome by state. The order of the enumerators also gives the number
      // shown in the trace, so state 1 in a failure means unbalanced.
      const CommandCase::Outcome& want = s == Unreconciled ? c.unreconciled : s == Unbalanced ? c.unbalanced : c.fine;
      SCOPED_TRACE(std::string(c.name) + " state " + std::to_string(s));
      open_company("US");
      while (screens_.open_count() > 0) screens_.Unload_Current_Frm();
      // All screens left by the previous run were closed above, so the count of one checked after
      // the command is not disturbed by them.
      screens_.Show_Screen(ScreenCode::MainMenu);
      if (s == Unreconciled) unreconcile(1);
      if (s == Unbalanced) unbalance(2);
      // Cleared after the set-up, so the lists below hold only what the command itself asked and
      // called.
      prompter_.messages.clear();
      targets_.calls.clear();
      (commands_.*c.run)();
      EXPECT_EQ(active(), want.shows);
      // Holds for refused commands as well: a command either leaves the main menu alone or
      // replaces it, and never stacks a second screen on it.
      EXPECT_EQ(screens_.open_count(), 1);
      if (*want.message == '\0') {
        EXPECT_TRUE(prompter_.messages.empty());
      } else {
        ASSERT_EQ(prompter_.messages.size(), 1u);
        // A search backwards from position 0 can match only at the start, so this tests that the
        // message begins with the expected words.
        EXPECT_EQ(first_text().rfind(want.message, 0), 0u) << first_text();
      }
      EXPECT_EQ(targets_.calls, want.targets);
      // No override cursor may be left, which would mean that the hourglass outlived the command.
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
  }
}

// The statutory commands do not use the common guard. The balance sheet command reports expenses
// with the error icon and a plain OK button, where the common guard shows an exclamation mark and
// offers Help; the text is the same.
TEST_F(WindowCommandsTest, StatutoryCommandsOwnGuardVariants) {
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::MainMenu);
  unreconcile(1);
  commands_.Process_StatBS_Cmd();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(prompter_.messages[0].text, kExpensesNotReconciledText);

  // The P&L command with the balance sheet open asks the reconciliation
  // dialog: Continue goes on to the P&L, OK stays.
  open_company("AUS");
  unbalance(1);
  // Opens the balance sheet in spite of the imbalance because this command tests the expenses
  // only. The next steps need that screen in front, otherwise the P&L command would show the
  // balance message instead of the dialog.
  commands_.Process_StatBS_Cmd();
  ASSERT_EQ(active(), "StatBSFrm");
  prompter_.messages.clear();
  // OK first, because it leaves the balance sheet in front and the same state can then be tried
  // again with Continue.
  targets_.rec_asset_answer = 1;
  commands_.Process_StatPL_Cmd();
  EXPECT_EQ(active(), "StatBSFrm");
  targets_.rec_asset_answer = 0;
  commands_.Process_StatPL_Cmd();
  EXPECT_EQ(active(), "StatPLFrm");
  // One entry per P&L command. The balance sheet command before them added none.
  EXPECT_EQ(targets_.calls, (std::vector<std::string>{"frmRecAsset", "frmRecAsset"}));
  EXPECT_TRUE(prompter_.messages.empty());
}

// Covers both ends of a switch: a screen that closes is committed exactly once and gives way to
// the target, and a screen that fails to close stays in front with the state still pointing at it.
TEST_F(WindowCommandsTest, SwitchCommitsTheOpenScreenOnceOrStaysWhenItsCommitFails) {
  open_company("US");
  screens_.Show_Screen(ScreenCode::ManAdj);
  state_.company.DataChanged = 1;
  log_.clear();
  commands_.Process_And_Display_Screen(ScreenCode::BSRep);
  // The unload hook runs first and the commit follows within it or after it, once. A second commit
  // would show up as a third entry.
  EXPECT_EQ(log_, (std::vector<std::string>{"frmManAdj_US.unload", "frmManAdj_US.commit"}));
  EXPECT_EQ(active(), "frmBSRep");
  EXPECT_EQ(state_.company.CurrScreenType, ScreenCode::BSRep);

  // Makes the open screen's unloading raise an error. The error must reach the caller, and the
  // target must not be shown.
  fail_unload_ = true;
  EXPECT_THROW(commands_.Process_And_Display_Screen(ScreenCode::ValueReport), QvError);
  EXPECT_EQ(active(), "frmBSRep");
  EXPECT_EQ(screens_.open_count(), 1);
  // This flag is what the switch looks at before it shows the target, so it has to read False
  // after a failed unload.
  EXPECT_EQ(state_.company.FormUnloaded, kFalse);
  // The recorded screen type must still match the screen in front; if it had already moved on to
  // the value report, later commands would act on a screen that never opened.
  EXPECT_EQ(state_.company.CurrScreenType, ScreenCode::BSRep);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // Switched off again so that the refusal below can come only from the guard.
  fail_unload_ = false;

  // A refused guard shows nothing.
  unreconcile(1);
  commands_.Process_And_Display_Screen(ScreenCode::ValueReport);
  EXPECT_EQ(active(), "frmBSRep");
}

// The open command must also close a P&L screen that lies loaded behind the screen in front, since
// leaving the current screen reaches only the main menu here.
TEST_F(WindowCommandsTest, OpenClosesTheLoadedProfitAndLossScreens) {
  open_company("US");
  screens_.Show_Screen(ScreenCode::StatPL);
  // Set by hand to mark the P&L as loaded; the command has to clear it together with the screen.
  state_.company.StatPL_US_Loaded = kTrue;
  screens_.Show_Screen(ScreenCode::MainMenu);
  // Makes sure of the starting point: showing the main menu this way leaves the P&L open behind
  // it. Without two open screens the test would prove nothing.
  ASSERT_EQ(screens_.open_count(), 2);
  commands_.Process_Open_Cmd();
  EXPECT_EQ(active(), "frmOpen");
  EXPECT_EQ(screens_.open_count(), 1);
  EXPECT_EQ(state_.company.StatPL_US_Loaded, kFalse);
}

// Saves twice with the same changes: first with the lock reconciliation declined, then accepted.
// The first run must leave everything as it was, which is also what makes the second run possible.
TEST_F(WindowCommandsTest, SaveResetsTheBarFirstAndWritesNothingWhenTheLockIsDeclined) {
  open_company("US");
  screens_.Show_Screen(ScreenCode::StatPL);
  state_.company.DataChanged = 1;
  state_.company.FileChanged = 1;
  targets_.adjustments_ok = false;
  log_.clear();
  commands_.Process_Save_Cmd();
  // The commit comes before the reconciliation, so the figures typed into the open screen are
  // taken over even though the save then ends.
  EXPECT_EQ(log_, (std::vector<std::string>{"frmStatPL_US.commit"}));
  EXPECT_EQ(targets_.calls, (std::vector<std::string>{"Process_Adjustment_Details"}));
  // The flags stay set after a declined reconciliation, so the analyst will still be asked about
  // these changes later.
  EXPECT_EQ(state_.company.DataChanged, 1);
  EXPECT_EQ(state_.company.FileChanged, 1);
  // The progress bar is touched only once the reconciliation has been accepted.
  EXPECT_TRUE(view_.calls.empty());

  targets_.adjustments_ok = true;
  // A value left over from an earlier task. The bar must start from 0 again, as the calls recorded
  // at the moment of saving show.
  state_.company.ProgressValue = 40;
  commands_.Process_Save_Cmd();
  EXPECT_EQ(targets_.progress_total_at_save, 100);
  // These are the view calls made before the save began: the value is reset before the bar becomes
  // visible, so the old 40 is not seen.
  EXPECT_EQ(targets_.view_calls_at_save,
            (std::vector<std::string>{"ProgressBar1.Value = 0", "ProgressBar1.Visible = True"}));
  EXPECT_EQ(state_.company.FileChanged, 0);
  EXPECT_EQ(active(), "frmStatPL_US");
}

// Two kinds of failure are tried, a standard exception from the save and a QvError from the
// printing, because the pointer has to be restored however the command ends.
TEST_F(WindowCommandsTest, PointerIsRestoredWhenACommandFails) {
  struct Throwing : testing::RecordingTargets {
    bool Save_Current_Company(AppState&, MainWindowView&) override { throw std::runtime_error("disk full"); }
    void Print_Reports(AppState&) override { qv::raise(kDiskNotReady); }
  } throwing;
  // A second command object over the same state, screens and view; only the targets differ, so the
  // failures come from them.
  WindowCommands commands(state_, screens_, throwing, view_);
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::MainMenu);
  EXPECT_THROW(commands.Process_Save_Cmd(), std::runtime_error);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_THROW(commands.Process_Print_Cmd(), QvError);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Closing runs through the same guard as the commands. The first attempt is refused but moves the
// balance sheet to the front, and that is why the second attempt meets the dialog instead of the
// message.
TEST_F(WindowCommandsTest, CloseOnlyWhenTheGuardLets) {
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::MainMenu);
  unbalance(1);
  EXPECT_FALSE(commands_.May_Close());
  EXPECT_EQ(active(), "StatBSFrm");
  // A refused close writes nothing, not even the country.
  EXPECT_TRUE(targets_.calls.empty());
  targets_.rec_asset_answer = 0;  // Continue posts the differences
  EXPECT_TRUE(commands_.May_Close());
  EXPECT_EQ(targets_.calls, (std::vector<std::string>{"frmRecAsset", "Save_Last_Accessed_Country"}));
}

// The unsaved-changes question as one table.
TEST_F(WindowCommandsTest, UnsavedChangesQuestion) {
  // One way through the question: the flags before it, the answer, how the targets behave, and
  // what must have run and remained afterwards.
  struct Case {
    const char* what;
    int16_t data_changed, file_changed;
    std::optional<MsgAnswer> answer;  // none: nothing asked
    // Decides what No means: true commits the open screen and keeps the flags, false drops the
    // changes.
    bool no_commits;
    bool adjustments_ok, save_ok;
    bool goes_on;
    std::vector<std::string> hooks;  // screen hooks and targets, in order
    int16_t flags_after;             // 1: both flags kept, 0: both cleared
  };
  // Reading one row: in "yes, lock declined" both flags are set and the answer is Yes, so the
  // screen commits and the reconciliation is asked; it returns false, so no save is recorded, the
  // command must end and both flags remain 1. "no drops" lists no hook at all, since changes that
  // are given up need no commit.
  const Case cases[] = {
      {"no changes", 0, 0, std::nullopt, false, true, true, true, {}, 0},
      {"cancel", 1, 0, MsgAnswer::Cancel, false, true, true, false, {}, 1},
      {"no drops", 0, 1, MsgAnswer::No, false, true, true, true, {}, 0},
      {"no commits", 1, 1, MsgAnswer::No, true, true, true, true, {"frmManAdj_US.commit"}, 1},
      {"yes saves", 1, 1, MsgAnswer::Yes, false, true, true, true,
       {"frmManAdj_US.commit", "Process_Adjustment_Details", "Save_Current_Company"}, 0},
      {"yes, lock declined", 1, 1, MsgAnswer::Yes, false, false, true, false,
       {"frmManAdj_US.commit", "Process_Adjustment_Details"}, 1},
      {"yes, save failed", 1, 1, MsgAnswer::Yes, false, true, false, false,
       {"frmManAdj_US.commit", "Process_Adjustment_Details", "Save_Current_Company"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Adds a save that can fail. On success the recorder of the base class does the work; on
    // failure the call is still recorded, but false is returned and the change flags are left
    // alone.
    struct Targets : testing::RecordingTargets {
      bool save_ok = true;
      bool Save_Current_Company(AppState& s, MainWindowView& v) override {
        if (save_ok) return RecordingTargets::Save_Current_Company(s, v);
        calls.push_back("Save_Current_Company");
        return false;
      }
    } targets;
    targets.adjustments_ok = c.adjustments_ok;
    targets.save_ok = c.save_ok;
    WindowCommands commands(state_, screens_, targets, view_);
    open_company("US");
    screens_.Show_Screen(ScreenCode::ManAdj);
    state_.company.DataChanged = c.data_changed;
    state_.company.FileChanged = c.file_changed;
    prompter_.messages.clear();
    // Queued only when a question is expected; an answer left in the queue would be taken by a
    // later case.
    if (c.answer) prompter_.answers.push_back(*c.answer);
    log_.clear();
    EXPECT_EQ(commands.Ask_To_Save_Changes(c.no_commits), c.goes_on);
    // Screen hooks and target calls are recorded in two separate lists, so they are joined with
    // the hooks first, which is the layout the table uses.
    std::vector<std::string> hooks = log_;
    hooks.insert(hooks.end(), targets.calls.begin(), targets.calls.end());
    EXPECT_EQ(hooks, c.hooks);
    ASSERT_EQ(prompter_.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(prompter_.messages[0].text,
                "Changes have been made to the existing file. Save changes to the existing file ?");
      EXPECT_EQ(prompter_.messages[0].title, "Save Changes");
      EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::YesNoCancel);
      EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Question);
    }
    // Compared with the values set before the question, not with 1: the "cancel" row starts with 1
    // and 0 and must end with 1 and 0.
    if (c.flags_after) {  // kept as they were
      EXPECT_EQ(state_.company.DataChanged, c.data_changed);
      EXPECT_EQ(state_.company.FileChanged, c.file_changed);
    } else {
      EXPECT_EQ(state_.company.DataChanged, 0);
      EXPECT_EQ(state_.company.FileChanged, 0);
    }
    // Closes the screen so that the next case starts with its own as the only one.
    screens_.Unload_Current_Frm();
  }
}

// Save As: once the changes are saved (Yes), the open screen's first year
// cell has the focus before the dialog shows; not after No.
TEST_F(WindowCommandsTest, SaveAsFocusesTheScreenOnceTheChangesAreSaved) {
  for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No}) {
    SCOPED_TRACE(answer == MsgAnswer::Yes ? "Yes" : "No");
    open_company("US");
    screens_.Show_Screen(ScreenCode::ManAdj);
    state_.company.FileChanged = 1;
    prompter_.answers.push_back(answer);
    log_.clear();
    targets_.calls.clear();
    commands_.fileitem_Click(3);
    std::vector<std::string> want{"frmManAdj_US.commit"};
    // The commit is expected for both answers, because Save As carries unsaved changes into the
    // new company even after No. Only Yes adds the focus.
    if (answer == MsgAnswer::Yes) want.push_back("frmManAdj_US.focus_first_year");
    EXPECT_EQ(log_, want);
    ASSERT_FALSE(targets_.calls.empty());
    // Only the last call is compared: after Yes the reconciliation and the save come before the
    // dialog.
    EXPECT_EQ(targets_.calls.back(), "frmSave");
    screens_.Unload_Current_Frm();
  }
}

// One company goes through every way the switch can end, in sequence: already current, refused,
// cancelled, carried out, and the United Kingdom item. Each step relies on the state the step
// before left behind.
TEST_F(WindowCommandsTest, CountrySwitch) {
  open_company("AUS");
  // The help file chosen by the switch is built on this folder, as "/prog/Quarvex_us.chm" below.
  state_.company.AppPath = "/prog";
  state_.company.CurrComName = "Open Ltd";
  screens_.Show_Screen(ScreenCode::PLRep);

  // To the current country: nothing at all.
  commands_.Process_Country_AUS();
  EXPECT_EQ(state_.company.CurrComName, "Open Ltd");
  EXPECT_TRUE(view_.calls.empty());

  // Refused by the guard: nothing changes but the guard's own doing.
  unreconcile(1);
  commands_.Process_Country_US();
  EXPECT_EQ(state_.company.CurrCountry, "AUS");
  EXPECT_EQ(state_.company.CurrComName, "Open Ltd");
  // Reconciles the expenses again so that the next attempts get past the guard and reach the
  // question.
  writable(state_.engine.CostRec_Arr)[1].Difference = 0;

  // Cancelled at the question: nothing changes.
  state_.company.FileChanged = 1;
  prompter_.messages.clear();
  prompter_.answers.push_back(MsgAnswer::Cancel);
  commands_.Process_Country_US();
  EXPECT_EQ(state_.company.CurrCountry, "AUS");
  EXPECT_EQ(active(), "frmPLRep");

  // No: the company closes, the tables take the US layout.
  prompter_.answers.push_back(MsgAnswer::No);
  commands_.Process_Country_US();
  EXPECT_EQ(state_.company.CurrCountry, "US");
  EXPECT_EQ(state_.company.CurrComName, "");
  EXPECT_EQ(state_.company.FileChanged, 0);
  // The row count shows that the tables were really rebuilt for the country: 208 P&L rows in the
  // US layout, 96 in the Australian one.
  EXPECT_EQ(state_.engine.NumStatPLRows, 208);
  EXPECT_EQ(active(), "frmMainMenu");
  EXPECT_EQ(screens_.open_count(), 1);
  EXPECT_EQ(state_.company.HelpFileName, "/prog/Quarvex_us.chm");
  // Items 0, 1 and 2 are the US, Australia and the United Kingdom; exactly one may be ticked.
  EXPECT_TRUE(view_.menu_checked.at({MainMenu::Country, 0}));
  EXPECT_FALSE(view_.menu_checked.at({MainMenu::Country, 1}));
  EXPECT_FALSE(view_.menu_checked.at({MainMenu::Country, 2}));
  EXPECT_FALSE(view_.main_menu_buttons_enabled.at(0));
  EXPECT_FALSE(view_.toolbar_enabled.at(14));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // United Kingdom: the message, then Australia; with Australia current only the message.
  prompter_.messages.clear();
  // No answer is queued: the switch above left no change flag set, so the only message is the one
  // about the United Kingdom.
  commands_.Process_Country_UK();
  EXPECT_EQ(state_.company.CurrCountry, "AUS");
  EXPECT_EQ(state_.engine.NumStatPLRows, 96);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "U.K. is under development.");
  view_.calls.clear();
  commands_.Process_Country_UK();
  EXPECT_EQ(prompter_.messages.size(), 2u);
  // With Australia already current the switch does nothing, yet the ticks are still set again: the
  // other two items first, then Australia. No other view call may appear.
  EXPECT_EQ(view_.calls, (std::vector<std::string>{"countryitem(0).Checked = False", "countryitem(2).Checked = False",
                                                   "countryitem(1).Checked = True"}));
}

// The menus and the toolbar by index and key, on a fine US company from the
// main menu: which screen is in front afterwards and what else was called.
TEST_F(WindowCommandsTest, MenusAndToolbarDispatch) {
  // One click and its result: the screen in front, the other calls in order, and the number of
  // beeps.
  struct Case {
    const char* what;
    std::function<void(WindowCommands&)> click;
    const char* shows;
    std::vector<std::string> calls;
    int beeps;
  };
  using W = WindowCommands;
  // "(modal)" after a name marks a form that was asked for as modal by name; the lock and
  // cost-of-capital dialogs have functions of their own and are recorded without it. The beeps at
  // 5, 7, 13 and 16 are the File menu's separators. File 14 shows the database dialog and then
  // goes on to the open screen. File 8, the roll-over, is left to its own test.
  const std::vector<Case> cases = {
      {"File 0", [](W& w) { w.fileitem_Click(0); }, "frmMainMenu", {"frmNew"}, 0},
      {"File 1", [](W& w) { w.fileitem_Click(1); }, "frmOpen", {}, 0},
      {"File 2", [](W& w) { w.fileitem_Click(2); }, "frmMainMenu", kSave, 0},
      {"File 3", [](W& w) { w.fileitem_Click(3); }, "frmMainMenu", {"frmSave"}, 0},
      {"File 4", [](W& w) { w.fileitem_Click(4); }, "frmMainMenu", {"frmDelete (modal)"}, 0},
      {"File 5", [](W& w) { w.fileitem_Click(5); }, "frmMainMenu", {}, 1},
      {"File 6", [](W& w) { w.fileitem_Click(6); }, "frmMainMenu", {"frmPrint"}, 0},
      {"File 7", [](W& w) { w.fileitem_Click(7); }, "frmMainMenu", {}, 1},
      {"File 9", [](W& w) { w.fileitem_Click(9); }, "frmConSol", {}, 0},
      {"File 10", [](W& w) { w.fileitem_Click(10); }, "frmTransfer", {}, 0},
      {"File 11", [](W& w) { w.fileitem_Click(11); }, "frmMainMenu", {"frmImport (modal)"}, 0},
      {"File 12", [](W& w) { w.fileitem_Click(12); }, "frmMainMenu", {"frmSearchCriteria"}, 0},
      {"File 13", [](W& w) { w.fileitem_Click(13); }, "frmMainMenu", {}, 1},
      {"File 14", [](W& w) { w.fileitem_Click(14); }, "frmOpen", {"frmDBase (modal)"}, 0},
      {"File 15", [](W& w) { w.fileitem_Click(15); }, "frmMainMenu", {"Link_External_Data_Source (modal)"}, 0},
      {"File 16", [](W& w) { w.fileitem_Click(16); }, "frmMainMenu", {}, 1},
      {"File 17", [](W& w) { EXPECT_EQ(w.fileitem_Click(17), MenuOutcome::CloseWindow); }, "frmMainMenu", {}, 0},
      {"GoTo 0", [](W& w) { w.gotoitem_Click(0); }, "frmStatPL_US", {}, 0},
      {"GoTo 1", [](W& w) { w.gotoitem_Click(1); }, "frmStatBS_US", {}, 0},
      {"GoTo 2", [](W& w) { w.gotoitem_Click(2); }, "frmManAdj_US", {}, 0},
      {"GoTo 3", [](W& w) { w.gotoitem_Click(3); }, "frmOpLeases", {}, 0},
      {"GoTo 4", [](W& w) { w.gotoitem_Click(4); }, "frmAuditTrail", {}, 0},
      {"GoTo 5", [](W& w) { w.gotoitem_Click(5); }, "frmPLRep", {}, 0},
      {"GoTo 6", [](W& w) { w.gotoitem_Click(6); }, "frmBSRep", {}, 0},
      {"GoTo 7", [](W& w) { w.gotoitem_Click(7); }, "frmValueReport", {}, 0},
      {"GoTo 8", [](W& w) { w.gotoitem_Click(8); }, "frmMainMenu", {"frmWACC"}, 0},
      {"GoTo 9", [](W& w) { w.gotoitem_Click(9); }, "frmMainMenu", {"frmWOCap"}, 0},
      {"GoTo 10", [](W& w) { w.gotoitem_Click(10); }, "frmChangeSHEqty", {}, 0},
      {"GoTo 11", [](W& w) { w.gotoitem_Click(11); }, "frmMainMenu", {}, 0},
      {"GoTo 12", [](W& w) { w.gotoitem_Click(12); }, "frmMainMenu", {}, 0},
      {"View 0", [](W& w) { w.viewitemReport_Click(0); }, "frmMainMenu", {"frmView"}, 0},
      {"View 1", [](W& w) { w.viewitemReport_Click(1); }, "frmMainMenu", {}, 0},
      {"tbPrint", [](W& w) { w.Toolbar_Click("tbPrint"); }, "frmMainMenu", {"Print_Reports"}, 0},
      {"tbOpen", [](W& w) { w.Toolbar_Click("tbOpen"); }, "frmOpen", {}, 0},
      {"tbSave", [](W& w) { w.Toolbar_Click("tbSave"); }, "frmMainMenu", kSave, 0},
      {"tbView", [](W& w) { w.Toolbar_Click("tbView"); }, "frmMainMenu", {"frmView"}, 0},
      {"tbConsol", [](W& w) { w.Toolbar_Click("tbConsol"); }, "frmConSol", {}, 0},
      {"tbTransf", [](W& w) { w.Toolbar_Click("tbTransf"); }, "frmTransfer", {}, 0},
      {"tbMainMenu", [](W& w) { w.Toolbar_Click("tbMainMenu"); }, "frmMainMenu", {}, 0},
      {"tbLock", [](W& w) { w.Toolbar_Click("tbLock"); }, "frmMainMenu", {"frmUnLock"}, 0},
      {"tbStatPL", [](W& w) { w.Toolbar_Click("tbStatPL"); }, "frmStatPL_US", {}, 0},
      {"tbSHEqty", [](W& w) { w.Toolbar_Click("tbSHEqty"); }, "frmChangeSHEqty", {}, 0},
      {"tbStatBS", [](W& w) { w.Toolbar_Click("tbStatBS"); }, "frmStatBS_US", {}, 0},
      {"tbAdj", [](W& w) { w.Toolbar_Click("tbAdj"); }, "frmManAdj_US", {}, 0},
      {"tbAT", [](W& w) { w.Toolbar_Click("tbAT"); }, "frmAuditTrail", {}, 0},
      {"tbValuePL", [](W& w) { w.Toolbar_Click("tbValuePL"); }, "frmPLRep", {}, 0},
      {"tbValueBS", [](W& w) { w.Toolbar_Click("tbValueBS"); }, "frmBSRep", {}, 0},
      {"tbValueReport", [](W& w) { w.Toolbar_Click("tbValueReport"); }, "frmValueReport", {}, 0},
      {"tbGraph", [](W& w) { w.Toolbar_Click("tbGraph"); }, "frmAnalysis", {}, 0},
      {"tbValuation", [](W& w) { w.Toolbar_Click("tbValuation"); }, "frmValHist", {}, 0},
      {"tbECN", [](W& w) { w.Toolbar_Click("tbECN"); }, "frmMainMenu", {"frmECNFramework (modal)"}, 0},
      {"tbSpread", [](W& w) { w.Toolbar_Click("tbSpread"); }, "frmMainMenu", {"frmECNSpread (modal)"}, 0},
      {"QVCurrComp", [](W& w) { w.Toolbar_Click("QVCurrComp"); }, "frmMainMenu", {}, 0},
      {"unknown key", [](W& w) { w.Toolbar_Click("tbNothing"); }, "frmMainMenu", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_company("US");
    // Large enough for the US balance item in row 177. The empty cells read as 0 in every period,
    // so the value-based check lets the graphs and the valuation through.
    state_.engine.VBABS_Arr = Table(180, 44);
    while (screens_.open_count() > 0) screens_.Unload_Current_Frm();
    screens_.Show_Screen(ScreenCode::MainMenu);
    targets_.calls.clear();
    prompter_.beeps = 0;
    prompter_.messages.clear();
    c.click(commands_);
    EXPECT_EQ(active(), c.shows);
    EXPECT_EQ(targets_.calls, c.calls);
    EXPECT_EQ(prompter_.beeps, c.beeps);
    // No click on a company in order may ask anything; the text of an unexpected message is
    // printed with the failure.
    EXPECT_TRUE(prompter_.messages.empty()) << first_text();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// A company with 24 periods is full, so adding a period is switched off while deleting the last
// one and rolling over are switched on.
TEST_F(WindowCommandsTest, OpenOnTwentyFourPeriodsPreparesTheMenus) {
  open_company("AUS", 24);
  // Set beforehand so that the reset to False can be seen.
  state_.engine.WACCChanged = kTrue;
  screens_.Show_Screen(ScreenCode::MainMenu);
  commands_.Process_File_Open();
  // Edit items 11 and 12 are "Add Last Period" and "Delete Last Period", and File item 8 is
  // "S&hift Left".
  EXPECT_FALSE(*view_.enabled(MainMenu::Edit, 11));
  EXPECT_TRUE(*view_.enabled(MainMenu::Edit, 12));
  EXPECT_TRUE(*view_.enabled(MainMenu::File, 8));
  EXPECT_EQ(state_.engine.WACCChanged, kFalse);
  EXPECT_EQ(state_.company.FileOpened, kTrue);
  EXPECT_EQ(active(), "frmOpen");
}

TEST_F(WindowCommandsTest, ValueBasedBalanceCheckBeforeGraphsAndValuation) {
  for (const char* country : {"AUS", "US"}) {
    // The row of the balance item: 127 in the Australian layout, 177 in the US one.
    const int item = std::string(country) == "AUS" ? 127 : 177;
    SCOPED_TRACE(country);
    open_company(country, 3);
    state_.engine.VBABS_Arr = Table(item + 3, 44);
    // 0.4 is shown as 0 in the report, so a period with this difference still passes. The check
    // goes by the figure as shown, not by the raw value.
    for (int p = 1; p <= 3; ++p) state_.engine.VBABS_Arr(item, p) = Cell(0.4);
    EXPECT_TRUE(commands_.VBA_Balance_Check());
    // A whole unit in a single middle period is enough to refuse.
    state_.engine.VBABS_Arr(item, 2) = Cell(int32_t{1});
    screens_.Show_Screen(ScreenCode::MainMenu);
    // Both buttons go through the same check and must leave the main menu in front when it fails.
    for (const char* key : {"tbGraph", "tbValuation"}) {
      prompter_.messages.clear();
      commands_.Toolbar_Click(key);
      ASSERT_EQ(prompter_.messages.size(), 1u);
      EXPECT_EQ(first_text(), "This feature cannot be enabled until the VBA Balance Sheet is balanced.");
      EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
      EXPECT_EQ(active(), "frmMainMenu");
    }
    screens_.Unload_Current_Frm();
  }
}

// This command has its own form of the guard: expenses with the error icon and no Help, then the
// balance message or the reconciliation dialog, and only then the leases screen.
TEST_F(WindowCommandsTest, OperatingLeasesChecks) {
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::PLRep);
  unreconcile(1);
  commands_.gotoitem_Click(3);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(active(), "frmPLRep");

  // Removes the expenses difference, so that the imbalance set next is the only reason left to
  // refuse.
  writable(state_.engine.CostRec_Arr)[1].Difference = 0;
  unbalance(2);
  prompter_.messages.clear();
  commands_.gotoitem_Click(3);
  EXPECT_EQ(first_text().rfind("Total Net Asset is NOT equal", 0), 0u);
  EXPECT_EQ(active(), "StatBSFrm");
  // The balance sheet brought up by the refusal must also be recorded as the current screen, since
  // the next click decides between message and dialog by what is open.
  EXPECT_EQ(state_.company.CurrScreenType, ScreenCode::StatBS);
  targets_.rec_asset_answer = 1;
  commands_.gotoitem_Click(3);
  EXPECT_EQ(active(), "StatBSFrm");
  targets_.rec_asset_answer = 0;
  commands_.gotoitem_Click(3);
  EXPECT_EQ(active(), "frmOpLeases");
  EXPECT_EQ(targets_.calls, (std::vector<std::string>{"frmRecAsset", "frmRecAsset"}));
}

// The roll-over's pre-checks in order; each refusal leaves RolledOver and
// the tables alone. The Australian equity totals follow even when the
// analyst cancels the roll-over at the question.
TEST_F(WindowCommandsTest, ShiftLeftPreChecks) {
  // Sets up a full company of 24 periods that passes every check, and returns the row of its
  // balance item so that a case can spoil exactly one thing.
  auto prepare = [this](const char* country) {
    open_company(country, 24);
    const int item = std::string(country) == "AUS" ? 127 : 177;
    state_.engine.VBABS_Arr = Table(180, 44);
    for (int p = 1; p <= 24; ++p) state_.engine.VBABS_Arr(item, p) = Cell(0.4);
    // Row 2 of the P&L table holds the months of each period; the checks look at periods 1 and 2.
    writable(state_.engine.StatPLArr)(2, 1) = Cell(int32_t{12});
    writable(state_.engine.StatPLArr)(2, 2) = Cell(int32_t{12});
    // An opening retained profit of 7 and a net profit of 1 a period, with
    // the closing amounts not yet carried through.
    writable(state_.engine.StatPLArr)(79, 1) = Cell(int32_t{7});
    // Carried through, period 1 closes at 7 + 1 = 8, each later period opens with the close before
    // it, and period 24 opens at 30 and closes at 31.
    for (int p = 1; p <= 24; ++p) writable(state_.engine.StatPLArr)(78, p) = Cell(int32_t{1});
    while (screens_.open_count() > 0) screens_.Unload_Current_Frm();
    screens_.Show_Screen(ScreenCode::MainMenu);
    prompter_.messages.clear();
    return item;
  };
  struct Case {
    const char* what;
    // Spoils one thing after the set-up; it receives the row of the balance item for the country
    // being tried.
    std::function<void(int item)> spoil;
    std::optional<MsgAnswer> answer;
    const char* message;  // "" none
    const char* title;
    // Whether the roll-over itself must have run.
    bool rolls;
  };
  const Case cases[] = {
      {"all balanced", [](int) {}, std::nullopt, "", "", true},
      {"one period out by 1", [this](int item) { state_.engine.VBABS_Arr(item, 7) = Cell(int32_t{1}); },
       std::nullopt, "This feature cannot be enabled until the VBA Balance Sheet is balanced.", "Edit Check", false},
      {"straight line", [this](int) { state_.company.SLMethodSelected = kTrue; }, std::nullopt,
       "You cannot roll over data while Straight Line Depreciation is used in Amortisation.", "Edit Check", false},
      {"period 1 of 6 months", [this](int) { writable(state_.engine.StatPLArr)(2, 1) = Cell(int32_t{6}); },
       std::nullopt, "You cannot roll over data unless 1st period in Stat P&L screen is 12 months.", "Edit check",
       false},
      {"period 2 of 6 months, No", [this](int) { writable(state_.engine.StatPLArr)(2, 2) = Cell(int32_t{6}); },
       MsgAnswer::No, "Once you roll this data over", "Edit check", false},
      {"period 2 of 6 months, Yes", [this](int) { writable(state_.engine.StatPLArr)(2, 2) = Cell(int32_t{6}); },
       MsgAnswer::Yes, "Once you roll this data over", "Edit check", true},
  };
  for (const char* country : {"US", "AUS"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(country) + " " + c.what);
      const int item = prepare(country);
      // Set back by hand, because an earlier case turns it on.
      state_.company.SLMethodSelected = kFalse;
      c.spoil(item);
      if (c.answer) prompter_.answers.push_back(*c.answer);
      std::vector<std::string> rolled;
      // The recorder takes the place of the real roll-over and refers to this case's own list, so
      // it has to be set anew for each case.
      commands_.set_roll_over([&rolled] { rolled.emplace_back("ShiftLeft_All_Details"); });
      commands_.fileitem_Click(8);
      // The value-based balance sheet comes to the front before the checks, so it is there after a
      // refusal too.
      EXPECT_EQ(active(), "frmBSRep");
      // Also False after a roll-over: the recorder does not set it, and the checks around it must
      // not either.
      EXPECT_EQ(state_.company.RolledOver, kFalse);
      if (*c.message) {
        ASSERT_EQ(prompter_.messages.size(), 1u);
        EXPECT_EQ(first_text().rfind(c.message, 0), 0u) << first_text();
        EXPECT_EQ(prompter_.messages[0].title, c.title);
      } else {
        EXPECT_TRUE(prompter_.messages.empty());
      }
      EXPECT_EQ(rolled, c.rolls ? std::vector<std::string>{"ShiftLeft_All_Details"} : std::vector<std::string>{});
      // The Australian retained profit is carried through every period after
      // the roll-over.
      const bool carried = c.rolls && std::string(country) == "AUS";
      // Row 92 is the closing and row 79 the opening retained profit. In the US layout, and after
      // any refusal, both cells of period 24 must still be empty.
      EXPECT_EQ(state_.engine.StatPLArr(92, 24), carried ? Cell(int32_t{31}) : Cell());
      EXPECT_EQ(state_.engine.StatPLArr(79, 24), carried ? Cell(int32_t{30}) : Cell());
    }
  }

  // Drops the last recorder, which refers to a list that no longer exists once the loop has ended.
  commands_.set_roll_over({});

  // Australian: cancelled at the unsaved-changes question, the equity totals
  // of period 24 are still worked out again.
  prepare("AUS");
  // Seven rows of 10 make 70. With the closing profit of 31 carried into period 24, row 152
  // becomes 101, and the 100 in row 153 brings row 155 to 201. Had the stale 5 been used, row 152
  // would read 75.
  for (int row = 143; row <= 149; ++row) writable(state_.engine.BSArr)(row, 24) = Cell(int32_t{10});
  writable(state_.engine.StatPLArr)(92, 24) = Cell("5");  // stale: the chain gives 31
  writable(state_.engine.BSArr)(153, 24) = Cell(int32_t{100});
  state_.company.FileChanged = 1;
  prompter_.answers.push_back(MsgAnswer::Cancel);
  commands_.fileitem_Click(8);
  EXPECT_EQ(state_.engine.StatPLArr(92, 24), Cell(int32_t{31}));
  EXPECT_EQ(state_.engine.BSArr(152, 24), Cell(101.0));
  EXPECT_EQ(state_.engine.BSArr(155, 24), Cell(201.0));
  // Cancel keeps the changes marked as unsaved, although the totals were worked out again.
  EXPECT_EQ(state_.company.FileChanged, 1);
}

// Tries every screen in both layouts. The Australian statutory screens, such as StatPLFrm, are not
// among the five and must get no focus call.
TEST_F(WindowCommandsTest, FocusGoesToTheFirstYearCellOfFiveScreens) {
  for (const char* country : {"US", "AUS"}) {
    open_company(country);
    for (const ScreenCode code : kAllScreens) {
      // Screens that cannot be shown for the country are passed over.
      if (!screens_.Show_Screen(code)) continue;
      log_.clear();
      commands_.SetFocus_On_CurrentScreen();
      const std::string name = active();
      const bool focused = name == "frmStatPL_US" || name == "frmStatBS_US" || name == "frmChangeSHEqty" ||
                           name == "frmManAdj_US" || name == "frmOpLeases";
      EXPECT_EQ(log_, focused ? std::vector<std::string>{name + ".focus_first_year"} : std::vector<std::string>{})
          << name;
      screens_.Unload_Current_Frm();
    }
  }
}

// Without a working database the commands that need one refuse; "Data
// &Base" still shows its dialog.
TEST_F(WindowCommandsTest, WithoutAWorkingDatabaseOnlyDataBaseWorks) {
  open_company("AUS");
  // An empty name is what the commands take to mean that no working database was chosen.
  state_.company.CurrDB.clear();
  WindowCommands w(state_, screens_, targets_, view_);
  // Creating, opening, saving, Save As, deleting, consolidating, transferring, import/export,
  // searching and linking all refuse with the same message and help topic.
  for (int16_t index : {0, 1, 2, 3, 4, 9, 10, 11, 12, 15}) {
    prompter_.messages.clear();
    w.fileitem_Click(index);
    ASSERT_EQ(prompter_.messages.size(), 1u) << index;
    EXPECT_EQ(prompter_.messages[0].text, "You need to nominate a working Database.") << index;
    EXPECT_EQ(prompter_.messages[0].help_topic, 22);
  }
  prompter_.messages.clear();
  // The toolbar's save must refuse just as the File menu's does.
  w.Toolbar_Click("tbSave");
  EXPECT_EQ(prompter_.messages.size(), 1u);
  targets_.calls.clear();
  w.fileitem_Click(14);
  EXPECT_EQ(targets_.calls, std::vector<std::string>{"frmDBase (modal)"});
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// After an import the imported company is shown; after an export nothing.
TEST_F(WindowCommandsTest, ImportExportShowsAnImportedCompany) {
  // The same menu item three times: a dialog that imports nothing, one that imports a company, and
  // one that is never reached because of unsaved changes.
  open_company("AUS");
  screens_.Show_Screen(ScreenCode::MainMenu);
  commands_.fileitem_Click(11);
  EXPECT_EQ(targets_.calls, std::vector<std::string>{"frmImport (modal)"});
  EXPECT_EQ(active(), "frmMainMenu");

  targets_.import_succeeds = true;
  // The recorded dialog only reports success, so the name of the imported company is put in place
  // beforehand. The later page of periods and the visible progress bar are set so that their reset
  // can be seen.
  state_.company.CurrComName = "Imported Co";
  state_.company.FirstDispPeriod = 2;
  view_.progress_bar_visible = true;
  commands_.fileitem_Click(11);
  EXPECT_EQ(view_.company_caption, "Imported Co");
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_EQ(state_.company.FirstDispPeriod, 1);
  // The Australian P&L screen, because the company opened here uses that layout.
  EXPECT_EQ(active(), "StatPLFrm");

  // Unsaved changes: Cancel at the question opens no dialog.
  targets_.calls.clear();
  state_.company.FileChanged = 1;
  prompter_.messages.clear();
  prompter_.answers.push_back(MsgAnswer::Cancel);
  commands_.fileitem_Click(11);
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_TRUE(targets_.calls.empty());
  // The cancelled import leaves the changes marked as unsaved.
  EXPECT_EQ(state_.company.FileChanged, 1);
}

}  // namespace
}  // namespace qv
