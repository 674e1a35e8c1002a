#pragma once
// The statutory P&L layout: the caption of every item of StatPLArr (in
// StatPL_Labels) and its separator cells, in the Australian layout (96 items)
// or the US layout (208 items). The tables must already have the shape of the
// current country (Dimension_Arrays); a table of the other shape raises 9 and
// is left as it was.

#include "app_state.h"
#include "layout_rows.h"
#include "statement_writes.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& StatPL_Layout(bool aus);

// Load_StatPL_Labels, then the separator cells of periods 1 to 44, written
// into `tables`.
void Initialise_StatPL_Details(AppState& state, const StatementWrites& tables);
// Every caption of the country's layout: its own, the schedule captions
// below and, in the US layout, the default line labels.
void Load_StatPL_Labels(AppState& state);
// Other-expense captions: Australian items 47-56, 58, 60; US 82-90, 92.
void Load_StatPL_OthCost_Labels(AppState& state);
// Extraordinary-item captions: Australian 67-70, 72, 74; US 185-188, 190-192, 194.
void Load_StatPL_ExtItems_Labels(AppState& state);

// Schedule captions of both layouts, the Australian items for the code "AUS"
// exactly and the US items for any other code:
// other income, Australian items 4-11, 13, 15; US 124-134, 136.
void Load_StatPL_OthInc_Labels(AppState& state);
// Interest, Australian 25-28, 30, 31, 33; US 138-141, 143, 144, 146, 147, 149.
void Load_StatPL_Interest_Labels(AppState& state);
// Non-operating expenses, Australian 35, 36, 38, 39, 41; US 94, 95, 97, 98, 100.
void Load_StatPL_NonOpCost_Labels(AppState& state);

// Captions of the schedules of the US layout alone. They test no country:
// Load_StatPL_Labels runs them for every code other than "AUS".
// Selling, general and administrative expenses, items 35-37, 39.
void Load_StatPL_SellGenAdmin_Labels(AppState& state);
// Pension and retirement costs, 64-69, 71, 72, 74.
void Load_StatPL_PenRet_Labels(AppState& state);
// Deferred compensation, 76-78, 80.
void Load_StatPL_DefComp_Labels(AppState& state);
// Unrealised and realised losses, 102-106, 108, 110-114, 116, 118.
void Load_StatPL_UnrealRealLoss_Labels(AppState& state);
// Discontinued operations, 156-160, 162-164, 166, 168-171, 173-175, 177, 179, 181.
void Load_StatPL_DiscontOper_Labels(AppState& state);
// Net cumulative effect of accounting changes, 196-199, 201.
void Load_StatPL_NetAccumEff_Labels(AppState& state);

}  // namespace qv
