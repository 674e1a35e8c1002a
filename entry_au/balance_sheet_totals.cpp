/*
 * Pure arithmetic on the amounts passed in, with no state kept between calls. Operands are
 * combined strictly left to right through add32 and sub32, so a partial sum out of range raises
 * even when later items would bring it back.
 */
#include "balance_sheet_totals.h"

#include "int16.h"

namespace qv {

int32_t Section_Total(std::span<const int32_t> items) {
  int32_t total = 0;
  for (int32_t v : items) total = add32(total, v);
  return total;
}

SectionTotals Net_Section_Totals(int32_t gross, int32_t less, std::span<const int32_t> others) {
  SectionTotals t;
  t.Net = sub32(gross, less);
  t.Total = t.Net;
  for (int32_t v : others) t.Total = add32(t.Total, v);
  return t;
}

SectionTotals Equity_Section_Totals(std::span<const int32_t> equity_lines, int32_t minority_interest) {
  SectionTotals t;
  t.Net = Section_Total(equity_lines);
  t.Total = add32(t.Net, minority_interest);
  return t;
}

BSSummaryTotals AU_BS_Totals(const BSSummaryAmounts& a) {
  BSSummaryTotals t;
  t.TA = add32(a.TCA, a.TNCA);
  t.TL = add32(a.TCL, a.TNCL);
  t.NetAssets = sub32(t.TA, t.TL);
  t.Diff = sub32(t.NetAssets, a.TSE);
  return t;
}

BSSummaryTotals US_BS_Totals(const BSSummaryAmounts& a) {
  BSSummaryTotals t;
  t.TA = add32(a.TCA, a.TNCA);
  t.TL = add32(a.TCL, a.TNCL);
  // NetAssets holds equity plus liabilities here: 450 + 500 = 950, which against assets of 1000
  // leaves a Diff of 50.
  t.NetAssets = add32(a.TSE, t.TL);
  t.Diff = sub32(t.TA, t.NetAssets);
  return t;
}

}  // namespace qv
