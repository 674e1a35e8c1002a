#pragma once
// The arithmetic of one year column of the statutory balance sheet, no
// widgets: the totals of the schedules whose sums have a shape of their own
// (the summary's: balance_summary_totals.h; the Australian roll-over's
// differences: entry_au/au_balance_sheet_totals.h). The sections of both
// layouts differ only in the lines they add (column_sums.h). Whole currency
// units in signed 32-bit integers, added in the order given; a result beyond
// that range raises 6 before anything is written.

#include <cstdint>

#include "app_state.h"
#include "balance_summary_totals.h"
#include "column_sums.h"

namespace qv {

// The stock schedule: stock := (raw materials + work in progress) +
// (finished goods + other stock); net stock := stock - the provision for
// obsolescence.
struct StockAmounts {
  int32_t RawMatrl = 0, WIP = 0, FinGoods = 0, OthStock = 0, ProvObs = 0;
};
ColumnTotals Stock_Totals(const StockAmounts& a);

// The other non-current assets schedule: (other + inventories) + (prepaid
// expenses + unearned income).
struct OtherNCAAmounts {
  int32_t OthNCA = 0, Invent = 0, Prepay = 0, UnearnInc = 0;
};
int32_t Other_NCA_Total(const OtherNCAAmounts& a);

}  // namespace qv
