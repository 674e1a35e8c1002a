/*
 * Adds up the stock, other non-current asset and pension figures of one year column with
 * range-checked 32-bit sums, from nothing but the amounts passed in.
 */
#include "schedule_totals.h"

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

PensionResults Calc_Pension(const PensionInputs& in) {
  PensionResults r;
  r.Total1 = add32(add32(add32(in.AnnParAsset, in.UnrecogPriorServCost), in.UnrecogNetOblig), in.UnrecogNetLoss);
  r.Total2 = add32(add32(add32(in.PVBenOblig, in.PVPostRetOblig), in.UnrecogNetBen), in.UnrecogNetGain);
  r.NetPrepay = sub32(r.Total1, r.Total2);
  const int32_t x = add32(r.NetPrepay, in.PlanAssetFairVal);
  if (x < 0) {
    // Negated through sub32 to keep the range check, as the lowest 32-bit number has no positive
    // counterpart.
    r.EmpCompBen = sub32(0, x);
  } else {
    r.PrepaidPen = x;
  }
  return r;
}

}  // namespace qv
