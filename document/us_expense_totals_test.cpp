/*
 * Checks the pension cost and loss totals against hand-worked columns, negative amounts included,
 * then against inputs whose sum or difference leaves the signed 32-bit range and must raise
 * kOverflow.
 */
#include "profit_loss_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "qv_error.h"

namespace qv {
namespace {

TEST(USExpenseTotals, PensionCostAndLossTotalsOfAColumn) {
  EXPECT_EQ(Pension_Cost_Totals({1000, 500, 200, -100, 50}, 2000), (PensionCostTotals{1650, -350}));
  // The net is 0 - (INT_MIN + 1) = INT_MAX, the largest result that fits.
  EXPECT_EQ(Pension_Cost_Totals({0, 0, 0, 0, 0}, INT_MIN + 1), (PensionCostTotals{0, INT_MAX}));
  EXPECT_EQ(Loss_Totals({10, 20, 30}, {40, 50, 60, 70}), (LossTotals{60, 220, 280}));
  EXPECT_EQ(Loss_Totals({-10, 0, 0}, {0, 0, 0, 4}), (LossTotals{-10, 4, -6}));
}

// A subtotal or total beyond 32 bits raises 6.
TEST(USExpenseTotals, TotalsBeyond32BitsRaiseOverflow) {
  // In the last case the subtotals INT_MAX and 1 each fit; only their sum overflows.
  const std::function<void()> cases[] = {
      [] { Pension_Cost_Totals({INT_MAX, 1, 0, 0, 0}, 0); },
      [] { Pension_Cost_Totals({0, 0, 0, 0, 0}, INT_MIN); },
      [] { Loss_Totals({INT_MIN, -1, 0}, {0, 0, 0, 0}); },
      [] { Loss_Totals({0, 0, 0}, {INT_MAX, 0, 0, 1}); },
      [] { Loss_Totals({INT_MAX, 0, 0}, {1, 0, 0, 0}); },
  };
  for (const auto& total : cases) {
    try {
      total();
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
  }
}

}  // namespace
}  // namespace qv
