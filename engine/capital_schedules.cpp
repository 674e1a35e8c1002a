/*
 * Spreads an amount straight-line over the periods of one matrix row, resets the capitalisation
 * tables, and totals a record's history. The fill works in months: it may place a part year first,
 * then gives each period its share of the yearly amount until the life runs out. The other
 * functions are plain resets and sums on the shared engine state.
 */
#include "capital_schedules.h"

#include "asset_records.h"
#include "int16.h"
#include "number_format.h"
#include "number_format.h"
#include "statement_item.h"

namespace qv {

void Fill_SL_Dep_Schedule(AppState& state, DepMatrix& M, int32_t amount, int32_t years, double months, int16_t origin,
                          int16_t start, ScheduleRule rule) {
  // Must come before the division by years below; the row keeps its former contents.
  if (years < 1) return;
  const EngineState& e = state.engine;
  const double yearly = static_cast<double>(amount) / years;
  // The life in months has to fit 16 bits: 3000 years make 36000 and raise an overflow before
  // anything is written.
  const int16_t life = to_int16_checked(12LL * years);

  bool capital_rule = rule == ScheduleRule::Capitalisation;
  bool asset_rule = rule == ScheduleRule::Asset;
  bool full_life = rule == ScheduleRule::Asset;
  // A loaded dialog replaces all three choices, so the rule argument then has no effect.
  if (is_true(e.Capital_Loaded) || is_true(e.WOCap_Loaded)) {
    capital_rule = is_true(e.Capital_Loaded);
    asset_rule = is_true(e.WOCap_Loaded);
    full_life = is_true(e.WOCapComputing);
  }

  int p = start;
  bool part_year = false;
  auto place_part_year = [&](bool placed) {
    part_year = placed;
    if (placed) {
      // Only the part year is rounded: 5 months of 1000 over 3 years is 138.89, stored as 139.
      M(origin, start) = round_by_picture(months / 12 * yearly, kPicWhole);
      p = start + 1;
    } else {
      p = start;
    }
  };
  if (capital_rule) place_part_year(months != 0 && months <= 12);
  if (asset_rule) place_part_year(months != 0 && months < 12);  // decides when both apply

  // Counting the full life, the life runs from the start period, so a part
  // year placed there uses its months of it; otherwise the first year's
  // months are taken off whether or not they were placed.
  const double first_months = full_life ? (part_year ? months : 0) : months;
  // The spread covers NumYrs periods from the start period, the part year
  // being the first of them.
  int16_t used = 0;
  for (int k = part_year ? 2 : 1; k <= state.company.NumYrs && p <= kPeriodCols; ++k) {
    const int16_t m = cell_to_int16(e.StatPLArr(pl::Months, p));
    // With 1200 over 2 years and 12 months placed first, 12 of 24 months remain. A 6-month period
    // takes 300, the next 12-month one finds 6 months left and takes 300, and later ones get 0.
    const double remaining = life - (first_months + used);
    if (remaining >= m) M(origin, p) = yearly * m / 12;
    else if (remaining > 0) M(origin, p) = yearly * remaining / 12;
    else M(origin, p) = 0;
    used = add16(used, m);
    ++p;
  }
}

void Clear_VBA_Dep_Matrix(AppState& state) { state.engine.VBA_Dep_Matrix.clear(); }
void Clear_Stat_Dep_Matrix(AppState& state) { state.engine.Stat_Dep_Matrix.clear(); }

void Clear_Capital_Details(AppState& state) {
  EngineState& e = state.engine;
  for (int p = 1; p <= kPeriodCols; ++p)
    for (int row : {1, 2, 4, 8, 9, 11, 15, 16, 18}) e.Cap_Arr(row, p) = Cell(int16_t{0});
  for (CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    r->Method = "NONE";
    r->Allocation = "FC";
    r->Percent_Dep = 0;
    r->TOS = 0;
    r->RollOver = 0;
    r->WO_CapExp.fill(0);
    r->WO_Month.fill(0);
    r->VBA_Amort.fill(0);
    r->Years_To_Dep.fill(0);
    Clear_History_Stack(r->History);
  }
}

void Clear_GraphData_Series(AppState& state) { state.engine.GraphSeries = GraphData_Series{}; }

void Sum_Capital_History(const CapExp_Record& record, int32_t& value_total, double& amortised_total,
                         double& opening_total) {
  // Checked up front so that a failing call leaves the three totals as they were.
  if (record.TOS > kHistoryEntries) raise(kSubscript);
  for (int i = 1; i <= record.TOS; ++i) {
    const History_Entry& h = record.History[i];
    value_total = add32(value_total, h.Original_Val);
    amortised_total += h.Amount_Amort;
    opening_total += h.Open_WrittenDown;
  }
}

}  // namespace qv
