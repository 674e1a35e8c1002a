#pragma once
// The Australian balance sheet's differences over the tables, no widgets
// (the column arithmetic both layouts share: balance_sheet_totals.h).

#include "app_state.h"

namespace qv {

// BSArr row 157 (the Australian difference) of the periods from `first` to
// NumYrs := row 140 (net assets) - row 155 (total equity), each read as the
// number its text begins with, in double precision.
void Update_BS_Differences(AppState& state, int first);

}  // namespace qv
