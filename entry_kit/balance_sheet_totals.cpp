/*
 * Sums two schedules in pairs with checked arithmetic, so regrouping the terms can change which
 * inputs raise an overflow.
 */
#include "balance_sheet_totals.h"

#include "int16.h"

namespace qv {

ColumnTotals Stock_Totals(const StockAmounts& a) {
  ColumnTotals t;
  t.Total = add32(add32(a.RawMatrl, a.WIP), add32(a.FinGoods, a.OthStock));
  t.Net = sub32(t.Total, a.ProvObs);
  return t;
}

int32_t Other_NCA_Total(const OtherNCAAmounts& a) {
  return add32(add32(a.OthNCA, a.Invent), add32(a.Prepay, a.UnearnInc));
}

}  // namespace qv
