#pragma once
// The adjustment switch set as one packed array: entry k holds the switch of
// catalogue entry k (state/adjustment_switches.h), entries 1 to 97. The
// locked set read from the lock file at start-up (Locked_Status_Arr) has the
// same shape; the reconciliation before a save packs the current switches and
// compares them with it, and copies it back into the switches after the
// company's status rows were rewritten.
//
// Entries 44 (PrepaidAlloc_VBA) and 46 (EmpCompAlloc_VBA) are neither packed
// nor copied back: nothing reads them, and the lock file holds their default.

#include <cstdint>

#include "app_state.h"

namespace qv {

using StatusArray = BoundedArray<int16_t, 1, kSwitchSetSize>;

inline constexpr int kPrepaidAllocVBAEntry = 44;
inline constexpr int kEmpCompAllocVBAEntry = 46;
// True for the two entries that packing and copying back leave out.
constexpr bool is_unpacked_entry(int entry) {
  return entry == kPrepaidAllocVBAEntry || entry == kEmpCompAllocVBAEntry;
}

// Entries 1 to NumAdjItems := 1, then entry 7 (Disp_Before) := 0.
void Initialise_Status_Array(StatusArray& DBase_Arr, int16_t NumAdjItems);

// Every switch into its entry, entries 93 to 97 from AssetAdjOn of asset
// records 1 to 5; entries 44 and 46 keep what the caller put there.
void Load_Status_Details_Into_Arr(const AppState& state, StatusArray& InArr);

// The locked set (Locked_Status_Arr) into the switches, entry by entry,
// except entries 44 and 46. Nothing is recalculated.
void Load_Status_Details_Into_Records(AppState& state);

}  // namespace qv
