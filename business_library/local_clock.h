#pragma once
// Readings of the local wall clock, replaceable so that tests can fix the
// date and time that files record.

#include <functional>

namespace qv {

struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;
};

using LocalClock = std::function<LocalDateTime()>;

// The system clock's local date and time.
LocalDateTime system_local_time();

}  // namespace qv
