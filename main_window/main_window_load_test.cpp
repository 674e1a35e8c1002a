/*
 * Checks the load sequence and the arrow click without a widget: the functions under test get a
 * RecordingMainWindowView, whose list of calls gives the order of the steps and whose maps give
 * the resulting state of the controls. The fixture prepares a program folder with a configuration
 * file and a lock file, and a test changes or removes one of them to see how far the load still
 * gets. A terminate hook keeps the exit status for the test, and a scripted prompter collects the
 * messages.
 */
#include "main_window_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>

#include "lock_file.h"
#include "program_end.h"
#include "quarvel_gen_func.h"
#include "scripted_prompter.h"
#include "startup.h"
#include "statement_table_test_support.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;
using testing::TestDir;

class MainWindowLoadTest : public ::testing::Test {
 protected:
  // The paths come first, because both files are written to names taken from the state. The lock
  // file is stored with a lock of 1, which the load has to bring back as AdjLocked.
  MainWindowLoadTest() {
    previous_hook_ = set_terminate_hook([this](int status) { ended_ = status; });
    Set_Program_Paths(state_->company, dir_.path().string());
    write_ini("Country Last Accessed = AUS");
    StatusStrings status;
    for (int g = 1; g <= kSwitchGroups; ++g) status[g] = "";
    Write_AdjFile(state_->company.AdjFileName, QuarvelGenFunc().Encrypt_Password("pw"), 1, status);
  }
  // The hook installed by the constructor captures this fixture, so it must not stay in place
  // after it.
  ~MainWindowLoadTest() override { set_terminate_hook(previous_hook_); }

  // The country is looked for on the third line, hence the two filler lines; binary mode keeps the
  // CRLF endings as written here.
  void write_ini(const std::string& third_line) {
    std::ofstream(state_->company.IniFileName, std::ios::binary) << "one\r\ntwo\r\n" << third_line << "\r\n";
  }

  // Position of the first recorded call that starts with `prefix`.
  size_t first_call(const std::string& prefix) const {
    // With a start position of 0, rfind can match at the beginning of the text and nowhere else,
    // which makes it a test for the prefix.
    auto it = std::find_if(view_.calls.begin(), view_.calls.end(),
                           [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    // A call that was not recorded fails here and yields calls.size(), so the caller's comparisons
    // still run.
    EXPECT_NE(it, view_.calls.end()) << prefix;
    return static_cast<size_t>(it - view_.calls.begin());
  }

  TestDir dir_;
  std::unique_ptr<AppState> state_ = std::make_unique<AppState>();
  RecordingMainWindowView view_;
  ScriptedPrompter prompter_;
  std::optional<int> ended_;
  TerminateHook previous_hook_;
};

TEST_F(MainWindowLoadTest, LoadRunsItsStepsInOrder) {
  // US is set beforehand, so the AUS found afterwards comes from the load and is not a value left
  // over.
  state_->company.CurrCountry = "US";
  write_ini("Country");  // under 25 characters
  Load_Main_Window(*state_, test_writes(*state_), view_);

  EXPECT_EQ(state_->company.CurrCountry, "AUS");
  EXPECT_TRUE(view_.menu_checked.at({MainMenu::Country, 1}));
  EXPECT_FALSE(view_.menu_checked.at({MainMenu::Country, 0}));
  EXPECT_EQ(state_->company.HelpFileName, dir_.file("Quarvex_Aus.chm"));
  // The country first, then the reset for it, then the lock file, then the
  // commands, the window and the main menu.
  ASSERT_FALSE(view_.calls.empty());
  EXPECT_EQ(view_.calls.front().rfind("countryitem(", 0), 0u) << view_.calls.front();
  const size_t tick = first_call("countryitem(1).Checked = True");
  // The emptied company caption serves as the mark of the reset. The lock file's place before the
  // commands is checked by UnreadableLockFileEndsTheLoadBeforeTheCommands.
  const size_t reset = first_call("CurrCom.Caption = \"\"");
  const size_t commands = first_call("Toolbar1.Buttons(1).Enabled = False");
  const size_t maximised = first_call("WindowState = Maximised");
  const size_t menu = first_call("frmMainMenu.Show");
  const size_t buttons = first_call("frmMainMenu.CmdBttn(0).Enabled = False");
  EXPECT_LT(tick, reset);
  EXPECT_LT(reset, commands);
  EXPECT_LT(commands, maximised);
  EXPECT_LT(maximised, menu);
  EXPECT_LT(menu, buttons);
  EXPECT_EQ(state_->company.AdjLocked, 1);
  EXPECT_EQ(state_->engine.NumStatPLRows, 96);  // tables of the Australian layout
  // The state without a company.
  EXPECT_FALSE(view_.toolbar_enabled.at(14));
  EXPECT_FALSE(*view_.enabled(MainMenu::GoTo, 0));
  EXPECT_TRUE(*view_.enabled(MainMenu::File, 1));
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(view_.main_menu_buttons_enabled.at(i));
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(MainWindowLoadTest, CountryOfTheThirdLine) {
  struct Case {
    const char* line;
    const char* country;
    const char* help;
  } cases[] = {{"Country Last Accessed = US", "US", "Quarvex_us.chm"},
               {"Country Last Accessed =  us ", "US", "Quarvex_us.chm"},
               {"Country Last Accessed = AUS", "AUS", "Quarvex_Aus.chm"},
               // The United Kingdom keeps the help file of the country before.
               {"Country Last Accessed = UK", "UK", "Quarvex_Aus.chm"}};
  // The cases share one state and depend on their order: UK inherits the help file of the AUS case
  // before it, and after a US case it would expect Quarvex_us.chm. The view is new for each case,
  // so earlier ticks do not carry over.
  for (const Case& c : cases) {
    write_ini(c.line);
    RecordingMainWindowView view;
    Load_Main_Window(*state_, test_writes(*state_), view);
    EXPECT_EQ(state_->company.CurrCountry, c.country) << c.line;
    EXPECT_EQ(state_->company.HelpFileName, dir_.file(c.help));
    EXPECT_EQ(view.menu_checked.at({MainMenu::Country, 0}), std::string(c.country) == "US");
  }
}

TEST_F(MainWindowLoadTest, ShortConfigurationFileIsReportedAndTheLoadGoesOn) {
  std::ofstream(state_->company.IniFileName, std::ios::binary) << "one\r\n";
  Load_Main_Window(*state_, test_writes(*state_), view_);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [26].", 0), 0u);
  // The layout the reading falls back to: the US one, ticked.
  EXPECT_EQ(state_->company.CurrCountry, "US");
  EXPECT_TRUE(view_.menu_checked.at({MainMenu::Country, 0}));
  EXPECT_TRUE(view_.maximised);
}

TEST_F(MainWindowLoadTest, UnreadableLockFileEndsTheLoadBeforeTheCommands) {
  std::filesystem::remove(state_->company.AdjFileName);
  EXPECT_THROW(Load_Main_Window(*state_, test_writes(*state_), view_), ProgramEnded);
  EXPECT_EQ(ended_, kExitStatusFailure);
  EXPECT_TRUE(view_.toolbar_enabled.empty());
  EXPECT_FALSE(view_.maximised);
  EXPECT_FALSE(view_.main_menu_shown);
}

// The open screen stores its shown columns before the page moves and is
// redisplayed after; the change flags stay as they were.
TEST(PeriodArrows, OpenScreenStoresItsColumnsBeforeThePageMovesAndShowsTheNewPageAfter) {
  auto state = std::make_unique<AppState>();
  state->company.NumYrs = 8;
  state->company.FirstDispPeriod = 1;
  writable(state->engine.StatPLArr) = Table(96, 44);
  state->company.DataChanged = 1;
  state->company.FileChanged = 0;
  RecordingMainWindowView view;
  std::vector<std::string> steps;
  // Both callbacks note FirstDispPeriod at the moment they run, which tells on which side of the
  // page move they stand. Arrow 2 moves the page from period 1 to 2. The refresh is the earlier
  // argument although it runs last.
  bttnArrow_Click(
      *state, view, 2, [&] { steps.push_back("refresh at " + std::to_string(state->company.FirstDispPeriod)); },
      [&] { steps.push_back("save at " + std::to_string(state->company.FirstDispPeriod)); });
  EXPECT_EQ(steps, (std::vector<std::string>{"save at 1", "refresh at 2"}));
  EXPECT_EQ(state->company.DataChanged, 1);
  EXPECT_EQ(state->company.FileChanged, 0);
}

}  // namespace
}  // namespace qv
