#pragma once
// The statutory P&L layout: the caption of every item of StatPLArr (in
// StatPL_Labels) and its separator cells, in the Australian layout (96 items)
// or the US layout (208 items). The tables must already have the shape of the
// current country (Dimension_Arrays); a table of the other shape raises 9 and
// is left as it was.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& StatPL_Layout(bool aus);

// Load_StatPL_Labels, then the separator cells of periods 1 to 44.
void Initialise_StatPL_Details(AppState& state);
// Every caption of the country's layout; in the US layout the default line
// labels and the schedule captions come from their own loaders.
void Load_StatPL_Labels(AppState& state);
// Other-expense captions: Australian items 47-56, 58, 60; US 82-90, 92.
void Load_StatPL_OthCost_Labels(AppState& state);
// Extraordinary-item captions: Australian 67-70, 72, 74; US 185-188, 190-192, 194.
void Load_StatPL_ExtItems_Labels(AppState& state);

}  // namespace qv
