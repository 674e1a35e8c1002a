/*
 * Switches adjustments by walking one catalogue, kAdjustmentSwitches, whose entries hold a
 * switch's group, position, on and off values and roll-over guard. The group commands differ only
 * in the range and direction they pass to set_groups, so a switch gets its behaviour from its
 * catalogue entry and not from code here. The status encoding walks the same catalogue in the same
 * order.
 */
#include "adjustment_commands.h"

#include <cstdlib>

#include "prompter.h"

namespace qv {
namespace {

bool rolled_over(const EngineState& e, RollOverGuard guard) {
  switch (guard) {
    case RollOverGuard::RESDEV: return e.CapExp_RESDEV.RollOver != 0;
    case RollOverGuard::CAPEXP: return e.CapExp_CAPEXP.RollOver != 0;
    case RollOverGuard::FUREXP: return e.CapExp_FUREXP.RollOver != 0;
    case RollOverGuard::None: break;
  }
  return false;
}

void set_groups(AppState& state, int first_group, int last_group, bool on) {
  EngineState& e = state.engine;
  for (const SwitchDef& d : kAdjustmentSwitches) {
    if (d.group < first_group || d.group > last_group) continue;
    const int8_t value = on ? d.on : d.off;
    if (value == kKeep || rolled_over(e, d.guard)) continue;
    switch_ref(e, d) = value;
  }
}

}  // namespace

VbBool Is_Adjustment_Locked(const CompanyState& company) { return to_vb(company.AdjLocked != 0); }

void Turn_StatPL_Adjustments_On(AppState& state) { set_groups(state, 1, 2, true); }
void Turn_StatPL_Adjustments_Off(AppState& state) { set_groups(state, 1, 2, false); }
void Turn_StatBS_Adjustments_On(AppState& state) { set_groups(state, 3, 7, true); }
void Turn_StatBS_Adjustments_Off(AppState& state) { set_groups(state, 3, 7, false); }
void Turn_Additional_Adjustments_On(AppState& state) { set_groups(state, 8, 8, true); }
void Turn_Additional_Adjustments_Off(AppState& state) { set_groups(state, 8, 8, false); }
void Turn_All_Adjustment_Groups_On(AppState& state) { set_groups(state, 1, 8, true); }

void Turn_Stat_Depreciation_Adj_On(AppState& state, VbBool& result) {
  EngineState& e = state.engine;
  // All records are tested before the first write, so even a rolled-over record at the very end
  // leaves everything as it was.
  for (const Asset_Record& asset : e.Asset_Recs) {
    if (asset.RollOver != 0) {
      message_box("This is a Consolidated file. Changes to Asset Depreciation adjustments not possible.",
                  MsgButtons::Ok, MsgIcon::None, "Quarvex");
      result = kFalse;
      return;
    }
  }
  for (Asset_Record& asset : e.Asset_Recs) asset.AssetAdjOn = 0;
  // Set by hand, since the On commands leave these three switches alone.
  e.Switches.DepExp_COGS = 1;
  e.Switches.DepExp_OC = 1;
  e.Switches.ProvDep = 1;
  Turn_All_Adjustment_Groups_On(state);
  result = kTrue;
}

void Make_Status_Key(StatusKey& key) {
  // Position 1 gives 10, position 2 gives 17 and position 7 gives 52 % 50 = 2.
  for (int i = StatusKey::lower(); i <= StatusKey::upper(); ++i) key[i] = static_cast<int16_t>((i * 7 + 3) % 50);
}

void Encode_Adjustment_Status(const AppState& state, StatusStrings& status) {
  StatusKey key;
  Make_Status_Key(key);
  for (std::string& s : status) s.clear();
  for (const SwitchDef& d : kAdjustmentSwitches) {
    if (d.group < 1) continue;  // not carried by the lock file
    // Widened to int first because 32768, the magnitude of -32768, does not fit a signed 16-bit
    // value.
    const int magnitude = std::abs(static_cast<int>(switch_ref(state.engine, d)));
    const char first_digit = std::to_string(magnitude)[0];
    // A switch of -1 at position 2 becomes '1' + 17 = 'B'. Characters are appended in catalogue
    // order, so the entries of a group must stand there by rising position.
    status[d.group] += static_cast<char>(first_digit + key[d.pos]);
  }
}

}  // namespace qv
