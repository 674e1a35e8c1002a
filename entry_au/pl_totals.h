#pragma once
// The arithmetic of one year column of the statutory P&L and its
// schedules, no widgets: the profits after tax of the Australian layout, and
// what both layouts share (the automatic expenses, net interest, the
// expenses against the automatic expenses). Whole currency units in signed
// 32-bit integers; a result beyond that range raises 6 before anything is
// written.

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

// StatPLArr row 67 (operating profit after tax, before the extraordinary
// items) of every period 1 to NumYrs := row 64 - row 65, each read as the
// number its text begins with, in double precision (the P&L screen's load).
void Set_Operating_Profit_After_Tax(AppState& state);

// The automatic expenses of period p when the analyst gives the operating
// profit (income): automatic := sales - operating profit, and in
// CostRec_Arr(p) automatic := that, difference := detailed - automatic.
// Returns the automatic expenses.
int32_t Set_Automatic_Expenses(AppState& state, int16_t p, int32_t sales, int32_t operating_income);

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

// An amount less its tax (the Australian extraordinary items after tax).
int32_t After_Tax(int32_t before_tax, int32_t tax);

// The Australian other appropriation: the transfer from reserves less
// ((preference dividends + ordinary dividends) + the transfer to reserves).
struct OtherAppropriationAmounts {
  int32_t TransFrRes = 0, PrefDiv = 0, OrdDiv = 0, TransToRes = 0;
};
int32_t Other_Appropriation_Total(const OtherAppropriationAmounts& a);

// A three-line schedule (cost of goods sold and its like): (first + second)
// + third, or when the last two are taken off, first - (second + third).
int32_t Three_Line_Total(int32_t first, int32_t second, int32_t third, bool deducts);

}  // namespace qv
