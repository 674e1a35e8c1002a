#include "us_pl_totals.h"

#include "column_sums.h"
#include "int16.h"
#include "us_pl_sections.h"

namespace qv {

USPLTotals US_PL_Totals(const USPLAmounts& a) {
  namespace upl = us::pl;
  auto name = [](int16_t item) { return shown_caption(upl::kStatement, item); };
  USPLTotals t;
  t.OpInc = Named_Total(name(upl::OperIncome), [&] { return sub32(a.Sale, a.Expense); });
  t.IncContBT = Named_Total(name(upl::IncContOperBT), [&] { return sub32(add32(a.OthInc, t.OpInc), a.NetInt); });
  t.IncContAT = Named_Total(name(upl::IncContOperAT), [&] { return sub32(t.IncContBT, a.IncTax); });
  t.IncBefExtItem = Named_Total(name(upl::IncBefExtrItem), [&] { return add32(a.DiscontOpInc, t.IncContAT); });
  t.NetInc = Named_Total(name(upl::NetIncome), [&] { return add32(add32(a.NetExtInc, t.IncBefExtItem), a.NetCumEff); });
  t.NetIncComSh =
      Named_Total(name(upl::NetIncCommonSH), [&] { return sub32(sub32(t.NetInc, a.PrefStockDiv), a.MinInt); });
  return t;
}

}  // namespace qv
