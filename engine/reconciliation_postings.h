#pragma once
// What the reconciliations post when the analyst chooses Continue, in both
// layouts, no widgets: the expenses difference of each period goes to fixed
// expenses (the expenses reconciliation frmReconcile, and the Australian
// expenses screen's own question), the balance-sheet difference to bank
// overdraft (the assets-and-equity reconciliation frmRecAsset). The dialogs
// show what was posted.
//
// Each works out every period before it writes anything: a cell that does not
// convert raises 13 and a result beyond 32 bits raises 6, and then nothing is
// posted. Whole currency units, written as 32-bit cells.

#include <cstdint>
#include <vector>

#include "app_state.h"
#include "statement_cells.h"
#include "statement_writes.h"

namespace qv {

// One period's expenses after the posting.
struct ExpensePosting {
  int16_t period = 0;
  // The fixed expenses the expenses screen shows (FC): Australian F_Costs,
  // US TotFixExp.
  int32_t fixed_expenses = 0;
  int32_t manual = 0;      // the detailed (manual) total expenses (TC)
  int32_t difference = 0;  // the manual total less the automatic expenses (DiffCost)
  bool operator==(const ExpensePosting&) const = default;
};

// What the expenses posting writes, worked out: the periods posted, in
// period order, and the P&L cells that take their new expenses. Each posted
// period's cost-reconciliation record takes its manual total and its
// difference.
struct ExpensePostings {
  std::vector<ExpensePosting> periods;
  StatementCells cells;
};

// For each period 1 to NumYrs whose difference D (CostRec_Arr) is not 0:
// Australian: StatPLArr F_Costs lowered by D; US: FixExp1 and TotFixExp
// lowered by D; in both Tot_Costs := the record's manual total - D, the
// record's manual total lowered by D and its difference worked out again.
// Nothing is written.
ExpensePostings Expense_Differences_Posted(const AppState& state);

// For each period 1 to NumYrs whose balance-sheet difference D (BSArr Diff)
// is not 0: bank overdraft (Ov_Draft) and total current liabilities (TCL)
// rise by D and the totals follow: TL := the non-current (US other)
// liabilities + the new TCL; Australian: TNA := TA - TL and Diff := TNA -
// TSE; US: TLSE := TSE + TL and Diff := TA - TSE - TL. The balance-sheet
// cells, unwritten.
StatementCells Balance_Differences_Posted(const AppState& state);

// The postings as the Continue answer writes them: Expense_Differences_Posted
// into the P&L and the posted periods' cost-reconciliation records;
// Balance_Differences_Posted into the balance sheet. Each writes into the
// tables the company's document lent the command that posts, and returns
// what it wrote.
ExpensePostings Post_Expense_Differences(AppState& state, const StatementWrites& tables);
StatementCells Post_Balance_Differences(AppState& state, const StatementWrites& tables);

}  // namespace qv
