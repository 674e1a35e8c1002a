#pragma once
// 16-bit counters, row numbers and column positions with checked arithmetic:
// a result outside -32768..32767 raises the overflow error (6).

#include <cstdint>

#include "qv_error.h"

namespace qv {

inline int16_t to_int16_checked(long long v) {
  if (v < INT16_MIN || v > INT16_MAX) raise(kOverflow);
  return static_cast<int16_t>(v);
}
inline int16_t add16(int16_t a, int16_t b) { return to_int16_checked(static_cast<long long>(a) + b); }
inline int16_t sub16(int16_t a, int16_t b) { return to_int16_checked(static_cast<long long>(a) - b); }

inline int32_t to_int32_checked(long long v) {
  if (v < INT32_MIN || v > INT32_MAX) raise(kOverflow);
  return static_cast<int32_t>(v);
}
inline int32_t add32(int32_t a, int32_t b) { return to_int32_checked(static_cast<long long>(a) + b); }
inline int32_t sub32(int32_t a, int32_t b) { return to_int32_checked(static_cast<long long>(a) - b); }

}  // namespace qv
