#pragma once
// The wait for a database file another program has locked. A connection
// that meets such a file tries again every few milliseconds for about a
// second and a half, running the program's lock-wait pump meanwhile, then
// fails with the file's fault InUse (qv_error.h). A file given up on is
// given up on again at once, should it still be locked, for a few seconds
// after: a command that reaches it several times reports it in about that
// time, not in several.

#include <functional>

namespace qv {

// What the program does while a connection waits for a file another
// program has locked (its windows keep drawing), run every few milliseconds
// of the wait. Returns the one it replaces.
using LockWaitPump = std::function<void()>;
LockWaitPump set_lock_wait_pump(LockWaitPump pump);

// True while a connection of this thread is inside a transaction or waits
// for a locked file: work that must not be cut short is under way.
bool database_work_in_progress();

namespace detail {

// The engine's busy handler of every connection (`data`, its Connection):
// true (non-zero) to try again.
int wait_for_lock(void* data, int tries);

}  // namespace detail

}  // namespace qv
