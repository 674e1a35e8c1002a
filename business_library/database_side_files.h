#pragma once
// The side files the database engine keeps beside a database file
// (<file>-journal, <file>-wal), as the database layer finds them when it
// opens the file: the engine itself would apply any it finds, whether it is
// the file's own or was left by an earlier run on a file that has since been
// replaced (a backup restored or a copy put in its place), which changes or
// corrupts the file put there.

#include <string>

struct sqlite3;

namespace qv {

// What the header of a database file says of its journal (bytes 18 and 19).
inline constexpr int kMarkUnknown = 0;       // the header could not be read
inline constexpr int kMarkedForJournal = 1;  // the rollback journal
inline constexpr int kMarkedForLog = 2;      // a write-ahead log

// Sets aside (renames to "<side file>.set-aside", with a number after it
// when that name is taken) each side file beside the database at `path` that
// an earlier run left and that is not the file's own:
//   - a write-ahead log (and its index) beside a file marked for the
//     rollback journal (a file is marked for the log before its first log is
//     made, and the log is gone before the file is marked back);
//   - a rollback journal that no connection is writing, whose copy of the
//     file's first page (kept from before the interrupted transaction) does
//     not fit the first page the file holds now: its change counter neither
//     the one kept nor the next, or another page size, encoding or
//     application; without that copy, a journal whose size of the file
//     before the transaction differs from the one the file's header gives.
// Nothing is deleted. `db` is a connection just opened on the file that has
// read nothing yet: the file is looked at through it, under a shared lock,
// so that no writer changes it meanwhile; when that lock cannot be had at
// once (a writer holds the file) nothing is set aside. Returns the file's
// mark (kMarkUnknown when nothing needed to be looked at, or could not be).
int set_aside_foreign_side_files(sqlite3* db, const std::string& path);

}  // namespace qv
