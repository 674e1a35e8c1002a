#pragma once
// The connection to the working database held in the program state
// (AppState::working_database), kept open while that database is the
// current one so that a load or a save does not open the file (and read its
// whole schema) again. Every open of the file on this thread uses it while
// it is kept. It follows the current database: keeping another path, or a
// file that took the place of the one it was opened on, opens the new one.
// Close it before the file is compacted, deleted or replaced, and keep it
// again afterwards.

#include <functional>
#include <string>

#include "working_connection.h"

namespace qv {

// Keeps a connection to the file at `path` ("" closes it); true when one is
// kept. A file that cannot be opened leaves none kept and raises nothing:
// the caller's own open reports it.
bool keep_working_connection(WorkingConnection& held, const std::string& path);

// Opens the kept connection of `path` again when it needs reopening (opened
// read-only on a file that may be written now, or a write failed with a
// read-only or input/output error); true when it did, so that a failed write
// may be tried once more.
bool renew_working_connection(WorkingConnection& held, const std::string& path);

// Closes the kept connection; the file is closed once no store call that
// uses it is left.
void close_working_connection(WorkingConnection& held);

bool working_connection_open(const WorkingConnection& held);

// The path of the kept file; "" when none is kept.
std::string working_connection_path(const WorkingConnection& held);

// What the program does while a connection waits for a database file
// another program has locked (its windows keep drawing), run every few
// milliseconds of the wait; the one it replaces is returned.
std::function<void()> set_database_wait_pump(std::function<void()> pump);

// True while work on a database is under way on this thread (a
// transaction, a wait for a locked file): the program's ending waits for it.
bool database_work_under_way();

}  // namespace qv
