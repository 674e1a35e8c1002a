#pragma once
// The arithmetic of one year column of the statutory P&L, no widgets: the
// profits after tax of the Australian layout and the automatic expenses both
// layouts keep. Whole currency units in signed 32-bit integers; a result
// beyond that range raises 6 before anything is written.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The amounts of an Australian column that its profits after tax are made of.
struct AUPLAmounts {
  int32_t OpProf = 0;       // operating profit (StatPLArr 64)
  int32_t IncTax = 0;       // income tax (65)
  int32_t NetExtItems = 0;  // net extraordinary items (72)
  int32_t EqtyInt = 0;      // minority interest (76)
};

struct AUPLTotals {
  int32_t OpProfAT = 0;     // operating profit - income tax
  int32_t OpExtProfAT = 0;  // + net extraordinary items
  int32_t NetProfAT = 0;    // - minority interest

  bool operator==(const AUPLTotals&) const = default;
};

AUPLTotals AU_PL_Totals(const AUPLAmounts& a);

// The automatic expenses of period p when the analyst gives the operating
// profit (income): automatic := sales - operating profit, and in
// CostRec_Arr(p) automatic := that, difference := detailed - automatic.
// Returns the automatic expenses.
int32_t Set_Automatic_Expenses(AppState& state, int16_t p, int32_t sales, int32_t operating_income);

}  // namespace qv
