#pragma once
// The value-based P&L layout: the caption of every item of VBAPL_Arr (in
// VBAPL_Labels) and its separator cells, in the Australian layout (46 items,
// down to the retained profit at item 45) or the US layout (117 items, down to
// the net income to common shareholders at item 30, then the detail by
// schedule). Periods 2 to 44 carry every rule; period 1 only the rules around
// the bottom line. The tables must already have the shape of the current
// country; a table of the other shape raises 9 and is left as it was.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& VBAPL_Layout(bool aus);

// Load_VBAPL_Labels, then the separator cells of periods 1 to 44. In the US
// layout the statutory P&L captions must be loaded first: the detail
// captions repeat them.
void Initialise_VBAPL_Details(AppState& state);
// Australian layout: the captions of items 1-45. US layout: items 1-30, then
// Load_VBAPL_Other_Labels for the detail items 32-116.
void Load_VBAPL_Labels(AppState& state);
// The US detail captions, items 32-116, whatever the country code; a third of
// them repeat statutory P&L captions as StatPL_Labels holds them now.
void Load_VBAPL_Other_Labels(AppState& state);

}  // namespace qv
