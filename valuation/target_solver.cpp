/*
 * Finds the change of one value driver that brings the share price to a target, by trial and
 * bisection. Solve_Target runs one Solve object: run() works out the relative distance to the
 * target, a bracket method for the driver tries two ends that must enclose it, and bisect() halves
 * that bracket. The steps share the last change and its price, so every comparison refers to the
 * latest trial and the order of trials matters. The limit functions at the end halve a range of
 * WACC changes against a yes-or-no test and need no price.
 */
#include "target_solver.h"

#include <cmath>

#include "number_format.h"
#include "valuation_results.h"

namespace qv {

namespace {

constexpr std::string_view kPicChange = "0.######";

// One solve: the bracket, the trials and their count.
class Solve {
 public:
  Solve(const TargetSolverInput& in, const TargetSolverHooks& hooks) : in_(in), hooks_(hooks) {}

  TargetSolution run() {
    const double T = in_.target;
    const double c = in_.start_price;
    wacc_floor(false);
    if (c == 0 && T == 0) return met_at_start();
    // The first trials scale with this fraction: from 10 to 11 it is 0.1, from -10 to -5 it is
    // -0.5. A start price of 0 would divide by zero, so 1 stands in.
    r_ = c == 0 ? 1.0 : (T - c) / c;
    below_ = T < c;
    bool ok = false;
    switch (in_.driver) {
      case TargetDriver::Nopat: ok = bracket_nopat(); break;
      case TargetDriver::Capital: ok = bracket_capital(); break;
      case TargetDriver::WACC: ok = bracket_wacc(); break;
    }
    if (!ok) return unreachable();
    return bisect();
  }

 private:
  double T() const { return in_.target; }

  void trial(double x) {
    last_ = x;
    p_ = hooks_.trial(x);
    ++trials_;
  }
  void progress(float k) {
    if (hooks_.progress) hooks_.progress(k);
  }
  // The floor mark is the WACC solver's; every member clears it.
  void wacc_floor(bool at) {
    if (hooks_.wacc_floor && (!at || in_.driver == TargetDriver::WACC)) hooks_.wacc_floor(at);
  }
  std::optional<double> growth_limit() {
    // A limit on WACC reductions matters only when the target lies above the start price.
    if (!in_.growth_end_value || !(T() > in_.start_price) || !hooks_.growth_limit) return std::nullopt;
    return hooks_.growth_limit();
  }

  // NOPAT moves the price upwards. From 10 to 11 the ends are 50 x 0.1 = 5 and 0.1; if the first
  // end falls short, 50 and then 5000 are tried before giving up.
  bool bracket_nopat() {
    double a = 50 * r_;
    if (in_.start_price < 0 && T() > in_.start_price) a = -50 * r_;
    if (a < kSmallestAdjustment) a = kSmallestAdjustment;
    trial(a);
    progress(5);
    if (!below_ && T() > p_) {
      a = 50;
      trial(a);
      if (T() > p_) {
        a = 5000;
        trial(a);
      }
    }
    if (!below_ && T() > p_) return false;
    if (below_ && T() < p_) {
      a = kSmallestAdjustment;
      trial(a);
      if (T() < p_) return false;
    }
    double b = r_;
    trial(b);
    progress(5);
    if (!below_ && T() < p_) {
      b = kNopatLowestTrial;
      trial(b);
      if (T() < p_) return false;
    }
    // With a target below the start, hi_ holds the end with the lower price, the reverse of the
    // other cases; bisect() allows for that.
    hi_ = a;
    lo_ = b;
    return true;
  }

  bool bracket_capital() {
    bool at_floor = false;
    double a = -25 * r_;
    if (a < kSmallestAdjustment) {
      a = kSmallestAdjustment;
      at_floor = true;
    }
    trial(a);
    progress(5);
    if (T() > p_) {
      a = kSmallestAdjustment;
      at_floor = true;
      trial(a);
      if (T() > p_) return false;
    }
    double b = 0.25 * a;
    trial(b);
    progress(5);
    if (!below_ && T() < p_) {
      b = -10 * a;
      trial(b);
      if (T() < p_) return false;
    }
    if (below_ && T() < p_) {
      // The factor's sign keeps this end an increase: from the floor of about -99.9999999, times
      // -3 gives about +300, while a positive first end such as 2.5 goes to 50.
      b = at_floor ? -3 * a : 20 * a;
      trial(b);
      if (T() < p_) return false;
    }
    hi_ = a;
    lo_ = b;
    return true;
  }

  bool bracket_wacc() {
    double a = below_ ? -1 * r_ : -50 * r_;
    // Reached when the target is more than about three times the start price: from 10 to 40 the
    // fraction is 3 and -150 is cut to -99.99.
    if (a < -kWACCExtreme) {
      a = -kWACCExtreme;
      wacc_floor(true);
    }
    if (std::optional<double> limit = growth_limit()) a = *limit;
    trial(a);
    progress(5);
    if (!below_ && T() > p_) {
      a = -kWACCExtreme;
      if (std::optional<double> limit = growth_limit()) a = *limit;
      wacc_floor(true);
      trial(a);
      if (!below_ && T() > p_) return false;
    }
    if (below_ && T() > p_) {
      a = kWACCExtreme;
      wacc_floor(true);
      trial(a);
      if (below_ && T() > p_) return false;
    }
    double b = below_ ? 6 * a : 0.1 * a;
    wacc_floor(false);
    trial(b);
    progress(5);
    if (T() < p_) {
      b = kWACCExtreme;
      trial(b);
      if (T() < p_) return false;
    }
    hi_ = a;
    lo_ = b;
    return true;
  }

  bool in_band() const {
    const double d = T() - p_;
    // One-sided: for a target of 11, a price of 10.997 meets it and 11.001 does not.
    return d >= 0 && d <= kTargetBand;
  }

  TargetSolution bisect() {
    for (int k = 0; k < kTargetIterations; ++k) {
      if (in_band()) return met();
      const double m = (lo_ + hi_) / 2;
      wacc_floor(false);
      trial(m);
      progress(in_.driver == TargetDriver::WACC ? 5.0f : 1.0f);
      bool lower_hi = T() < p_;
      // For NOPAT with a lower target, hi_ is the end priced too low, so it moves when the trial
      // falls below the target: between -5 and -0.1, a midpoint of -2.55 that prices too low
      // becomes hi_.
      if (in_.driver == TargetDriver::Nopat && below_) lower_hi = T() > p_;
      (lower_hi ? hi_ : lo_) = m;
    }
    // The last trial may still have met the target.
    if (in_band()) return met();
    // The error is relative to the target, or to the price when the target is 0. For 11 it must
    // stay under 0.000011.
    const double base = T() != 0 ? T() : p_;
    const double e = std::fabs(T() - p_) / std::fabs(base);
    if (base != 0 && e < kAcceptedError) return solution(TargetOutcome::Accepted, format_number(last_, kPicChange));
    return unreachable();
  }

  TargetSolution met() {
    progress(5);
    wacc_floor(false);
    const std::string text =
        in_.start_price == T() ? format_number(0, kPicRate) : format_number(last_, kPicChange);
    return solution(TargetOutcome::Met, text);
  }

  TargetSolution met_at_start() { return solution(TargetOutcome::Met, format_number(0, kPicRate)); }

  TargetSolution unreachable() { return solution(TargetOutcome::Unreachable, std::string()); }

  TargetSolution solution(TargetOutcome outcome, std::string text) {
    TargetSolution s;
    s.outcome = outcome;
    s.change = last_;
    s.text = std::move(text);
    s.trials = trials_;
    return s;
  }

  // References, not copies: the input and hooks must outlive the object, which Solve_Target
  // ensures by running it within one expression.
  const TargetSolverInput& in_;
  const TargetSolverHooks& hooks_;
  double r_ = 0;
  bool below_ = false;
  double p_ = 0;
  double last_ = 0;
  double hi_ = 0;
  double lo_ = 0;
  int trials_ = 0;
};

}  // namespace

TargetSolution Solve_Target(const TargetSolverInput& input, const TargetSolverHooks& hooks) {
  return Solve(input, hooks).run();
}

double WACC_Change_Limit(float w, int periods, int16_t months, const std::function<bool(double)>& allowed,
                         double* last_grown) {
  auto grown_by = [&](double m) {
    double grown = w;
    for (int i = 1; i <= periods; ++i) grown = (months / 12.0 * m / 100 + 1) * grown;
    return grown;
  };
  // `allowed` must turn from no to yes once as the WACC rises, or halving could miss the limit. hi
  // is the accepted side and is returned; 21 halvings leave a gap of about 0.00005.
  double lo = -99.9;
  double hi = -0.001;
  for (int iteration = 0; iteration <= 20; ++iteration) {
    const double m = (lo + hi) / 2;
    if (allowed(grown_by(m)))
      hi = m;
    else
      lo = m;
  }
  if (last_grown) *last_grown = grown_by(hi);
  return hi;
}

double Growth_Limit(float w, double g, int periods, int16_t months, double* last_grown) {
  // For w 10, g 3 and five yearly periods this gives about -21.3735, which ends near 3.005.
  return WACC_Change_Limit(
      w, periods, months, [g](double wacc) { return Growth_Below_Perpetuity_WACC(g, wacc); }, last_grown);
}

double WACC_Floor_Limit(float w, int periods, int16_t months) {
  return WACC_Change_Limit(w, periods, months, [](double wacc) { return wacc > kLowestPerpetuityWACC; });
}

}  // namespace qv
