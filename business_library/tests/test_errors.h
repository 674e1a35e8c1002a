#pragma once
// For tests: the error number a call raises, 0 when it raises none.

#include <functional>

#include "qv_error.h"

namespace qv::testing {

inline int error_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const QvError& e) {
    return e.number();
  }
  return 0;
}

}  // namespace qv::testing
