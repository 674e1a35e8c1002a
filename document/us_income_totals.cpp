#include "us_income_totals.h"

#include "int16.h"
#include "recalc_driver.h"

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
  t.TotOthExpDiscontOp = add32(add32(t.NetSaleLoss, t.NetLoss), a.TermBen);
  t.NetOthIncDiscontOp = sub32(t.TotOthIncDiscontOp, t.TotOthExpDiscontOp);
  return t;
}

void Update_Sales_AutoCost(AppState& state, int16_t p, int32_t sales, int32_t op_inc, int32_t expense) {
  const bool unreconciled = is_true(ExpensesNotReconciled(state));
  CostRec& rec = state.engine.CostRec_Arr[p];
  const int32_t automatic = unreconciled ? sub32(sales, op_inc) : expense;
  const int32_t difference = sub32(rec.Detailed, automatic);
  rec.Automatic = automatic;
  rec.Difference = difference;
}

}  // namespace qv
