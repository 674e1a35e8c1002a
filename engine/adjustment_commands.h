#pragma once
// The commands on the adjustment switches: whole groups on and off, turning
// on the statutory depreciation adjustments, the lock test and the encoding
// of the switch states into the nine status strings of the lock file. None of
// them recalculates or tests the lock: the callers do both.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "bounded_array.h"

namespace qv {

// True when the adjustments are locked (AdjLocked not 0).
VbBool Is_Adjustment_Locked(const CompanyState& company);

// Groups 1 and 2 (the P&L switches), groups 3 to 7 (the balance sheet) and
// group 8 (additional adjustments), as the catalogue's On and Off columns
// say. A capitalisation switch keeps its value while its record is rolled over.
void Turn_StatPL_Adjustments_On(AppState& state);
void Turn_StatPL_Adjustments_Off(AppState& state);
void Turn_StatBS_Adjustments_On(AppState& state);
void Turn_StatBS_Adjustments_Off(AppState& state);
void Turn_Additional_Adjustments_On(AppState& state);
void Turn_Additional_Adjustments_Off(AppState& state);
// Groups 1 to 8 On: the three On commands above, in one (what a company
// opened, created, imported, consolidated or closed starts with).
void Turn_All_Adjustment_Groups_On(AppState& state);

// Turns the statutory depreciation adjustments on: the asset switches off,
// DepExp_COGS, DepExp_OC and ProvDep on, then the three groups On; result
// true. When any asset record is rolled over nothing changes: says "This is a
// Consolidated file. Changes to Asset Depreciation adjustments not possible."
// and gives false.
void Turn_Stat_Depreciation_Adj_On(AppState& state, VbBool& result);

// The key of the status strings, positions 1 to 20, each 0 to 49, so that an
// encoded character stays between '0' and '0' + 58.
using StatusKey = BoundedArray<int16_t, 1, 20>;
void Make_Status_Key(StatusKey& key);

// The status strings of groups 1 to 9: one character per switch, the first
// digit of its absolute value shifted by the key entry of its position.
using StatusStrings = BoundedArray<std::string, 1, kSwitchGroups>;
void Encode_Adjustment_Status(const AppState& state, StatusStrings& status);

}  // namespace qv
