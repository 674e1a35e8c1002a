#pragma once
// 16-bit Boolean results and flags: true is -1, false is 0.

#include <cstdint>

namespace qv {

using VbBool = int16_t;
inline constexpr VbBool kTrue = -1;
inline constexpr VbBool kFalse = 0;

inline constexpr VbBool to_vb(bool b) { return b ? kTrue : kFalse; }
inline constexpr bool is_true(VbBool b) { return b != 0; }

}  // namespace qv
