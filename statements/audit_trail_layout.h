#pragma once
// The adjustment-trail layout: the caption of every item of AuditArr (in
// Audit_Labels) and its separator cells, in the Australian layout (376 items)
// or the US layout (634 items). The trail follows the P&L and then the
// balance sheet section by section; each section's captions come from one
// loader, and the value engine, the reports, the valuation and the transfer
// file read the rows by number.
//
// After the set-up every caption the layout gives no text and every cell that
// is not a separator holds the single blank " ". The tables must already have
// the shape of the current country; a table of the other shape raises 9 and is
// left as it was.

#include <cstdint>

#include "app_state.h"
#include "layout_rows.h"

namespace qv {

// The row table of the Australian (aus true) or the US layout.
const layout::Layout& AT_Layout(bool aus);

// Blanks items 1 to NumAuditRows of Audit_Labels, Load_AT_Labels, Clear_AT_Arr,
// then the separators of periods 1 to 44 (Initialise_AT_Aust for "AUS",
// Initialise_AT_US otherwise). In the US layout the statutory P&L captions
// must be loaded first: some trail captions repeat them.
void Initialise_AT_Details(AppState& state);
// " " into every cell of items 1 to NumAuditRows, periods 1 to 44.
void Clear_AT_Arr(AppState& state);
// The separator cells of period column p of the Australian / US layout; the
// tables must have that layout's shape.
void Initialise_AT_Aust(AppState& state, int16_t p);
void Initialise_AT_US(AppState& state, int16_t p);
// Period column p as Initialise_AT_Details leaves it: " " into items 1 to
// NumAuditRows, then the separators of the layout of CurrCountry.
void Initialise_AT_Column(AppState& state, int16_t p);

// The sales captions, then every section loader in order; the pension and
// pooling-of-interest sections only for the code "US" itself.
void Load_AT_Labels(AppState& state);
// The balance-sheet adjustment sections after the provision for depreciation,
// in order; writes no caption itself.
void Load_AT_OthAdj_Labels(AppState& state);

// Section loaders: each writes only the captions of its own items (Australian
// items / US items). Captions built from a P&L caption read StatPL_Labels as
// it stands when the loader runs.
void Load_AT_OthInc_Labels(AppState& state);                // 11-22 / 163-178
void Load_AT_COGS_Labels(AppState& state);                  // 24-37 / 10-29
void Load_AT_OthCost_Labels(AppState& state);               // 69-85 / 113-162
void Load_AT_IntPaid_Labels(AppState& state);               // 86-95 / 179-203
void Load_AT_ExtItems_Labels(AppState& state);              // 96-112 / 204-234
void Load_AT_Closing_RetInc_Labels(AppState& state);        // 114-141 / 235-292
void Load_AT_ManAdj_ClosingRetInc_Labels(AppState& state);  // 142-167 / 293-315
void Load_AT_PPE_Labels(AppState& state);                   // 169-197 / 499-526
void Load_AT_CAAdj_Labels(AppState& state);                 // 214-234 / 357-414
void Load_AT_NCAAdj_Labels(AppState& state);                // 252-295 / 443-498
void Load_AT_CLAdj_Labels(AppState& state);                 // 297-314 / 543-551, 560-594
void Load_AT_NCLAdj_Labels(AppState& state);                // 316-335 / 595-627
void Load_AT_ResAdj_Labels(AppState& state);                // 337-349 / 629-633
void Load_AT_ConsIP_Labels(AppState& state);                // 351-356, Australian layout only
void Load_AT_TransPrice_Labels(AppState& state);            // 358-376 / 552-559
void Load_AT_FixExp_Labels(AppState& state);                // 38-67 / 40-81
void Load_AT_PPE_Prov_Labels(AppState& state);              // 198-212 / 527-541
void Load_AT_OthCAAdj_Labels(AppState& state);              // 235-250 / 417-441
// Variable expenses, US items 30-38; writes nothing for the code "AUS".
void Load_AT_VarExp_Labels(AppState& state);
// Sections of the US layout that test no country; Load_AT_Labels runs them
// for the code "US" only. Pension and retirement costs with deferred
// compensation, items 83-111; the equity adjustments, items 316-355.
void Load_AT_PenRet_Labels(AppState& state);
void Load_AT_PoolInt_Labels(AppState& state);

}  // namespace qv
