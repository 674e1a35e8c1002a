#include "main_commands.h"

#include <span>

#include "country_code.h"

namespace qv {
namespace {

// What a routine does to an item.
enum class Act : int8_t {
  Keep,
  On,
  Off,
  OnForUS,     // on for the code "US" (any case), else kept
  OnUnlessAUS  // off for "AUS" (any case), else on
};

struct Rule {
  int index;
  Act disable;  // Disable_Main_Commands
  Act enable;   // Enable_Main_Commands
};

using enum Act;

// "Print" (1) and "Save" (3) work on the open company: on with one open.
constexpr Rule kToolbar[] = {
    {1, Off, On},    {2, Keep, On},  {3, Off, On},   {4, Keep, Keep},  {5, Off, On},   {6, Keep, Keep},
    {7, Keep, On},   {8, Keep, On},  {9, Keep, Keep},  {10, Off, On},    {11, Keep, Keep}, {12, Off, On},
    {13, Keep, Keep}, {14, Off, On}, {15, Off, OnForUS}, {16, Off, On},  {17, Off, On},  {18, Off, Keep},
    {19, Off, On},   {20, Off, On},  {21, Off, On},    {22, Off, On},    {23, Off, On},  {24, Off, On},
    {25, Off, On},   {26, Off, On}};

// Item 17, "E&xit", is never touched. "&Save" (2), "Save &As" (3),
// "&Print" (6) and "Data &Base" (14) are on with a company open; "S&hift
// Left" (8) follows the period count (Set_Period_Page_Controls).
constexpr Rule kFile[] = {{0, On, On},     {1, On, On},     {2, Off, On},    {3, Off, On},    {4, On, On},
                          {5, Keep, Keep}, {6, Off, On},    {7, Keep, Keep}, {8, Off, Keep},  {9, On, On},
                          {10, On, On},    {11, On, On},    {12, Keep, Keep}, {13, On, On},   {14, Off, On},
                          {15, Keep, Keep}, {16, On, On}};

constexpr Rule kView[] = {{0, Off, On}};

// "A&udit Trail" (4) stays disabled with a company open.
constexpr Rule kGoTo[] = {{0, Off, On},  {1, Off, On},  {2, Off, On},          {3, Off, On},    {4, Off, Off},
                          {5, Off, On},  {6, Off, On},  {7, Off, On},          {8, Off, On},    {9, Off, On},
                          {10, Off, OnUnlessAUS}, {11, Keep, Keep}, {12, Off, On}};

constexpr Rule kEdit[] = {{0, Off, On},  {1, Off, On},   {2, Off, On},    {3, Keep, Keep}, {4, Off, On},
                          {5, Keep, Keep}, {6, Off, On}, {7, Off, On},    {8, Keep, Keep}, {9, Off, On},
                          {10, Keep, Keep}, {11, Off, On}, {12, Off, On}, {13, Keep, Keep}, {14, Keep, On}};

// The state an act gives, or nothing for Keep.
int target(Act act, const std::string& country) {
  switch (act) {
    case On: return 1;
    case Off: return 0;
    case OnForUS: return is_us_any_case(country) ? 1 : -1;
    case OnUnlessAUS: return is_aus_any_case(country) ? 0 : 1;
    case Keep: break;
  }
  return -1;
}

void apply(bool enabling, const AppState& state, MainWindowView& view) {
  const std::string& country = state.company.CurrCountry;
  auto act_of = [&](const Rule& r) { return enabling ? r.enable : r.disable; };
  for (const Rule& r : kToolbar) {
    const int t = target(act_of(r), country);
    if (t >= 0) view.set_toolbar_button_enabled(r.index, t == 1);
  }
  const std::pair<MainMenu, std::span<const Rule>> menus[] = {
      {MainMenu::File, kFile}, {MainMenu::View, kView}, {MainMenu::GoTo, kGoTo}, {MainMenu::Edit, kEdit}};
  for (const auto& [menu, rules] : menus) {
    for (const Rule& r : rules) {
      const int t = target(act_of(r), country);
      if (t >= 0) view.set_menu_item_enabled(menu, r.index, t == 1);
    }
  }
}

}  // namespace

void Disable_Main_Commands(AppState& state, MainWindowView& view) { apply(false, state, view); }

void Enable_Main_Commands(AppState& state, MainWindowView& view) { apply(true, state, view); }

void Enable_MainMenu_Buttons(MainWindowView& view) {
  for (int i = 0; i < kMainMenuButtons; ++i) view.set_main_menu_button_enabled(i, true);
}

}  // namespace qv
