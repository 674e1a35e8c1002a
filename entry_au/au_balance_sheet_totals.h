#pragma once
// The Australian balance sheet's differences over the tables, no widgets
// (the summary's column arithmetic both layouts share:
// document/balance_summary_totals.h).

#include "app_state.h"

namespace qv {

// BSArr aus::bs::Diff (the Australian difference) of the periods from
// `first` to NumYrs := aus::bs::TNA (net assets) - aus::bs::TSE (total
// equity), each read as the number its text begins with, in double
// precision.
void Update_BS_Differences(AppState& state, int first);

}  // namespace qv
