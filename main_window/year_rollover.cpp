/*
 * Moves a full company one period to the left and makes period 24 a new one. Roll_Over_Company
 * copies the state, runs roll_over and puts the copy back when an exception escapes. roll_over
 * keeps the heading of period 1, shifts the tables, then the cost records, the capital and asset
 * records and the graph series, resets period 24, and only then recalculates and revalues. The
 * tables shift over kRollOverPeriods but the records over NumYrs, so NumYrs must be 24 on entry.
 */
#include "year_rollover.h"

#include "carried_forward_rollover.h"
#include "cost_of_capital_rows.h"
#include "depreciation_schedules.h"
#include "engine_state.h"
#include "entry_checks.h"
#include "history_rollover.h"
#include "int16.h"
#include "new_period_tax_rate.h"
#include "number_format.h"
#include "period_columns.h"
#include "period_pages.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "quarvel_shift_left.h"
#include "recalc_driver.h"
#include "retained_income.h"
#include "statement_initialisers.h"
#include "statement_item.h"
#include "statement_writes.h"
#include "valuation_actuals.h"
#include "valuation_periods.h"
#include "valuation_results.h"
#include "valuation_shape.h"
#include "value_based_bs.h"
#include "value_based_pl.h"

namespace qv {
namespace {

constexpr int kLastEntry = 44;

bool depreciating(const std::string& method) { return method == "SL" || method == "DIM"; }

template <typename T>
void shift_periods(PeriodArray<T>& values, int16_t n) {
  // Going upwards reads each value before it is overwritten: with n = 3, the values 10, 20, 30
  // become 20, 30, 30. Entry n keeps its old value, so a caller that needs an empty last period
  // must reset it; n below 2 changes nothing.
  for (int p = 2; p <= n; ++p) values[p - 1] = values[p];
}

void shift_rows(Table& table, std::initializer_list<int> rows, int16_t n) {
  for (int r : rows)
    for (int p = 2; p <= n; ++p) table(r, p - 1) = table(r, p);
}

// ShiftLeft_CapExp_Record: the record and its Cap_Arr block at row r.
void ShiftLeft_CapExp_Record(AppState& state, CapExp_Record& record, int r) {
  const int16_t n = state.company.NumYrs;
  Table& cap = state.engine.Cap_Arr;
  // The mark is only set here: a record with another method keeps the RollOver it had.
  if (depreciating(record.Method)) record.RollOver = kTrue;
  shift_periods(record.WO_CapExp, n);
  shift_periods(record.WO_Month, n);
  shift_periods(record.VBA_Amort, n);
  shift_periods(record.Years_To_Dep, n);
  shift_rows(cap, {r, r + 1, r + 3}, n);
  // The shift leaves the old last period in place, so the inputs of the new one are zeroed by
  // hand. VBA_Amort is left to Calc_Capital_Amortisation, which ShiftLeft_Capital calls once all
  // records have moved.
  record.WO_CapExp[n] = 0;
  record.WO_Month[n] = 0;
  record.Years_To_Dep[n] = 0;
  cap(r, n) = Cell(int16_t{0});
  cap(r + 1, n) = Cell(int16_t{0});
}

void ShiftLeft_Asset_Records(AppState& state) {
  const int16_t n = state.company.NumYrs;
  Table& grid = state.engine.Cap_WO_Arr;
  for (int k = 1; k <= kNumAssets; ++k) {
    Asset_Record& asset = state.engine.Asset_Recs[k];
    if (depreciating(asset.Method)) asset.RollOver = kTrue;
    shift_periods(asset.Cap_WO, n);
    shift_periods(asset.Cap_DepWB, n);
    shift_periods(asset.VBA_Dep, n);
    shift_periods(asset.Stat_Years_To_Dep, n);
    shift_periods(asset.VBA_Years_To_Dep, n);
    // The assets' grid blocks start four rows apart and the first three rows of each move: asset 1
    // has rows 1 to 3, asset 2 rows 5 to 7.
    shift_rows(grid, {4 * k - 3, 4 * k - 2, 4 * k - 1}, n);
    asset.Cap_WO[n] = 0;
    asset.Cap_DepWB[n] = 0;
    asset.Stat_Years_To_Dep[n] = 0;
    asset.VBA_Years_To_Dep[n] = 0;
    grid(4 * k - 3, n) = Cell(int16_t{0});
    grid(4 * k - 2, n) = Cell(int16_t{0});
  }
}

// The steps after the question and the refusals, on the company as it stands.
void roll_over(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  CompanyState& c = state.company;
  EngineState& e = state.engine;
  Follow_Company_Shape(state);  // the shape the valuation follows from
  Calc_AccumCF_Details(state);
  // Copied before the tables shift: the heading of period 1 is overwritten by that of period 2,
  // yet the capital histories need the old one to name the period that drops out.
  const Cell dropped = e.StatPLArr(pl::Heading, 1);
  {
    QuarvelShiftLeft lib;
    lib.ShiftLeft_StatPL(tables.pl, kRollOverPeriods, c.CurrCountry);
    lib.ShiftLeft_StatBS(tables.bs, tables.equity, kRollOverPeriods, c.CurrCountry);
    lib.ShiftLeft_ManAdj(e.AdjArr, kRollOverPeriods, c.CurrCountry);
    lib.ShiftLeft_OpLeases(e.AdjArr, kRollOverPeriods, c.CurrCountry);
    lib.ShiftLeft_WACC(e.WACC_Arr, kRollOverPeriods);
  }
  // The recalculation below rebuilds period 24 as a rolled-over company's.
  c.RolledOver = kTrue;
  ShiftLeft_StatPL_Records(state, tables);
  ShiftLeft_Capital(state, dropped);
  ShiftLeft_GraphData(state);

  Clear_StatPL_Arr(state, tables, kRollOverPeriods);
  tables.pl(pl::Months, kRollOverPeriods) = Cell(c.LastPeriodMonths);
  Set_Period_Headings(state, view);
  // The year is read back from the heading of period 24, so this has to follow
  // Set_Period_Headings.
  c.LastPeriodYear = to_int16_checked(static_cast<long long>(
      round_half_even(leading_number(Get_Heading_Part(e.StatPLArr(pl::Heading, kRollOverPeriods), 2)))));
  {
    QuarvelGenFunc lib;
    const int16_t p = kRollOverPeriods;
    // Passing p as both first and last period limits the initialisers to period 24; the shifted
    // periods before it keep their figures.
    Put_Statement_Cells(tables, Balance_Sheet_Initial(e.StatPLArr, e.ChangeEqtyArr, c.CurrCountry, p, p));
    Put_Statement_Cells(tables, Retained_Income_Carried(e.StatPLArr, e.ChangeEqtyArr, p, c.CurrCountry));
    lib.Initialise_AdjArr(e.AdjArr, c.CurrCountry, p, p);
    lib.Initialise_WACC_Arr(e.WACC_Arr, p, p);
    lib.Initialise_AuditArr(e.AuditArr, p, p, c.CurrCountry);
    lib.Initialise_VBABS_Arr(e.VBABS_Arr, p, p, c.CurrCountry);
    lib.Initialise_VBAPL_Arr(e.VBAPL_Arr, p, p, c.CurrCountry);
    // Written after Initialise_WACC_Arr, which works on this same period, so that the default rate
    // is what remains.
    e.WACC_Arr(wacc::TaxIntDebt, p) = Cell(kDefaultTaxRate);
  }
  Calculate_Adjustments(state, kRollOverPeriods);
  Calculate_VBA_PL(state, kRollOverPeriods);
  Put_Statement_Cells(tables, Calculate_VBA_BS(state, kRollOverPeriods));
  Recalculate_Analysis(state, kTrue);
  Adjust_Valuation_Dates_After_ShiftLeft(state, dropped, kRollOverPeriods);
}

}  // namespace

void ShiftLeft_StatPL_Records(AppState& state, const StatementWrites& tables) {
  const int16_t n = state.company.NumYrs;
  if (n < 2) return;
  PeriodArray<CostRec>& records = tables.costs;
  for (int p = 2; p <= n; ++p) {
    records[p - 1].Detailed = records[p].Detailed;
    records[p - 1].Automatic = records[p].Automatic;
  }
  // A fresh record replaces the last one, whose amounts now also stand in record n - 1.
  records[n] = CostRec{};
}

void ShiftLeft_Capital(AppState& state, const Cell& heading) {
  EngineState& e = state.engine;
  // The histories must take the oldest period first: the shifts further down overwrite period 1 in
  // the records. Amortisation and depreciation come last because they work on the records as
  // moved.
  for (CapExp_Record* record : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP})
    Roll_Over_Capital_History(state, heading, *record);
  Roll_Over_Asset_History(state, heading);
  ShiftLeft_CapExp_Record(state, e.CapExp_RESDEV, 1);
  ShiftLeft_CapExp_Record(state, e.CapExp_CAPEXP, 8);
  ShiftLeft_CapExp_Record(state, e.CapExp_FUREXP, 15);
  ShiftLeft_Asset_Records(state);
  for (CapExp_Record* record : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP})
    Calc_Capital_Amortisation(state, *record);
  for (int k = 1; k <= kNumAssets; ++k) Calc_Asset_Depreciation(state, e.Asset_Recs[k]);
}

void ShiftLeft_GraphData(AppState& state) {
  GraphData_Series& g = state.engine.GraphSeries;
  for (PeriodArray<float>* series :
       {&g.VBAOpenCap, &g.VBACloseCap, &g.VBAAvgCap, &g.StatOpenCap, &g.StatCloseCap, &g.StatAvgCap,
        &g.VBAOpenCapChrg, &g.VBACloseCapChrg, &g.VBAAvgCapChrg, &g.StatOpenCapChrg, &g.StatCloseCapChrg,
        &g.StatAvgCapChrg, &g.CostOfCapital}) {
    // The series move over all 44 entries, whatever NumYrs is, so entries beyond the company's
    // last period move as well.
    for (int p = 2; p <= kLastEntry; ++p) (*series)[p - 1] = (*series)[p];
    (*series)[kLastEntry] = 0;
  }
}

void Adjust_Valuation_Dates_After_ShiftLeft(AppState& state, const Cell& heading, int16_t n) {
  // The valuation steps follow the company's new shape: a start on the
  // period rolled away (`heading`) moves to the first period, the range's
  // other ends keep their places (valuation_shape.h).
  (void)heading;
  Load_Valuation_Details(state, n);
  Calc_Projected_Periods(state);
  Calc_Valuation_Results(state);
}

void Roll_Over_Company(AppState& state, const StatementWrites& tables, MainWindowView& view) {
  // A full copy, taken before the first change, makes the roll-over all or nothing. The bare throw
  // passes the same exception on with its type intact, so the caller can still tell the errors
  // apart.
  const AppState before = state;
  try {
    roll_over(state, tables, view);
  } catch (...) {
    state = before;
    throw;
  }
}

}  // namespace qv
