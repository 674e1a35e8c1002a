#pragma once
// The main window as the adjustment commands and dialogs see it: the Edit
// menu, the adjustment table and the lock reach the guard, the open screen,
// the period commands and the dialogs through this host.

#include "adjustment_host.h"
#include "screen_host.h"
#include "window_commands.h"

class QWidget;

namespace qv {

class WindowAdjustmentHost : public AdjustmentHost {
 public:
  // `parent` owns the dialogs the host shows; it may be null.
  WindowAdjustmentHost(AppState& state, ScreenHost& screens, WindowCommands& commands, MainWindowView& view,
                       QWidget* parent);
  ~WindowAdjustmentHost() override;

  MainWindowView& view() override { return view_; }
  bool TotalNotBalanced() override;
  void Save_Current_Display_Data() override;
  void Update_On_Screen_CheckBoxes(int16_t adjust) override;
  void Update_All_Adjustment() override;
  void Process_And_Display_Screen(ScreenCode code) override;
  void Add_Last_Period() override;
  void Delete_Last_Period() override;
  void Show_Change_Field_Name() override;
  void Show_Adjustment_Table() override;
  void Show_Lock_Dialog() override;
  // The open screen, nullptr when none is open.
  ChildScreen* open_screen() override;
  void Recalculate(AppState& state) override;

 private:
  AppState& state_;
  ScreenHost& screens_;
  WindowCommands& commands_;
  MainWindowView& view_;
  QWidget* parent_;
};

}  // namespace qv
