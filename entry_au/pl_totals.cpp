/*
 * Chains an Australian column's profits after tax and updates a period's expense record, in
 * checked 32-bit arithmetic.
 */
#include "pl_totals.h"

#include "int16.h"

namespace qv {

AUPLTotals AU_PL_Totals(const AUPLAmounts& a) {
  AUPLTotals t;
  t.OpProfAT = sub32(a.OpProf, a.IncTax);
  t.OpExtProfAT = add32(t.OpProfAT, a.NetExtItems);
  t.NetProfAT = sub32(t.OpExtProfAT, a.EqtyInt);
  return t;
}

int32_t Set_Automatic_Expenses(AppState& state, int16_t p, int32_t sales, int32_t operating_income) {
  CostRec& rec = state.engine.CostRec_Arr[p];
  const int32_t automatic = sub32(sales, operating_income);
  const int32_t difference = sub32(rec.Detailed, automatic);
  // Written only after both subtractions succeeded, so an overflow leaves the record unchanged.
  rec.Automatic = automatic;
  rec.Difference = difference;
  return automatic;
}

}  // namespace qv
