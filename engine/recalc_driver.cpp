/*
 * Runs the recalculation as chains of steps over one shared AppState. The adjustment trail is
 * filled period by period, with period 1 handled by an opening step of its own, and the
 * value-based statements, the analysis and the valuation follow it. Each step leaves its results
 * in the state for the later ones, so the order of calls carries the data and must be kept. The
 * shorter chains run part of that sequence. The array resets, in a full form and one that spares
 * rows about to be loaded, and the check for unreconciled expenses stand beside the chains.
 */
#include "recalc_driver.h"

#include <algorithm>
#include <string>

#include "analysis.h"
#include "asset_records.h"
#include "bs_adjustments.h"
#include "busy_cursor.h"
#include "capital_schedules.h"
#include "carried_forward.h"
#include "carried_forward_values.h"
#include "number_format.h"
#include "opening_writebacks.h"
#include "period_cells.h"
#include "pl_adjustments.h"
#include "ppe_adjustments.h"
#include "prompter.h"
#include "row_names.h"
#include "statement_initialisers.h"
#include "statement_writes.h"
#include "trail_period_steps.h"
#include "us_balance_steps.h"
#include "us_expense_steps.h"
#include "valuation_actuals.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "valuation_table.h"
#include "value_based_bs.h"
#include "value_based_pl.h"
#include "working_totals.h"

namespace qv {
namespace {

// Rows 1 to 6 and 8 of period p: the statutory sales, the fall of unearned
// income and of income received in advance, the transfer-pricing sales and
// the value-based sales. Row 7 is not written.
void Calc_Sales_Rows(AppState& state, int16_t p) {
  PeriodCells c(state, p);
  const AdjustmentSwitches& sw = c.sw();
  const int32_t sales = c.P(c.row(ap::Sales, up::Sales1));
  const int32_t unearned_ca =
      c.when(sw.UnearnInc_CA, [&] { return c.fall(c.row(ab::UnearnInc_CA, ub::UnearnInc_CA)); });
  const int32_t unearned_nca =
      c.when(sw.UnearnInc_NCA, [&] { return c.fall(c.row(ab::UnearnInc_NCA, ub::UnearnInc_OA)); });
  const int32_t advance_cl = c.when(sw.AdvInc_CL, [&] { return c.fall(c.row(ab::AdvInc_CL, ub::DefdCredit_CL)); });
  const int32_t advance_ncl = c.when(sw.AdvInc_NCL, [&] { return c.fall(c.row(ab::AdvInc_NCL, ub::DefdCredit_NCL)); });
  // The two transfer-pricing cells are added first and the sum rounded once.
  const int32_t transfer = c.when(sw.TransPrice, [&] {
    // Cells of 0.4 and 0.4 go in as 0.8; rounded to the nearest one by one, both would vanish.
    return whole_amount(c.V(c.row(aa::IncrOthDebtor, ua::IncrOthRecv)) + c.V(c.row(aa::IncrBank, ua::IncrBank)));
  });
  // The total is worked out before the first write, so a failure in it leaves rows 1 to 8 as they
  // were.
  const int32_t value_based = sum32({sales, unearned_ca, unearned_nca, advance_cl, advance_ncl, transfer});
  c.write(1, sales);
  c.write(2, unearned_ca);
  c.write(3, unearned_nca);
  c.write(4, advance_cl);
  c.write(5, advance_ncl);
  c.write(6, transfer);
  c.write(8, value_based);
}

}  // namespace

// Fills the trail for periods 1 to n. The working totals are cleared once, before the loop, and
// then carry from period to period, so the periods must run upwards from 1: a profit of 250 on an
// asset sale in period 2 shows as -250 in periods 2, 3 and 4. With n at 0 the totals are still
// reset but no period is written.
void Calculate_Adjustments(AppState& state, int16_t n) {
  HourglassGuard hourglass;
  Clear_AccumCF_Calc(state);
  Clear_AccumCF_Adjustments(state);
  Set_AccumCF_OthInc_Adj(state);
  Set_AccumCF_OthCost_Adj(state);
  Set_AccumCF_ManAdj_Adj(state);
  Set_AccumCF_Capital_Adj(state);

  // Narrower than "not AUS": a "UK" company uses the US row layout and still skips these steps.
  const bool us_steps = runs_us_steps(state.company);
  // The counter is an int because an int16_t could never pass an n of 32767.
  for (int period = 1; period <= n; ++period) {
    const auto p = static_cast<int16_t>(period);
    // Comes first in the period because the opening and property steps read the running totals it
    // brings up to date.
    Sum_Period_PL_Adjustments(state, p);
    // Period 1 has no earlier column to take a movement from, so the opening step works from
    // balances where the later periods use falls.
    if (p == 1) {
      Calc_Opening_Period_Adjustments(state);
    } else {
      Calc_Sales_Rows(state, p);
      Calc_OthInc_Adjustments(state, p);
      Calc_VBA_COGS_Adjustments(state, p);
      Calc_OthExp_Adjustments(state, p);
      Calc_Interest_Adjustments(state, p);
      Calc_ExtItems_Tax_Adjustments(state, p);
      if (us_steps) {
        Calc_AT_VarExp_Other_US(state, p);
        Calc_AT_PenRet_US(state, p);
        Calc_DefComp_Adjustments_US(state, p);
        Calc_AT_UnrealRealLoss_US(state, p);
        Calc_AT_DiscontOper_US(state, p);
      }
    }
    if (us_steps) Calc_AT_SHEquity_US(state, p);
    Calc_PPE_Adjustments(state, p);
    if (p > 1) Calc_FixExp_Adjustments(state, p);
    Calc_BS_Adjustments(state, p);
  }
}

// Builds the value-based retained income of the base year: the statutory figure plus the opening
// provisions, income in advance, write-backs and running totals. The totals of period 1 must
// already be summed.
void Calc_Opening_Period_Adjustments(AppState& state) {
  PeriodCells c(state, 1);
  const AdjustmentSwitches& sw = c.sw();
  const bool us_steps = runs_us_steps(state.company);

  // Statutory closing retained income of the base year.
  const int32_t statutory =
      c.aus() ? c.P(ap::Ret_Prof_EYr) : cell_to_int32(state.engine.ChangeEqtyArr(us::ce::RetEarnEYrBefAdj, 1));

  int32_t obsolete = 0;
  Calc_ProvObs_Movement(state, obsolete, 1);
  const int32_t cl_provisions = Calc_AT_Opening_CL_Provs(state, 1);
  const int32_t ncl_provisions = Calc_AT_Opening_NCL_Provs(state, 1);
  const int32_t nca_provisions = Calc_AT_Opening_Amort_Provs(state);
  const int32_t pension = us_steps ? Calc_AT_Opening_Pension_Items(state, 1) : 0;
  const int32_t gains_losses = us_steps ? Calc_Opening_Gains_Losses_US(state, 1) : 0;

  const int32_t doubtful = c.when(sw.Prov_DDebts, [&] { return c.S(c.row(ab::Prov_DDebts, ub::AllowDbtfulAccnt)); });
  const int32_t advance_cl = c.when(sw.AdvInc_CL, [&] { return c.S(c.row(ab::AdvInc_CL, ub::DefdCredit_CL)); });
  const int32_t advance_ncl = c.when(sw.AdvInc_NCL, [&] { return c.S(c.row(ab::AdvInc_NCL, ub::DefdCredit_NCL)); });

  // Transfer pricing: the increases of other debtors and bank on the sales
  // side, the increase of other creditors and the decrease of bank against
  // the fixed expenses.
  const int32_t transfer_sales = add32(c.AC(27), c.AC(28));
  // Negated because the total below only adds: entries of 50 and 20 enter as -70.
  const int32_t transfer_expenses = neg32(add32(c.AC(29), c.AC(30)));

  // Comes back through the reference and enters the total, but has no line in the table below.
  int32_t current_items = 0;
  Calc_Opening_WriteBacks(state, current_items);

  // Every term counts in both layouts, also those without a row of their own.
  const int32_t value_based =
      sum32({statutory,      current_items,  doubtful,         obsolete,          advance_cl, advance_ncl,
             cl_provisions,  ncl_provisions, nca_provisions,   pension,           gains_losses,
             transfer_sales, transfer_expenses, c.AC(2),       c.AC(3),           c.AC(4),    c.AC(5),
             c.AC(6),        c.AC(7),        c.AC(8),          c.AC(9),           c.AC(12),   c.AC(15),
             c.AC(16),       c.AC(20),       c.AC(26),         c.AC(43),          c.AC(44),   c.AC(47),
             c.AC(48)});

  // The table decides what is shown, the sum above what is counted; a new term with a row belongs
  // in both.
  struct OpeningRow {
    int16_t aus, us;  // 0: no row in that layout
    int32_t amount;
  };
  const OpeningRow rows[] = {
      {114, 236, statutory},
      {0, 249, c.AC(43)},
      {0, 250, c.AC(47)},
      {0, 251, c.AC(44)},
      {0, 252, c.AC(48)},
      {115, 266, c.AC(6)},
      {116, 269, c.AC(4)},
      {117, 259, c.AC(5)},
      {118, 270, c.AC(2)},
      {119, 0, c.AC(12)},
      {120, 271, c.AC(9)},  // entry 9 in both layouts
      {121, 272, c.AC(3)},
      {122, 273, c.AC(26)},
      {130, 281, doubtful},
      {131, 282, obsolete},
      {135, 286, advance_cl},
      {137, 288, advance_ncl},
      {159, 255, c.AC(15)},
      {0, 256, c.AC(16)},
      {160, 310, c.AC(20)},
      {161, 0, c.AC(7)},
      {162, 0, c.AC(8)},
      {163, 311, transfer_sales},
      {164, 312, transfer_expenses},
      {166, 314, value_based},
  };
  // The pair {119, 0} is written for AUS and skipped in the US layout, though entry 12 still
  // counts in the total there.
  for (const OpeningRow& r : rows) {
    const int row = c.row(r.aus, r.us);
    if (row != 0) c.write(row, r.amount);
  }
}

namespace {

// The reset, the value-based result tables from column `first_result` and
// the adjustment trail from column `first_trail`; with `loading`, the rows
// it marks are left to the loads.
void initialise_arrays(AppState& state, const StatementWrites& tables, IQuarvelGenFunc& lib, int16_t first_result,
                       int16_t first_trail, const StatementLoadRows* loading) {
  EngineState& e = state.engine;
  const std::string& country = state.company.CurrCountry;
  if (loading)
    Reset_Statement_Tables_For_Load(tables.pl, tables.bs, tables.equity, country, *loading, kPeriodCols);
  else
    Reset_Statement_Tables(tables.pl, tables.bs, tables.equity, country, 1, kPeriodCols);
  // An empty list marks no rows to spare, so the table then gets its full reset even during a
  // load.
  if (loading && !loading->adj.empty())
    Reset_Adjustments_For_Load(e.AdjArr, country, loading->adj, kPeriodCols);
  else
    lib.Initialise_AdjArr(e.AdjArr, country, 1, kPeriodCols);
  // The load passes kPeriodCols + 1 here, which skips the trail altogether.
  if (first_trail <= kPeriodCols) lib.Initialise_AuditArr(e.AuditArr, first_trail, kPeriodCols, country);
  // Columns before first_result are left alone: with 5 periods to load, the reset starts at column
  // 6.
  lib.Initialise_VBAPL_Arr(e.VBAPL_Arr, first_result, kPeriodCols, country);
  lib.Initialise_VBABS_Arr(e.VBABS_Arr, first_result, kPeriodCols, country);
  if (loading && !loading->wacc.empty())
    Reset_Cost_Of_Capital_For_Load(e.WACC_Arr, loading->wacc, kPeriodCols);
  else
    lib.Initialise_WACC_Arr(e.WACC_Arr, 1, kPeriodCols);

  Clear_AccumCF_Calc(state);
  Clear_Capital_Details(state);
  Initialise_Asset_Records(state);
  Clear_AccumCF_Arr(state);
  Clear_GraphData_Series(state);
  Clear_Valuation_Array(state, 1, 1, kValuationCols, kTrue);
  tables.costs.fill(CostRec{});
}

}  // namespace

void Initialise_All_Arrays(AppState& state, const StatementWrites& tables, IQuarvelGenFunc& lib) {
  initialise_arrays(state, tables, lib, 1, 1, nullptr);
}

void Initialise_Arrays_Before_Load(AppState& state, const StatementWrites& tables, IQuarvelGenFunc& lib,
                                   int16_t periods, const StatementLoadRows& loading) {
  // The trail after the periods is Reset_Columns_After's, which the open
  // runs first: it leaves those columns as this reset would.
  initialise_arrays(state, tables, lib, static_cast<int16_t>(std::max<int>(periods, 0) + 1), kPeriodCols + 1, &loading);
}

VbBool ExpensesNotReconciled(const AppState& state) {
  return ExpensesNotReconciled(state, [&state](int16_t p) { return state.engine.CostRec_Arr[p]; });
}

// Stops at the first period with a difference, so later records may not be asked for. With no
// periods the answer is kFalse.
VbBool ExpensesNotReconciled(const AppState& state, const CostRecordOf& record) {
  for (int16_t p = 1; p <= state.company.NumYrs; ++p) {
    if (record(p).Difference != 0) return kTrue;
  }
  return kFalse;
}

// The reset must precede the load, and the load the calculation that uses it.
void Recalculate_Analysis(AppState& state, VbBool LoadGraphDataRec) {
  Initialise_Arrays(state);
  Load_Details(state);
  Calculate_Details(state, LoadGraphDataRec);
}

// The full chain over the company's NumYrs periods. Nothing is caught here: an error in one step
// leaves the earlier steps' results in the state and the later steps unrun.
StatementCells Run_Recalculation_Chain(AppState& state, VbBool LoadGraphDataRec) {
  // Calculate_Adjustments takes a second guard inside this one, so guards must be able to nest.
  HourglassGuard hourglass;
  const int16_t n = state.company.NumYrs;
  Calculate_Adjustments(state, n);
  Calculate_VBA_PL(state, n);
  StatementCells recalculated = Calculate_VBA_BS(state, n);
  Recalculate_Analysis(state, LoadGraphDataRec);
  Load_Valuation_Details(state, n);
  Calc_Projected_Periods(state);
  Calc_Valuation_Results(state);
  return recalculated;
}

// Leaves the trail and the value-based statements as they stand, so they must already be up to
// date.
void Run_Analysis_Chain(AppState& state) {
  HourglassGuard hourglass;
  Recalculate_Analysis(state, kTrue);
  Load_Valuation_Details(state, state.company.NumYrs);
  Calc_Projected_Periods(state);
  Calc_Valuation_Results(state);
}

// Stops short of the valuation. The callback runs three times: after the adjustments, after the
// profit and loss, and after the balance sheet and analysis together.
StatementCells Run_Consolidation_Chain(AppState& state, int16_t n, const std::function<void()>& after_step) {
  HourglassGuard hourglass;
  auto step_done = [&] {
    // Calling an empty std::function would throw, so the callback may be left out.
    if (after_step) after_step();
  };
  Calculate_Adjustments(state, n);
  step_done();
  Calculate_VBA_PL(state, n);
  step_done();
  StatementCells recalculated = Calculate_VBA_BS(state, n);
  Recalculate_Analysis(state, kTrue);
  step_done();
  return recalculated;
}

}  // namespace qv
