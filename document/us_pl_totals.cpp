#include "us_pl_totals.h"

#include "int16.h"

namespace qv {

USPLTotals US_PL_Totals(const USPLAmounts& a) {
  USPLTotals t;
  t.OpInc = sub32(a.Sale, a.Expense);
  t.IncContBT = sub32(add32(a.OthInc, t.OpInc), a.NetInt);
  t.IncContAT = sub32(t.IncContBT, a.IncTax);
  t.IncBefExtItem = add32(a.DiscontOpInc, t.IncContAT);
  t.NetInc = add32(add32(a.NetExtInc, t.IncBefExtItem), a.NetCumEff);
  t.NetIncComSh = sub32(sub32(t.NetInc, a.PrefStockDiv), a.MinInt);
  return t;
}

}  // namespace qv
