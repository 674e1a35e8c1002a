/*
 * Rolls the open company over once the user has agreed, the period count and the history allow it,
 * and the open screen has closed; until then a return leaves the tables as they are.
 */
#include "shift_left_command.h"

#include "company_document.h"
#include "history_rollover.h"
#include "prompter.h"
#include "screen_code.h"
#include "year_rollover.h"

namespace qv {

void ShiftLeft_All_Details(AppState& state, ScreenHost& screens, MainWindowView& view) {
  CompanyState& c = state.company;
  if (message_box("Shift Left this Company ?", MsgButtons::YesNo, MsgIcon::Question, "Shift Left (RollOver)",
                  c.HelpFileName, 19) != MsgAnswer::Yes)
    return;
  if (c.NumYrs != kRollOverPeriods) {
    message_box("You can only use Shift Left operation if you have a full 24 years of data. ", MsgButtons::Ok,
                MsgIcon::Information, "Quarvex", c.HelpFileName, 19);
    return;
  }
  if (!History_Room_For_Roll_Over(state)) return;
  // Lowered first because a completed close raises it again; a kTrue left from an earlier close
  // would hide a refusal.
  c.FormUnloaded = kFalse;
  screens.Unload_Current_Frm();
  if (!is_true(c.FormUnloaded)) return;
  company_document(state).replace([&](const StatementWrites& tables) { Roll_Over_Company(state, tables, view); });
  screens.Show_Screen(ScreenCode::MainMenu);
  c.FileChanged = 1;
}

}  // namespace qv
