/*
 * Discounts four lease payments to whole amounts, totals them and works out interest, with sums
 * going through add32.
 */
#include "lease_values.h"

#include <cmath>

#include "int16.h"
#include "number_format.h"

namespace qv {

DiscountFactors Discount_Factors(float rate) {
  DiscountFactors out;
  const double x = 1.0 + static_cast<double>(rate) / 100.0;
  // Written as a negation so that NaN also returns the zero factors.
  if (!(x > 0)) return out;  // undefined at -100 % and below
  const double powers[] = {0.5, 1.5, 3.5, 7.5};
  for (int i = 0; i < 4; ++i) out.f[i] = static_cast<float>(1.0 / std::pow(x, powers[i]));
  return out;
}

int32_t Lease_Total(const std::array<int32_t, 4>& pay) {
  int32_t total = 0;
  for (int32_t v : pay) total = add32(total, v);
  return total;
}

LeasePresentValues Lease_Present_Values(const std::array<int32_t, 4>& pay, float rate) {
  LeasePresentValues r;
  if (!(rate > 0)) return r;
  const DiscountFactors d = Discount_Factors(rate);
  for (size_t i = 0; i < 4; ++i) {
    const double value = static_cast<double>(d.f[i]) * pay[i];
    // The trip through text drops digits beyond those kept before rounding: 1000 at 21 per cent in
    // the third band gives 513.
    r.PV[i] = to_int32_checked(static_cast<long long>(round_half_even(leading_number(number_text(value)))));
    // Adds rounded values, so the total agrees with the bands shown.
    r.TPV = add32(r.TPV, r.PV[i]);
  }
  return r;
}

double Lease_Interest_Charge(float rate, int16_t months, int32_t tpv) {
  return static_cast<double>(rate) / 100.0 * (months / 12.0) * tpv;
}

}  // namespace qv
