/*
 * Works out the Australian profits after tax as a chain in which each total feeds the next, so the
 * three steps must keep their order. Each addition and subtraction is held to 32 bits on its own.
 */
#include "au_pl_totals.h"

#include "aus_pl_sections.h"
#include "aus_rows.h"
#include "cell.h"
#include "int16.h"
#include "operating_profit_after_tax.h"
#include "passing_total.h"

namespace qv {

AUPLTotals AU_PL_Totals(const AUPLAmounts& a) {
  namespace apl = aus::pl;
  AUPLTotals t;
  t.OpProfAT = Named_Line(Statement::ProfitLoss, "Op.Profit AT", apl::OpProfAT_B,
                          [&] { return Operating_Profit_After_Tax(a.OpProf, a.IncTax); });
  t.OpExtProfAT = Named_Line(Statement::ProfitLoss, apl::kStatement, apl::OpProfAT_A,
                             [&] { return add32(t.OpProfAT, a.NetExtItems); });
  t.NetProfAT = Named_Line(Statement::ProfitLoss, apl::kStatement, apl::Net_Prof,
                           [&] { return sub32(t.OpExtProfAT, a.EqtyInt); });
  return t;
}

void Set_Operating_Profit_After_Tax(Table& pl, int16_t periods) {
  for (int p = 1; p <= periods; ++p)
    store_figure(pl(aus::pl::OpProfAT_B, p), Cell(Operating_Profit_After_Tax_Shown(pl, p)));
}

int32_t After_Tax(int32_t before_tax, int32_t tax) { return sub32(before_tax, tax); }

// The deductions are summed first, so PrefDiv of INT_MAX with OrdDiv of 1 raises even if
// TransFrRes is large.
int32_t Other_Appropriation_Total(const OtherAppropriationAmounts& a) {
  return sub32(a.TransFrRes, add32(add32(a.PrefDiv, a.OrdDiv), a.TransToRes));
}

}  // namespace qv
