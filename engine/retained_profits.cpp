/*
 * Carries retained profit from opening to closing balance with checked 32-bit sums, and copies the
 * P&L's closing amount to the balance sheet.
 */
#include "retained_profits.h"

#include <cmath>
#include <vector>

#include "aus_rows.h"
#include "cell.h"
#include "int16.h"
#include "number_format.h"

namespace qv {

int32_t Whole_Table_Amount(const Cell& c) {
  // llround takes halves away from zero, so text beginning with 2.5 counts as 3.
  if (c.is_text() && !is_numeric_text(c.text())) return to_int32_checked(std::llround(leading_number(c.text())));
  return cell_to_int32(c);
}

int32_t Retained_Profit_At_End(int32_t opening, const RetainedProfitMovement& m) {
  // Opening 1000, profit 300 and appropriation -120 close at 1180.
  return sub32(add32(add32(opening, m.NetProfit), m.Appropriation), add32(m.Dividends, m.OtherChanges));
}

std::vector<RetainedProfitBalances> Roll_Retained_Profit(int32_t opening,
                                                         std::span<const RetainedProfitMovement> periods) {
  std::vector<RetainedProfitBalances> rolled;
  rolled.reserve(periods.size());
  for (const RetainedProfitMovement& m : periods) {
    const int32_t closing = Retained_Profit_At_End(opening, m);
    rolled.push_back({opening, closing});
    opening = closing;
  }
  return rolled;
}

bool Copy_BS_Retained_Profit(Table& bs, const Table& pl, int p) {
  Cell& cell = bs(aus::bs::Ret_Prof_EYr_BS, p);
  // Must be a copy: cell is a reference, so after the store it would compare equal to itself.
  const Cell before = cell;
  store_figure(cell, Cell(Whole_Table_Amount(pl(aus::pl::Ret_Prof_EYr, p))));
  return !(cell == before);
}

}  // namespace qv
