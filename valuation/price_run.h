#pragma once
// The runs of the Sensitivity and Target tabs on numbers, without a widget:
// the valuation session and the engine, revalued for one trial of a solver
// at a time; the seeding of a period-by-period projection (the shares, the
// WACC and its growth) that every projection of the valuation screen goes
// through; the range's economic value; the WACC growth limit; the range's
// end date. The screen's routines that show a run (the base projection,
// the constant and the period-by-period change) drive the screen through
// ValuationShell and leave the trials to this class.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app_state.h"
#include "valuation_session.h"

namespace qv {

class ValuationShell;

// The prices the Sensitivity tab's passes over the period-by-period
// projection show, as their boxes show them: the WACC change alone, and
// every change together (the combined pass).
struct SensitivityPrices {
  std::optional<std::string> wacc;
  std::optional<std::string> combined;
};

// The most negative WACC change per year a run may apply, and why.
struct WACCLimit {
  float max_reduction = 0;
  std::string because;
};

class PriceRun {
 public:
  PriceRun(AppState& state, ValuationSession& session, ValuationShell& shell);

  // ---- Numbers ----
  // The share price the report shows for the valuation start
  // (txtSharePrice(0)), to the cent as shown, read from the valuation table
  // as a number (no text is made).
  double Price() const;
  // Its text as txtSharePrice(0) shows it, for display.
  std::string Price_Text() const;
  // The economic value of the valuation range (Capital Charge and Spread
  // methods) from the valuation start to its end.
  void Value_Range_Economic_Value();
  // A later trial of a constant projection within one solve: only the
  // growth of NOPAT and capital differs from the trial before, so the
  // periods, dates and range stand; the engine revalues, the range's
  // economic value follows; the price.
  double Constant_Trial(double nopat, double capital);
  // The shares and WACC of the last actual period, the WACC growth of a
  // sensitivity or target run (`sensitivity_change`: the Sensitivity tab's
  // WACC change; `target_actual`: the Target tab's actual WACC change) and
  // the projection's settings for n periods, with the shares and WACC of
  // the projected periods seeded (none set yet) or carried into new ones.
  void Seed_Specific_Projection(int16_t n, double sensitivity_change, double target_actual);
  // True when a period-by-period trial of a solver (the WACC's, or any
  // driver's of an "Actual %" run) may go on from the trial before on
  // numbers: a run of the Target tab, unseen, whose flags ask nothing of the
  // projection's OK but the revaluation.
  bool Specific_Trial_On_Numbers() const;
  // A later period-by-period trial of a solver, its change (GrowRate or the
  // run's NOPAT or capital %) set: the projection of n periods seeded,
  // projected and confirmed unseen as the screen's run does it, then
  // revalued over the range the trial before left; the price. The screen
  // shows it afterwards (the lists, the report, the range).
  double Specific_Trial(int16_t n, double sensitivity_change, double target_actual, int16_t data_type);

  // The Sensitivity tab's passes over the period-by-period projection of n
  // periods (its WACC change per year `wacc_change`, its NOPAT and capital
  // changes in the run flags), on numbers: the WACC pass, projected and
  // confirmed unseen and revalued up to the range's last period, then the
  // combined pass, revalued up to the end date chosen in the Settings tab's
  // list (kept in the session), each price as txtSharePrice(0) would show
  // it. The projection is left confirmed over its periods (UserAction 1),
  // its dates loaded; the screen shows it afterwards (the lists, the
  // report, the range).
  SensitivityPrices Sensitivity_Passes(int16_t n, double wacc_change, double target_actual, int16_t data_type);

  // The period-by-period projection's number of periods (the Projection
  // tab's): nothing unless 1 to 20 periods the company's projection fits.
  std::optional<int16_t> Specific_Periods() const;
  // The projection's data: 1 NOPAT, 2 economic return on capital.
  int16_t Data_Type() const { return session_.ProjectNopat ? 1 : 2; }

  // ---- The WACC growth limit ----
  // The growth limit of a growth rate over a whole number of constant
  // periods (1 to 20): GrowRate := the most negative WACC change per year
  // that keeps the last period's WACC above the growth rate. False, with
  // nothing set, without a growth rate or such a number of periods.
  bool Growth_Routine(std::optional<double> growth, std::optional<double> periods);
  // The limit a WACC change per year w meets, when it lies below it: the
  // growth limit under a growth end value of at least the lowest perpetuity
  // WACC, else the change that takes the WACC down to that lowest one.
  // MaxWACCReduction := the limit worked out.
  std::optional<WACCLimit> WACC_Limit(float w, bool growth_end_value, std::optional<double> growth,
                                      std::optional<double> periods);

  // ---- The range ----
  // The range's end date from its start and the number of periods of the
  // tab whose run flag is up (TargetPeriodsTyped, NumYearsTyped), else one
  // period; GrowMonths := the months of the last actual period.
  std::string Price_Period_End_Date(const std::string& start, double target_periods, double sensitivity_periods);

 private:
  // The engine's part of the screen's revaluation (Update_Details).
  void Revalue();
  // The engine's part of the end date chosen: the range's last period
  // during a sensitivity run, else the entry chosen in the end-date list,
  // revalued, then the range's economic value.
  void End_Date_Chosen();
  // The engine's part of a confirmed period-by-period projection of n
  // periods: the valuation's periods, the projection's data, the cleared
  // columns after them and their dates; the lists follow the periods.
  void Confirmed_Specific_Periods(int16_t n, int16_t data_type);

  AppState& state_;
  ValuationSession& session_;
  ValuationShell& shell_;
};

}  // namespace qv
