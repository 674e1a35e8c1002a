#pragma once
// A double amount as a 32-bit whole number, halves to even (6 beyond 32 bits).

#include <cstdint>

#include "int16.h"
#include "number_format.h"

namespace qv {

inline int32_t whole_half_even(double v) { return to_int32_checked(static_cast<long long>(round_half_even(v))); }

}  // namespace qv
