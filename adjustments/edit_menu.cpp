/*
 * Routes a click in the Edit menu to the group commands or to the host. The group commands ask the
 * navigation guard themselves, while the table and the lock are guarded here. The group commands
 * return no result, so the report refresh after them also runs when the analyst declined.
 */
#include "edit_menu.h"

#include "busy_cursor.h"
#include "group_commands.h"
#include "prompter.h"

namespace qv {

void Process_Lock_Cmd(AdjustmentHost& host) {
  if (host.TotalNotBalanced()) return;
  host.Show_Lock_Dialog();
}

void edititem_Click(AppState& state, AdjustmentHost& host, int Index) {
  // Lives until the function returns, so the early return of item 4 also ends the hourglass.
  HourglassGuard hourglass;
  CompanyState& c = state.company;
  const bool analysis = is_true(c.Analysis_Loaded);
  const bool valuation_tab1 = is_true(c.ValHistTab1);
  switch (Index) {
    case 0:
      Turn_ZaZI_Adjustment_On(state, host);
      if (!analysis && !valuation_tab1) TestForm(state, host);
      break;
    case 1:
      Turn_CVA_Adjustment_On(state, host);
      if (!analysis && !valuation_tab1) TestForm(state, host);
      break;
    case 2:
      Turn_All_Adjustment_Off(state, host);
      // Differs from items 0 and 1 when only the analysis is loaded: the refresh then runs. With
      // only tab 1 showing, TestForm itself returns at once.
      if (!(analysis && valuation_tab1)) TestForm(state, host);
      break;
    case 4:
      if (host.TotalNotBalanced()) return;
      // The table clears DataChanged when it applies: the open screen's
      // edits are stored first, so none is lost.
      host.Save_Current_Display_Data();
      host.Show_Adjustment_Table();
      break;
    case kEditLockItem:
    case kEditUnlockItem: Process_Lock_Cmd(host); break;
    case 9:
      if (message_box("Update ALL Companies and Subsidiaries Adjustment details to the new Adjustment File. Update "
                      "all?",
                      MsgButtons::OkCancel, MsgIcon::Question, "UPDATE ADJUSTMENTS", c.HelpFileName,
                      34) == MsgAnswer::Ok)
        host.Update_All_Adjustment();
      break;
    case kEditAddPeriodItem:
      host.Add_Last_Period();
      // Read after the addition: going from 23 to 24 periods turns the item off.
      if (c.NumYrs == 24) host.view().set_menu_item_enabled(MainMenu::Edit, kEditAddPeriodItem, false);
      host.view().set_menu_item_enabled(MainMenu::Edit, kEditDeletePeriodItem, true);
      host.view().set_menu_item_enabled(MainMenu::File, kFileShiftLeftItem, true);
      break;
    case kEditDeletePeriodItem: host.Delete_Last_Period(); break;
    case 14: host.Show_Change_Field_Name(); break;
    default: break;  // separators
  }
}

}  // namespace qv
