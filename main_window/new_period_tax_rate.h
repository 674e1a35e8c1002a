#pragma once
// The tax rate on interest a new period starts with: WACC_Arr row 8 := 36.

#include <cstdint>

namespace qv {

inline constexpr int kTaxRateRow = 8;
inline constexpr int16_t kDefaultTaxRate = 36;

}  // namespace qv
