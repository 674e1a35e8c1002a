#pragma once
// The main menu screen frmMainMenu (code 14): which company is open (country,
// company, subsidiary, number of periods, last year and its months), the
// year-end month box and the nine buttons to the main screens, inside a frame
// of 14 lines drawn grey while the buttons are disabled and blue while they
// are enabled.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "app_state.h"
#include "child_screen.h"
#include "main_window_view.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class ScreenHost;
class WindowCommands;

class MainMenuScreen : public QWidget, public ChildScreen {
  Q_OBJECT
 public:
  static constexpr int kLines = 14;
  static constexpr unsigned kLineDisabled = 0x808080;  // &H808080
  static constexpr unsigned kLineEnabled = 0xC00000;   // &HC00000 (blue)

  // `button_command` runs the command of button 0 to 8 (cmdBttn_Click);
  // `view` receives the rebuilt headings of a year-end change.
  MainMenuScreen(AppState& state, MainWindowView& view, std::function<void(int)> button_command,
                 QWidget* parent = nullptr);

  QWidget* widget() override { return this; }
  void unload(AppState& state) override;
  // After the number of periods changed: the period count, the last year and
  // its months shown again.
  void redisplay(AppState& state) override;

  // The labels and year-end box from the current company (the load's steps 3
  // and 4; the box empty while no company is open); the buttons by whether a
  // company is open.
  void Show_Company(const AppState& state);
  // The three numbers alone: lblNumYears, lblLastYear, lblPeriods.
  void Show_Period_Count(const AppState& state);
  void Disable_Cmds();
  void Enable_Cmds();

  // txtYearEnd's lost focus: the library's year-end check; a refused value
  // beeps and the focus goes back to the box, the old value kept.
  void txtYearEnd_LostFocus();
  // txtYearEnd's key press; false when the key is dropped.
  bool txtYearEnd_KeyPress(int key);

  QPushButton* button(int index) const { return buttons_.at(static_cast<size_t>(index)); }
  // The colour of line `index` as &HBBGGRR.
  unsigned line_colour(int index) const { return line_colours_.at(static_cast<size_t>(index)); }
  QLineEdit* txtYearEnd() const { return txtYearEnd_; }
  QLabel* lblCurrCountry() const { return lblCurrCountry_; }
  QLabel* lblComp() const { return lblComp_; }
  QLabel* lblSub() const { return lblSub_; }
  QLabel* lblLastYear() const { return lblLastYear_; }
  QLabel* lblPeriods() const { return lblPeriods_; }
  QLabel* lblNumYears() const { return lblNumYears_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void set_commands(bool enabled);

  AppState& state_;
  MainWindowView& view_;
  std::function<void(int)> button_command_;
  std::vector<QPushButton*> buttons_;
  std::vector<QFrame*> lines_;
  std::array<unsigned, kLines> line_colours_{};
  QLabel* lblCurrCountry_;
  QLabel* lblComp_;
  QLabel* lblSub_;
  QLabel* lblLastYear_;
  QLabel* lblPeriods_;
  QLabel* lblNumYears_;
  QLineEdit* txtYearEnd_;
};

// cmdBttn_Click's commands: 0 statutory P&L, 1 statutory balance sheet, 2 the
// additional adjustments of the layout, 3 the cost of capital (the pointer
// back to the default first), 4 audit trail, 5 value-based P&L, 6 value-based
// balance sheet, 7 graphs, 8 the valuation (MainMenu_Valuation_Cmd). The
// hourglass shows while a command runs and goes on every way out.
void MainMenu_Button_Command(int index, AppState& state, WindowCommands& commands, ScreenHost& screens);

// The main menu's valuation: the value-based balance check, the value report
// and then the valuation screen in front, ValueReport_Loaded and
// BSRep_Loaded := False, and the growth rate refused when its text equals the
// perpetuity WACC's. WACCChanged is not touched.
void MainMenu_Valuation_Cmd(AppState& state, WindowCommands& commands, ScreenHost& screens);

}  // namespace qv
