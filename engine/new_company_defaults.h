#pragma once
// The allocation settings every company starts from, before its own are
// loaded or while a new one is set up.

#include "app_state.h"

namespace qv {

// PrepaidAlloc_VBA and EmpCompAlloc_VBA := 2; DiscontOperAlloc, PenRetAlloc,
// DefCompAlloc, AccumEffAlloc, PrepaidAlloc_Stat, EmpCompAlloc_Stat := 0;
// ProvIncTax_OthFund := 1; TreasuryAlloc := 0; the Allocation of the three
// capitalised-expense records and of assets 1 to 5 := "FC". Nothing else
// changes, and the country plays no part.
void Set_New_Company_Defaults(AppState& state);

}  // namespace qv
