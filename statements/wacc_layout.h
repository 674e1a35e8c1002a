#pragma once
// The layout of the cost-of-capital table WACC_Arr (15 items, the same for
// every country): its captions in WACC_Labels and the blank and double-rule
// cells between the rates.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

const layout::Layout& WACC_Layout();

// Clear_Label on WACC_Labels with 15, Load_WACC_Labels, then " " into items
// 4, 6, 9, 11 and 13 and "========" into item 15 of periods 1 to 44. The rate
// items are not touched.
void Initialise_WACC_Details(AppState& state);
// The nine captions of WACC_Labels; the other items keep what they have.
void Load_WACC_Labels(AppState& state);

}  // namespace qv
