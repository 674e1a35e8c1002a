/*
 * Checks the lease arithmetic at a rate of 21 per cent, whose square root factor of 1.1 makes the
 * expected values easy to work out by hand, and at the edges of the rate and amount ranges.
 */
#include "lease_values.h"

#include <gtest/gtest.h>

#include <climits>

#include "qv_error.h"

namespace qv {
namespace {

TEST(LeaseValues, PresentValuesAndChargeOfAColumn) {
  struct Case {
    const char* name;
    std::array<int32_t, 4> pay;
    float rate;
    int16_t months;
    int32_t total;
    std::array<int32_t, 4> pv;
    int32_t tpv;
    double charge;
  } const cases[] = {
      // 1 / 1.21^0.5 = 1/1.1, 1/1.1^3, 1/1.1^7, 1/1.1^15
      {"21 per cent", {1100, 1331, 1000, 1000}, 21, 12, 4431, {1000, 1000, 513, 239}, 2752, 0.21 * 2752},
      {"half a year", {1000, 0, 0, 0}, 21, 6, 1000, {909, 0, 0, 0}, 909, 0.21 * 0.5 * 909},
      {"no rate", {100, 200, 300, 400}, 0, 12, 1000, {}, 0, 0},
      {"negative rate", {100, 0, 0, 0}, -5, 12, 100, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The payment total does not depend on the rate, so it is expected even where the present
    // values are zero.
    EXPECT_EQ(Lease_Total(c.pay), c.total);
    const LeasePresentValues v = Lease_Present_Values(c.pay, c.rate);
    EXPECT_EQ(v.PV, c.pv);
    EXPECT_EQ(v.TPV, c.tpv);
    if (c.rate > 0) {
      EXPECT_NEAR(Lease_Interest_Charge(c.rate, c.months, v.TPV), c.charge, 1e-3);
    }
  }
  // One above the largest 32-bit amount must raise an error instead of wrapping.
  EXPECT_THROW(Lease_Total({INT_MAX, 1, 0, 0}), QvError);
}

TEST(LeaseValues, DiscountFactorsUndefinedAtMinusHundred) {
  const DiscountFactors d = Discount_Factors(-100);
  for (float f : d.f) EXPECT_EQ(f, 0.0f);
  // At zero each factor is 1, although Lease_Present_Values returns zeros for that rate.
  const DiscountFactors z = Discount_Factors(0);
  for (float f : z.f) EXPECT_EQ(f, 1.0f);
}

}  // namespace
}  // namespace qv
