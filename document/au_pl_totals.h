#pragma once
// The arithmetic of one year column of the Australian statutory P&L and its
// schedules, no widgets: the profits after tax, the extraordinary items after
// tax and the other appropriation (what both layouts share: pl_totals.h).
// Whole currency units in signed 32-bit integers; a result beyond that range
// raises 6 before anything is written.

#include <cstdint>

#include "table.h"

namespace qv {

// The amounts of an Australian column that its profits after tax are made of.
struct AUPLAmounts {
  int32_t OpProf = 0;       // operating profit (StatPLArr 64)
  int32_t IncTax = 0;       // income tax (65)
  int32_t NetExtItems = 0;  // net extraordinary items (72)
  int32_t EqtyInt = 0;      // minority interest (76)
};

struct AUPLTotals {
  int32_t OpProfAT = 0;     // Operating_Profit_After_Tax (operating_profit_after_tax.h)
  int32_t OpExtProfAT = 0;  // + net extraordinary items
  int32_t NetProfAT = 0;    // - minority interest

  bool operator==(const AUPLTotals&) const = default;
};

AUPLTotals AU_PL_Totals(const AUPLAmounts& a);

// The P&L's (StatPLArr's) aus::pl::OpProfAT_B (operating profit after tax,
// before the extraordinary items) of every period 1 to `periods`, as the
// P&L screen shows it as it loads (Operating_Profit_After_Tax_Shown,
// operating_profit_after_tax.h), through the document.
void Set_Operating_Profit_After_Tax(Table& pl, int16_t periods);

// An amount less its tax (the Australian extraordinary items after tax).
int32_t After_Tax(int32_t before_tax, int32_t tax);

// The Australian other appropriation: the transfer from reserves less
// ((preference dividends + ordinary dividends) + the transfer to reserves).
struct OtherAppropriationAmounts {
  int32_t TransFrRes = 0, PrefDiv = 0, OrdDiv = 0, TransToRes = 0;
};
int32_t Other_Appropriation_Total(const OtherAppropriationAmounts& a);

}  // namespace qv
