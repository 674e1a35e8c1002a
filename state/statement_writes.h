#pragma once
// The open company's statement tables (the P&L, the balance sheet, the US
// changes in equity) and its cost-reconciliation records, lent whole to a
// command that changes them as a whole: a load, a reset, an import, a
// consolidation, a transfer, a roll-over, a period added or removed, a new
// or closed company. Only the company's document lends them (its replace,
// document/company_document.h), and tells the views to read everything
// again once the command ends; the command fills what it is lent and never
// names the state's tables to write them.

#include <functional>

#include "engine_state.h"
#include "statement_cells.h"
#include "table.h"

namespace qv {

struct StatementWrites {
  Table& pl;                    // StatPLArr
  Table& bs;                    // BSArr
  Table& equity;                // ChangeEqtyArr
  PeriodArray<CostRec>& costs;  // CostRec_Arr
};

// Writes each cell into its statement's table, in order.
inline void Put_Statement_Cells(const StatementWrites& into, const StatementCells& cells) {
  Put_Statement_Cells(into.pl, into.bs, into.equity, cells);
}

// The document's replace as a command below the document is handed it: runs
// `change` as one change of the tables as a whole (every open edit
// committed first, the views told once when it ends, also when it fails),
// lending it the tables to fill.
using ReplaceTables = std::function<void(const std::function<void(const StatementWrites&)>&)>;

}  // namespace qv
