/*
 * Nets each income or loss against its tax, then builds the totals from those nets through sub32
 * and add32, so every intermediate result has to fit in 32 bits too.
 */
#include "us_income_totals.h"

#include "int16.h"

namespace qv {

TwoNets Two_Nets(int32_t first, int32_t first_tax, int32_t second, int32_t second_tax) {
  TwoNets t;
  t.First = sub32(first, first_tax);
  t.Second = sub32(second, second_tax);
  t.Total = add32(t.Second, t.First);
  return t;
}

DiscontOpTotals Discont_Op_Totals(const DiscontOpAmounts& a) {
  DiscontOpTotals t;
  t.NetInc = sub32(a.GrossInc, a.IncTax);
  t.NetGain = sub32(a.GrossGain, a.GainTax);
  t.TotOthIncDiscontOp = add32(t.NetGain, t.NetInc);
  t.NetLoss = sub32(a.GrossLoss, a.LossTax);
  t.NetSaleLoss = sub32(a.LossSale, a.SaleTax);
  // For nets of 240 and 150 and benefits of 110 this gives 500.
  t.TotOthExpDiscontOp = add32(add32(t.NetSaleLoss, t.NetLoss), a.TermBen);
  t.NetOthIncDiscontOp = sub32(t.TotOthIncDiscontOp, t.TotOthExpDiscontOp);
  return t;
}

}  // namespace qv
