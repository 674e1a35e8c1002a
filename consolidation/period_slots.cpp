/*
 * Finds where a company starts in the right-aligned slots and, once the sums are done, moves the
 * base's columns to the left end of the tables. The Shift functions share one rule, column j takes
 * column s + j - 1, and walk j upwards so that overlapping ranges copy correctly.
 * Initialise_Unused_Periods has to come after them, because the columns it resets include slots
 * they still read.
 */
#include "period_slots.h"

#include <array>

#include "aus_rows.h"
#include "cost_of_capital_rows.h"
#include "country_code.h"
#include "int16.h"
#include "profit_loss_consolidation.h"
#include "quarvel_gen_func.h"
#include "slot_walk.h"
#include "statement_initialisers.h"
#include "statement_writes.h"
#include "us_rows.h"

namespace qv::consolidation {
namespace {

Cell zero() { return Cell(int16_t{0}); }

}  // namespace

int16_t StartPosition(StoreSession& db, int32_t CCode, int32_t SCode) {
  StoredRows rs = StatPL_Rows(db, CCode, SCode);
  const int count = rs.record_count();
  // Without the test, a company with no rows would get 45 - 0 = 45, which is past the last slot.
  return count > 0 ? to_int16_checked(kLastSlot + 1 - count) : int16_t{1};
}

void Shift_Table_Periods(Table& table, int16_t Rows, int16_t n, int16_t s) {
  // With n = 24 and s = 21, columns 21 to 24 are both source and target: they are read at j = 1 to
  // 4 and overwritten only at j = 21 to 24.
  for (int row = 1; row <= Rows; ++row)
    for (int j = 1; j <= n; ++j) table(row, j) = table(row, s + j - 1);
}

void Shift_GraphData_Periods(AppState& state, int16_t n, int16_t s) {
  GraphData_Series& g = state.engine.GraphSeries;
  const std::array<PeriodArray<float>*, 13> series{
      &g.VBAOpenCap,     &g.VBACloseCap,     &g.VBAAvgCap,     &g.StatOpenCap,     &g.StatCloseCap,
      &g.StatAvgCap,     &g.VBAOpenCapChrg,  &g.VBACloseCapChrg, &g.VBAAvgCapChrg, &g.StatOpenCapChrg,
      &g.StatCloseCapChrg, &g.StatAvgCapChrg, &g.CostOfCapital};
  Table& wacc = state.engine.WACC_Arr;
  for (int j = 1; j <= n; ++j) {
    for (PeriodArray<float>* values : series) (*values)[j] = (*values)[s + j - 1];
    for (const int16_t row : {wacc::RFRate, wacc::WACC}) wacc(row, j) = wacc(row, s + j - 1);
  }
}

void Shift_Capital_Periods(AppState& state, int16_t n, int16_t s) {
  EngineState& e = state.engine;
  for (int j = 1; j <= n; ++j) {
    const int from = s + j - 1;
    for (int row : {1, 2, 4, 8, 9, 11, 15, 16, 18}) e.Cap_Arr(row, j) = e.Cap_Arr(row, from);
    for (CapExp_Record* item : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
      item->WO_CapExp[j] = item->WO_CapExp[from];
      item->WO_Month[j] = item->WO_Month[from];
      item->VBA_Amort[j] = item->VBA_Amort[from];
      item->Years_To_Dep[j] = item->Years_To_Dep[from];
    }
  }
}

void Shift_CapWO_Periods(AppState& state, int16_t n, int16_t s) {
  EngineState& e = state.engine;
  for (int a = 1; a <= kNumAssets; ++a) {
    Asset_Record& asset = e.Asset_Recs[a];
    for (int j = 1; j <= n; ++j) {
      const int from = s + j - 1;
      asset.Cap_WO[j] = asset.Cap_WO[from];
      asset.Cap_DepWB[j] = asset.Cap_DepWB[from];
      asset.VBA_Dep[j] = asset.VBA_Dep[from];
      asset.Stat_Years_To_Dep[j] = -1;
      asset.VBA_Years_To_Dep[j] = -1;
      // The assets' blocks start four rows apart and three rows of each move: asset 3 moves rows 9
      // to 11 and leaves row 12 as it is.
      for (int row = 4 * a - 3; row <= 4 * a - 1; ++row) e.Cap_WO_Arr(row, j) = e.Cap_WO_Arr(row, from);
    }
  }
}

void Initialise_Unused_Periods(AppState& state, const StatementWrites& tables, int16_t n) {
  EngineState& e = state.engine;
  const std::string& country = state.company.CurrCountry;
  const int16_t first = add16(n, 1);
  QuarvelGenFunc lib;
  if (is_us_exact(country)) Put_Statement_Cells(tables, Changes_In_Equity_Initial(e.ChangeEqtyArr, first, kLastSlot));
  Put_Statement_Cells(tables, Profit_Loss_Initial(e.StatPLArr, first, kLastSlot, country));
  // Takes the P&L and equity tables as input, so their unused columns are reset first.
  Put_Statement_Cells(tables, Balance_Sheet_Initial(e.StatPLArr, e.ChangeEqtyArr, country, first, kLastSlot));
  lib.Initialise_AdjArr(e.AdjArr, country, first, kLastSlot);
  lib.Initialise_WACC_Arr(e.WACC_Arr, first, kLastSlot);
  const bool aus = is_aus_any_case(country);
  Table& pl = tables.pl;
  Table& bs = tables.bs;
  // Runs after the initialisers so that these zeros are what remains. Every code that is not
  // Australian takes the US rows here, while the equity reset above needs exactly "US". With n =
  // 44 the loop has no column to visit.
  for (int col = first; col <= kLastSlot; ++col) {
    if (aus) {
      for (int row : {aus::pl::Ret_Prof_BYr, aus::pl::Ret_Prof_EYr}) pl(row, col) = zero();
      for (int row : {aus::bs::Ret_Prof_EYr_BS, aus::bs::RetainedRule, aus::bs::TSE}) bs(row, col) = zero();
    } else {
      for (int row : us::bs::kRetainedEarningsRows) bs(row, col) = zero();
    }
  }
}

}  // namespace qv::consolidation
