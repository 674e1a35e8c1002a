/*
 * Carries out the main window's menu and toolbar commands. Most follow one path: the guard
 * TotalNotBalanced may stop the command, Ask_To_Save_Changes may stop it when the open company is
 * about to be replaced, then the current screen is unloaded and the next one shown. Dialogs, files
 * and printing are reached through targets_, screens through screens_ and menu state through
 * view_. Changes that replace the company's tables run inside the company document's replace(),
 * and outcomes such as FormUnloaded and RecAssetCmd come back through the shared company state.
 */
#include "window_commands.h"

#include <map>

#include "au_retained_profit_rules.h"
#include "balance_check.h"
#include "busy_cursor.h"
#include "company_document.h"
#include "country_code.h"
#include "delete_companies.h"
#include "main_commands.h"
#include "navigation_guard.h"
#include "number_format.h"
#include "period_pages.h"
#include "progress_bar.h"
#include "prompter.h"
#include "recalc_driver.h"
#include "reset_all_tables.h"
#include "retained_profits.h"
#include "screen_code.h"
#include "shift_left_command.h"
#include "startup.h"
#include "statement_item.h"
#include "year_rollover.h"

namespace qv {

void WindowCommands::show_rec_asset() { targets_.RecAsset(state_); }

// Returns true when the command must stop, and is more than a query: it shows the message and may
// itself move the user to the balance sheet. Expenses are checked first, then the balance of
// assets and equity. A caller that gets true must do nothing further, since the screen may already
// have changed.
VbBool WindowCommands::TotalNotBalanced() {
  if (Shown_Expenses_Differ(state_)) {
    Show_Expenses_Message(state_);
    return kTrue;
  }
  if (is_true(isAssetEqtyBalance(state_))) return kFalse;
  const bool aus = is_aus_exact(state_.company.CurrCountry);
  // Away from the balance sheet the user is taken there and the command is dropped. On the balance
  // sheet the difference can be dealt with in place, so the reconciliation is offered instead.
  if (screens_.active_form_name() != Screen_Form_Name(ScreenCode::StatBS, aus)) {
    Show_Balance_Message(state_);
    screens_.Unload_Current_Frm();
    screens_.Show_Screen(ScreenCode::StatBS);
    return kTrue;
  }
  show_rec_asset();
  // The value 1 stops the command; with another value it goes on although the totals still differ.
  return to_vb(state_.company.RecAssetCmd == 1);
}

void WindowCommands::leave_to(ScreenCode code) {
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  // Unloading does not have to succeed. The next screen is shown only if FormUnloaded says that
  // the current one has gone.
  if (is_true(state_.company.FormUnloaded)) screens_.Show_Screen(code);
}

void WindowCommands::Process_And_Display_Screen(ScreenCode code) {
  if (is_true(TotalNotBalanced())) return;
  leave_to(code);
}

// The guard comes before the save question, so figures that do not balance are not offered for
// saving.
void WindowCommands::Process_Consol_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  // A consolidation runs on stored figures and replaces the open company's
  // tables.
  if (!Ask_To_Save_Changes()) return;
  leave_to(ScreenCode::Consol);
}

void WindowCommands::Process_Graph_Cmd() { Process_And_Display_Screen(ScreenCode::Graph); }
void WindowCommands::Process_MainMenu_Cmd() { Process_And_Display_Screen(ScreenCode::MainMenu); }
void WindowCommands::Process_Transfer_Cmd() { Process_And_Display_Screen(ScreenCode::Transfer); }

void WindowCommands::Process_Import_Export() {
  if (is_true(TotalNotBalanced())) return;
  // An import replaces the open company.
  if (!Ask_To_Save_Changes()) return;
  // When this returns false the command ends with the open screen, caption and paging untouched.
  if (!targets_.Import_Export(state_, view_)) return;
  // The imported company's tables have taken the place of the open one's.
  company_document(state_).replaced();
  CompanyState& c = state_.company;
  view_.set_company_caption(c.CurrComName);
  view_.set_progress_bar_visible(false);
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  // Paging goes back to the first period before the page controls are set, since the old position
  // belongs to the company that was replaced.
  c.FirstDispPeriod = 1;
  Set_Period_Page_Controls(state_, view_);
  Enable_Main_Commands(state_, view_);
  Enable_MainMenu_Buttons(view_);
  screens_.Show_Screen(ScreenCode::StatPL);
}

void WindowCommands::Process_Open_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  // Opening another company leaves the open one behind.
  if (!Ask_To_Save_Changes()) return;
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  CompanyState& c = state_.company;
  // A P&L form can still be loaded while another screen is the current one, so the forms of both
  // countries are unloaded by name and their flags cleared.
  if (is_true(c.StatPLFrm_Loaded)) {
    screens_.Unload_Form(Screen_Form_Name(ScreenCode::StatPL, true));
    c.StatPLFrm_Loaded = kFalse;
  }
  if (is_true(c.StatPL_US_Loaded)) {
    screens_.Unload_Form(Screen_Form_Name(ScreenCode::StatPL, false));
    c.StatPL_US_Loaded = kFalse;
  }
  if (is_true(c.FormUnloaded)) screens_.Show_Screen(ScreenCode::Open);
}

// Asks no save question, as the open company may survive. If it was among those deleted, it is
// closed without storing anything.
void WindowCommands::Process_Delete() {
  if (is_true(TotalNotBalanced())) return;
  const bool deleted_open_company = targets_.Delete_Companies(state_);
  HourglassGuard hourglass;
  if (deleted_open_company) {
    Close_Open_Company();
    return;
  }
  const ScreenCode code = state_.company.CurrScreenType;
  // Of the screens that may be open, these three are redisplayed after the deletion; the others
  // stay as they are.
  if (code == ScreenCode::Open || code == ScreenCode::Consol || code == ScreenCode::Transfer) {
    if (ChildScreen* screen = screens_.open_screen(code)) screen->redisplay_after_dialog(state_);
  }
}

void WindowCommands::Close_Open_Company() {
  CompanyState& c = state_.company;
  // The open screen's edits belong to the company that has gone: its unload
  // stores nothing.
  c.DataChanged = 0;
  c.FileChanged = 0;
  // The screen is unloaded inside the replacement and before the details are initialised, so it is
  // gone by the time its tables are reset.
  company_document(state_).replace([this](const StatementWrites& tables) {
    screens_.Unload_Current_Frm();
    Initialise_CurrCom_Details(state_, tables);
  });
  Disable_Main_Commands(state_, view_);
  screens_.Show_Screen(ScreenCode::MainMenu);
  Disable_Cmds(view_);
  view_.set_main_menu_year_end("");  // no company, no year end
  view_.set_company_caption("");
  // No periods to page through.
  for (int arrow = 0; arrow <= 3; ++arrow) view_.set_arrow_enabled(arrow, false);
  view_.set_page_text("");
}

// Checks the expenses but not the balance: an imbalance must not bar the way to the screen on
// which it is put right.
void WindowCommands::Process_StatBS_Cmd() {
  if (Shown_Expenses_Differ(state_)) {
    message_box(kExpensesNotReconciledText, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    return;
  }
  leave_to(ScreenCode::StatBS);
}

// Has three outcomes. With a balanced company the P&L is shown; on an unbalanced balance sheet the
// reconciliation decides; from another screen the user gets the message and lands on the balance
// sheet instead of the P&L.
void WindowCommands::Process_StatPL_Cmd() {
  auto show_statpl = [this] {
    HourglassGuard hourglass;
    screens_.Unload_Current_Frm();
    screens_.Show_Screen(ScreenCode::StatPL);
  };
  if (is_true(isAssetEqtyBalance(state_))) {
    show_statpl();
    return;
  }
  if (state_.company.CurrScreenType == ScreenCode::StatBS) {
    show_rec_asset();
    // Only 0 lets the command go on here, a narrower test than the one in TotalNotBalanced, which
    // stops only on 1.
    if (state_.company.RecAssetCmd == 0) show_statpl();
    return;
  }
  Show_Balance_Message(state_);
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  screens_.Show_Screen(ScreenCode::StatBS);
}

void WindowCommands::Process_ChangeSHEqty_Cmd() {
  if (Shown_Expenses_Differ(state_)) {
    Show_Expenses_Message(state_);
    return;
  }
  // An imbalance is reported but does not stop the command, unlike differing expenses above.
  if (!is_true(isAssetEqtyBalance(state_))) Show_Balance_Message(state_);
  leave_to(ScreenCode::ChangeSHEqty);
}

// Runs the command at once, with the hourglass held until it returns. The open screen stores its
// edits first, so that printing, saving and viewing work on the figures on show. If the guard
// refuses, neither step happens.
void WindowCommands::after_saving_screen(const std::function<void()>& command) {
  if (is_true(TotalNotBalanced())) return;
  HourglassGuard hourglass;
  screens_.Save_Current_Display_Data();
  command();
}

void WindowCommands::Process_Print_Cmd() {
  after_saving_screen([this] { targets_.Print_Reports(state_); });
}

void WindowCommands::Process_Save_Cmd() {
  after_saving_screen([this] {
    // A refusal in the adjustment step cancels the save before the progress bar is reset.
    if (!targets_.Process_Adjustment_Details(state_)) return;
    state_.company.ProgressTotal = 100;
    Reset_Progress_Bar(state_.company, view_);
    targets_.Save_Current_Company(state_, view_);
  });
}

void WindowCommands::Process_View_Cmd() {
  after_saving_screen([this] { targets_.View(state_); });
}

void WindowCommands::Process_Lock_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  targets_.UnLock(state_);
}

// Takes the same steps as after_saving_screen but without the hourglass.
void WindowCommands::Process_WACC_Cmd() {
  if (is_true(TotalNotBalanced())) return;
  screens_.Save_Current_Display_Data();
  targets_.WACC(state_);
}

// Returns true when the caller may go on. Yes commits the open screen and saves, and a failure on
// the way counts as a refusal; No goes on without saving; Cancel returns false. The optional saved
// is true only after a completed save, which lets a caller tell Yes from No or from nothing to
// save.
bool WindowCommands::Ask_To_Save_Changes(bool no_commits, bool* saved) {
  CompanyState& c = state_.company;
  // Set before the first return, so the caller's variable has a value on each path.
  if (saved) *saved = false;
  if (c.FileChanged != 1 && c.DataChanged != 1) return true;
  const MsgAnswer answer =
      message_box("Changes have been made to the existing file. Save changes to the existing file ?",
                  MsgButtons::YesNoCancel, MsgIcon::Question, "Save Changes");
  if (answer == MsgAnswer::Yes) {
    screens_.Save_Current_Display_Data();
    if (!targets_.Process_Adjustment_Details(state_)) return false;
    if (!targets_.Save_Current_Company(state_, view_)) return false;
    if (saved) *saved = true;
    return true;
  }
  if (answer == MsgAnswer::No) {
    // With no_commits the edits are committed to the tables and both flags are left alone, because
    // the company stays open and is about to be saved under the Save form. Otherwise the flags are
    // cleared, so that unloading the screen does not store edits the user has given up.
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
  // The ticks are set here because switch_country returns at once when the country is already AUS
  // and would leave the menu as the click made it.
  view_.set_menu_item_checked(MainMenu::Country, 0, false);
  view_.set_menu_item_checked(MainMenu::Country, 2, false);
  view_.set_menu_item_checked(MainMenu::Country, 1, true);
  switch_country("AUS");
}

// Uses its own checks instead of TotalNotBalanced: on the balance sheet, any value of RecAssetCmd
// other than 0 stops the command.
void WindowCommands::Process_OpLeases_Cmd() {
  if (Shown_Expenses_Differ(state_)) {
    message_box(kExpensesNotReconciledText, MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
    return;
  }
  if (!is_true(isAssetEqtyBalance(state_))) {
    if (state_.company.CurrScreenType != ScreenCode::StatBS) {
      Show_Balance_Message(state_);
      HourglassGuard hourglass;
      screens_.Unload_Current_Frm();
      screens_.Show_Screen(ScreenCode::StatBS);
      return;
    }
    show_rec_asset();
    if (state_.company.RecAssetCmd != 0) return;
  }
  HourglassGuard hourglass;
  screens_.Unload_Current_Frm();
  screens_.Show_Screen(ScreenCode::OpLeases);
}

// Runs the checks for a roll-over in order: the balance-sheet report must be showing and balanced,
// straight-line depreciation must not be selected, and the first period must be 12 months long. A
// second period of another length only needs the user's consent. Each refusal returns before the
// tables are changed.
void WindowCommands::Process_ShiftLeft_Checks() {
  CompanyState& c = state_.company;
  // The open screen commits what is typed before anything is checked, as
  // for the other period commands: the balance is that of the figures on
  // show, and a cell it refuses stops the command with the typing kept.
  screens_.Save_Current_Display_Data();
  if (c.CurrScreenType != ScreenCode::BSRep || screens_.open_screen(ScreenCode::BSRep) == nullptr) {
    Process_And_Display_Screen(ScreenCode::BSRep);
    // The move to the report can be refused or end on the balance sheet, so the active form is
    // compared before going on.
    if (screens_.active_form_name() != Screen_Form_Name(ScreenCode::BSRep, true)) return;
  }
  if (!VBA_Balance_Check()) return;
  if (is_true(c.SLMethodSelected)) {
    message_box("You cannot roll over data while Straight Line Depreciation is used in Amortisation.",
                MsgButtons::Ok, MsgIcon::Information, "Edit Check");
    return;
  }
  const Table& pl = state_.engine.StatPLArr;
  if (cell_to_int32(pl(pl::Months, 1)) != 12) {
    message_box("You cannot roll over data unless 1st period in Stat P&L screen is 12 months.", MsgButtons::Ok,
                MsgIcon::Information, "Edit check");
    return;
  }
  // With periods of 12 and 9 months the roll-over is allowed after a Yes. The 9 months then stand
  // in period 1, and the next attempt stops at the check above.
  if (cell_to_int32(pl(pl::Months, 2)) != 12 &&
      message_box("Once you roll this data over you will not be able to do it again as 2nd period is not 12 months "
                  "which becomes 1st period after roll over. Do you wish to continue?",
                  MsgButtons::YesNo, MsgIcon::Information, "Edit check") != MsgAnswer::Yes)
    return;
  // The roll-over and the Australian members' equity worked out after it
  // are one change of the tables.
  CompanyDocument& document = company_document(state_);
  document.replace([&] {
    Process_ShiftLeft();
    // Leaves only the lambda; for companies outside Australia the change is complete at this
    // point.
    if (!is_aus_exact(c.CurrCountry)) return;
    // The rolled retained profit is stored before the equity totals are worked out, because
    // Equity_Totals_From reads the state as it then stands.
    document.put_cells(Retained_Profit_Rolled(state_, 1));
    document.put_cells(Equity_Totals_From(state_, kRollOverPeriods));
  });
}

void WindowCommands::Process_ShiftLeft() {
  if (is_true(TotalNotBalanced())) return;
  HourglassGuard hourglass;
  if (!Ask_To_Save_Changes()) return;
  // A function in roll_over_ takes the place of the standard shift; when none is set, the standard
  // one runs.
  if (roll_over_)
    roll_over_();
  else
    ShiftLeft_All_Details(state_, screens_, view_);
  SetFocus_On_CurrentScreen();
}

// Moves the focus to the first year on the listed forms only. On another screen, or with none
// open, the name matches nothing and the focus stays where it is.
void WindowCommands::SetFocus_On_CurrentScreen() {
  static const char* const kFocused[] = {"frmStatPL_US", "frmStatBS_US", "frmChangeSHEqty", "frmManAdj_US",
                                         "frmOpLeases"};
  const std::string name = screens_.active_form_name();
  for (const char* f : kFocused) {
    if (name == f) {
      screens_.active_screen()->focus_first_year();
      return;
    }
  }
}

// Shows its own message when the check fails, so callers only have to return.
bool WindowCommands::VBA_Balance_Check() {
  // Each period's difference as the balance-sheet report shows it.
  if (VBA_Balance_Sheet_Balanced(state_)) return true;
  message_box("This feature cannot be enabled until the VBA Balance Sheet is balanced.", MsgButtons::Ok,
              MsgIcon::Information, "Edit Check");
  return false;
}

// The balance is checked before the number of periods, so at most one message appears.
bool WindowCommands::Valuation_Check() {
  if (!VBA_Balance_Check()) return false;
  if (state_.company.NumYrs >= 2) return true;
  message_box(kValuationNeedsTwoPeriods, MsgButtons::Ok, MsgIcon::Information, "Edit Check");
  return false;
}

void WindowCommands::Process_Valuation_Cmd() {
  if (!Valuation_Check()) return;
  // Goes through the value report on the way to the valuation. If either move is stopped, the
  // valuation is not the active form and the check below ends the command.
  Process_And_Display_Screen(ScreenCode::ValueReport);
  Process_And_Display_Screen(ScreenCode::Valuation);
  if (screens_.active_form_name() != Screen_Form_Name(ScreenCode::Valuation, true)) return;
  // Null when the screen is not open or has no growth boxes; the comparison is then skipped.
  auto* boxes = dynamic_cast<ValuationGrowthBoxes*>(screens_.open_screen(ScreenCode::Valuation));
  if (boxes && boxes->Growth_Text() == boxes->Perp_WACC_Text()) {
    message_box("Error. The Growth % cannot be equal to the Perpetuity WACC %. Please correct.", MsgButtons::Ok,
                MsgIcon::Information, "Edit Check");
    boxes->Clear_And_Focus_Growth();
    // Returns with WACCChanged as it was, since the valuation has not been accepted.
    return;
  }
  state_.engine.WACCChanged = kFalse;
}

void WindowCommands::Process_File_Open() {
  // At 24 periods Edit item 11 is switched off, while Edit item 12 and File item 8, the roll-over,
  // are switched on. With another number of periods the three items keep their present state.
  if (state_.company.NumYrs == 24) {
    view_.set_menu_item_enabled(MainMenu::Edit, 11, false);
    view_.set_menu_item_enabled(MainMenu::Edit, 12, true);
    view_.set_menu_item_enabled(MainMenu::File, 8, true);
  }
  state_.engine.WACCChanged = kFalse;
  Process_Open_Cmd();
  state_.company.FileOpened = kTrue;
}

// While no working database is set (it was deleted), the commands that
// read or write one refuse; "Data &Base" nominates another.
namespace {
// True means that the message has been shown and the caller should stop.
bool refused_without_database(const CompanyState& c) {
  if (!c.CurrDB.empty()) return false;
  message_box("You need to nominate a working Database.", MsgButtons::OkHelp, MsgIcon::Exclamation, "Quarvex",
              c.HelpFileName, 22);
  return true;
}
}  // namespace

// Works in two passes: the first switch refuses the items that need a working database, the second
// runs the command. Item 17 closes nothing itself; it returns CloseWindow and leaves that to the
// caller.
MenuOutcome WindowCommands::fileitem_Click(int16_t index) {
  switch (index) {
    // Item 14 is left out on purpose of this list, as it opens the form for choosing a database
    // and must work when none is set.
    case 0: case 1: case 2: case 3: case 4: case 9: case 10: case 11: case 12: case 15:
      if (refused_without_database(state_.company)) return MenuOutcome::Done;
      break;
    default: break;
  }
  auto guarded_form = [this](const char* form, bool modal) {
    if (is_true(TotalNotBalanced())) return;
    targets_.Show_Form(state_, form, modal);
  };
  switch (index) {
    case 0: guarded_form("frmNew", false); break;
    case 1: Process_File_Open(); break;
    case 2: Process_Save_Cmd(); break;
    case 3: {
      if (is_true(TotalNotBalanced())) break;
      bool saved = false;
      // Passing true keeps the edits when the user answers No, so the Save form opened below can
      // still store them. Cancel ends the command here.
      if (!Ask_To_Save_Changes(true, &saved)) break;
      if (saved) SetFocus_On_CurrentScreen();  // the screen has the focus again once the dialog closes
      targets_.Show_Form(state_, "frmSave", false);
      break;
    }
    case 4: Process_Delete(); break;
    case 6:
      if (is_true(TotalNotBalanced())) break;
      // Commits the open screen first, so the print form works from what is on show.
      screens_.Save_Current_Display_Data();
      targets_.Show_Form(state_, "frmPrint", false);
      break;
    case 8: Process_ShiftLeft_Checks(); break;
    case 9: Process_Consol_Cmd(); break;
    case 10: Process_Transfer_Cmd(); break;
    case 11: Process_Import_Export(); break;
    case 12: targets_.Show_Form(state_, "frmSearchCriteria", false); break;
    case 14:
      if (is_true(TotalNotBalanced())) break;
      // Shown as a modal form, so the Open screen below appears only after the form has been
      // dismissed.
      targets_.Show_Form(state_, "frmDBase", true);
      screens_.Unload_Current_Frm();
      screens_.Show_Screen(ScreenCode::Open);
      break;
    case 15: {
      if (is_true(TotalNotBalanced())) break;
      if (!Ask_To_Save_Changes()) break;
      screens_.Unload_Current_Frm();
      // The main menu takes the place of the company's screen before the link replaces the tables
      // under it.
      screens_.Show_Screen(ScreenCode::MainMenu);
      company_document(state_).replace(
          [this](const StatementWrites& tables) { targets_.Link_External_Data_Source(state_, tables, view_); });
      break;
    }
    case 5:
    case 7:
    case 13:
    case 16: prompter().beep(); break;
    case 17: return MenuOutcome::CloseWindow;
    default: break;
  }
  return MenuOutcome::Done;
}

// Items 0, 1, 3, 8 and 10 have commands with checks of their own; the plain screens go through the
// common guard. Item 11 has no command and falls to the default.
void WindowCommands::gotoitem_Click(int16_t index) {
  switch (index) {
    case 0: Process_StatPL_Cmd(); break;
    case 1: Process_StatBS_Cmd(); break;
    case 2: Process_And_Display_Screen(ScreenCode::ManAdj); break;
    case 3: Process_OpLeases_Cmd(); break;
    case 4: Process_And_Display_Screen(ScreenCode::AuditTrail); break;
    case 5: Process_And_Display_Screen(ScreenCode::PLRep); break;
    case 6: Process_And_Display_Screen(ScreenCode::BSRep); break;
    case 7: Process_And_Display_Screen(ScreenCode::ValueReport); break;
    case 8: Process_WACC_Cmd(); break;
    case 9:
      if (!is_true(TotalNotBalanced())) targets_.Show_Form(state_, "frmWOCap", false);
      break;
    case 10: Process_ChangeSHEqty_Cmd(); break;
    case 12: Process_MainMenu_Cmd(); break;
    default: break;
  }
}

void WindowCommands::country_Click(int16_t index) {
  switch (index) {
    case 0: Process_Country_US(); break;
    case 1: Process_Country_AUS(); break;
    case 2: Process_Country_UK(); break;
    default: break;
  }
}

void WindowCommands::viewitemReport_Click(int16_t index) {
  if (index != 0) return;
  HourglassGuard hourglass;
  Process_View_Cmd();
}

void WindowCommands::Toolbar_Click(const std::string& key) {
  // These are the toolbar twins of File items 1, 2, 9 and 10 and need a database for the same
  // reason.
  if ((key == "tbOpen" || key == "tbSave" || key == "tbConsol" || key == "tbTransf") &&
      refused_without_database(state_.company))
    return;
  // Keys with a command of their own. A key that needs nothing beyond the guard and a screen
  // belongs in kScreens below; one found in neither table nor the branches after them is ignored.
  static const std::map<std::string, void (WindowCommands::*)()> kCommands = {
      {"tbPrint", &WindowCommands::Process_Print_Cmd},
      {"tbOpen", &WindowCommands::Process_File_Open},
      {"tbSave", &WindowCommands::Process_Save_Cmd},
      {"tbView", &WindowCommands::Process_View_Cmd},
      {"tbConsol", &WindowCommands::Process_Consol_Cmd},
      {"tbTransf", &WindowCommands::Process_Transfer_Cmd},
      {"tbMainMenu", &WindowCommands::Process_MainMenu_Cmd},
      {"tbLock", &WindowCommands::Process_Lock_Cmd},
      {"tbStatPL", &WindowCommands::Process_StatPL_Cmd},
      {"tbSHEqty", &WindowCommands::Process_ChangeSHEqty_Cmd},
      {"tbStatBS", &WindowCommands::Process_StatBS_Cmd},
      {"tbValuation", &WindowCommands::Process_Valuation_Cmd},
  };
  static const std::map<std::string, ScreenCode> kScreens = {{"tbAdj", ScreenCode::ManAdj},
                                                             {"tbAT", ScreenCode::AuditTrail},
                                                             {"tbValuePL", ScreenCode::PLRep},
                                                             {"tbValueBS", ScreenCode::BSRep},
                                                             {"tbValueReport", ScreenCode::ValueReport}};
  if (auto it = kCommands.find(key); it != kCommands.end()) {
    (this->*(it->second))();
  } else if (auto s = kScreens.find(key); s != kScreens.end()) {
    Process_And_Display_Screen(s->second);
  } else if (key == "tbGraph") {
    // The graph needs a balanced VBA balance sheet in addition to the usual guard, which
    // Process_Graph_Cmd applies.
    if (VBA_Balance_Check()) Process_Graph_Cmd();
  } else if (key == "tbECN") {
    targets_.Show_Form(state_, "frmECNFramework", true);
  } else if (key == "tbSpread") {
    targets_.Show_Form(state_, "frmECNSpread", true);
  }
}

// Changes the layout and leaves no company open. Choosing the current country does nothing, and
// the guard and the save question can still stop the change before the state is touched.
void WindowCommands::switch_country(const std::string& code) {
  CompanyState& c = state_.company;
  if (c.CurrCountry == code) return;
  if (is_true(TotalNotBalanced())) return;
  if (!Ask_To_Save_Changes()) return;
  HourglassGuard hourglass;
  // The other country's layout starts with no company open.
  company_document(state_).replace([&](const StatementWrites& tables) {
    // The screen is unloaded while CurrCountry still holds the old code, because form names depend
    // on the country. Initialisation comes last, when the new code is in place.
    screens_.Unload_Current_Frm();
    c.CurrCountry = code;
    Initialisation(state_, tables, view_);
  });
  Disable_Main_Commands(state_, view_);
  if (is_true(c.FormUnloaded)) {
    screens_.Show_Screen(ScreenCode::MainMenu);
    Disable_Cmds(view_);
  }
  // Of the two codes passed in, "US" ticks item 0 and "AUS" item 1. Item 2 stays unticked, as the
  // UK choice runs the Australian layout.
  const bool us = code == "US";
  view_.set_menu_item_checked(MainMenu::Country, 0, us);
  view_.set_menu_item_checked(MainMenu::Country, 1, !us);
  view_.set_menu_item_checked(MainMenu::Country, 2, false);
  c.HelpFileName = Join_Program_Path(c.AppPath, us ? "Quarvex_us.chm" : "Quarvex_Aus.chm");
}

// True tells the caller that the window may close, and by then the country has been stored. After
// a refusal or a Cancel nothing is stored and the window stays.
bool WindowCommands::May_Close() {
  if (is_true(TotalNotBalanced())) return false;
  if (!Ask_To_Save_Changes()) return false;
  End_Without_Questions();
  return true;
}

// The part of closing that asks nothing: no guard and no save question, so unsaved changes are not
// mentioned here.
void WindowCommands::End_Without_Questions() {
  HourglassGuard hourglass;
  targets_.Save_Last_Accessed_Country(state_);
}

}  // namespace qv
