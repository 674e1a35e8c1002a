/*
 * Works the US statement down from sales to the net income to common shareholders. Each total
 * starts from the one before it, held in t, so the steps must keep this order.
 */
#include "us_pl_totals.h"

#include "int16.h"
#include "passing_total.h"
#include "us_pl_sections.h"

namespace qv {

USPLTotals US_PL_Totals(const USPLAmounts& a) {
  namespace upl = us::pl;
  const SectionLines lines = upl::kStatement;
  USPLTotals t;
  t.OpInc = Named_Line(Statement::ProfitLoss, lines, upl::OperIncome, [&] { return sub32(a.Sale, a.Expense); });
  // The addition comes first and must fit by itself: other income INT_MAX with operating income 1
  // overflows, even if net interest of 1 would bring the result back into range.
  t.IncContBT = Named_Line(Statement::ProfitLoss, lines, upl::IncContOperBT,
                           [&] { return sub32(add32(a.OthInc, t.OpInc), a.NetInt); });
  t.IncContAT =
      Named_Line(Statement::ProfitLoss, lines, upl::IncContOperAT, [&] { return sub32(t.IncContBT, a.IncTax); });
  t.IncBefExtItem =
      Named_Line(Statement::ProfitLoss, lines, upl::IncBefExtrItem, [&] { return add32(a.DiscontOpInc, t.IncContAT); });
  t.NetInc = Named_Line(Statement::ProfitLoss, lines, upl::NetIncome,
                        [&] { return add32(add32(a.NetExtInc, t.IncBefExtItem), a.NetCumEff); });
  t.NetIncComSh = Named_Line(Statement::ProfitLoss, lines, upl::NetIncCommonSH,
                             [&] { return sub32(sub32(t.NetInc, a.PrefStockDiv), a.MinInt); });
  return t;
}

}  // namespace qv
