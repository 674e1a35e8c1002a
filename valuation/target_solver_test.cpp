// The target solvers on synthetic price functions, and the growth limit.

#include "target_solver.h"
#include "valuation_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace qv {
namespace {

struct SolveRun {
  std::vector<double> trials;
  std::vector<float> progress;
  std::vector<bool> floor;
  int growth_calls = 0;
  TargetSolution solution;
};

SolveRun solve(TargetDriver driver, double c, double T, const std::function<double(double)>& price,
          bool growth = false, std::optional<double> limit = std::nullopt) {
  SolveRun run;
  TargetSolverHooks hooks;
  hooks.trial = [&](double x) {
    run.trials.push_back(x);
    return price(x);
  };
  hooks.progress = [&](float k) { run.progress.push_back(k); };
  hooks.wacc_floor = [&](bool at) { run.floor.push_back(at); };
  hooks.growth_limit = [&]() {
    ++run.growth_calls;
    return limit;
  };
  run.solution = Solve_Target({driver, T, c, growth}, hooks);
  return run;
}

// NOPAT raises the price; capital and WACC increases lower it.
std::function<double(double)> rising(double c, double k) {
  return [=](double x) { return c + k * x; };
}
std::function<double(double)> falling(double c, double k) {
  return [=](double x) { return c - k * x; };
}

TEST(TargetSolver, FirstAndSecondTrialsFollowTheFraction) {
  struct Case {
    TargetDriver driver;
    double T;
    std::function<double(double)> price;
    double first, second;
  };
  const Case cases[] = {
      {TargetDriver::Nopat, 11, rising(10, 1), 5, 0.1},
      {TargetDriver::Capital, 11, falling(10, 1), -2.5, -0.625},
      {TargetDriver::WACC, 11, falling(10, 1), -5, -0.5},
      {TargetDriver::Nopat, 9, rising(10, 1), -5, -0.1},
      {TargetDriver::Capital, 9, falling(10, 0.4), 2.5, 0.625},
      {TargetDriver::WACC, 9, falling(10, 1), 0.1, 0.6},
  };
  for (const Case& c : cases) {
    const SolveRun run = solve(c.driver, 10, c.T, c.price);
    ASSERT_GE(run.trials.size(), 2u);
    EXPECT_NEAR(run.trials[0], c.first, 1e-12) << static_cast<int>(c.driver) << " T " << c.T;
    EXPECT_NEAR(run.trials[1], c.second, 1e-12) << static_cast<int>(c.driver) << " T " << c.T;
    EXPECT_EQ(run.solution.outcome, TargetOutcome::Met) << static_cast<int>(c.driver) << " T " << c.T;
    const double d = c.T - c.price(run.solution.change);
    EXPECT_GE(d, 0);
    EXPECT_LE(d, kTargetBand);
  }
}

TEST(TargetSolver, MetChangeIsShownWithUpToSixDecimals) {
  const SolveRun run = solve(TargetDriver::Nopat, 10, 11, rising(10, 0.3));
  ASSERT_EQ(run.solution.outcome, TargetOutcome::Met);
  EXPECT_NEAR(std::stod(run.solution.text), 10 / 3.0, 0.014);
  EXPECT_LE(run.solution.text.size() - run.solution.text.find('.') - 1, 6u);
  // Progress: 5 after each of the first two trials, 1 per iteration, 5 at the end.
  ASSERT_GE(run.progress.size(), 3u);
  EXPECT_EQ(run.progress.front(), 5);
  EXPECT_EQ(run.progress[1], 5);
  EXPECT_EQ(run.progress.back(), 5);
  for (size_t i = 2; i + 1 < run.progress.size(); ++i) EXPECT_EQ(run.progress[i], 1);
  EXPECT_EQ(run.progress.size(), run.trials.size() + 1);
}

TEST(TargetSolver, WaccIterationsAdvanceFiveAndClearTheFloor) {
  const SolveRun run = solve(TargetDriver::WACC, 10, 11, falling(10, 0.3));
  ASSERT_EQ(run.solution.outcome, TargetOutcome::Met);
  for (size_t i = 2; i + 1 < run.progress.size(); ++i) EXPECT_EQ(run.progress[i], 5);
  EXPECT_FALSE(run.floor.back());
}

TEST(TargetSolver, NegativeStartingPriceRaisesNopatForAHigherTarget) {
  // c -10, T -5: r = -0.5, the first trial -50 r = 25.
  const SolveRun run = solve(TargetDriver::Nopat, -10, -5, rising(-10, 1));
  EXPECT_DOUBLE_EQ(run.trials[0], 25);
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Met);
}

TEST(TargetSolver, NopatBeyondFiveThousandPercentIsNotReachable) {
  const SolveRun run = solve(TargetDriver::Nopat, 10, 1000, rising(10, 0.01));
  ASSERT_EQ(run.trials.size(), 3u);
  EXPECT_DOUBLE_EQ(run.trials[0], 50 * 99);
  EXPECT_DOUBLE_EQ(run.trials[1], 50);
  EXPECT_DOUBLE_EQ(run.trials[2], 5000);
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Unreachable);
  EXPECT_EQ(run.solution.text, "");
}

TEST(TargetSolver, CapitalOvershootGoesToTheFloorThenWidensByMinusThree) {
  // T 9 below c 10; a capital increase of 2.5 already takes the price to 5.
  const SolveRun run = solve(TargetDriver::Capital, 10, 9, falling(10, 2));
  ASSERT_GE(run.trials.size(), 4u);
  EXPECT_DOUBLE_EQ(run.trials[0], 2.5);
  EXPECT_DOUBLE_EQ(run.trials[1], kSmallestAdjustment);
  EXPECT_DOUBLE_EQ(run.trials[2], 0.25 * kSmallestAdjustment);
  EXPECT_DOUBLE_EQ(run.trials[3], -3 * kSmallestAdjustment);
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Met);
}

TEST(TargetSolver, WaccExtremesRaiseTheFloorMark) {
  // Not below: -5 does not reach 11, -99.99 does.
  SolveRun run = solve(TargetDriver::WACC, 10, 11, falling(10, 0.02));
  EXPECT_DOUBLE_EQ(run.trials[1], -kWACCExtreme);
  EXPECT_DOUBLE_EQ(run.trials[2], -kWACCExtreme * 0.1);
  ASSERT_GE(run.floor.size(), 3u);
  EXPECT_EQ(run.floor[0], false);
  EXPECT_EQ(run.floor[1], true);
  EXPECT_EQ(run.floor[2], false);
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Met);
  // Below, overshooting: 99.99 is tried and the target is not reachable.
  run = solve(TargetDriver::WACC, 10, 9, falling(10, 20));
  EXPECT_EQ(run.trials, (std::vector<double>{0.1, kWACCExtreme}));
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Unreachable);
}

TEST(TargetSolver, GrowthEndValueStartsTheWaccAtTheGrowthLimit) {
  SolveRun run = solve(TargetDriver::WACC, 10, 11, falling(10, 0.5), true, -21.39446);
  EXPECT_DOUBLE_EQ(run.trials[0], -21.39446);
  EXPECT_EQ(run.growth_calls, 1);
  // Below the starting price the limit plays no part.
  run = solve(TargetDriver::WACC, 10, 9, falling(10, 1), true, -21.39446);
  EXPECT_EQ(run.growth_calls, 0);
  EXPECT_DOUBLE_EQ(run.trials[0], 0.1);
}

// A price that jumps over the band: never met; the last trial is accepted
// only when it lies within a millionth of the target.
TEST(TargetSolver, APriceAboveTheTargetIsAcceptedOnlyWithinTheRelativeError) {
  for (const double above : {0.000001, 0.1}) {
    const double T = 11;
    const SolveRun run = solve(TargetDriver::Nopat, 10, T, [=](double x) { return x <= 0.1 ? 10 : T + above; });
    EXPECT_EQ(run.trials.size(), 2u + kTargetIterations);
    if (above < T * kAcceptedError) {
      EXPECT_EQ(run.solution.outcome, TargetOutcome::Accepted);
      EXPECT_FALSE(run.solution.text.empty());
    } else {
      EXPECT_EQ(run.solution.outcome, TargetOutcome::Unreachable);
    }
  }
}

TEST(TargetSolver, TrialCountsAreBounded) {
  const double T = 11;
  // NOPAT: 50 r, 50, 5000, r, the lowest trial, then 51 iterations.
  const auto nopat = [=](double x) {
    if (x < -99) return 0.0;
    if (x < 0.5) return T + 1;
    return x < 1000 ? 0.0 : T + 0.1;
  };
  SolveRun run = solve(TargetDriver::Nopat, 10, T, nopat);
  EXPECT_EQ(run.trials.size(), 5u + kTargetIterations);
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Unreachable);
  // Capital, below: a, the floor, 0.25 a, -3 a, then 51 iterations.
  const auto capital = [](double x) { return x > 100 ? 0.0 : (x > 1 ? 5.0 : 9.5); };
  run = solve(TargetDriver::Capital, 10, 9, capital);
  EXPECT_EQ(run.trials.size(), 4u + kTargetIterations);
}

TEST(TargetSolver, EqualAndZeroStartingPrices) {
  // c = T: every trial is a change of 0 and meets the target at once.
  SolveRun run = solve(TargetDriver::Capital, 10, 10, falling(10, 1));
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Met);
  EXPECT_EQ(run.solution.text, "0.00");
  // c = 0 and T = 0: met without a trial.
  run = solve(TargetDriver::Nopat, 0, 0, rising(0, 1));
  EXPECT_EQ(run.solution.text, "0.00");
  EXPECT_TRUE(run.trials.empty());
  // c = 0, T > 0: the fraction 1 (first NOPAT trial 50); a driver that does
  // not move the price cannot reach it.
  run = solve(TargetDriver::Nopat, 0, 2, [](double) { return 0.0; });
  EXPECT_DOUBLE_EQ(run.trials[0], 50);
  EXPECT_EQ(run.solution.outcome, TargetOutcome::Unreachable);
}

// The limit is the valuation's one limit of growth against the perpetuity
// WACC: the last WACC, to two decimals as shown, above the growth rate.
TEST(GrowthLimit, HalvesTowardsTheLastWACCShownAboveTheGrowthRate) {
  for (double g : {3.0, 5.0}) {
    SCOPED_TRACE(g);
    double last = 0;
    const double limit = Growth_Limit(10, g, 5, 12, &last);
    EXPECT_TRUE(Growth_Below_Perpetuity_WACC(g, last));
    EXPECT_NEAR(last, g + 0.005, 0.0001);  // the least WACC shown as g + 0.01
    // A little more reduction brings the WACC shown down to the growth rate.
    double beyond = 10;
    for (int i = 0; i < 5; ++i) beyond *= 1 + (limit - 0.001) / 100;
    EXPECT_FALSE(Growth_Below_Perpetuity_WACC(g, beyond));
  }
  EXPECT_NEAR(Growth_Limit(10, 3, 5, 12), -21.3735, 0.0001);
  // The US demo's WACC of 10.26 %: -21.79 takes the fifth period to 3.0023 %,
  // shown 3.00, which growth of 3 % is not below.
  EXPECT_GT(Growth_Limit(10.26f, 3, 5, 12), -21.79);
  // A growth rate at or above the WACC moves the lower bound up every time.
  EXPECT_NEAR(Growth_Limit(10, 10, 5, 12), -0.001, 0.0001);
  EXPECT_NEAR(Growth_Limit(10, 12, 5, 12), -0.001, 0.0001);
}

}  // namespace
}  // namespace qv
