#pragma once
// The Australian P&L's retained profit rolled through the periods and the
// balance sheet's follow-up of it, no Qt: the steps the P&L, the balance
// sheet, its equity section and the roll-over take over every period. Each
// works its cells out of the tables and writes nothing; CompanyDocument::put_cells writes them as one change
// and announces them. Each gives only the cells it changes, and none in the
// US layout. A total beyond the 32-bit range raises 6 naming it and its
// period before anything is given.

#include <cstdint>

#include "app_state.h"
#include "statement_cells.h"

namespace qv {

// The P&L's opening and closing retained profit of every period from
// `first` through the last, rolled from the net profit and the appropriation
// the P&L holds (AU_Retained_Profit_Carry, au_retained_carry.h); the profit
// available stays as the P&L holds it. Gives P&L cells.
StatementCells Retained_Profit_Rolled(const AppState& state, int16_t first);

// The balance sheet's retained profit of every period takes the P&L's
// closing one (Copy_BS_Retained_Profit), its totals left as they stand
// (what the equity section shows as it opens).
StatementCells Retained_Profit_Copied(const AppState& state);

// The balance sheet's retained profit of every period follows the P&L's
// closing retained profit, and its members' equity and total equity follow
// that by the equity section's rule (AUS_Equity_Totals) and its difference
// by the summary's (AUS_Balance_Difference): what leaving the P&L does,
// whether or not anything was committed, so that equity rows a file or a
// link left disagreeing agree again.
StatementCells Retained_Profit_Aligned(const AppState& state);

// The balance sheet's difference of every period from `first` through the
// last worked out again from the net assets and total equity the table
// holds (AUS_Balance_Difference).
StatementCells Balance_Differences_From(const AppState& state, int16_t first);

// The balance sheet's members' equity and total equity of every period from
// `first` through the last by the equity section's rule (AUS_Equity_Totals),
// the retained profit counted as the P&L's closing one (what the roll-over
// does for the period it frees).
StatementCells Equity_Totals_From(const AppState& state, int16_t first);

}  // namespace qv
