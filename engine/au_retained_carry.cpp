/*
 * Carries retained profit from period to period and returns the resulting lines, or writes them
 * into a P&L table. The carry collects the movements through the caller's reader, hands them to
 * Roll_Retained_Profit and turns the balances into three lines a period; Update_RetProf_Details
 * supplies a reader over the table and stores two of the three.
 */
#include "au_retained_carry.h"

#include "aus_rows.h"
#include "cell.h"
#include "retained_profits.h"

namespace qv {

std::vector<PeriodItemAmount> AU_Retained_Profit_Carry(int16_t from, int16_t last, const AmountOfPeriodItem& amount) {
  namespace apl = aus::pl;
  // This guard also keeps the read of period from - 1 below from reaching period 0.
  if (from < 1 || from > last) return {};
  const int32_t opening =
      from == 1 ? amount(apl::Ret_Prof_BYr, 1) : amount(apl::Ret_Prof_EYr, static_cast<int16_t>(from - 1));
  std::vector<RetainedProfitMovement> movements;
  for (int16_t p = from; p <= last; ++p)
    movements.push_back({.NetProfit = amount(apl::Net_Prof, p), .Appropriation = amount(apl::Av_Approp, p)});
  const std::vector<RetainedProfitBalances> rolled = Roll_Retained_Profit(opening, movements);
  std::vector<PeriodItemAmount> carried;
  for (int16_t p = from; p <= last; ++p) {
    // The balances count from 0: with from 3, period 3 is element 0.
    const RetainedProfitBalances& b = rolled[static_cast<size_t>(p - from)];
    // The appropriation is left out here, so opening 1000 and net profit 200 give 1200 available,
    // whatever is appropriated.
    const int32_t available =
        Retained_Profit_At_End(b.Opening, {.NetProfit = movements[static_cast<size_t>(p - from)].NetProfit});
    carried.push_back({p, apl::Ret_Prof_BYr, b.Opening});
    carried.push_back({p, apl::NetAndOpening, available});
    carried.push_back({p, apl::Ret_Prof_EYr, b.Closing});
  }
  return carried;
}

void Update_RetProf_Details(Table& pl, int16_t periods, int16_t StartYear) {
  const std::vector<PeriodItemAmount> carried = AU_Retained_Profit_Carry(
      StartYear, periods, [&pl](int16_t item, int16_t p) { return Whole_Table_Amount(pl(item, p)); });
  // The opening and the closing retained profit; the profit available stays
  // as the table holds it.
  for (const PeriodItemAmount& line : carried)
    if (line.item == aus::pl::Ret_Prof_BYr || line.item == aus::pl::Ret_Prof_EYr)
      pl(line.item, line.period) = Cell(line.amount);
}

}  // namespace qv
