#pragma once
// The controls of the main window that the program's state procedures set:
// the company panel, the toolbar buttons, the menu items, the four period
// arrows, the page text, the progress bar and the main menu screen. The main
// window implements it over its widgets; RecordingMainWindowView stands in
// for it where no window exists.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qv {

// The seven menus of the menu bar, each an array of items by index ("-"
// items are separators and keep their index).
enum class MainMenu { File, View, GoTo, Edit, Country, Help, Tool };

inline constexpr int kToolbarPositions = 26;  // Toolbar1 buttons 1..26, separators included
inline constexpr int kMainMenuButtons = 9;    // CmdBttn 0..8 of the main menu screen

class MainWindowView {
 public:
  virtual ~MainWindowView() = default;
  // The caption of the company panel CurrCom.
  virtual void set_company_caption(const std::string& caption) = 0;
  // Enables or disables period arrow bttnArrow(index), index 0 to 3.
  virtual void set_arrow_enabled(int index, bool enabled) = 0;
  // Shows or hides ProgressBar1.
  virtual void set_progress_bar_visible(bool visible) = 0;
  // ProgressBar1 (range 0 to 100) shows the value, repainted at once.
  virtual void set_progress_value(int value) = 0;
  // Enables or disables toolbar position 1 to 26.
  virtual void set_toolbar_button_enabled(int position, bool enabled) = 0;
  // Enables or disables item `index` of a menu.
  virtual void set_menu_item_enabled(MainMenu menu, int index, bool enabled) = 0;
  // Ticks or clears item `index` of a menu.
  virtual void set_menu_item_checked(MainMenu menu, int index, bool checked) = 0;
  // The text of the page box txtPage.
  virtual void set_page_text(const std::string& text) = 0;
  // Maximises the main window.
  virtual void maximise() = 0;
  // Shows the main menu screen frmMainMenu as the child screen.
  virtual void show_main_menu() = 0;
  // Enables or disables button CmdBttn(index), 0 to 8, of the main menu screen.
  virtual void set_main_menu_button_enabled(int index, bool enabled) = 0;
  // The main menu screen's Enable_Cmds (true) or Disable_Cmds (false): the
  // nine buttons, the colour of its 14 lines and the lock of its year-end
  // box. Where no main menu screen exists, the nine buttons alone.
  virtual void set_main_menu_commands_enabled(bool enabled) {
    for (int i = 0; i < kMainMenuButtons; ++i) set_main_menu_button_enabled(i, enabled);
  }
  // The year-end month box txtYearEnd of the main menu screen; a window
  // whose main menu screen has no such box ignores it.
  virtual void set_main_menu_year_end(const std::string&) {}
};

// The main menu screen's Disable_Cmds and Enable_Cmds.
inline void Disable_Cmds(MainWindowView& view) { view.set_main_menu_commands_enabled(false); }
inline void Enable_Cmds(MainWindowView& view) { view.set_main_menu_commands_enabled(true); }

// Keeps what was set, and every call in order as text such as
// "bttnArrow(2).Enabled = False".
class RecordingMainWindowView : public MainWindowView {
 public:
  std::string company_caption;
  std::array<bool, 4> arrows_enabled{};
  bool progress_bar_visible = false;
  int progress_value = 0;
  std::string page_text;
  bool maximised = false;
  bool main_menu_shown = false;
  // Positions and items never set are absent.
  std::map<int, bool> toolbar_enabled;
  std::map<std::pair<MainMenu, int>, bool> menu_enabled;
  std::map<std::pair<MainMenu, int>, bool> menu_checked;
  std::map<int, bool> main_menu_buttons_enabled;
  std::vector<std::string> calls;

  void set_company_caption(const std::string& caption) override {
    company_caption = caption;
    calls.push_back("CurrCom.Caption = \"" + caption + "\"");
  }
  void set_arrow_enabled(int index, bool enabled) override {
    arrows_enabled.at(static_cast<size_t>(index)) = enabled;
    calls.push_back("bttnArrow(" + std::to_string(index) + ").Enabled = " + truth(enabled));
  }
  void set_progress_bar_visible(bool visible) override {
    progress_bar_visible = visible;
    calls.push_back(std::string("ProgressBar1.Visible = ") + truth(visible));
  }
  void set_progress_value(int value) override {
    progress_value = value;
    calls.push_back("ProgressBar1.Value = " + std::to_string(value));
  }
  void set_toolbar_button_enabled(int position, bool enabled) override {
    toolbar_enabled[position] = enabled;
    calls.push_back("Toolbar1.Buttons(" + std::to_string(position) + ").Enabled = " + truth(enabled));
  }
  void set_menu_item_enabled(MainMenu menu, int index, bool enabled) override {
    menu_enabled[{menu, index}] = enabled;
    calls.push_back(item(menu, index) + ".Enabled = " + truth(enabled));
  }
  void set_menu_item_checked(MainMenu menu, int index, bool checked) override {
    menu_checked[{menu, index}] = checked;
    calls.push_back(item(menu, index) + ".Checked = " + truth(checked));
  }
  void set_page_text(const std::string& text) override {
    page_text = text;
    calls.push_back("txtPage.Text = \"" + text + "\"");
  }
  void maximise() override {
    maximised = true;
    calls.push_back("WindowState = Maximised");
  }
  void show_main_menu() override {
    main_menu_shown = true;
    calls.push_back("frmMainMenu.Show");
  }
  void set_main_menu_button_enabled(int index, bool enabled) override {
    main_menu_buttons_enabled[index] = enabled;
    calls.push_back("frmMainMenu.CmdBttn(" + std::to_string(index) + ").Enabled = " + truth(enabled));
  }

  void set_main_menu_year_end(const std::string& text) override {
    calls.push_back("frmMainMenu.txtYearEnd.Text = \"" + text + "\"");
  }

  // The state last set for an item; absent when never set.
  const bool* enabled(MainMenu menu, int index) const {
    auto it = menu_enabled.find({menu, index});
    return it == menu_enabled.end() ? nullptr : &it->second;
  }

 private:
  static const char* truth(bool b) { return b ? "True" : "False"; }
  static std::string item(MainMenu menu, int index) {
    static constexpr const char* kNames[] = {"fileitem", "viewitemReport", "gotoitem", "edititem",
                                             "countryitem", "helpitem", "toolitem"};
    return std::string(kNames[static_cast<int>(menu)]) + "(" + std::to_string(index) + ")";
  }
};

}  // namespace qv
