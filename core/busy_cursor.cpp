/*
 * Keeps a process-wide cursor pointer without owning it; guards copy it at construction, so
 * replacing it affects only guards built later.
 */
#include "busy_cursor.h"

namespace qv {
namespace {
BusyCursor* g_cursor = nullptr;
}

BusyCursor* set_busy_cursor(BusyCursor* cursor) {
  BusyCursor* previous = g_cursor;
  g_cursor = cursor;
  return previous;
}

HourglassGuard::HourglassGuard() : cursor_(g_cursor) {
  if (cursor_) cursor_->push_hourglass();
}

HourglassGuard::~HourglassGuard() {
  if (cursor_) cursor_->pop_hourglass();
}

}  // namespace qv
