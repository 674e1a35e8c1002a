/*
 * Spreads capitalised amounts and asset costs into yearly charges over 44 periods by the
 * diminishing-value and straight-line methods. Calc_Capital_Amortisation and
 * Calc_Asset_Depreciation empty the matrices they use, have the schedule functions fill the rows,
 * and write the column totals back into the record. The matrices live in the engine state and are
 * reused for the next item, so a result has to be read from the record. The company's NumYrs and
 * the Months row of StatPLArr must be set before either call.
 */
#include "depreciation_schedules.h"

#include <algorithm>

#include "capital_schedules.h"
#include "number_format.h"
#include "statement_item.h"

namespace qv {
namespace {

// A period whose months convert to 0 charges nothing on the written-down value.
int16_t months_of(const AppState& state, int period) {
  return cell_to_int16(state.engine.StatPLArr(pl::Months, period));
}

// Fills row 1 with a diminishing-value pool over periods 1 to 44. The yearly
// charges and the amount depreciated are singles, the cost and the
// written-down value doubles. A period's new amount is charged `first_months`
// of its months; the written-down value from before it is charged the
// period's months.
template <typename NewAmount, typename FirstMonths>
void fill_pool(const AppState& state, DepMatrix& M, float rate, double cost, float depreciated,
               double written_down, NewAmount new_amount, FirstMonths first_months) {
  for (int i = 1; i <= kPeriodCols; ++i) {
    const int32_t added = new_amount(i);
    const int16_t m = months_of(state, i);
    // The cast makes the product and the division by 12 run in double before narrowing: 0.2 * 1000
    // * 3 / 12 gives 50.
    const float first = static_cast<float>(static_cast<double>(rate) * added * first_months(i, m) / 12);
    cost += added;
    // Uses the written-down value from before this period's addition, as it is not updated until
    // the end of the pass. After the 50 above, the next full period charges 20 % of 950, which is
    // 190.
    const float charge = static_cast<float>(static_cast<double>(rate) * written_down * m / 12);
    // Two separate single-precision additions; joining or reordering them can change the rounding
    // of the running sum.
    depreciated = first + depreciated;
    depreciated = depreciated + charge;
    // Replaces the opening value passed in, which therefore only matters for the first period's
    // charge.
    written_down = cost - depreciated;
    // Only the cell is rounded to two decimals; the running sum keeps the charges as they were.
    M(1, i) = two_decimals(charge + first);
  }
}

// Every column total of the matrix in two-decimal form.
void column_totals(const DepMatrix& M, PeriodArray<double>& result) {
  for (int i = 1; i <= kPeriodCols; ++i) {
    double total = 0;
    for (int row = 1; row <= DepMatrix::rows(); ++row) total += M(row, i);
    result[i] = two_decimals(total);
  }
}

// The statutory or the value-based half of an asset's history entries.
struct AssetSide {
  // Member pointers let asset_history_schedule apply one set of rules to either set of fields.
  // Original_Val and Method are common to both sides and are read directly.
  double History_Entry::*amount_amort;
  double History_Entry::*written_down;
  int16_t History_Entry::*years_left;
  int16_t History_Entry::*life;
  DepMatrix EngineState::*matrix;
};
// Filled by position: the first two members share a type, as do the next two, so swapping a pair
// still compiles.
constexpr AssetSide kStatSide{&History_Entry::Amount_Amort, &History_Entry::Open_WrittenDown,
                              &History_Entry::Years_Left, &History_Entry::Years_To_Dep, &EngineState::Stat_Dep_Matrix};
constexpr AssetSide kVBASide{&History_Entry::VBA_Amount_Amort, &History_Entry::VBA_Open_WrittenDown,
                             &History_Entry::VBA_Years_Left, &History_Entry::VBA_Years_To_Dep,
                             &EngineState::VBA_Dep_Matrix};

void asset_history_schedule(AppState& state, const Asset_Record& asset, float rate, const AssetSide& side) {
  DepMatrix& M = state.engine.*side.matrix;
  for (int b = asset.TOS; b >= 1; --b) {
    const History_Entry& h = asset.History[b];
    if (h.Method != "SL") continue;
    const int16_t years_left = h.*side.years_left;
    if (years_left == 1) {
      M(b, 1) = two_decimals(h.*side.written_down);
    } else if (years_left > 1) {
      const int16_t life = h.*side.life;
      // Dividing as double keeps the fraction, so 1000 over 3 years is 333.33 and not 333. A life
      // of 0 charges nothing instead of dividing by zero.
      const double annual = two_decimals(life == 0 ? 0.0 : static_cast<double>(h.Original_Val) / life);
      for (int p = 1; p <= std::min<int>(years_left, kPeriodCols); ++p) M(b, p) = annual;
    }
  }
  const bool from_history = asset.TOS >= 1;
  const History_Entry& pool = asset.History[1];
  // Runs after the loop and writes all periods of row 1, so it settles what that row holds.
  fill_pool(
      state, M, rate, from_history ? pool.Original_Val : 0.0,
      from_history ? static_cast<float>(pool.*side.amount_amort) : 0.0f,
      from_history ? pool.*side.written_down : 0.0, [&](int i) { return asset.Method == "DIM" ? asset.Cap_WO[i] : 0; },
      [](int, int16_t m) { return m; });
}

}  // namespace

double two_decimals(double value) { return round_by_picture(value, kPicTwoDecimals); }

// The two inputs treat 1 differently: an own rate of 1 is 1 per cent, or 0.01, while an entry rate
// of 1 is the whole amount.
float pooled_rate(float own_percent, float entry_rate) {
  if (own_percent > 0) return own_percent / 100;
  return entry_rate > 1 ? entry_rate / 100 : entry_rate;
}

void Calc_Capital_Amortisation(AppState& state, CapExp_Record& record) {
  // The schedules write only the periods they charge, so a cell left by another item would enter
  // the totals.
  Clear_VBA_Dep_Matrix(state);
  DepMatrix& M = state.engine.VBA_Dep_Matrix;
  const float rate = pooled_rate(record.Percent_Dep, record.History[1].Percent_Dep);
  Calc_DIM_Capital_Schedule(state, record, rate, M);
  // History entries are charged by their own method, whatever the record's method is now.
  for (int b = record.TOS; b >= 1; --b) {
    const History_Entry& h = record.History[b];
    if (h.Method == "SL")
      Calc_SL_History_Schedule(M, h.Original_Val, h.Open_WrittenDown, h.Years_Left, h.Years_To_Dep, h.MnthRem,
                               static_cast<int16_t>(b));
  }
  if (record.Method == "SL") {
    // Each amount gets a row after the history, so the matrix needs TOS + NumYrs rows: 68 for 44
    // entries and 24 periods.
    for (int d = 1; d <= state.company.NumYrs; ++d) {
      const int16_t months = record.WO_Month[d];
      // An amount with no months of use in its own year starts in the next period.
      Fill_SL_Dep_Schedule(state, M, record.WO_CapExp[d], record.Years_To_Dep[d], months,
                           static_cast<int16_t>(record.TOS + d), static_cast<int16_t>(months > 0 ? d : d + 1),
                           ScheduleRule::Capitalisation);
    }
  }
  column_totals(M, record.VBA_Amort);
}

void Calc_DIM_Capital_Schedule(AppState& state, const CapExp_Record& record, float rate, DepMatrix& M) {
  const History_Entry& pool = record.History[1];
  fill_pool(
      state, M, rate, pool.Original_Val, static_cast<float>(pool.Amount_Amort), pool.Open_WrittenDown,
      [&](int i) { return record.Method == "DIM" ? record.WO_CapExp[i] : 0; },
      [&](int i, int16_t) { return record.WO_Month[i]; });
}

void Calc_SL_History_Schedule(DepMatrix& M, double amount, double written_down, int16_t years_left,
                              int16_t life, float final_fraction, int16_t entry) {
  if (years_left == 1) {
    M(entry, 1) = two_decimals(final_fraction != 0 ? final_fraction * written_down : written_down);
    return;
  }
  if (years_left <= 0) return;
  // Kept unrounded for the final fraction: 1000 over 3 years with a fraction of 0.5 gives 333.33
  // for a full year and 166.67 for the last.
  const double annual = life == 0 ? 0.0 : amount / life;
  int last = years_left;
  if (final_fraction != 0) {
    // The shortened year is written only inside the matrix, but the count drops either way: 3
    // years leave periods 1 and 2 for the full amount.
    if (last <= kPeriodCols) M(entry, last) = two_decimals(final_fraction * annual);
    --last;
  }
  const double full_year = two_decimals(annual);
  for (int p = 1; p <= std::min(last, kPeriodCols); ++p) M(entry, p) = full_year;
}

void Calc_Asset_Depreciation(AppState& state, Asset_Record& asset) {
  EngineState& e = state.engine;
  Clear_Stat_Dep_Matrix(state);
  Clear_VBA_Dep_Matrix(state);
  const History_Entry& pool = asset.History[1];
  Calc_Asset_Stat_History_Schedule(state, asset, pooled_rate(asset.Stat_Percent_Dep, pool.Percent_Dep));
  Calc_Asset_VBA_History_Schedule(state, asset, pooled_rate(asset.VBA_Percent_Dep, pool.VBA_Percent));
  if (asset.Method == "SL") {
    for (int i = 1; i <= state.company.NumYrs; ++i) {
      // With TOS 0 the amount of period 1 uses row 1, where the pool is zero: it has no opening
      // values and takes no new amounts for "SL".
      const auto origin = static_cast<int16_t>(asset.TOS + i);
      const auto start = static_cast<int16_t>(i);
      Fill_SL_Dep_Schedule(state, e.Stat_Dep_Matrix, asset.Cap_WO[i], asset.Stat_Years_To_Dep[i], 12, origin, start,
                           ScheduleRule::Asset);
      Fill_SL_Dep_Schedule(state, e.VBA_Dep_Matrix, asset.Cap_WO[i], asset.VBA_Years_To_Dep[i], 12, origin, start,
                           ScheduleRule::Asset);
    }
  }
  column_totals(e.Stat_Dep_Matrix, asset.Cap_DepWB);
  column_totals(e.VBA_Dep_Matrix, asset.VBA_Dep);
}

void Calc_Asset_Stat_History_Schedule(AppState& state, const Asset_Record& asset, float rate) {
  asset_history_schedule(state, asset, rate, kStatSide);
}

void Calc_Asset_VBA_History_Schedule(AppState& state, const Asset_Record& asset, float rate) {
  asset_history_schedule(state, asset, rate, kVBASide);
}

}  // namespace qv
