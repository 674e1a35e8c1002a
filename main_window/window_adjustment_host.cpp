/*
 * Forwards what the adjustment commands and dialogs ask for to the part of the window that does
 * it: the screen host, the window's commands, or free functions working on the application state.
 * The host holds references and keeps no state of its own, so those objects must outlive it.
 */
#include "window_adjustment_host.h"

#include "adjustment_table.h"
#include "adjustment_update.h"
#include "change_field_name_dialog.h"
#include "command_boundary.h"
#include "last_period.h"
#include "lock_dialogs.h"
#include "recalculation.h"

namespace qv {

WindowAdjustmentHost::WindowAdjustmentHost(AppState& state, ScreenHost& screens, WindowCommands& commands,
                                           MainWindowView& view, QWidget* parent)
    : state_(state), screens_(screens), commands_(commands), view_(view), parent_(parent) {}

WindowAdjustmentHost::~WindowAdjustmentHost() = default;

bool WindowAdjustmentHost::TotalNotBalanced() { return is_true(commands_.TotalNotBalanced()); }
void WindowAdjustmentHost::Save_Current_Display_Data() { screens_.Save_Current_Display_Data(); }
void WindowAdjustmentHost::Update_On_Screen_CheckBoxes(int16_t adjust) { screens_.Update_On_Screen_CheckBoxes(adjust); }
// The qv:: prefix is needed here and below: inside the class the member of the same name hides the
// free function.
void WindowAdjustmentHost::Update_All_Adjustment() { qv::Update_All_Adjustment(state_); }
void WindowAdjustmentHost::Process_And_Display_Screen(ScreenCode code) { commands_.Process_And_Display_Screen(code); }
void WindowAdjustmentHost::Add_Last_Period() { qv::Add_Last_Period(state_, screens_, view_); }
void WindowAdjustmentHost::Delete_Last_Period() { qv::Delete_Last_Period(state_, screens_, view_); }
void WindowAdjustmentHost::Show_Change_Field_Name() { qv::Show_Change_Field_Name(state_, parent_); }
// The host passes itself on, so the dialog reaches the guard and the open screen through the same
// interface.
void WindowAdjustmentHost::Show_Adjustment_Table() { qv::Show_Adjustment_Table(state_, *this, parent_); }
void WindowAdjustmentHost::Show_Lock_Dialog() { qv::Show_Lock_Dialog(state_, *this, parent_); }

ChildScreen* WindowAdjustmentHost::open_screen() { return screens_.active_screen(); }

void WindowAdjustmentHost::Recalculate(AppState& state) {
  // Works on the state passed in, not on state_, and runs the recalculation inside the command
  // boundary.
  Run_At_Command_Boundary([&state] { Recalculate_Company(state); });
}

}  // namespace qv
