#pragma once
// The value-based balance-sheet layout: the caption of every row of VBABS_Arr
// (in VBABS_Labels) and the separator cells of every period column, in the
// Australian layout (128 rows) or the US layout (180 rows). The valuation,
// the reports and the transfer file read these rows by number. The tables
// must already have the shape of the current country; a table of the other
// shape raises 9 and is left as it was. Nothing here clears other rows.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& VBABS_Layout(bool aus);

// Load_VBABS_Labels, then the separator cells of periods 1 to 44.
void Initialise_VBABS_Details(AppState& state);
// The seven section loaders below, in row order.
void Load_VBABS_Labels(AppState& state);
// Current assets: Australian rows 1-14, US 1-17.
void Load_VBABS_CA_Labels(AppState& state);
// Current liabilities and working capital: Australian 15-28, US 18-34.
void Load_VBABS_CL_Labels(AppState& state);
// Non-current (US: other) assets: Australian 29-38, US 35-49.
void Load_VBABS_NCA_Labels(AppState& state);
// Non-current (US: other) liabilities and total net assets: Australian 39-52, US 50-66.
void Load_VBABS_NCL_Labels(AppState& state);
// Capital employed and shareholders' equity: Australian 53-74, US 67-110.
void Load_VBABS_SE_Labels(AppState& state);
// Debt: Australian 76-103, US 111-149.
void Load_VBABS_Debt_Labels(AppState& state);
// Other funding, total capital and the balance check: Australian 104-128, US 150-179.
void Load_VBABS_OthFund_Labels(AppState& state);

}  // namespace qv
