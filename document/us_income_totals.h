#pragma once
// The arithmetic of one year column of the US P&L's income-side schedules:
// sales, net interest, other income, the two nets and their total of the
// extraordinary-income and net-investment-gains schedules, and discontinued
// operations; and the cost-reconciliation record after a change of sales.
// Whole currency units in signed 32-bit integers; a result beyond that range
// raises 6 before anything is written.

#include <cstdint>

#include "app_state.h"
#include "column_sums.h"
#include "pl_totals.h"

namespace qv {

// The sales and other income lines are added with Sum_Lines (column_sums.h),
// net interest with Interest_Totals (pl_totals.h), shared with the
// Australian layout.

// Two incomes each less its tax, and the two nets added (second + first):
// the extraordinary income and the net investment gains.
struct TwoNets {
  int32_t First = 0;   // first income - its tax
  int32_t Second = 0;  // second income - its tax
  int32_t Total = 0;   // Second + First
  bool operator==(const TwoNets&) const = default;
};
TwoNets Two_Nets(int32_t first, int32_t first_tax, int32_t second, int32_t second_tax);

// Discontinued operations: the nine entries of a column and the seven
// results. The tax benefits of the expense side are subtracted like the
// taxes; termination benefits count in full as an expense.
struct DiscontOpAmounts {
  int32_t GrossInc = 0, IncTax = 0, GrossGain = 0, GainTax = 0, GrossLoss = 0, LossTax = 0, LossSale = 0,
          SaleTax = 0, TermBen = 0;
};
struct DiscontOpTotals {
  int32_t NetInc = 0, NetGain = 0, TotOthIncDiscontOp = 0, NetLoss = 0, NetSaleLoss = 0, TotOthExpDiscontOp = 0,
          NetOthIncDiscontOp = 0;
  bool operator==(const DiscontOpTotals&) const = default;
};
DiscontOpTotals Discont_Op_Totals(const DiscontOpAmounts& a);

// The cost-reconciliation record of period p after its total sales became
// `sales`: while some period 1..NumYrs has a difference, the operating
// income shown (`op_inc`) stays and the automatic expenses take up the
// change (sales - op_inc); otherwise the expenses shown (`expense`) stay.
// The detailed expenses are kept; difference := detailed - automatic.
// Nothing is written when a figure leaves 32 bits.
void Update_Sales_AutoCost(AppState& state, int16_t p, int32_t sales, int32_t op_inc, int32_t expense);

}  // namespace qv
