#pragma once
// The layout of the statement of changes in shareholders' equity
// ChangeEqtyArr (40 items, US companies only): the captions of items 1-39 (in
// ChangeEqty_Labels) and the separator cells. Only the country code "US"
// itself has the statement: other non-Australian codes get the 40-item table
// but neither captions nor separators.

#include "app_state.h"
#include "layout_rows.h"
#include "statement_writes.h"

namespace qv {

const layout::Layout& ChangeSHEqty_Layout();

// For CurrCountry "US" exactly (letter case counts): Load_ChangeSHEqty_Labels,
// then the separator cells of periods 1 to 44, written into `tables`. Any other
// code: nothing.
void Initialise_ChangeSHEqty_Details(AppState& state, const StatementWrites& tables);
// The captions of items 1-39, whatever the country; the list must have its 40
// items (raises 9 otherwise).
void Load_ChangeSHEqty_Labels(AppState& state);

}  // namespace qv
