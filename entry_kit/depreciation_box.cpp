/*
 * Asks the analyst before the statutory depreciation switches change, and returns the outcome so
 * that the caller can set the tick. Both directions put their question first, so a Cancel returns
 * before anything is written. Switching on is left to another routine, which can itself decline.
 */
#include "depreciation_box.h"

#include "adjustment_commands.h"
#include "prompter.h"

namespace qv {

DepreciationPress Press_Depreciation_Box(AppState& state, bool on, int question_help_topic) {
  AdjustmentSwitches& s = state.engine.Switches;
  auto ask = [&](const char* question) {
    if (question_help_topic == 0) return message_box(question, MsgButtons::OkCancel, MsgIcon::None, "Quarvex");
    return message_box(question, MsgButtons::OkCancelHelp, MsgIcon::None, "Quarvex", state.company.HelpFileName,
                       question_help_topic);
  };
  if (on) {
    if (ask("Turning this adjustment OFF will cause the other two CVA adjustments to be turned OFF.") !=
        MsgAnswer::Ok)
      return DepreciationPress::Kept;
    // The three are cleared in one step so that they stay alike. This direction marks DataChanged,
    // while switching on marks FileChanged.
    s.DepExp_COGS = s.DepExp_OC = s.ProvDep = 0;
    state.company.DataChanged = 1;
    return DepreciationPress::SwitchedOff;
  }
  if (ask("Turning this adjustment ON will turn other adjustments ON as well.") != MsgAnswer::Ok)
    return DepreciationPress::Kept;
  // Starts as false, so unless the call reports success the notice and FileChanged are skipped.
  VbBool done = kFalse;
  Turn_Stat_Depreciation_Adj_On(state, done);
  if (!is_true(done)) return DepreciationPress::Kept;
  // The answer is not read: the switches are already on and this only informs.
  message_box("The adjustment boxes for Capitalisation and Amortisation of Research & Development; Other Project "
              "and Capital; and Write-Off Further Expenditure are all switched ON. If you want these adjustments "
              "switched off (ie. no Capitalisation), you must switch these adjustments off individually, by "
              "clicking respective boxes off. If you want these items to be capitalised, but not amortised, then "
              "you have to make these decisions in the Capitalisation of Expenditure screen.",
              MsgButtons::OkHelp, MsgIcon::None, "Capitalisation Adjustments", state.company.HelpFileName, 29);
  state.company.FileChanged = 1;
  return DepreciationPress::SwitchedOn;
}

}  // namespace qv
