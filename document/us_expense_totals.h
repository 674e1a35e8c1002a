#pragma once
// The arithmetic of the US expenses summary over the tables: the detailed
// expenses of a period (the nine expense groups added up), the difference
// against the automatic expenses, and the two ways a recomputation treats
// the cost-reconciliation record: while the expenses disagreed when the
// summary opened, only the detailed total and the difference follow; while
// they agreed, the detailed total becomes the expense figure (record
// detailed = automatic, no difference) and operating income is total sales
// less it. Whole currency units in signed 32-bit integers; a result beyond
// that range raises 6 before anything is written.

#include <array>
#include <cstdint>
#include <optional>

#include "app_state.h"
#include "column_sums.h"
#include "cost_record.h"
#include "us_rows.h"

namespace qv {

// A schedule's lines and the nine expense groups (us::pl::kExpenses,
// us_pl_sections.h) are added with Sum_Lines
// (column_sums.h).

// One column of the pension and retirement costs schedule: the subtotal of
// the five cost components and the net cost, the subtotal less the actual
// return on plan assets.
struct PensionCostTotals {
  int32_t Total1 = 0;
  int32_t NetPenRetCost = 0;
  bool operator==(const PensionCostTotals&) const = default;
};
PensionCostTotals Pension_Cost_Totals(const std::array<int32_t, 5>& costs, int32_t RetPlanAsset);

// One column of the unrealised and realised losses schedule: the total of
// the three unrealised losses, of the four realised ones, and of both.
struct LossTotals {
  int32_t TotUnrealLoss = 0;
  int32_t TotRealLoss = 0;
  int32_t TotUnrealRealLoss = 0;
  bool operator==(const LossTotals&) const = default;
};
LossTotals Loss_Totals(const std::array<int32_t, 3>& unrealised, const std::array<int32_t, 4>& realised);

// What a recomputation of period p gives the summary and the P&L screen.
struct ExpensesRecomputed {
  CostRecordChange record;       // what moves CostRec_Arr(p) (cost_record.h)
  std::optional<int32_t> OpInc;  // agreed mode only: total sales less detailed
};

// Recomputes period p with the detailed total `detailed`, writing nothing.
// Unreconciled mode (the expenses disagreed at opening): detailed :=
// detailed, automatic kept, the difference against them. Agreed mode:
// detailed and automatic := detailed (no difference), and OpInc :=
// StatPLArr us::pl::Tot_Sales of p - detailed. Either way the detailed
// total is kept in the statement too, as us::pl::Tot_Costs (the total
// expenses, stored as Tot_Costs and Aut_Costs).
ExpensesRecomputed Recompute_Period_Expenses(const AppState& state, int16_t p, int32_t detailed, bool unreconciled);

}  // namespace qv
