#pragma once
// The captions of the capitalisation grid Cap_Arr (three capitalised
// expenses, blocks from items 1, 8 and 15) and of the asset write-off grid
// Cap_WO_Arr (five assets, asset n from item 4n-3), the same for every
// country, and the reset of the capitalisation state that goes with them.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

const layout::Layout& Capital_Layout();
const layout::Layout& CapWO_Layout();

// Clear_Label on Cap_Labels and on Cap_WO_Labels with 20, Load_Capital_Labels,
// Load_CapWO_Labels, then Clear_Capital_Details and Initialise_Asset_Records.
void Initialise_Capital_Details(AppState& state);
// The nine captions of Cap_Labels; the other items keep what they have.
void Load_Capital_Labels(AppState& state);
// The fifteen default captions of Cap_WO_Labels (three per asset); the fourth
// item of each asset block keeps what it has.
void Load_CapWO_Labels(AppState& state);

}  // namespace qv
