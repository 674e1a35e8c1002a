#pragma once
// The value report ValueReportArr: its captions in ValRep_Labels and the
// starting content of every cell, in the Australian layout (117 items) or the
// US layout (115 items; from the closing capital on the Australian items are
// two higher). And the fixed blank and rule cells of the valuation table
// ValuationArr, the same for every country.
//
// The tables must already have the shape of the current country; a table of
// the other shape raises 9 and is left as it was.

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

// The row table of the Australian (aus true) or the US value report.
const layout::Layout& ValRes_Layout(bool aus);
// The fixed cells of ValuationArr.
const layout::Layout& Valuation_Layout();

// Load_ValRes_Labels, then the starting content of every item in periods 1 to
// 44: " " in heading and spacer items, the rule in separator items, the
// number 0 in every other item.
void Initialise_ValRes_Details(AppState& state);
// The starting content of period column p alone, as Initialise_ValRes_Details
// writes it.
void Initialise_ValRes_Column(AppState& state, int16_t p);
// The six block caption loaders in order (NOPAT, capital, capital charge, SVA,
// economic return, spread), then "*WACC" and "  Cost of Capital" into items
// 68 and 69 (US) or 70 and 71 (Australian layout).
void Load_ValRes_Labels(AppState& state);
// The block caption loaders. Each writes its own items of ValRep_Labels: the
// US items for any code other than "AUS", whose items from the closing
// capital on lie two higher.
void Load_ValRes_Nopat_Labels(AppState& state);    // NOPAT, items 1-33 in both layouts
void Load_ValRes_Capital_Labels(AppState& state);  // capital, 35-66 (Australian 35-68)
void Load_ValRes_CapChrg_Labels(AppState& state);  // capital charge, 71-81
void Load_ValRes_SVA_Labels(AppState& state);      // SVA, 83-91
void Load_ValRes_EcRoce_Labels(AppState& state);   // economic return on capital, 93-105
void Load_ValRes_Spread_Labels(AppState& state);   // capital spread, 107-115
// The empty text into items 5, 12, 19, 30, 38, 57 and 61 of ValuationArr,
// "________" into 9 and 27, "========" into 11, 24, 29, 35 and 40, in periods
// 1 to 44; the end-value column 45 and Valuation_Labels are not touched.
void Initialise_Valuation_Details(AppState& state);

}  // namespace qv
