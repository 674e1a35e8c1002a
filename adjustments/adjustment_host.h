#pragma once
// What the adjustment commands and dialogs need of the main window: the
// navigation guard, the commit of the open screen, the screen refreshes, the
// period commands, the dialogs and the recalculation chain. The main window
// implements it over its screens; tests implement it with recording fakes.

#include <cstdint>

#include "app_state.h"
#include "child_screen.h"
#include "main_window_view.h"

namespace qv {

class AdjustmentHost {
 public:
  virtual ~AdjustmentHost() = default;

  virtual MainWindowView& view() = 0;
  // The navigation guard: true when the command is to be refused (the guard
  // has told the analyst why).
  virtual bool TotalNotBalanced() = 0;
  // Commits the open screen by its screen code.
  virtual void Save_Current_Display_Data() = 0;
  // The open screen after a group command: adjust 1 after switching a family
  // on, 0 after switching all off.
  virtual void Update_On_Screen_CheckBoxes(int16_t adjust) = 0;
  // Writes the current switches into the status rows of every company and
  // subsidiary of the current country.
  virtual void Update_All_Adjustment() = 0;
  // The guarded switch to the screen of that code (CurrScreenType), shown
  // afresh in place of the open one.
  virtual void Process_And_Display_Screen(ScreenCode code) = 0;
  virtual void Add_Last_Period() = 0;
  virtual void Delete_Last_Period() = 0;
  // The label-renaming dialog, modeless.
  virtual void Show_Change_Field_Name() = 0;
  // The adjustment table and the lock dialog, modal over the main window.
  virtual void Show_Adjustment_Table() = 0;
  virtual void Show_Lock_Dialog() = 0;
  // The open screen (CurrScreenType) as the dialogs reach it: its switch
  // boxes and its figures (ChildScreen::redisplay_after_dialog); nullptr
  // when none is open.
  virtual ChildScreen* open_screen() = 0;

  // The recalculation chain over NumYrs periods inside the command boundary,
  // the statement cells it works out written by the company's document.
  virtual void Recalculate(AppState& state) = 0;
};

}  // namespace qv
