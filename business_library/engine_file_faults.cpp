#include "engine_file_faults.h"

#include <sqlite3.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "engine_open_errors.h"
#include "file_faults.h"

namespace qv {

namespace {

// The system's error number of the last operation that failed on the
// database file or its journal, as the file layer kept it; 0 when none did.
int last_file_error(sqlite3* db) {
  int error = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) return error;
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
      journal->pMethods && journal->pMethods->xFileControl &&  // none for a journal kept in memory
      journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK)
    return error;
  return 0;
}

// The files the engine opens for writing for the connection: the database
// file as the engine names it, and its journal.
std::vector<std::string> files_opened_for_writing(sqlite3* db) {
  const char* main = sqlite3_db_filename(db, "main");
  if (!main || !*main) return {};
  return {main, std::string(main) + "-journal"};
}

}  // namespace

namespace detail {

FileFault read_only_cause(sqlite3* db, const std::string& file) {
  const std::vector<std::string> files = db ? files_opened_for_writing(db) : std::vector<std::string>{};
  if (const int error = failed_open_error(files); error != 0)
    if (const FileFault fault = fault_of_system_error(error, file); fault != FileFault::None) return fault;
  return read_only_fault(file);
}

FileFault engine_fault(sqlite3* db, const std::string& file, int errno_after_call) {
  if (!db || file.empty()) return FileFault::None;
  const int code = sqlite3_extended_errcode(db);
  // An open for writing that failed (the journal's, or the file's own when
  // it was opened read-only) is named by what the open returned: the
  // engine keeps nothing of it.
  const int open_error = failed_open_error(files_opened_for_writing(db));
  int system_error = sqlite3_system_errno(db);
  for (const int other : {errno_after_call, last_file_error(db)})
    if (other != 0 && fault_of_system_error(system_error, file) == FileFault::None) system_error = other;
  switch (code & 0xff) {
    case SQLITE_BUSY: return FileFault::InUse;
    case SQLITE_FULL: return FileFault::DiskFull;
    case SQLITE_READONLY:
      if (code == SQLITE_READONLY_DBMOVED) return FileFault::None;
      if (open_error == 0 && system_error == EROFS) return FileFault::ReadOnlyMedium;
      return read_only_cause(db, file);
    case SQLITE_CANTOPEN:
      if (const FileFault fault = fault_of_system_error(open_error, file); fault != FileFault::None) return fault;
      [[fallthrough]];
    case SQLITE_PERM:
    case SQLITE_IOERR: {
      const FileFault fault = fault_of_system_error(system_error, file);
      if (fault != FileFault::None) return fault;
      return (code & 0xff) == SQLITE_IOERR ? FileFault::InputOutput : FileFault::None;
    }
    default: return FileFault::None;
  }
}

void raise_db(sqlite3* db, const std::string& what, const std::string& file, int errno_after_call) {
  std::string msg = what;
  if (db) msg += ": " + std::string(sqlite3_errmsg(db));
  const FileFault fault = engine_fault(db, file, errno_after_call);
  if (fault == FileFault::None) raise_engine(msg);
  throw QvError(kEngine, msg, fault, file);
}

}  // namespace detail

std::string could_not_open_message(const std::string& path, const std::string& reason) {
  return "The database '" + path + "' could not be opened: " + reason +
         ". The file was not changed; check that it is not in use by another program and that you may read "
         "and write it and its folder, then try again.";
}

bool is_read_only_error(const QvError& error) {
  switch (error.fault()) {
    case FileFault::ReadOnlyFile:
    case FileFault::ReadOnlyFolder:
    case FileFault::ReadOnlyMedium: return true;
    default: break;
  }
  return error.is_engine_error() && std::string_view(error.what()).find(sqlite3_errstr(SQLITE_READONLY)) !=
                                        std::string_view::npos;
}

}  // namespace qv
