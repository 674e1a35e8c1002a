#pragma once
// The arithmetic of one year column of the US statutory P&L: the six totals
// from sales down to net income to common shareholders, and the automatic
// expenses that make operating income what the analyst typed
// (Set_Automatic_Expenses, shared with the Australian layout). Whole currency
// units in signed 32-bit integers; a result beyond that range raises 6
// before anything is written.

#include <cstdint>

#include "app_state.h"
#include "pl_totals.h"

namespace qv {

// The ten amounts of a column that the totals are made of.
struct USPLAmounts {
  int32_t Sale = 0;
  int32_t Expense = 0;
  int32_t OthInc = 0;
  int32_t NetInt = 0;
  int32_t IncTax = 0;
  int32_t DiscontOpInc = 0;
  int32_t NetExtInc = 0;
  int32_t NetCumEff = 0;
  int32_t PrefStockDiv = 0;
  int32_t MinInt = 0;
};

struct USPLTotals {
  int32_t OpInc = 0;          // sales - expenses
  int32_t IncContBT = 0;      // other income + operating income - net interest
  int32_t IncContAT = 0;      // - income tax
  int32_t IncBefExtItem = 0;  // + discontinued operations
  int32_t NetInc = 0;         // + net extraordinary income + net cumulative effect
  int32_t NetIncComSh = 0;    // - preferred stock dividends - minority interest

  bool operator==(const USPLTotals&) const = default;
};

// The six totals of a column, in that order.
USPLTotals US_PL_Totals(const USPLAmounts& a);

}  // namespace qv
