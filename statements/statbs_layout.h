#pragma once
// The statutory balance-sheet layout: the caption of every item of BSArr (in
// BS_Labels) and its separator cells, in the Australian layout (161 items) or
// the US layout (196 items). The tables must already have the shape of the
// current country (Dimension_Arrays); a table of the other shape raises 9 and
// is left as it was.

#include "app_state.h"
#include "layout_rows.h"
#include "statement_writes.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& StatBS_Layout(bool aus);

// Load_BS_Labels, then the separator cells of periods 1 to 44, written into
// `tables`.
void Initialise_StatBS_Details(AppState& state, const StatementWrites& tables);
// Section headings and grand totals, then the five section loaders in order.
void Load_BS_Labels(AppState& state);
// Current assets: Australian items 2-27, US 2-31.
void Load_CA_Labels(AppState& state);
// Non-current (US: other) assets: Australian 30-82, US 34-77.
void Load_NCA_Labels(AppState& state);
// Current liabilities: Australian 87-112, US 83-114.
void Load_CL_Labels(AppState& state);
// Non-current (US: other) liabilities: Australian 115-136, US 117-145.
void Load_NCL_Labels(AppState& state);
// Equity: Australian 143-155, US 150-195 (share counts and the defined-benefit block).
void Load_SE_Labels(AppState& state);

}  // namespace qv
