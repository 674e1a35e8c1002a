#include "us_expense_totals.h"

#include "int16.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {

PensionCostTotals Pension_Cost_Totals(const std::array<int32_t, 5>& costs, int32_t RetPlanAsset) {
  const int32_t total = Sum_Lines(costs);
  return {total, sub32(total, RetPlanAsset)};
}

LossTotals Loss_Totals(const std::array<int32_t, 3>& unrealised, const std::array<int32_t, 4>& realised) {
  const int32_t unrealised_total = Sum_Lines(unrealised);
  const int32_t realised_total = Sum_Lines(realised);
  return {unrealised_total, realised_total, add32(unrealised_total, realised_total)};
}

ExpensesRecomputed Recompute_Period_Expenses(const AppState& state, int16_t p, int32_t detailed,
                                             bool unreconciled) {
  ExpensesRecomputed r;
  // The total is kept in the statement too: the company's save stores it as
  // the detailed (and, the expenses agreeing, the automatic) expenses, so
  // the company opens with the reconciliation it was saved with.
  r.record = {.detailed = detailed, .detailed_in_statement = true};
  if (!unreconciled) {
    r.record.automatic = detailed;
    r.OpInc = sub32(cell_to_int32(state.engine.StatPLArr(us::pl::Tot_Sales, p)), detailed);
  }
  return r;
}

}  // namespace qv
