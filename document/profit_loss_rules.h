#pragma once
// What an amount of the P&L sets going in its year column, either layout,
// no Qt: a change of the total sales, of the operating profit or of the
// expenses' total moves the cost-reconciliation record as the P&L and
// expenses screens move it (worked out, the document writes it), then the
// layout's
// totals follow (us_pl_totals.h, au_pl_totals.h). Whole currency units in
// signed 32-bit integers; a result beyond that range raises 6.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app_state.h"
#include "changes_in_equity_rules.h"
#include "cost_record.h"
#include "recalc_driver.h"
#include "section_rules.h"

namespace qv {

// The lines of a P&L column worked out, and what moves the period's
// cost-reconciliation record (cost_record.h) when the sales or the operating
// profit moved it; nothing written.
struct PLColumnWorked {
  std::vector<ItemAmount> lines;
  std::optional<CostRecordChange> record;
};

// Period p of the P&L after the `changed` lines (StatPLArr rows: the one
// typed and the section totals it moved) took their amounts; `amount` reads
// the column's whole amounts. Works out the move of the period's
// cost-reconciliation record when the sales or the operating profit changed
// and the lines that follow, the record as moved; writes nothing.
//
// The total sales: while some period's expenses differ, the operating profit
// stays and the automatic expenses take up the change; otherwise the
// automatic expenses stay and the operating profit follows. The operating
// profit: automatic expenses := sales - operating profit. The expenses'
// total (the detailed expenses, Tot_Costs of either layout): the record's
// detailed expenses take it; while every period's expenses agree the
// automatic expenses take it too and the operating profit follows (sales -
// expenses).
//
// US: the six totals from operating income to the net income to common
// shareholders, the expenses being the automatic expenses. Australian: the
// operating profit after tax (unless the switch shows the profits after the
// extraordinary items alone), after the extraordinary items, and the net
// profit.
//
// The cost-reconciliation records are read through `record` (an open
// edit's view of them, CompanyDocument::shown_cost_record); none given,
// from CostRec_Arr.
PLColumnWorked PL_Column_Totals(const AppState& state, int16_t p, std::span<const int16_t> changed,
                                const AmountOfItem& amount, const CostRecordOf& record = {});

// What follows period p's P&L column as it is about to take the `worked`
// lines, before any of them is written. US: the period's retained earnings
// follow its net income to common shareholders (Follow_US_Net_Income,
// changes_in_equity_rules.h). Returns the cells to write, writing none; raises
// (13, 6) when one cannot be worked out.
StatementCells PL_Column_Follow_Up(const AppState& state, int16_t p, std::span<const ItemAmount> worked);

}  // namespace qv
