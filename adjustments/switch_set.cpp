/*
 * Fills a status array with defaults, packs the current switches into it, or copies the locked set
 * back; both directions use switch_ref, so an entry means the same switch either way.
 */
#include "switch_set.h"

namespace qv {

void Initialise_Status_Array(StatusArray& DBase_Arr, int16_t NumAdjItems) {
  for (int k = 1; k <= NumAdjItems; ++k) DBase_Arr[k] = 1;
  // Comes after the loop, which would otherwise leave 1 here.
  DBase_Arr[7] = 0;
}

void Load_Status_Details_Into_Arr(const AppState& state, StatusArray& InArr) {
  for (int k = 1; k <= kSwitchSetSize; ++k) {
    if (!is_unpacked_entry(k)) InArr[k] = switch_ref(state.engine, switch_entry(k));
  }
}

void Load_Status_Details_Into_Records(AppState& state) {
  for (int k = 1; k <= kSwitchSetSize; ++k) {
    if (!is_unpacked_entry(k)) switch_ref(state.engine, switch_entry(k)) = state.company.Locked_Status_Arr[k];
  }
}

}  // namespace qv
