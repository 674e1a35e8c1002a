#pragma once
// What a failure of the database engine (SQLite) met, as the fault of the
// file (file_faults.h): a locked file is InUse; a full disk, a read-only
// file, folder or medium, no right to the file or an input/output error
// carries its fault and the file in the error raised.

#include <string>

#include "qv_error.h"

struct sqlite3;

namespace qv {

// The text of the engine error for a database file that could not be opened
// or recovered: the path, the engine's reason, and that the file is unchanged.
std::string could_not_open_message(const std::string& path, const std::string& reason);

// True when the error is the engine refusing a write to a database that
// could only be read (the file, or the folder its journal goes into, is
// read-only).
bool is_read_only_error(const QvError& error);

namespace detail {

// The fault of the file a failing call of the engine on `db` met, from the
// engine's extended code and the system's error number of that call. The
// engine keeps that number only for some failures: one in a commit (the
// journal written, flushed or deleted) carries none, nor one that meets an
// error the file met earlier in the transaction, nor an open for writing
// it tried again read-only (a journal it could not make, the file itself
// opened read-only). Then what that open returned (engine_open_errors.h),
// the system's error number as the call returned (`errno_after_call`), or
// the file layer's record of the failure tells it.
FileFault engine_fault(sqlite3* db, const std::string& file, int errno_after_call = 0);

// Why the connection on `db` cannot write `file`: the fault of the error the
// engine's open of it for writing returned (a full disk, an input/output
// error, a read-only medium, file or folder), else what the file, its folder
// and its medium show (read_only_fault, file_faults.h).
FileFault read_only_cause(sqlite3* db, const std::string& file);

// Raises the engine's error of a call on `db`, with the fault of the file
// it met when it met one.
[[noreturn]] void raise_db(sqlite3* db, const std::string& what, const std::string& file = {},
                           int errno_after_call = 0);

}  // namespace detail

}  // namespace qv
