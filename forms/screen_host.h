#pragma once
// The main window's document area as the program sees it: one open screen
// at a time, shown from the registry by its code, closed with its own unload
// handling (which commits it), and the dispatchers that reach the open screen
// by CurrScreenType. It is also the program core's OpenScreens: each request
// goes to the open screen of the code it concerns when that screen derives
// from OpenScreens.
//
// Another screen coming to the front, or the one in front closing, takes
// the main window's status text away (refusal.h): what it said was about
// that screen.
//
// Showing, committing, refreshing, redisplaying and closing a screen, with
// no change of the company pending, leave the change marks (FileChanged,
// DataChanged) clear when nothing a save keeps has changed
// (stored_figures.h): looking at a company never makes it ask to be saved.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"
#include "child_screen.h"
#include "open_screens.h"
#include "screen_registry.h"

class QMdiArea;
class QMdiSubWindow;

namespace qv {

class MainWindowView;

class ScreenHost : public QObject, public OpenScreens {
  Q_OBJECT
 public:
  // `view` receives Hide_Progress_Bar; it may be null.
  ScreenHost(AppState& state, QMdiArea& area, const ScreenRegistry& registry, MainWindowView* view = nullptr);
  ~ScreenHost() override;

  // Unload_Current_Frm: FormUnloaded := False, then the open screen runs its
  // unload handling and closes, which sets FormUnloaded := True. With no
  // screen open FormUnloaded is set at once. When the unload handling raises
  // an error the screen stays open, FormUnloaded stays False and the error
  // reaches the caller.
  void Unload_Current_Frm();

  // Closes the open screen registered under `form_name`, whether or not it is
  // the current one, with its unload handling (as Unload_Current_Frm).
  // Returns false when no such screen is open.
  bool Unload_Form(const std::string& form_name);

  // Shows the screen of `code` in the layout of CurrCountry: the open one of
  // that code brought to the front, or a new one from its factory, shown
  // maximised; then CurrScreenType := code. A code without a screen in the
  // layout shows nothing and returns nullptr.
  ChildScreen* Show_Screen(ScreenCode code);

  // The open screen (ActiveForm), nullptr when none; its form name, "" when none.
  ChildScreen* active_screen() const;
  std::string active_form_name() const;
  // The open screen registered under `code` (any layout), nullptr when none.
  ChildScreen* open_screen(ScreenCode code) const;
  // How many screens are open.
  int open_count() const;

  // Save_Current_Display_Data: the open screen of CurrScreenType commits
  // without closing (codes 1, 2, 4, 5; 3 in the US layout only).
  void Save_Current_Display_Data();
  // Save_Current_Page_Data: before the page moves, the open screen of
  // CurrScreenType stores its shown columns (codes 1, 4, 5; 3 in the US
  // layout only) without recalculating.
  void Save_Current_Page_Data();
  // Display_Current_Form: after the number of periods changed (codes 1-5
  // and 13 shown, 6-9 and 15 redisplayed, the rest nothing).
  void Display_Current_Form();
  // Refresh_Current_Screen_Data: after the page of periods changed.
  void Refresh_Current_Screen_Data();
  // After a dialog changed the data behind the open screen: its
  // redisplay_after_dialog (child_screen.h); nothing when none is open. The
  // dialog has chosen the screen codes it redisplays.
  void Redisplay_After_Dialog();
  // Update_On_Screen_CheckBoxes: after a group command switched the
  // adjustments; `Adjust` 1 ticks the boxes, any other value clears them.
  void Update_On_Screen_CheckBoxes(int16_t Adjust);

  // OpenScreens
  void Update_StatPL_Buttons(AppState& state, const std::string& caption) override;
  void AuditTrail_Display_Row_Headings(AppState& state) override;
  void PLRep_Display_Row_Headings(AppState& state) override;
  void Analysis_Display_Name_List(AppState& state) override;
  void Analysis_Update_Details(AppState& state) override;
  void Hide_Progress_Bar(AppState& state) override;

 private:
  struct Open {
    QPointer<QMdiSubWindow> window;
    ChildScreen* screen;
    ScreenCode code;
    std::string form_name;
  };
  class ScreenWindow;

  bool aus() const;
  Open* current();
  const Open* current() const;
  Open* find_open(ScreenCode code);
  const Open* find_open(ScreenCode code) const;
  // Runs the screen's unload handling, then removes and deletes its window.
  void unload(Open& open);
  // The window closed from outside (title bar, the main window closing).
  void closed_from_window(QMdiSubWindow* window);
  void forget(QMdiSubWindow* window);
  OpenScreens* requests(ScreenCode code);

  AppState& state_;
  QMdiArea& area_;
  const ScreenRegistry& registry_;
  MainWindowView* view_;
  std::vector<Open> open_;  // in the order shown; the last is the newest
};

}  // namespace qv
