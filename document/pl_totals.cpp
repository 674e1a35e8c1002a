/*
 * Works out P&L sums and differences through checked 32-bit helpers, so a partial sum beyond the
 * range raises the error just as a result does.
 */
#include "pl_totals.h"

#include "int16.h"

namespace qv {

int32_t Expenses_Difference(int32_t detailed, int32_t automatic) { return sub32(detailed, automatic); }

int32_t Automatic_Expenses_Of(int32_t sales, int32_t operating_income) { return sub32(sales, operating_income); }

int32_t Operating_Profit_Of(int32_t sales, int32_t detailed) { return sub32(sales, detailed); }

InterestTotals Interest_Totals(int32_t od, int32_t st, int32_t lt, int32_t capitalised, int32_t received) {
  InterestTotals t;
  t.TotInt = add32(add32(od, st), lt);
  t.NetInt = sub32(t.TotInt, capitalised);
  t.NetIntRecv = sub32(t.NetInt, received);
  return t;
}

int32_t Three_Line_Total(int32_t first, int32_t second, int32_t third, bool deducts) {
  // For 100, 20 and 5 this gives 75 when deducting and 125 otherwise.
  return deducts ? sub32(first, add32(second, third)) : add32(add32(first, second), third);
}

}  // namespace qv
