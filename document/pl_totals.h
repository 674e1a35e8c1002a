#pragma once
// The arithmetic of one year column of the statutory P&L and its
// schedules that both layouts share, no widgets: the automatic expenses, net
// interest, the expenses against the automatic expenses and the three-line
// schedules (the Australian profits after tax: au_pl_totals.h).
// Whole currency units in signed 32-bit integers; a result beyond that range
// raises 6 before anything is written.

#include <cstdint>

#include "app_state.h"
#include "cost_record_writes.h"

namespace qv {

// The automatic expenses written into a period's cost-reconciliation record
// are the document's (Set_Automatic_Expenses, cost_record_writes.h).
// The automatic expenses the operating profit (income) leaves of the sales,
// sales - operating profit, without writing them.
int32_t Automatic_Expenses_Of(int32_t sales, int32_t operating_income);

// The detailed expenses against the automatic ones: the difference, detailed
// - automatic; and the operating profit they leave of total sales, sales -
// detailed.
int32_t Expenses_Difference(int32_t detailed, int32_t automatic);
int32_t Operating_Profit_Of(int32_t sales, int32_t detailed);

// Net interest: total = overdraft + short-term + long-term; net = total -
// capitalised (whatever the CapInt switch); after interest received (US
// layout; 0 in the Australian one).
struct InterestTotals {
  int32_t TotInt = 0;
  int32_t NetInt = 0;
  int32_t NetIntRecv = 0;
  bool operator==(const InterestTotals&) const = default;
};
InterestTotals Interest_Totals(int32_t od, int32_t st, int32_t lt, int32_t capitalised, int32_t received);

// A three-line schedule (cost of goods sold and its like): (first + second)
// + third, or when the last two are taken off, first - (second + third).
int32_t Three_Line_Total(int32_t first, int32_t second, int32_t third, bool deducts);

}  // namespace qv
