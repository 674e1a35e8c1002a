/*
 * Breaks the current time into local calendar fields, shifting tm's year and month bases.
 */
#include "local_clock.h"

#include <ctime>

namespace qv {

LocalDateTime system_local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace qv
