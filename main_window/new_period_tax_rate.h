#pragma once
// The tax rate on interest a new period starts with: the cost of capital's
// tax row (wacc::TaxIntDebt) := 36.

#include <cstdint>

namespace qv {

inline constexpr int16_t kDefaultTaxRate = 36;

}  // namespace qv
