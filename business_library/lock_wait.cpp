/*
 * Retries a locked file until the connection's wait has lasted its limit, then remembers the file
 * so that this thread's next wait on it ends at once. The first try stamps the start time in the
 * connection, and later tries measure from it. Between tries the pump runs and the thread sleeps.
 */
#include "lock_wait.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "database_connection.h"

namespace qv {

namespace {

using LockClock = std::chrono::steady_clock;

constexpr auto kLockWait = std::chrono::milliseconds(1500);
constexpr auto kLockWaitStep = std::chrono::milliseconds(10);
constexpr auto kGivenUpFor = std::chrono::seconds(3);

LockWaitPump& lock_wait_pump() {
  static LockWaitPump pump;
  return pump;
}
thread_local int lock_waits = 0;  // waits under way

struct GivenUp {
  detail::FileId file;
  LockClock::time_point at;
};
thread_local std::vector<GivenUp> given_up;

bool given_up_lately(const detail::FileId& file, LockClock::time_point now) {
  // Expired entries go first, so a match found below is at most three seconds old.
  std::erase_if(given_up, [&](const GivenUp& g) { return now - g.at > kGivenUpFor; });
  return std::any_of(given_up.begin(), given_up.end(), [&](const GivenUp& g) { return g.file == file; });
}

}  // namespace

namespace detail {

int wait_for_lock(void* data, int tries) {
  auto* conn = static_cast<detail::Connection*>(data);
  const LockClock::time_point now = LockClock::now();
  if (tries == 0) {
    conn->wait_began = now;
    if (given_up_lately(conn->file_id, now)) return 0;
  }
  // Tested before the pump runs, so a slow pump can stretch the wait beyond 1500 ms.
  if (now - conn->wait_began >= kLockWait) {
    given_up.push_back({conn->file_id, now});
    return 0;
  }
  if (const LockWaitPump& pump = lock_wait_pump()) {
    // A count rather than a flag: a wait begun inside the pump leaves the outer one counted.
    ++lock_waits;
    try {
      pump();
    } catch (...) {
      // the pump's own work failed: the wait goes on
    }
    --lock_waits;
  }
  std::this_thread::sleep_for(kLockWaitStep);
  return 1;
}

}  // namespace detail

LockWaitPump set_lock_wait_pump(LockWaitPump pump) {
  LockWaitPump previous = std::move(lock_wait_pump());
  lock_wait_pump() = std::move(pump);
  return previous;
}

bool database_work_in_progress() {
  const std::vector<detail::Connection*>& live = detail::live_connections();
  return lock_waits > 0 ||
         std::any_of(live.begin(), live.end(), [](const detail::Connection* c) { return !c->idle(); });
}

}  // namespace qv
