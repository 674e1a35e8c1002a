/*
 * Computes the dialog's rates as pure functions, narrowing each cost to float before the weighting
 * uses it.
 */
#include "wacc_formulas.h"

namespace qv {

WACCResults WACC_Of(const WACCInputs& in) {
  WACCResults r;
  r.CEqty = static_cast<float>((in.MKRate - in.RFRate) * in.RIndex + in.RFRate);
  r.CDebt = static_cast<float>((1.0f - in.TaxIntDebt / 100.0f) * in.IntDebt);
  const float h = static_cast<float>(in.TgtDebt / 100.0);
  r.WACC = static_cast<float>((1.0f - h) * r.CEqty + h * r.CDebt);
  return r;
}

std::optional<double> Debt_To_Capital_Pct(int32_t debt, int32_t capital) {
  // Keeps the division from a zero capital; a negative debt still gives a negative percentage.
  if (capital <= 0) return std::nullopt;
  return static_cast<double>(debt) / capital * 100;
}

}  // namespace qv
