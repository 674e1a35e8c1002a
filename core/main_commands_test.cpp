/*
 * Checks which toolbar buttons and menu items the command routines switch on, switch off or leave
 * alone. Each test runs a routine against a recording view and compares what was recorded with
 * full lists of expected states. Untouched entries are checked as well, so a command changed by
 * mistake fails the test. The enabling test is repeated for several country codes, as two commands
 * depend on the country.
 */
#include "main_commands.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

// Expected states: 1 enabled, 0 disabled, -1 untouched; by index from the first.
struct Expected {
  std::vector<int> toolbar;  // positions 1..26
  std::vector<int> file;     // items 0..17
  std::vector<int> view;
  std::vector<int> go_to;  // items 0..12
  std::vector<int> edit;   // items 0..14
};

// Uses EXPECT checks throughout, so one run reports every command that differs.
void expect_state(const RecordingMainWindowView& v, const Expected& e) {
  for (size_t i = 0; i < e.toolbar.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    // Looked up with find, because a missing entry means the button was never set and must count
    // as -1, not as disabled.
    auto it = v.toolbar_enabled.find(position);
    const int got = it == v.toolbar_enabled.end() ? -1 : it->second;
    EXPECT_EQ(got, e.toolbar[i]) << "toolbar position " << position;
  }
  const std::pair<MainMenu, const std::vector<int>*> menus[] = {
      {MainMenu::File, &e.file}, {MainMenu::View, &e.view}, {MainMenu::GoTo, &e.go_to}, {MainMenu::Edit, &e.edit}};
  for (const auto& [menu, states] : menus) {
    for (size_t i = 0; i < states->size(); ++i) {
      const bool* got = v.enabled(menu, static_cast<int>(i));
      // A null pointer means no state was recorded for the item, which is the untouched case.
      EXPECT_EQ(got ? static_cast<int>(*got) : -1, (*states)[i])
          << "menu " << static_cast<int>(menu) << " item " << i;
    }
  }
  // The Country, Help and Tool menus are never touched.
  for (const auto& [key, value] : v.menu_enabled) {
    EXPECT_TRUE(key.first == MainMenu::File || key.first == MainMenu::View || key.first == MainMenu::GoTo ||
                key.first == MainMenu::Edit)
        << static_cast<int>(key.first);
  }
}

TEST(MainCommands, DisableSetsTheStateWithoutACompany) {
  auto state = std::make_unique<AppState>();
  RecordingMainWindowView view;
  // No country is set, since none of the disabling rules depends on it.
  Disable_Main_Commands(*state, view);
  expect_state(view, {{0, -1, 0, -1, 0, -1, -1, -1, -1, 0, -1, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                      {1, 1, 0, 0, 1, -1, 0, -1, 0, 1, 1, 1, -1, 1, 0, -1, 1, -1},
                      {0},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0},
                      {0, 0, 0, -1, 0, -1, 0, 0, -1, 0, -1, 0, 0, -1, -1}});
}

TEST(MainCommands, EnableSetsTheStateWithACompanyByCountry) {
  struct Case {
    const char* country;
    int sh_equity;  // toolbar 15
    int changes_in_equity;  // GoTo 10
  } cases[] = {{"us", 1, 1}, {"US", 1, 1}, {"AUS", -1, 0}, {"aus", -1, 0}, {"UK", -1, 1}};
  for (const Case& c : cases) {
    auto state = std::make_unique<AppState>();
    state->company.CurrCountry = c.country;
    // A new view for each country keeps states recorded in an earlier case from hiding an
    // untouched command.
    RecordingMainWindowView view;
    Enable_Main_Commands(*state, view);
    SCOPED_TRACE(c.country);
    // GoTo item 4 is expected as 0, not -1: enabling actively switches it off.
    expect_state(view,
                 {{1, 1, 1, -1, 1, -1, 1, 1, -1, 1, -1, 1, -1, 1, c.sh_equity, 1, 1, -1, 1, 1, 1, 1, 1, 1, 1, 1},
                  {1, 1, 1, 1, 1, -1, 1, -1, -1, 1, 1, 1, -1, 1, 1, -1, 1, -1},
                  {1},
                  {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, c.changes_in_equity, -1, 1},
                  {1, 1, 1, -1, 1, -1, 1, 1, -1, 1, -1, 1, 1, -1, 1}});
  }
}

TEST(MainCommands, MainMenuButtonsAreEnabled) {
  RecordingMainWindowView view;
  Enable_MainMenu_Buttons(view);
  // Stops the test on a wrong count, before at() could throw for a missing button.
  ASSERT_EQ(view.main_menu_buttons_enabled.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(view.main_menu_buttons_enabled.at(i)) << i;
}

}  // namespace
}  // namespace qv
