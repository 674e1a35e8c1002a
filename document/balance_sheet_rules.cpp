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

}  // namespace qv
