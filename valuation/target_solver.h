#pragma once
// The change per period of one value driver (NOPAT, capital or WACC) that
// takes the share price to a targeted price, found by trials: each trial
// gives the driver a change and revalues, and the price it reads back is
// compared with the target. The first trials bracket the target, then
// bisection narrows the bracket until the price lies within 0.004 below the
// target. This module knows no screen: the caller supplies the trial (which
// writes the change, revalues and reads the price), the progress steps and,
// for the WACC, the floor mark and the growth limit.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qv {

enum class TargetDriver { Nopat, Capital, WACC };

// The smallest change the analyst may type or step, and the WACC solver's
// extremes.
inline constexpr double kSmallestAdjustment = -99.9999999;
inline constexpr double kNopatLowestTrial = -99.99999999;
inline constexpr double kWACCExtreme = 99.99;
// The band below the target in which a price meets it, the relative error
// at which the last trial is still accepted, and the iterations allowed.
inline constexpr double kTargetBand = 0.004;
inline constexpr double kAcceptedError = 0.000001;
inline constexpr int kTargetIterations = 51;

struct TargetSolverHooks {
  // Gives the driver the change (percent per period), revalues and returns
  // the share price then shown.
  std::function<double(double change)> trial;
  // A progress step in percent of the bar's total.
  std::function<void(float percent)> progress;
  // WACC only: the trial stands at one of the extremes (TargetWACCFloor).
  std::function<void(bool at_floor)> wacc_floor;
  // WACC only, with the growth end value chosen: the most negative WACC
  // change per year that the growth rate allows (Growth_Routine), or nothing
  // when no limit applies.
  std::function<std::optional<double>()> growth_limit;
};

struct TargetSolverInput {
  TargetDriver driver = TargetDriver::Nopat;
  double target = 0;              // T
  double start_price = 0;         // c
  bool growth_end_value = false;  // "Growth in perpetuity (%)" chosen (WACC)
};

enum class TargetOutcome {
  Met,          // a trial price within the band below the target
  Accepted,     // after every iteration, within the relative error
  Unreachable,  // the bracket cannot enclose the target, or no trial came close
};

struct TargetSolution {
  TargetOutcome outcome = TargetOutcome::Unreachable;
  double change = 0;  // the change of the last trial
  std::string text;   // what "% Change Required" shows; empty when unreachable
  int trials = 0;
};

// Solves for one driver. A start price of 0 leaves the fraction
// (T - c) / c undefined: a target of 0 is met at once ("0.00"), a positive
// target starts from the fraction 1.
TargetSolution Solve_Target(const TargetSolverInput& input, const TargetSolverHooks& hooks);

// The most negative WACC change per year at which WACC % w, grown `periods`
// times by months/12 of that change, ends at a WACC `allowed` accepts (21
// halvings between -99.9 and -0.001; -0.001 when none is accepted): every
// change from it up is accepted. `last_grown` receives the WACC it ends at.
double WACC_Change_Limit(float w, int periods, int16_t months, const std::function<bool(double)>& allowed,
                         double* last_grown = nullptr);

// The limit under the growth in perpetuity g: the last WACC stands above g
// by the valuation's one limit (Growth_Below_Perpetuity_WACC).
double Growth_Limit(float w, double g, int periods, int16_t months, double* last_grown = nullptr);

// The lowest WACC % a WACC change may bring the last projected period to
// when no growth rate bounds it: the perpetuity WACC, shown to two decimals,
// never reads 0.00 and the end value is never divided by 0.
inline constexpr double kLowestPerpetuityWACC = 0.01;

// The limit without a growth rate: the last WACC above kLowestPerpetuityWACC.
double WACC_Floor_Limit(float w, int periods, int16_t months);

}  // namespace qv
