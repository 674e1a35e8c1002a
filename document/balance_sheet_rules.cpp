/*
 * Adds up plain amounts passed in as structs, with 32-bit sums that raise on overflow, so a
 * failing sum leaves the caller with no result at all. In both summaries the order of the steps
 * matters: TA and TL come first, then NetAssets, then Diff, because the later lambdas read the
 * fields of t filled before them.
 */
#include "balance_sheet_rules.h"

#include "aus_balance_sections.h"
#include "int16.h"
#include "passing_total.h"
#include "us_balance_sections.h"

namespace qv {

int32_t Balance_Difference(int32_t assets_side, int32_t equity_side) { return sub32(assets_side, equity_side); }

BSSummaryTotals AU_BS_Totals(const BSSummaryAmounts& a) {
  namespace bs = aus::bs;
  BSSummaryTotals t;
  t.TA = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::TA, [&] { return add32(a.TCA, a.TNCA); });
  t.TL = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::TL, [&] { return add32(a.TCL, a.TNCL); });
  t.NetAssets = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::TNA, [&] { return sub32(t.TA, t.TL); });
  t.Diff = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::Diff,
                      [&] { return Balance_Difference(t.NetAssets, a.TSE); });
  return t;
}

BSSummaryTotals US_BS_Totals(const BSSummaryAmounts& a) {
  namespace bs = us::bs;
  BSSummaryTotals t;
  t.TA = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::TA, [&] { return add32(a.TCA, a.TNCA); });
  t.TL = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::TL, [&] { return add32(a.TCL, a.TNCL); });
  t.NetAssets = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::TLSE, [&] { return add32(a.TSE, t.TL); });
  t.Diff = Named_Line(Statement::BalanceSheet, bs::kSummary, bs::Diff,
                      [&] { return Balance_Difference(t.TA, t.NetAssets); });
  return t;
}

ColumnTotals Stock_Totals(const StockAmounts& a) {
  ColumnTotals t;
  // Adding in pairs decides which inputs raise: a pair may overflow although the four amounts
  // together would fit.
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
  // With components of 100, obligations of 130 and plan assets of 20, x is -30 + 20 = -10, so
  // EmpCompBen becomes 10 and PrepaidPen stays 0.
  const int32_t x = add32(r.NetPrepay, in.PlanAssetFairVal);
  if (x < 0) {
    // Negating through sub32 makes INT_MIN raise, as it has no positive counterpart.
    r.EmpCompBen = sub32(0, x);
  } else {
    r.PrepaidPen = x;
  }
  return r;
}

}  // namespace qv
