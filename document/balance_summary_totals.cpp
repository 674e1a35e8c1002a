/*
 * Works out the summary totals of both layouts with 32-bit sums that raise on overflow; each
 * NetAssets needs TL worked out before it, and each Diff needs NetAssets.
 */
#include "balance_summary_totals.h"

#include "int16.h"

namespace qv {

int32_t Balance_Difference(int32_t assets_side, int32_t equity_side) { return sub32(assets_side, equity_side); }

BSSummaryTotals AU_BS_Totals(const BSSummaryAmounts& a) {
  BSSummaryTotals t;
  t.TA = add32(a.TCA, a.TNCA);
  t.TL = add32(a.TCL, a.TNCL);
  t.NetAssets = sub32(t.TA, t.TL);
  t.Diff = Balance_Difference(t.NetAssets, a.TSE);
  return t;
}

BSSummaryTotals US_BS_Totals(const BSSummaryAmounts& a) {
  BSSummaryTotals t;
  t.TA = add32(a.TCA, a.TNCA);
  t.TL = add32(a.TCL, a.TNCL);
  t.NetAssets = add32(a.TSE, t.TL);
  t.Diff = Balance_Difference(t.TA, t.NetAssets);
  return t;
}

}  // namespace qv
