/*
 * Switches whole groups of adjustments on or off and refreshes the report that is open. Each
 * command first passes may_switch, then writes the switches in memory, and last runs
 * recalculate_and_show, so a refusal leaves switches and figures as they were. The asset switches
 * and the depreciation trio are set here; the other groups are left to the adjustment commands.
 * TestForm is separate and is called by the menu after a command.
 */
#include "group_commands.h"

#include <string>

#include "adjustment_commands.h"
#include "prompter.h"

namespace qv {
namespace {

constexpr int kRolledOverTopic = 28;
constexpr int kLockedTopic = 32;

bool any_asset_rolled_over(const EngineState& e) {
  // Any non-zero mark counts, -1 as well as 1, and a single marked record is enough to refuse the
  // command.
  for (const Asset_Record& asset : e.Asset_Recs)
    if (asset.RollOver != 0) return true;
  return false;
}

void set_asset_switches(EngineState& e, int16_t value) {
  for (Asset_Record& asset : e.Asset_Recs) asset.AssetAdjOn = value;
}

void set_depreciation_trio(EngineState& e, int16_t value) {
  e.Switches.DepExp_COGS = value;
  e.Switches.DepExp_OC = value;
  e.Switches.ProvDep = value;
}

// A group command's messages: the title of its refusals, and its question.
struct CommandTexts {
  const char* title;
  const char* question;
  const char* question_title;
  MsgButtons buttons;  // Yes and No, or OK and Cancel
  int question_topic;
};

constexpr CommandTexts kEcnVOn{"EcnV Adjustment", "Turn all EcnV adjustments ON?",
                               "Economic Value Added Adjustments", MsgButtons::YesNo, 28};
// The only one of the three asked with OK and Cancel, so its consent is Ok and not Yes.
constexpr CommandTexts kCVAOn{"CVA Adjustment", "Turn all CVA adjustments ON?", "CVA Adjustment",
                              MsgButtons::OkCancel, 29};
constexpr CommandTexts kAllOff{"Turn Adjustments Off", "Turn all adjustments OFF?", "Turn Adjustments Off",
                               MsgButtons::YesNo, 30};

// The checks every group command makes before it changes anything: the
// guard, the lock, the question and the rolled-over asset records. True when
// the command may go on.
bool may_switch(AppState& state, AdjustmentHost& host, const CommandTexts& t) {
  // The order shows to the analyst: a refusing guard ends the command before any message of its
  // own, a lock before the question, but a rolled-over record is reported only after the question
  // was accepted.
  const CompanyState& c = state.company;
  const std::string title = t.title;
  if (host.TotalNotBalanced()) return false;
  if (is_true(Is_Adjustment_Locked(c))) {
    message_box("Adjustment File is locked. Changes not possible.", MsgButtons::OkHelp, MsgIcon::Exclamation, title,
                c.HelpFileName, kLockedTopic);
    return false;
  }
  // Comparing with the one accepting answer makes every other answer a refusal.
  const MsgAnswer yes = t.buttons == MsgButtons::OkCancel ? MsgAnswer::Ok : MsgAnswer::Yes;
  if (message_box(t.question, t.buttons, MsgIcon::Question, t.question_title, c.HelpFileName, t.question_topic) != yes)
    return false;
  if (any_asset_rolled_over(state.engine)) {
    message_box("This is a Rolled-Over file. Changes to Asset Depreciation adjustments not possible.",
                MsgButtons::OkHelp, MsgIcon::Exclamation, title, c.HelpFileName, kRolledOverTopic);
    return false;
  }
  return true;
}

void recalculate_and_show(AppState& state, AdjustmentHost& host, int16_t adjust) {
  // The chain runs before the refresh, so that the open screen is updated from recalculated
  // figures.
  host.Recalculate(state);
  host.Update_On_Screen_CheckBoxes(adjust);
  state.company.FileChanged = 1;
}

}  // namespace

void Turn_ZaZI_Adjustment_On(AppState& state, AdjustmentHost& host) {
  if (!may_switch(state, host, kEcnVOn)) return;
  EngineState& e = state.engine;
  set_asset_switches(e, 1);
  Turn_All_Adjustment_Groups_On(state);
  // Written after the groups are turned on, so the trio ends at 0 whatever that call leaves in it.
  set_depreciation_trio(e, 0);
  recalculate_and_show(state, host, 1);
}

void Turn_CVA_Adjustment_On(AppState& state, AdjustmentHost& host) {
  if (!may_switch(state, host, kCVAOn)) return;
  EngineState& e = state.engine;
  set_asset_switches(e, 0);
  // A notice only: its answer is not used, and the command goes on to switch and recalculate after
  // it.
  message_box(
      "The adjustment boxes for Capitalisation and Amortisation of Research & Development; Other Project and "
      "Capital; and Write-Off Further Expenditure are all switched ON. If you want these adjustments switched off "
      "(ie. no Capitalisation), you must switch these adjustments off individually, by clicking respective boxes "
      "off. If you want these items to be capitalised, but not amortised, then you have to make these decisions in "
      "the Capitalisation of Expenditure screen.",
      MsgButtons::OkHelp, MsgIcon::None, "Capitalisation Adjustments", state.company.HelpFileName, 29);
  set_depreciation_trio(e, 1);
  Turn_All_Adjustment_Groups_On(state);
  recalculate_and_show(state, host, 1);
}

void Turn_All_Adjustment_Off(AppState& state, AdjustmentHost& host) {
  if (!may_switch(state, host, kAllOff)) return;
  EngineState& e = state.engine;
  // The trio is cleared piece by piece here, the two expense switches with the P&L group and the
  // provision with the balance sheet group.
  set_asset_switches(e, 0);
  Turn_StatPL_Adjustments_Off(state);
  e.Switches.DepExp_COGS = 0;
  e.Switches.DepExp_OC = 0;
  Turn_StatBS_Adjustments_Off(state);
  e.Switches.ProvDep = 0;
  Turn_Additional_Adjustments_Off(state);
  recalculate_and_show(state, host, 0);
}

void TestForm(AppState& state, AdjustmentHost& host) {
  CompanyState& c = state.company;
  if (is_true(c.ValHistTab1)) return;
  // Only the first loaded report in this order is shown; the flags of the later ones stay set.
  // Each flag is cleared after its screen was processed, so it ends at kFalse even if that call
  // sets it.
  if (is_true(c.PLRep_Loaded)) {
    host.Process_And_Display_Screen(ScreenCode::PLRep);
    c.PLRep_Loaded = kFalse;
  } else if (is_true(c.BSRep_Loaded)) {
    host.Process_And_Display_Screen(ScreenCode::BSRep);
    c.BSRep_Loaded = kFalse;
  } else if (is_true(c.ValueReport_Loaded)) {
    host.Process_And_Display_Screen(ScreenCode::ValueReport);
    c.ValueReport_Loaded = kFalse;
  }
}

}  // namespace qv
