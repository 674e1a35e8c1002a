#pragma once
// The arithmetic of one year column of the US P&L's income-side schedules:
// sales, net interest, other income, the two nets and their total of the
// extraordinary-income and net-investment-gains schedules, and discontinued
// operations.
// Whole currency units in signed 32-bit integers; a result beyond that range
// raises 6 before anything is written.

#include <cstdint>

#include "app_state.h"
#include "column_sums.h"
#include "cost_record_writes.h"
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

}  // namespace qv
