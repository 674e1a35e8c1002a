#include "us_expense_totals.h"

#include "int16.h"
#include "number_format.h"
#include "us_rows.h"

namespace qv {

namespace {

  // the detailed expenses, stored as Tot_Costs
}  // namespace

PensionCostTotals Pension_Cost_Totals(const std::array<int32_t, 5>& costs, int32_t RetPlanAsset) {
  const int32_t total = Sum_Lines(costs);
  return {total, sub32(total, RetPlanAsset)};
}

LossTotals Loss_Totals(const std::array<int32_t, 3>& unrealised, const std::array<int32_t, 4>& realised) {
  const int32_t unrealised_total = Sum_Lines(unrealised);
  const int32_t realised_total = Sum_Lines(realised);
  return {unrealised_total, realised_total, add32(unrealised_total, realised_total)};
}

int32_t Show_Expense_Difference(AppState& state, int16_t p, int32_t detailed) {
  CostRec& rec = state.engine.CostRec_Arr[p];
  const int32_t difference = sub32(detailed, rec.Automatic);
  rec.Difference = difference;
  return difference;
}

ExpensesRecomputed Recompute_Period_Expenses(AppState& state, int16_t p, int32_t detailed, bool unreconciled,
                                             int32_t shown_automatic) {
  CostRec& rec = state.engine.CostRec_Arr[p];
  ExpensesRecomputed r;
  if (unreconciled) {
    r.record = {detailed, rec.Automatic, sub32(detailed, shown_automatic)};
  } else {
    r.record = {detailed, detailed, 0};
    r.OpInc = sub32(cell_to_int32(state.engine.StatPLArr(us::pl::Tot_Sales, p)), detailed);
  }
  rec = r.record;
  // The total is kept in the statement too: the company's save stores it as
  // the detailed (and, the expenses agreeing, the automatic) expenses, so
  // the company opens with the reconciliation it was saved with.
  state.engine.StatPLArr(us::pl::Tot_Costs, p) = Cell(static_cast<double>(detailed));
  return r;
}

}  // namespace qv
