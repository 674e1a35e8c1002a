/*
 * Subtracts tax from profit before tax, on plain amounts or on two rows of a table at the same
 * index p.
 */
#include "operating_profit_after_tax.h"

#include "int16.h"
#include "number_format.h"
#include "profit_loss_maps.h"

namespace qv {

int32_t Operating_Profit_After_Tax(int32_t profit_before_tax, int32_t tax) { return sub32(profit_before_tax, tax); }

double Operating_Profit_After_Tax(double profit_before_tax, double tax) { return profit_before_tax - tax; }

// Reads leniently: text such as "n/a" counts as 0 here, while the stored version raises 13.
double Operating_Profit_After_Tax_Shown(const Table& pl, int16_t p) {
  return Operating_Profit_After_Tax(cell_leading_number(pl(profit_loss::kProfitBeforeTaxRow, p)),
                                    cell_leading_number(pl(profit_loss::kTaxRow, p)));
}

int32_t Operating_Profit_After_Tax_Stored(const Table& pl, int16_t p, int16_t Disp_Before) {
  // Leaves before any cell is read, so null or non-numeric cells raise nothing.
  if (!Works_Out_Operating_Profit_After_Tax(Disp_Before)) return 0;
  return Operating_Profit_After_Tax(cell_to_int32(pl(profit_loss::kProfitBeforeTaxRow, p)),
                                    cell_to_int32(pl(profit_loss::kTaxRow, p)));
}

}  // namespace qv
