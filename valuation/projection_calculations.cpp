/*
 * Computes a projection of earnings, capital and surplus period by period, for a value-based and a
 * statutory side. The loading functions first size and fill the engine's Projection_Arr, which
 * every later step reads or changes in place. The calculator then chains the periods: each takes
 * its starting figures from the one before, so the work runs from the last actual period, or the
 * one before the first shown column, towards the last projected one. Shown columns take their
 * inputs from cell texts, later periods from the table. Results reach SpecificProjArr only when
 * the table is copied back.
 */
#include "projection_calculations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "number_format.h"
#include "projection_items.h"
#include "prompter.h"
#include "qv_error.h"
#include "valuation_results.h"
#include "valuation_table.h"

namespace qv {
namespace {

using namespace projection_rows;

constexpr std::string_view kPicWacc = "#,##0.000000";  // the WACCs the runs prepare
// Too small for the six decimals of kPicWacc, which would turn it into 0.000000, so it is stored
// as a number and never passed through wacc_text.
constexpr double kWaccFloor = 0.0000001;

// A shown cell's number: blank reads 0, text that is not a number raises 13
// (the screen refuses such text before a calculation runs).
double cell_number(const std::string& text) {
  if (text.find_first_not_of(' ') == std::string::npos) return 0;
  const std::optional<double> v = parse_numeric_text(text);
  if (!v) raise(kTypeMismatch);
  return *v;
}

// The first item of a side: 0 value-based (types 1, 3), 5 statutory (2, 4).
int side_offset(int16_t type) { return (type == 2 || type == 4) ? projection::Side : 0; }

// A yearly rate over m months, worked out from the change of a quantity;
// 0 where the base or the months are 0.
float yearly_increase(double now, double before, int16_t m) {
  // The inverse of the growth step in the forward formulas. From 100 to 110 over 6 months: 10 *
  // 100 / 100 gives 10 per cent, times 12 / 6 gives 20 per cent a year. A zero base has no rate,
  // so it yields 0 instead of a division by zero.
  if (before == 0 || m == 0) return 0.0f;
  return static_cast<float>((now - before) * 100 / before * 12 / m);
}

// The result is text, so a cell built from it holds the rounded figure: 8.5 becomes "8.500000".
std::string wacc_text(double value) { return format_number(value, kPicWacc); }

}  // namespace

// The capital charge is taken on the opening capital, not the grown one. With NOPAT 100, capital
// 1000, increases of 10 and 5 per cent, WACC 8 and 6 months, e is 0.5: NOPAT 105, capital 1025 and
// SWC 105 - 0.5 * 1000 * 0.08 = 65.
NopatProjection Project_Nopat(double nopat, double capital, float nopat_pct, float capital_pct, float wacc_pct,
                              int16_t months) {
  const float w = wacc_pct / 100;
  const float e = static_cast<float>(months) / 12.0f;
  NopatProjection r;
  r.Nopat = nopat * (1 + e * (nopat_pct / 100));
  r.SWC = r.Nopat - e * capital * w;
  r.Capital = capital * (1 + e * (capital_pct / 100));
  return r;
}

// Undoes Project_Nopat: 105 and 1025 after 100 and 1000, over 6 months at WACC 8, give back 10 and
// 5 per cent and a surplus of 65. The charge must stay on capital_before for the two directions to
// agree.
NopatIncreases Nopat_Increases(double nopat_before, double capital_before, double nopat, double capital,
                               float wacc_pct, int16_t months) {
  const float w = wacc_pct / 100;
  return {yearly_increase(nopat, nopat_before, months), yearly_increase(capital, capital_before, months),
          nopat - (months / 12.0) * capital_before * w};
}

// EcRoce is a yearly rate, so the period's earnings are scaled by e here, while Project_Nopat uses
// its NOPAT as it stands. EcRoce 12 growing 10 per cent a year over 6 months becomes 12.6; on
// capital 1000 that earns 63, and at WACC 8 the charge is 40, leaving 23.
EcRoceProjection Project_EcRoce(float ecroce, double capital, float ecroce_pct, float capital_pct, float wacc_pct,
                                int16_t months) {
  const float w = wacc_pct / 100;
  const float e = static_cast<float>(months) / 12.0f;
  EcRoceProjection r;
  r.EcRoce = static_cast<float>(ecroce * (1 + e * (ecroce_pct / 100)));
  r.Capital = capital * (1 + e * (capital_pct / 100));
  const double nopat = r.EcRoce / 100.0 * capital * e;
  r.SWC = nopat - e * capital * w;
  return r;
}

// The surplus comes straight from the spread: 12.6 - 8 = 4.6 per cent of an opening capital of
// 1000 for 6 months is 23, the figure Project_EcRoce reaches by way of earnings.
EcRoceIncreases EcRoce_Increases(float ecroce_before, double capital_before, float ecroce, double capital,
                                 float wacc_pct, int16_t months) {
  const float spread = ecroce - wacc_pct;
  return {yearly_increase(ecroce, ecroce_before, months), yearly_increase(capital, capital_before, months),
          spread / 100.0 * capital_before * months / 12};
}

// The upper bound keeps the later conversion to a 32-bit integer in range. 2.5 fails the floor
// test, 0 fails the minimum, and a NaN fails because it equals nothing.
bool Valid_Share_Count(double shares) {
  return shares == std::floor(shares) && shares >= 1 && shares <= std::numeric_limits<int32_t>::max();
}

// Rows 1 to 10 match their item numbers, but the last two are crossed: the grid shows the WACC
// above the shares, while the table keeps the shares in item 11 and the WACC in item 12. Go
// through this function instead of using a row as an item.
int Projection_Item_Of_Row(int row) {
  if (row >= kVBAIncrNopat && row <= kStatSWC) return row;
  if (row == kWacc) return projection::WACC;
  if (row == kNumShares) return projection::NumShares;
  return 0;
}

// ---- Filling and writing back the working table ----

namespace {

// Items first..last of every projected period copied from SpecificProjArr.
void copy_items(AppState& state, int first, int last) {
  EngineState& e = state.engine;
  const Table& from = e.ProjectionSettings.SpecificProjArr;
  for (int j = 1; j <= e.ProjectionSettings.numprojyears; ++j)
    for (int i = first; i <= last; ++i) e.Projection_Arr(i, j) = from(i, j);
}

// A price run's shares, when one is under way, in every projected period:
// all its passes divide by the same number of shares.
void put_run_shares(AppState& state) {
  EngineState& e = state.engine;
  const std::optional<int32_t>& shares = e.RunFlags.PriceRunShares;
  if (!shares) return;
  for (int j = 1; j <= e.ProjectionSettings.numprojyears; ++j)
    e.Projection_Arr(projection::NumShares, j) = Cell(*shares);
}

// Expects GrowBase to hold the starting WACC and moves it forward, so a second call without
// resetting it would begin from the last grown value.
void Load_Target_Projection_Arr(AppState& state) {
  EngineState& e = state.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  const int16_t n = e.ProjectionSettings.numprojyears;
  for (int j = 1; j <= n; ++j) {
    e.Projection_Arr(projection::NopatRate, j) = Cell(f.TargetNopatPct);
    e.Projection_Arr(projection::CapitalRate, j) = Cell(f.TargetCapitalPct);
    // The first period takes the starting WACC itself; growth begins with the second.
    if (j == 1) {
      e.Projection_Arr(projection::WACC, j) = Cell(wacc_text(e.GrowBase));
    } else if (is_true(f.WACCChangeSet) && is_true(f.TargetWACCFloor)) {
      e.Projection_Arr(projection::WACC, j) = Cell(e.GrowBase);
    } else {
      Calc_Growth_Value(state);
      e.Projection_Arr(projection::WACC, j) = Cell(wacc_text(e.GrowResult));
      // The unrounded result is carried on, so the six-decimal rounding of one period's cell does
      // not feed into the next.
      e.GrowBase = e.GrowResult;
    }
  }
  // Items 1, 2 and 12 were set in the loop, so only the items between them are copied: the
  // amounts, the statutory rates and the shares.
  copy_items(state, 3, 11);
  // Must follow copy_items, which has just written item 11 and would otherwise overwrite the run's
  // shares.
  put_run_shares(state);
}

void Load_Sensitivity_Projection_Arr(AppState& state) {
  EngineState& e = state.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  // Raised before the first Calc_Growth_Value call and still raised on return.
  f.SensWACCRun = kTrue;
  for (int j = 1; j <= e.ProjectionSettings.numprojyears; ++j) {
    e.Projection_Arr(projection::NopatRate, j) = Cell(f.SensitivityNopatPct);
    e.Projection_Arr(projection::CapitalRate, j) = Cell(f.SensitivityCapitalPct);
    if (j > 1) {
      Calc_Growth_Value(state);
      e.GrowBase = e.GrowResult;
    }
    // Stored as a number, without wacc_text, so no digits are lost between the run's base and the
    // table.
    e.Projection_Arr(projection::WACC, j) = Cell(e.GrowBase);
  }
  copy_items(state, 3, 11);
  put_run_shares(state);
}

// A run that changes the WACC alone: flat value-based figures, the first
// period's shares (the price run's while one is under way), the WACC grown in
// six-decimal steps.
void Load_WACC_Projection_Arr(AppState& state) {
  EngineState& e = state.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  const int32_t FirstPeriodShares = f.PriceRunShares
                                        ? *f.PriceRunShares
                                        : cell_to_int32(e.ProjectionSettings.SpecificProjArr(projection::NumShares, 1));
  for (int j = 1; j <= e.ProjectionSettings.numprojyears; ++j) {
    e.Projection_Arr(projection::NopatRate, j) = Cell(int16_t{0});
    e.Projection_Arr(projection::CapitalRate, j) = Cell(int16_t{0});
    e.Projection_Arr(projection::NumShares, j) = Cell(FirstPeriodShares);
    if (j == 1) {
      e.Projection_Arr(projection::WACC, j) = Cell(wacc_text(e.GrowBase));
    } else if (is_true(f.WACCChangeSet) && is_true(f.TargetWACCFloor)) {
      e.Projection_Arr(projection::WACC, j) = Cell(kWaccFloor);
    } else {
      Calc_Growth_Value(state);
      const std::string grown = wacc_text(e.GrowResult);
      e.Projection_Arr(projection::WACC, j) = Cell(grown);
      // Growth goes on from the rounded text, unlike in the target run: a result of 9.12345678 is
      // stored as 9.123457, and the next period grows from 9.123457.
      e.GrowBase = parse_numeric_text(grown).value_or(0);
    }
  }
  // Stops at item 10 because the loop has already put a single share count into item 11; copying
  // that item too would bring back the separate counts of each period.
  copy_items(state, 3, 10);
  // Lowered only after the loop, which tests it for each period from the second on.
  f.TargetWACCFloor = kFalse;
}

}  // namespace

void Load_Projection_Arr(AppState& state) {
  EngineState& e = state.engine;
  Valuation_Run_Flags& f = e.RunFlags;
  const int16_t n = e.ProjectionSettings.numprojyears;
  // Checked before the table is resized, so a bad period count leaves the existing Projection_Arr
  // untouched.
  if (n < 1 || n > kMaxProjPeriods) raise(kSubscript);
  e.Projection_Arr.dimension(kSpecificProjItems, n);
  // The order of these tests is the priority of the runs: a target run wins even when a
  // sensitivity flag is also raised, and a changed WACC counts only when no run is under way.
  if (is_true(f.TargetActualRun) || f.TargetProjRun != 0) {
    Load_Target_Projection_Arr(state);
  } else if (is_true(f.SensitivityRun) || is_true(f.TargetWACCRun)) {
    Load_WACC_Projection_Arr(state);
  } else if (is_true(f.CombinedPass)) {
    // This case seeds GrowBase itself; the target and WACC-only fills use whatever value it
    // already holds.
    e.GrowBase = f.SensWACCBase;
    Load_Sensitivity_Projection_Arr(state);
  } else if (is_true(e.WACCChanged)) {
    // Leaves out item 12, which the next line fills with the same WACC for each period.
    copy_items(state, 1, 11);
    for (int j = 1; j <= n; ++j) e.Projection_Arr(projection::WACC, j) = Cell(e.LastWACC);
  } else {
    copy_items(state, 1, 12);
    f.TargetWACCFloor = kFalse;
  }
}

void Copy_Projection_Arr(AppState& state) {
  EngineState& e = state.engine;
  Table& to = e.ProjectionSettings.SpecificProjArr;
  // Bounded by the columns Projection_Arr really has, in case numprojyears has grown since the
  // table was last sized.
  const int n = std::min<int>(e.ProjectionSettings.numprojyears, e.Projection_Arr.cols());
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= kSpecificProjItems; ++i) to(i, j) = e.Projection_Arr(i, j);
}

bool isValidWACC(const std::string& text) {
  const std::optional<double> v = parse_numeric_text(text);
  // Text that is no number becomes -1, so it fails the same range test and gets the same message.
  // The comparison is made in single precision, the type in which Store_Other_Data keeps the WACC.
  const float x = v ? static_cast<float>(*v) : -1.0f;
  if (x >= 0 && x <= 100) return true;
  message_box("The value of Cost of Capital need to be between 0 and 100 only.", MsgButtons::Ok,
              MsgIcon::Information, "Edit Check");
  return false;
}

// ---- The calculator ----

Cell& ProjectionCalculator::item(int i, int k) { return state_.engine.Projection_Arr(i, k); }

int16_t ProjectionCalculator::last_period() const { return state_.engine.ProjectionSettings.numprojyears; }

int16_t ProjectionCalculator::months(int k) const {
  // Projected period k lies k columns to the right of the last actual period: with StartYearInd 5,
  // period 2 reads column 7.
  return cell_to_int16(state_.engine.ValuationArr(valuation::kMonths, StartYearInd + k));
}

float ProjectionCalculator::number_single(int row, int col) const {
  return static_cast<float>(cell_number(cells_.text(row, col)));
}

// Amounts are read in double and rates in single precision. Either read raises on text that is not
// a number, and a calculation stopped that way keeps the columns it has already shown and stored.
double ProjectionCalculator::number_double(int row, int col) const { return cell_number(cells_.text(row, col)); }

void ProjectionCalculator::show(int row, int col, double value, std::string_view picture) {
  cells_.set_text(row, col, format_number(value, picture));
}

// Walks each side once from the last actual period, with x as the running NOPAT or EcRoce and c as
// the capital at the start of the period. Rates and WACC are read from the table and the amounts
// there are overwritten, so it must run after Load_Projection_Arr.
void ProjectionCalculator::Calc_Initial_Projection() {
  const Table& v = state_.engine.ValuationArr;
  const int n = last_period();
  for (const int base : {valuation::kVBABase, valuation::kStatBase}) {
    const int off = base == valuation::kVBABase ? 0 : projection::Side;
    double c = cell_to_double(v(base + valuation::kCapital, StartYearInd));
    float x;
    if (DataType == 1) {
      // Only the opening capital is cut to single precision; the growth after it is carried in
      // double.
      c = static_cast<float>(c);
      x = cell_to_single(v(base + valuation::kNopat, StartYearInd));
    } else {
      x = cell_to_single(v(base + valuation::kEcRoce, StartYearInd));
    }
    for (int k = 1; k <= n; ++k) {
      const float e = static_cast<float>(months(k)) / 12.0f;
      const float a = cell_to_single(item(projection::NopatRate + off, k)) / 100;
      const float b = cell_to_single(item(projection::CapitalRate + off, k)) / 100;
      const float w = cell_to_single(item(projection::WACC, k)) / 100;
      // Rounded to single in every period, on both bases, whereas Project_Nopat keeps its NOPAT in
      // double; the last digits of large amounts can therefore differ between the two.
      x = static_cast<float>(x * (1 + e * a));
      const double grown = c * (1 + e * b);
      // Uses x after its growth but c before it, so this line has to come before c moves on. For x
      // 12.6, c 1000, w 0.08 and e 0.5 the EcRoce form gives 500 * (0.126 - 0.08) = 23.
      const double swc = DataType == 1 ? x - e * c * w : e * c * (x / 100.0 - w);
      item(projection::Nopat + off, k) = Cell(x);
      item(projection::Capital + off, k) = Cell(grown);
      item(projection::Swc + off, k) = Cell(swc);
      c = grown;
    }
  }
}

void ProjectionCalculator::Get_Projection_Base_Values(double& nopat, float& ecroce, double& capital,
                                                      int16_t type) const {
  // An unknown type leaves the outputs as the caller set them; the calculations here start them at
  // 0.
  if (type < 1 || type > 4) return;
  const bool statutory = type == 2 || type == 4;
  if (FirstShownProjPeriod == 1) {
    const Table& v = state_.engine.ValuationArr;
    const int base = statutory ? valuation::kStatBase : valuation::kVBABase;
    capital = cell_to_double(v(base + valuation::kCapital, StartYearInd));
    // Only the figure belonging to the type is set; the other keeps the caller's value.
    if (type <= 2)
      nopat = cell_to_double(v(base + valuation::kNopat, StartYearInd));
    else
      ecroce = cell_to_single(v(base + valuation::kEcRoce, StartYearInd));
    return;
  }
  const Table& p = state_.engine.Projection_Arr;
  // When the screen is scrolled on, the base is the projected period just left of it. For
  // FirstShownProjPeriod 4 on the statutory side these are items 9 and 8 of period 3, so that
  // period must already be up to date.
  const int k = FirstShownProjPeriod - 1;
  const int off = statutory ? projection::Side : 0;
  capital = cell_to_double(p(4 + off, k));
  // The same item holds NOPAT or EcRoce according to the projection, so both outputs are read from
  // one cell and Basis::base picks the one that applies.
  nopat = cell_to_double(p(3 + off, k));
  ecroce = cell_to_single(p(3 + off, k));
}

// Each calculation runs its formula over the shown columns (from the cells,
// showing the results) and then over the later periods (from
// Projection_Arr); both write the period's items. The NOPAT and the EcRoce
// calculations are one calculation on two bases.

namespace {

// The NOPAT basis: the first figure an amount in double precision.
struct NopatBasis {
  using First = double;
  static constexpr std::string_view kPicture = kPicAmount;
  // The two bases offer the same set of static functions, which lets one template serve both; each
  // takes its own figure from the pair that Get_Projection_Base_Values delivers.
  static First base(double nopat, float /*ecroce*/) { return nopat; }
  static First of(const Cell& c) { return cell_to_double(c); }
  static NopatProjection forward(First p, double k, float a, float g, float w, int16_t m) {
    return Project_Nopat(p, k, a, g, w, m);
  }
  static First first(const NopatProjection& r) { return r.Nopat; }
  static NopatIncreases reverse(First before, double k_before, First x, double k, float w, int16_t m) {
    return Nopat_Increases(before, k_before, x, k, w, m);
  }
  static float first_pct(const NopatIncreases& r) { return r.NopatPct; }
};

// The EcRoce basis: the first figure a rate in single precision.
struct EcRoceBasis {
  using First = float;
  static constexpr std::string_view kPicture = kPicGroupedRate;
  static First base(double /*nopat*/, float ecroce) { return ecroce; }
  static First of(const Cell& c) { return cell_to_single(c); }
  static EcRoceProjection forward(First r, double k, float a, float g, float w, int16_t m) {
    return Project_EcRoce(r, k, a, g, w, m);
  }
  static First first(const EcRoceProjection& r) { return r.EcRoce; }
  static EcRoceIncreases reverse(First before, double k_before, First x, double k, float w, int16_t m) {
    return EcRoce_Increases(before, k_before, x, k, w, m);
  }
  static float first_pct(const EcRoceIncreases& r) { return r.EcRocePct; }
};

}  // namespace

// Reads the two % cells and the WACC cell of each shown column, grows the figures of the period
// before, and passes the last shown results on to the later periods. A change in one column
// therefore moves every period after it.
template <class Basis>
void ProjectionCalculator::calculate_actual(int16_t type) {
  double P = 0, K = 0;
  float R = 0;
  Get_Projection_Base_Values(P, R, K, type);
  typename Basis::First X = Basis::base(P, R);
  const int off = side_offset(type);
  for (int c = 0; c < NumShownColumns; ++c) {
    const int k = period(c);
    const float rate_x = number_single(1 + off, c);
    const float rate_g = number_single(2 + off, c);
    // The WACC typed in the cell is used but not stored; it enters the table through
    // Store_Other_Data.
    const auto r = Basis::forward(X, K, rate_x, rate_g, number_single(kWacc, c), months(k));
    show(3 + off, c, Basis::first(r), Basis::kPicture);
    show(4 + off, c, r.Capital, kPicAmount);
    show(5 + off, c, r.SWC, kPicAmount);
    item(projection::NopatRate + off, k) = Cell(rate_x);
    item(projection::CapitalRate + off, k) = Cell(rate_g);
    // The table receives the full result, while the cells above show it rounded by their picture.
    store(off, k, r);
    // Carries the unrounded figure to the next column, so display rounding does not build up along
    // the row.
    X = Basis::first(r);
    K = r.Capital;
  }
  calculate_actual_later<Basis>(X, K, type);
}

template <class Basis>
void ProjectionCalculator::calculate_actual_later(typename Basis::First X, double K, int16_t type) {
  const int off = side_offset(type);
  // Six columns are shown whenever there are six or more periods, so this start leaves no gap.
  // With 10 periods and the first shown being 3, columns cover 3 to 8 and the loop runs 9 and 10;
  // with 6 or fewer periods it does nothing.
  for (int k = FirstShownProjPeriod + kMostShown; k <= last_period(); ++k) {
    const auto r = Basis::forward(X, K, cell_to_single(item(projection::NopatRate + off, k)),
                                  cell_to_single(item(projection::CapitalRate + off, k)),
                                  cell_to_single(item(projection::WACC, k)), months(k));
    store(off, k, r);
    X = Basis::first(r);
    K = r.Capital;
  }
}

// Here the amounts are the input and the rates the result. An amount is both the end of its own
// period and the base of the next, so changing it alters the % increases of two neighbouring
// periods.
template <class Basis>
void ProjectionCalculator::calculate_increase(int16_t type) {
  double P = 0, K = 0;
  float R = 0;
  Get_Projection_Base_Values(P, R, K, type);
  typename Basis::First X = Basis::base(P, R);
  const int off = side_offset(type);
  for (int c = 0; c < NumShownColumns; ++c) {
    const int k = period(c);
    // Brings the amount to the basis's own type, single for EcRoce, so the rate is worked out from
    // the same value that is stored.
    const auto A = static_cast<typename Basis::First>(number_double(3 + off, c));
    const double C = number_double(4 + off, c);
    const auto r = Basis::reverse(X, K, A, C, number_single(kWacc, c), months(k));
    show(1 + off, c, Basis::first_pct(r), kPicGroupedRate);
    show(2 + off, c, r.CapitalPct, kPicGroupedRate);
    show(5 + off, c, r.SWC, kPicAmount);
    item(projection::Nopat + off, k) = Cell(A);
    item(projection::Capital + off, k) = Cell(C);
    store(off, k, Basis::first_pct(r), r.CapitalPct, r.SWC);
    X = A;
    K = C;
  }
  calculate_increase_later<Basis>(X, K, type);
}

// The later amounts stay fixed and only rates and SWC are rewritten, so a change in the last shown
// column reaches just the first period after it.
template <class Basis>
void ProjectionCalculator::calculate_increase_later(typename Basis::First X, double K, int16_t type) {
  const int off = side_offset(type);
  for (int k = FirstShownProjPeriod + kMostShown; k <= last_period(); ++k) {
    const typename Basis::First A = Basis::of(item(projection::Nopat + off, k));
    const double C = cell_to_double(item(projection::Capital + off, k));
    const auto r = Basis::reverse(X, K, A, C, cell_to_single(item(projection::WACC, k)), months(k));
    store(off, k, Basis::first_pct(r), r.CapitalPct, r.SWC);
    X = A;
    K = C;
  }
}

void ProjectionCalculator::Calculate_Nopat_Actual_Data(int16_t type) { calculate_actual<NopatBasis>(type); }
void ProjectionCalculator::Calculate_Nopat_Increase_Data(int16_t type) { calculate_increase<NopatBasis>(type); }
void ProjectionCalculator::Calculate_EcRoce_Actual_Data(int16_t type) { calculate_actual<EcRoceBasis>(type); }
void ProjectionCalculator::Calculate_EcRoce_Increase_Data(int16_t type) { calculate_increase<EcRoceBasis>(type); }

// The figures passed in must be those of the sixth period counted from FirstShownProjPeriod, since
// the loop begins with the one after it.
void ProjectionCalculator::Calculate_Nopat_Actual_Later_Periods(double P, double K, int16_t type) {
  calculate_actual_later<NopatBasis>(P, K, type);
}
void ProjectionCalculator::Calculate_Nopat_Increase_Later_Periods(double P, double K, int16_t type) {
  calculate_increase_later<NopatBasis>(P, K, type);
}
void ProjectionCalculator::Calculate_EcRoce_Actual_Later_Periods(float R, double K, int16_t type) {
  calculate_actual_later<EcRoceBasis>(R, K, type);
}
void ProjectionCalculator::Calculate_EcRoce_Increase_Later_Periods(float R, double K, int16_t type) {
  calculate_increase_later<EcRoceBasis>(R, K, type);
}

void ProjectionCalculator::store(int off, int k, const NopatProjection& r) {
  item(projection::Nopat + off, k) = Cell(r.Nopat);
  item(projection::Capital + off, k) = Cell(r.Capital);
  item(projection::Swc + off, k) = Cell(r.SWC);
}

void ProjectionCalculator::store(int off, int k, const EcRoceProjection& r) {
  // EcRoce shares item 3 or 8 with NOPAT; it is stored as a single and read back as one by
  // EcRoceBasis::of.
  item(projection::Nopat + off, k) = Cell(r.EcRoce);
  item(projection::Capital + off, k) = Cell(r.Capital);
  item(projection::Swc + off, k) = Cell(r.SWC);
}

// Does not touch the amounts: calculate_increase stores the typed ones itself, and the later
// periods keep theirs.
void ProjectionCalculator::store(int off, int k, float first_pct, float capital_pct, double swc) {
  item(projection::NopatRate + off, k) = Cell(first_pct);
  item(projection::CapitalRate + off, k) = Cell(capital_pct);
  item(projection::Swc + off, k) = Cell(swc);
}

// ---- The shares and WACC cells ----

std::optional<std::pair<int, int>> ProjectionCalculator::Refused_Other_Data() const {
  // Goes column by column, shares before WACC, so the cell reported is in the leftmost column that
  // has a refusal.
  for (int c = 0; c < NumShownColumns; ++c) {
    for (const int row : {kNumShares, kWacc}) {
      const std::optional<double> v = parse_numeric_text(cells_.text(row, c));
      bool good = v.has_value();
      if (good && row == kNumShares) {
        // Rounded before the range test, so 2147483647.4 passes as 2147483647. Fractions are
        // accepted here; Refused_Share_Count is the stricter test for whole counts.
        const double r = round_half_even(*v);
        good = r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max();
      }
      // Tests only that the number fits a single; the 0 to 100 range is the business of
      // isValidWACC.
      if (good && row == kWacc) good = std::fabs(*v) <= std::numeric_limits<float>::max();
      if (!good) return std::make_pair(row, c);
    }
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> ProjectionCalculator::Refused_Share_Count() const {
  for (int c = 0; c < NumShownColumns; ++c) {
    const std::optional<double> v = parse_numeric_text(cells_.text(kNumShares, c));
    if (!v || !Valid_Share_Count(*v)) return std::make_pair(kNumShares, c);
  }
  return std::nullopt;
}

// Covers the shown columns only; the shares and WACC of the other periods stay as they are in the
// table.
void ProjectionCalculator::Store_Other_Data() {
  for (int c = 0; c < NumShownColumns; ++c) {
    const int k = period(c);
    item(projection::NumShares, k) = Cell(cell_to_int32(Cell(cells_.text(kNumShares, c))));
    item(projection::WACC, k) = Cell(cell_to_single(Cell(cells_.text(kWacc, c))));
  }
}

void ProjectionCalculator::Save_Projection_Arr() {
  // Must come before the copy, or the shares and WACC typed on the screen would be missing from
  // SpecificProjArr.
  Store_Other_Data();
  Copy_Projection_Arr(state_);
}

void ProjectionCalculator::Display_Projection_Cells() {
  for (int c = 0; c < NumShownColumns; ++c) {
    const int k = period(c);
    // Starts below the year row, for which Projection_Item_Of_Row returns 0, not an item of the
    // table.
    for (int row = kVBAIncrNopat; row <= kNumShares; ++row) {
      const Cell& value = item(Projection_Item_Of_Row(row), k);
      std::string text;
      switch (row) {
        case kVBAIncrNopat:
        case kVBAIncrCapital:
        case kStatIncrNopat:
        case kStatIncrCapital:
        // Rates and WACC get no picture, because calculate_actual reads these cells back as its
        // input and a picture would round it.
        case kWacc: text = cell_text(value); break;
        case kVBAActualNopat:
        case kStatActualNopat:
          // Rows 3 and 8 hold an amount or a rate depending on DataType. The picture's rounding
          // matters, since calculate_increase takes its figures from this text and not from the
          // table.
          text = format_cell(value, DataType == 1 ? kPicAmount : kPicGroupedRate);
          break;
        default: text = format_cell(value, kPicAmount); break;
      }
      cells_.set_text(row, c, text);
    }
  }
}

}  // namespace qv
