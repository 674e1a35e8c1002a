#include "window_commands.h"

#include "busy_cursor.h"
#include "country_code.h"
#include "main_commands.h"
#include "navigation_guard.h"
#include "progress_bar.h"
#include "prompter.h"
#include "recalc_driver.h"
#include "reset_all_tables.h"
#include "stand_ins.h"
#include "startup.h"

namespace qv {

namespace {
constexpr int16_t kStatPL = 1, kStatBS = 2, kChangeSHEqty = 3, kOpen = 10, kConsol = 11, kTransfer = 12,
                  kGraph = 13, kMainMenu = 14;
}

void WindowCommands::show_rec_asset() { targets_.RecAsset(state_); }

VbBool WindowCommands::TotalNotBalanced() {
  if (is_true(ExpensesNotReconciled(state_))) {
    Show_Expenses_Message(state_);
    return kTrue;
  }
  if (is_true(isAssetEqtyBalance(state_))) return kFalse;
  const bool aus = is_aus_exact(state_.company.CurrCountry);
  if (screens_.active_form_name() != Screen_Form_Name(kStatBS, aus)) {
    Show_Balance_Message(state_);
    screens_.Unload_Current_Frm();
    screens_.Show_Screen(kStatBS);
    return kTrue;
  }
  show_rec_asset();
  return to_vb(state_.company.RecAssetCmd == 1);
}

void WindowCommands::leave_to(int16_t code) {
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  if (is_true(state_.company.FormUnloaded)) screens_.Show_Screen(code);
}

void WindowCommands::Process_And_Display_Screen(int16_t code) {
  if (is_true(TotalNotBalanced())) return;
  leave_to(code);
}

void WindowCommands::Process_Consol_Cmd() { Process_And_Display_Screen(kConsol); }
void WindowCommands::Process_Graph_Cmd() { Process_And_Display_Screen(kGraph); }
void WindowCommands::Process_MainMenu_Cmd() { Process_And_Display_Screen(kMainMenu); }
void WindowCommands::Process_Transfer_Cmd() { Process_And_Display_Screen(kTransfer); }

void WindowCommands::Process_Open_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  CompanyState& c = state_.company;
  if (is_true(c.StatPLFrm_Loaded)) {
    screens_.Unload_Form(Screen_Form_Name(kStatPL, true));
    c.StatPLFrm_Loaded = kFalse;
  }
  if (is_true(c.StatPL_US_Loaded)) {
    screens_.Unload_Form(Screen_Form_Name(kStatPL, false));
    c.StatPL_US_Loaded = kFalse;
  }
  if (is_true(c.FormUnloaded)) screens_.Show_Screen(kOpen);
}

void WindowCommands::Process_StatBS_Cmd() {
  if (is_true(ExpensesNotReconciled(state_))) {
    message_box(kExpensesNotReconciledText, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    return;
  }
  leave_to(kStatBS);
}

void WindowCommands::Process_StatPL_Cmd() {
  auto show_statpl = [this] {
    HourglassGuard hourglass;
    screens_.Unload_Current_Frm();
    screens_.Show_Screen(kStatPL);
  };
  if (is_true(isAssetEqtyBalance(state_))) {
    show_statpl();
    return;
  }
  if (state_.company.CurrScreenType == kStatBS) {
    show_rec_asset();
    if (state_.company.RecAssetCmd == 0) show_statpl();
    return;
  }
  Show_Balance_Message(state_);
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  screens_.Show_Screen(kStatBS);
}

void WindowCommands::Process_ChangeSHEqty_Cmd() {
  if (is_true(ExpensesNotReconciled(state_))) {
    Show_Expenses_Message(state_);
    return;
  }
  if (!is_true(isAssetEqtyBalance(state_))) Show_Balance_Message(state_);
  leave_to(kChangeSHEqty);
}

void WindowCommands::Process_Print_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  HourglassGuard hourglass;
  screens_.Save_Current_Display_Data();
  targets_.Print_Reports(state_);
}

void WindowCommands::Process_Save_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  HourglassGuard hourglass;
  screens_.Save_Current_Display_Data();
  if (!targets_.Process_Adjustment_Details(state_)) return;
  state_.company.ProgressTotal = 100;
  Reset_Progress_Bar(state_.company, view_);
  targets_.Save_Current_Company(state_, view_);
}

void WindowCommands::Process_View_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  HourglassGuard hourglass;
  screens_.Save_Current_Display_Data();
  targets_.View(state_);
}

void WindowCommands::Process_Lock_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  targets_.UnLock(state_);
}

void WindowCommands::Process_WACC_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  screens_.Save_Current_Display_Data();
  targets_.WACC(state_);
}

bool WindowCommands::Ask_To_Save_Changes(bool no_commits) {
  CompanyState& c = state_.company;
  if (c.FileChanged != 1 && c.DataChanged != 1) return true;
  const MsgAnswer answer =
      message_box("Changes have been made to the existing file. Save changes to the existing file ?",
                  MsgButtons::YesNoCancel, MsgIcon::Question, "Save Changes");
  if (answer == MsgAnswer::Yes) {
    screens_.Save_Current_Display_Data();
    if (!targets_.Process_Adjustment_Details(state_)) return false;
    return targets_.Save_Current_Company(state_, view_);
  }
  if (answer == MsgAnswer::No) {
    if (no_commits) {
      screens_.Save_Current_Display_Data();
    } else {
      c.FileChanged = 0;
      c.DataChanged = 0;
    }
    return true;
  }
  return false;
}

void WindowCommands::Process_Country_US() { switch_country("US"); }
void WindowCommands::Process_Country_AUS() { switch_country("AUS"); }

void WindowCommands::Process_Country_UK() {
  message_box("U.K. is under development.", MsgButtons::Ok, MsgIcon::None, "Quarvex");
  switch_country("AUS");
}

void WindowCommands::switch_country(const std::string& code) {
  CompanyState& c = state_.company;
  if (c.CurrCountry == code) return;
  if (is_true(TotalNotBalanced())) return;
  if (!Ask_To_Save_Changes()) return;
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  c.CurrCountry = code;
  Initialisation(state_, view_);
  Disable_Main_Commands(state_, view_);
  if (is_true(c.FormUnloaded)) {
    screens_.Show_Screen(kMainMenu);
    Disable_Cmds(view_);
  }
  const bool us = code == "US";
  view_.set_menu_item_checked(MainMenu::Country, 0, us);
  view_.set_menu_item_checked(MainMenu::Country, 1, !us);
  view_.set_menu_item_checked(MainMenu::Country, 2, false);
  c.HelpFileName = Join_Program_Path(c.AppPath, us ? "Quarvex_us.chm" : "Quarvex_Aus.chm");
}

bool WindowCommands::May_Close() {
  if (is_true(TotalNotBalanced())) return false;
  if (!Ask_To_Save_Changes()) return false;
  HourglassGuard hourglass;
  targets_.Save_Last_Accessed_Country(state_);
  return true;
}

}  // namespace qv
