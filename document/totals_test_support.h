#pragma once
// What the tests of the statement arithmetic share.

#include <gtest/gtest.h>

#include <functional>

#include "qv_error.h"

namespace qv::testing {

// `work` raises error 6 (overflow).
inline void expect_overflow(const std::function<void()>& work) {
  try {
    work();
    ADD_FAILURE() << "no error";
  } catch (const QvError& e) {
    EXPECT_EQ(e.number(), kOverflow);
  }
}

}  // namespace qv::testing
