#pragma once
// The side files the database engine keeps beside a database file
// (<file>-journal, <file>-wal), as the database layer finds them when it
// opens the file: the engine itself would apply any it finds, whether it is
// the file's own or was left by an earlier run on a file that has since been
// replaced (a backup restored or a copy put in its place), which changes or
// corrupts the file put there.

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;

namespace qv {

// What the header of a database file says of its journal (bytes 18 and 19).
inline constexpr int kMarkUnknown = 0;       // the header could not be read
inline constexpr int kMarkedForJournal = 1;  // the rollback journal
inline constexpr int kMarkedForLog = 2;      // a write-ahead log

// Sets aside (renames to "<side file>.set-aside-<date>-<time>", with "-2",
// "-3", ... after it when that name is taken) each side file beside the
// database at `path` that an earlier run left and that is not the file's
// own:
//   - a write-ahead log (and its index) beside a file marked for the
//     rollback journal (a file is marked for the log before its first log is
//     made, and the log is gone before the file is marked back);
//   - a write-ahead log beside a file marked for it that no program uses,
//     when the file is not the one the log's commits continue: the log holds
//     a copy of the file's first page and the file's first page is neither
//     one of those copies nor the one the first copy followed, or the log
//     holds none and the file's size is not the one its commits leave
//     (`log_used_here`: a connection of this program uses the file's log, so
//     it is the file's own);
//   - a rollback journal that no connection is writing, whose copy of the
//     file's first page (kept from before the interrupted transaction) does
//     not fit the first page the file holds now: the same change counter but
//     not the same page, or the next counter without the save mark
//     (database_save_mark.h) the transaction gave the file or the one it
//     found; any other counter; without that copy, a journal whose page
//     size, or size of the file before the transaction, differs from the
//     one the file's header gives. Only what the journal's own file cannot
//     change in one transaction is compared: not the text encoding (a new
//     file's first table sets it), the application or the page size of a
//     file whose first page the transaction wrote.
// A journal the engine would not play back (emptied, or cut before its
// header was complete) is deleted, as no connection writes it. Nothing else
// is deleted. `db` is a connection just opened on the file that has read
// nothing yet: the file is looked at through it, holding the file's write
// lock (no other connection starts writing meanwhile), or where it cannot be
// written its read lock; when no lock can be had at once (a writer holds the
// file) nothing is set aside.
//
// A side file that is not the file's own and cannot be set aside (a
// read-only folder, every name taken) leaves the file unopened: raises
// QvError with the fault ForeignSideFile of the database file, its text
// naming the file, the side file, why it stayed and what to do; nothing
// is applied, nothing changed. Returns the file's mark (kMarkUnknown when
// nothing needed to be looked at, or could not be).
int set_aside_foreign_side_files(sqlite3* db, const std::string& path, bool log_used_here);

// The random number the journal of the write transaction open on `db`
// begins with (its first header's checksum seed), read back from the
// journal; nothing when the connection has no journal open.
std::optional<uint32_t> journal_nonce(sqlite3* db);

}  // namespace qv
