#include "price_run.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "entry_checks.h"
#include "number_format.h"
#include "projection_items.h"
#include "unseen_projection.h"
#include "quarvel_gen_func.h"
#include "range_dates.h"
#include "end_date_choice.h"
#include "report_table.h"
#include "statement_item.h"
#include "target_solver.h"
#include "text_case.h"
#include "valuation_periods.h"
#include "valuation_projection.h"
#include "valuation_results.h"
#include "valuation_shell.h"
#include "valuation_table.h"

namespace qv {

namespace {

// A cell's whole number, an empty cell or an empty text reading 0.
int32_t price_run_shares_of(const Cell& cell) {
  if (cell.is_text() && is_true(isBlankText(cell))) return 0;
  return cell_to_int32(cell);
}

// A whole number of constant periods the projection takes (1 to 20).
bool price_run_whole_periods(std::optional<double> n) {
  return n && *n >= 1 && *n <= kMaxProjPeriods && *n == std::floor(*n);
}

// The WACC % of the last actual period.
float price_run_last_wacc(const AppState& state) {
  const Table& v = state.engine.ValuationArr;
  const int col = state.company.NumYrs;
  const int item = valuation::kVBABase + valuation::kWACC;
  if (item > v.rows() || col < 1 || col > v.cols()) return 0;
  return cell_to_single(v(item, col));
}

}  // namespace

PriceRun::PriceRun(AppState& state, ValuationSession& session, ValuationShell& shell)
    : state_(state), session_(session), shell_(shell) {}

// ---- Numbers ----

std::optional<int16_t> PriceRun::Specific_Periods() const {
  const Cell typed(session_.SpecificPeriodsText);
  if (!is_true(Is_Valid_Proj_Years(typed))) return std::nullopt;
  const int16_t n = cell_to_int16(typed);
  if (!Proj_Years_Fit(state_, n)) return std::nullopt;
  return n;
}

double PriceRun::Price() const { return Share_Price_Figure(state_.engine.ValuationArr, session_.report_choice()); }

std::string PriceRun::Price_Text() const {
  return Share_Price_Display(state_.engine.ValuationArr, session_.report_choice()).price0;
}

void PriceRun::Value_Range_Economic_Value() {
  EngineState& e = state_.engine;
  const int16_t a = static_cast<int16_t>(e.NumValPeriods + 1);
  const int16_t s = session_.StartYearInd;
  const int16_t end = session_.EndYearInd;
  // A range index that names no valuation period (the end of a one-period
  // company, whose end list is empty) has no column to value from.
  auto is_period = [&e](int16_t p) { return p >= 1 && p <= e.NumValPeriods; };
  if ((session_.SWCMethodInd == 1 || session_.SWCMethodInd == 2) && is_period(s) && is_period(end)) {
    for (int16_t b : {valuation::kVBABase, valuation::kStatBase}) Calc_SWC_Valuation(state_, a, s, end, b);
  }
}

double PriceRun::Constant_Trial(double nopat, double capital) {
  Projection_Settings& ps = state_.engine.ProjectionSettings;
  ps.Nopat = nopat;
  ps.Capital = capital;
  // The column after the periods holds the trial before's end value.
  Reset_Valuation_Columns_After(state_, state_.engine.NumValPeriods);
  Calc_Projected_Figures(state_);
  Calc_Valuation_Results(state_);
  Value_Range_Economic_Value();
  return Price();
}

void PriceRun::Seed_Specific_Projection(int16_t n, double sensitivity_change, double target_actual) {
  const CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Projection_Settings& ps = e.ProjectionSettings;
  Valuation_Run_Flags& f = e.RunFlags;

  // The last actual period's shares and WACC.
  const int32_t shares = price_run_shares_of(e.ValuationArr(valuation::kVBABase + valuation::kShares, c.NumYrs));
  session_.LastActualWACC = cell_to_single(e.ValuationArr(valuation::kVBABase + valuation::kWACC, c.NumYrs));

  // The WACC growth of a sensitivity or target run.
  const double m = e.GrowMonths;
  if (is_true(f.SensitivityRun)) {
    e.GrowBase = (1 + sensitivity_change / 100 * m / 12) * session_.LastActualWACC;
    e.GrowRate = sensitivity_change;
  }
  if (is_true(f.TargetWACCRun)) {
    if (is_true(session_.TargetWACCTyped)) {
      e.GrowBase = (1 + target_actual / 100 * m / 12) * session_.LastActualWACC;
      e.GrowRate = target_actual;
    } else if (is_true(f.WACCChangeSet)) {
      e.GrowBase = (1 + m / 12 * e.GrowRate / 100) * session_.LastActualWACC;
    } else {
      const double grown = (e.GrowRate + 100) / 100 * session_.LastActualWACC;
      e.GrowBase = parse_numeric_text(format_number(grown, "#,##0.000000")).value_or(0);
    }
  } else if (is_true(f.TargetActualRun)) {
    e.GrowBase = (1 + target_actual / 100 * m / 12) * session_.LastActualWACC;
    e.GrowRate = target_actual;
  }
  if (is_true(f.SensWACCRun)) f.SensWACCBase = (1 + sensitivity_change / 100 * m / 12) * session_.LastActualWACC;
  if (is_true(f.ResetWACCGrowth)) {
    e.GrowBase = session_.LastActualWACC;
    e.GrowRate = 0;
    f.ResetWACCGrowth = kFalse;
  }

  // The settings, and the shares and WACC of the projected periods (seeded
  // when no WACC is set, else carried into new periods).
  const int16_t before = ps.numprojyears;
  ps.numprojyears = n;
  ps.ProjectionMethod = 2;
  Table& spa = ps.SpecificProjArr;
  if (is_true(QuarvelGenFunc().isBlankLine(spa, n, 12))) {
    for (int k = 1; k <= n; ++k) {
      spa(projection::NumShares, k) = Cell(shares);
      spa(projection::WACC, k) = Cell(session_.LastActualWACC);
    }
  } else {
    for (int k = std::max<int>(before + 1, 2); k <= n; ++k) {
      spa(projection::NumShares, k) = spa(projection::NumShares, k - 1);
      spa(projection::WACC, k) = spa(projection::WACC, k - 1);
    }
  }
  Set_Projected_Periods(state_, n);
}

bool PriceRun::Specific_Trial_On_Numbers() const {
  const Valuation_Run_Flags& f = state_.engine.RunFlags;
  if (!is_true(session_.ProjectFromTab) || !(is_true(f.TargetWACCRun) || is_true(f.TargetActualRun))) return false;
  if (is_true(f.CombinedPass) || is_true(f.SensWACCRun) || is_true(f.RestoreTargetStart)) return false;
  // A confirmed projection of an "Actual %" run shows its price unless the
  // run is solving; its base projection lowers a flag.
  return !is_true(f.TargetActualRun) || (!is_true(f.TargetBaseRun) && is_true(f.TargetSolving));
}

double PriceRun::Specific_Trial(int16_t n, double sensitivity_change, double target_actual, int16_t data_type) {
  CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  Seed_Specific_Projection(n, sensitivity_change, target_actual);
  // The projection confirmed unseen: its OK revalues, which is left to the
  // end of the trial.
  ProjectionLinks links;
  links.cboEndDate_Click = [] {};
  links.Update_Details = [] {};
  links.Process_Specific_Projection = [] {};
  links.set_UserAction = [this](int16_t action) { session_.UserAction = action; };
  links.share_price = [] { return std::string(); };
  links.set_NewSharePrice = [](const std::string&) {};
  links.set_WACCInc = [](const std::string&) {};
  links.set_TargetNewSharePrice = [](const std::string&) {};
  links.show_tab = [](int) {};
  shell_.projection_running();
  Run_Unseen_Projection(state_, links, data_type, c.NumYrs, true);
  e.RunFlags.SensYearsChanged = kFalse;
  e.ProjectionSettings.ProjectData = static_cast<uint8_t>(data_type);
  // The trial before left the periods, so their labels, the dates and the
  // range stand and only the figures are worked out again (the column after
  // the periods holding the trial before's end value); else they follow the
  // periods.
  const auto periods = static_cast<int16_t>(c.NumYrs + n);
  if (e.NumValPeriods != periods) {
    e.NumValPeriods = periods;
    Reset_Valuation_Columns_After(state_, e.NumValPeriods);
    Load_Valuation_Dates(state_, e.NumValPeriods);
    Calc_Projected_Periods(state_);
  } else {
    Reset_Valuation_Columns_After(state_, e.NumValPeriods);
    Calc_Projected_Figures(state_);
  }
  Calc_Valuation_Results(state_);
  Value_Range_Economic_Value();
  return Price();
}

void PriceRun::Revalue() {
  Calc_Projected_Periods(state_);
  Calc_Valuation_Results(state_);
  state_.company.FileChanged = 1;
}

void PriceRun::End_Date_Chosen() {
  const std::vector<std::string>& dates = session_.EndDates;
  const int count = static_cast<int>(dates.size());
  // A choice that cannot count goes back to the end date kept (the list's
  // second entry without one).
  std::optional<int> e = End_Date_Position(state_, count, session_.EndDatePosition);
  if (!e) {
    int kept = 1;
    for (int i = 0; i < count; ++i)
      if (same_text_any_case(dates[static_cast<size_t>(i)], cell_text(state_.engine.ProjectionSettings.EndYear))) kept = i;
    e = End_Date_Position(state_, count, kept);
  }
  if (e) {
    Set_End_Date(state_, session_, dates[static_cast<size_t>(*e)]);
    Revalue();
  }
  Value_Range_Economic_Value();
}

void PriceRun::Confirmed_Specific_Periods(int16_t n, int16_t data_type) {
  EngineState& e = state_.engine;
  e.NumValPeriods = static_cast<int16_t>(state_.company.NumYrs + n);
  e.ProjectionSettings.ProjectData = static_cast<uint8_t>(data_type);
  Reset_Valuation_Columns_After(state_, e.NumValPeriods);
  Load_Valuation_Dates(state_, e.NumValPeriods);
  session_.events.periods_changed();
}

SensitivityPrices PriceRun::Sensitivity_Passes(int16_t n, double wacc_change, double target_actual,
                                               int16_t data_type) {
  SensitivityPrices prices;
  Valuation_Run_Flags& f = state_.engine.RunFlags;
  // The projection's OK, unseen, as the screen's run meets it: the WACC
  // pass's OK asks for the combined pass, whose OK ends the run.
  ProjectionLinks links;
  links.cboEndDate_Click = [this] { End_Date_Chosen(); };
  links.Update_Details = [this] { Revalue(); };
  links.set_UserAction = [this](int16_t action) { session_.UserAction = action; };
  links.share_price = [this] { return Price_Text(); };
  links.set_NewSharePrice = [&prices](const std::string& t) { prices.combined = t; };
  links.set_WACCInc = [&prices](const std::string& t) { prices.wacc = t; };
  links.set_TargetNewSharePrice = [](const std::string&) {};
  links.show_tab = [](int) {};
  const auto pass = [&] {
    Seed_Specific_Projection(n, wacc_change, target_actual);
    shell_.projection_running();
    Run_Unseen_Projection(state_, links, data_type, state_.company.NumYrs, true);
    f.SensYearsChanged = kFalse;
  };
  links.Process_Specific_Projection = [&] {
    pass();
    if (session_.UserAction != 1) return;
    Confirmed_Specific_Periods(n, data_type);
    Revalue();
  };
  pass();
  if (session_.UserAction == 1) Confirmed_Specific_Periods(n, data_type);
  return prices;
}

// ---- The WACC growth limit ----

bool PriceRun::Growth_Routine(std::optional<double> growth, std::optional<double> periods) {
  EngineState& e = state_.engine;
  // Without a growth rate or a whole number of periods no limit applies.
  if (!growth || !price_run_whole_periods(periods)) return false;
  const float W = price_run_last_wacc(state_);
  e.GrowRate = Growth_Limit(W, *growth, static_cast<int>(*periods), e.GrowMonths, &e.GrowResult);
  e.GrowBase = W;
  return true;
}

std::optional<WACCLimit> PriceRun::WACC_Limit(float w, bool growth_end_value, std::optional<double> growth,
                                              std::optional<double> periods) {
  EngineState& e = state_.engine;
  // The stricter of the two limits: the growth rate's from the lowest
  // perpetuity WACC up.
  const bool growth_bound = growth_end_value && growth && *growth >= kLowestPerpetuityWACC;
  WACCLimit limit;
  if (growth_bound && Growth_Routine(growth, periods)) {
    limit.max_reduction = static_cast<float>(e.GrowRate);
    limit.because = std::string(" This is because Perpetuity WACC % cannot be ") + "less than or equal to Growth %.";
  } else {
    if (!price_run_whole_periods(periods)) return std::nullopt;
    const float W = price_run_last_wacc(state_);
    limit.max_reduction = static_cast<float>(WACC_Floor_Limit(W, static_cast<int>(*periods), e.GrowMonths));
    limit.because = " This is because the WACC % cannot come down to 0.";
  }
  session_.MaxWACCReduction = limit.max_reduction;
  if (!(w < limit.max_reduction)) return std::nullopt;
  return limit;
}

// ---- The range ----

std::string PriceRun::Price_Period_End_Date(const std::string& start, double target_periods,
                                            double sensitivity_periods) {
  const CompanyState& c = state_.company;
  EngineState& e = state_.engine;
  const int16_t m = cell_to_int16(e.StatPLArr(pl::Months, c.NumYrs));
  e.GrowMonths = m;
  int k = m;
  if (is_true(e.RunFlags.TargetPeriodsTyped))
    k = cell_to_int16(Cell(target_periods * m - 1));
  else if (is_true(e.RunFlags.NumYearsTyped))
    k = cell_to_int16(Cell(sensitivity_periods * m - 1));
  return Range_End_Date(start, k);
}

}  // namespace qv
