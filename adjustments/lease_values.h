#pragma once
// The present value of one column of the operating leases screen, no
// widgets: the discount factors of the four payment bands, the payments'
// total, their present values and the interest charge on them. Amounts are
// whole currency units in signed 32 bits (beyond: error 6); the rate is in
// per cent, single precision.

#include <array>
#include <cstdint>

namespace qv {

// The four discount factors at a rate r in percent: 1 / (1 + r/100)^e for e
// = 0.5, 1.5, 3.5 and 7.5, each held in single precision; all 0 when r <= -100.
struct DiscountFactors {
  float f[4] = {0, 0, 0, 0};
};
DiscountFactors Discount_Factors(float rate);

// The payments within 1 year, 1 to 2, 2 to 5 and beyond 5 years, added.
int32_t Lease_Total(const std::array<int32_t, 4>& pay);

// Each payment times its discount factor, shown to the digits a number's
// plain text keeps and rounded half to even, and their total; all 0 unless
// the rate is above 0.
struct LeasePresentValues {
  std::array<int32_t, 4> PV{};
  int32_t TPV = 0;
};
LeasePresentValues Lease_Present_Values(const std::array<int32_t, 4>& pay, float rate);

// The interest charge of a period of `months`: rate / 100 x months / 12 x
// the total present value.
double Lease_Interest_Charge(float rate, int16_t months, int32_t tpv);

}  // namespace qv
