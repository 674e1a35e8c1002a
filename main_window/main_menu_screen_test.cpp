// The main menu screen, headless: its look with and without a company, the
// buttons reaching their commands, and the year-end box.

#include "main_menu_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "reset_all_tables.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// Sets up a state with a country but no company name, so a test can start from the menu as it
// looks before a company is opened. Messages and beeps are collected by prompter_, and button
// presses by pressed_ in place of real commands.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() {
    state_.company.CurrCountry = "AUS";
    state_.company.HelpFileName = "Quarvex_Aus.chm";
    Initialisation(state_, test_writes(state_), view_);
  }
  // Built on demand, not in the fixture's constructor, so that a test can fill in the company
  // first and see how the screen loads it.
  std::unique_ptr<MainMenuScreen> screen() {
    return std::make_unique<MainMenuScreen>(state_, view_, [this](int i) { pressed_.push_back(i); });
  }

  AppState state_;
  RecordingMainWindowView view_;
  testing::ScriptedPrompter prompter_;
  std::vector<int> pressed_;
};

TEST_F(MainMenuTest, WithoutACompanyEverythingIsOffAndWithOneOn) {
  auto s = screen();
  EXPECT_EQ(state_.company.CurrScreenType, ScreenCode::MainMenu);
  EXPECT_EQ(s->windowTitle(), "MainMenu");
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(s->button(i)->isEnabled()) << i;
  for (int i = 0; i < MainMenuScreen::kLines; ++i) EXPECT_EQ(s->line_colour(i), 0x808080u) << i;
  EXPECT_TRUE(s->txtYearEnd()->isReadOnly());
  EXPECT_EQ(s->lblComp()->text(), "");
  EXPECT_EQ(s->lblNumYears()->text(), "0");
  EXPECT_EQ(s->lblLastYear()->text(), "0");
  EXPECT_EQ(s->lblPeriods()->text(), "0");
  EXPECT_EQ(s->txtYearEnd()->text(), "");
  EXPECT_EQ(s->lblCurrCountry()->text(), "Australia");

  CompanyState& c = state_.company;
  c.CurrComName = "Acme";
  c.CurrSubName = "Widgets";
  c.CurrCountry = "US";
  c.NumYrs = 6;
  c.LastPeriodYear = 2001;
  c.LastPeriodMonths = 9;
  c.CurrYearEndMonth = 7;
  // The screen does not watch the state; the new values show once this is called.
  s->Show_Company(state_);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(s->button(i)->isEnabled()) << i;
  for (int i = 0; i < MainMenuScreen::kLines; ++i) EXPECT_EQ(s->line_colour(i), 0xC00000u) << i;
  EXPECT_FALSE(s->txtYearEnd()->isReadOnly());
  EXPECT_EQ(s->lblCurrCountry()->text(), "United States");
  EXPECT_EQ(s->lblSub()->text(), "Widgets");
  EXPECT_EQ(s->lblLastYear()->text(), "2001");
  EXPECT_EQ(s->lblPeriods()->text(), "9");
  EXPECT_EQ(s->txtYearEnd()->text(), "7");
  // click() does nothing on a disabled button, so the full list proves that the buttons are on as
  // well as that each passes its own index.
  for (int i = 0; i < 9; ++i) s->button(i)->click();
  EXPECT_EQ(pressed_, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  s->Disable_Cmds();
  EXPECT_FALSE(s->button(8)->isEnabled());
  // 13 is the last line, the one at the frame's foot.
  EXPECT_EQ(s->line_colour(13), 0x808080u);
}

TEST_F(MainMenuTest, YearEndBoxTakesDigitsAndMonthsOnly) {
  CompanyState& c = state_.company;
  c.CurrComName = "Acme";
  c.NumYrs = 2;
  c.CurrYearEndMonth = 6;
  auto s = screen();
  // Called directly, past eventFilter, with the character code that the filter would hand over.
  EXPECT_FALSE(s->txtYearEnd_KeyPress('a'));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Not a valid digit.");
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  EXPECT_EQ(prompter_.messages[0].help_topic, 8);
  EXPECT_EQ(prompter_.beeps, 1);
  for (int key : {int{'0'}, int{'9'}, 8, 127}) EXPECT_TRUE(s->txtYearEnd_KeyPress(key)) << key;

  const int changed = c.FileChanged;
  // Both refusals must give one message and leave the earlier month, 6, in place.
  for (const char* bad : {"13", ""}) {
    prompter_.messages.clear();
    s->txtYearEnd()->setText(bad);
    s->txtYearEnd_LostFocus();
    ASSERT_EQ(prompter_.messages.size(), 1u) << bad;
    EXPECT_EQ(prompter_.messages[0].text, "Incorrect Year-End Month figure.");
    EXPECT_EQ(c.CurrYearEndMonth, 6);
  }
  // Planted by hand: 0 passes the check but skips the rebuild, so this text must still be there
  // afterwards.
  writable(state_.engine.StatPLArr)(1, 1) = Cell(std::string("Jun - 2000"));
  s->txtYearEnd()->setText("0");
  s->txtYearEnd_LostFocus();
  EXPECT_EQ(c.CurrYearEndMonth, 0);
  EXPECT_EQ(state_.engine.StatPLArr(1, 1).text(), "Jun - 2000");  // headings untouched
  // Neither the two refusals nor the 0 may count as a change to the file.
  EXPECT_EQ(c.FileChanged, changed);
}

}  // namespace
}  // namespace qv
