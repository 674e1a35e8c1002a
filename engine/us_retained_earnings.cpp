/*
 * Rolls retained earnings forward by one period inside VBABS_Arr, reading the trail, the
 * value-based P&L and the statement of changes in equity. Cells are converted and sums formed in
 * locals before the first write, so a failed conversion or sum leaves the tables and the caller's
 * list as they were. Each later period opens from the column written for the one before it.
 */
#include "us_retained_earnings.h"

#include <array>

#include "int16.h"
#include "number_format.h"
#include "statement_cells.h"
#include "us_rows.h"
#include "value_based_rows.h"

namespace qv {

namespace uc = us::ce;

int32_t Calc_VBA_RetEarnings_US(AppState& state, int16_t p, StatementCells& recalculated) {
  namespace vb = vba::us::bs;
  EngineState& e = state.engine;
  const Table& equity = e.ChangeEqtyArr;
  auto whole = [](const Cell& c) { return cell_to_int32(c); };

  // The four opening rows of the value-based retained earnings: opening,
  // net income, dividends, other changes; blank in period 1.
  std::array<int32_t, 4> opening_rows{};
  int32_t closing = 0;
  bool rebuild = false;
  if (p == 1) {
    closing = whole(e.AuditArr(314, 1));
  } else if (p == 24 && state.company.RolledOver != 0) {
    // The period freed by a roll-over continues from period 23.
    opening_rows = {whole(equity(uc::RetEarnEYrBefAdj, 23)), whole(equity(uc::NetIncome, 23)),
                    whole(equity(uc::DivDeclared, 24)), whole(equity(uc::OthCharges, 24))};
    rebuild = true;
  } else {
    // The opening is the balance before adjustments, so pooling and re-organisation do not carry
    // forward: closing 1000, adjusted to 1005, still opens the next period at 1000.
    opening_rows = {whole(e.VBABS_Arr(vb::RetainedEarningsAfterNetIncome, p - 1)),
                    whole(e.VBAPL_Arr(vba::us::pl::NetIncomeToCommon, p)), whole(equity(uc::DivDeclared, p)),
                    whole(equity(uc::OthCharges, p))};
  }
  if (p != 1) closing = sub32(sub32(add32(opening_rows[0], opening_rows[1]), opening_rows[2]), opening_rows[3]);
  // The rebuilt statement takes its adjustments from period 23, the balance sheet below from the
  // trail of period 24. With closing 5200 the first gives 5200 + 60 - 25 = 5235, the second 5200 +
  // 11 - 6 = 5205.
  const int32_t after_statutory =
      rebuild ? sub32(add32(closing, whole(equity(uc::PoolIntAdj, 23))), whole(equity(uc::ReOrgAdj_RE, 23))) : 0;
  const int32_t pooling = whole(e.AuditArr(319, p));
  const int32_t reorganisation = whole(e.AuditArr(324, p));
  const int32_t after = sub32(add32(closing, pooling), reorganisation);

  if (rebuild) {
    // The rebuilt statement of changes in equity: the recalculation's own
    // posting, as a roll-over leaves it to the recalculation; the document
    // writes it.
    StatementCells& rebuilt = recalculated;
    // Relies on the four equity rows from RetEarnBegYr being consecutive and in the order of
    // opening_rows.
    for (int16_t k = 0; k < 4; ++k)
      rebuilt.push_back({Statement::ChangesInEquity, static_cast<int16_t>(uc::RetEarnBegYr + k), 24,
                         Cell(opening_rows[static_cast<size_t>(k)])});
    rebuilt.push_back({Statement::ChangesInEquity, uc::RetEarnEYrBefAdj, 24, Cell(closing)});
    rebuilt.push_back({Statement::ChangesInEquity, uc::RetEarnEYrAfterAdj, 24, Cell(after_statutory)});
    rebuilt.push_back({Statement::BalanceSheet, us::bs::RetEarnEYrAfterAdj, 24, Cell(after_statutory)});
  }
  for (int k = 0; k < 4; ++k)
    e.VBABS_Arr(vb::RetainedEarningsOpening + k, p) = p == 1 ? Cell(" ") : Cell(opening_rows[static_cast<size_t>(k)]);
  e.VBABS_Arr(vb::RetainedEarningsAfterNetIncome, p) = Cell(closing);
  e.VBABS_Arr(vb::PoolingOfInterestAdjustment, p) = Cell(pooling);
  e.VBABS_Arr(vb::ReorganisationAdjustment, p) = Cell(reorganisation);
  e.VBABS_Arr(vb::RetainedEarnings, p) = Cell(after);
  return after;
}

}  // namespace qv
