#pragma once
// The layout of the additional value-based adjustments AdjArr: the caption of
// every item (in Adj_Labels) and its separator cells, in the Australian layout
// (47 items: additional adjustments 1-20, operating leases 22-46) or the US
// layout (50 items: 1-25 and 27-50). The tables must already have the shape of
// the current country; a table of the other shape raises 9 and is left as it
// was.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& Adj_Layout(bool aus);

// Load_Adj_Man_Labels, Load_Adj_OpLease_Labels, then the separator cells of
// periods 1 to 44.
void Initialise_Adj_Details(AppState& state);
// Captions of the additional-adjustment block: Australian items 1-20, US 1-25.
void Load_Adj_Man_Labels(AppState& state);
// Captions of the operating-lease block: Australian items 22-46, US 27-50.
void Load_Adj_OpLease_Labels(AppState& state);

}  // namespace qv
