// How Database opens a file or makes a new one: the engine error of a file
// that is not a database or cannot be opened now, the side files an earlier
// run left (database_side_files.h) beside the file the engine opens, a file
// an earlier build marked for a write-ahead log, a new file made whole
// before it takes its name.

#include "database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database_connection.h"
#include "database_save_mark.h"
#include "database_side_files.h"
#include "engine_file_faults.h"
#include "engine_open_errors.h"
#include "lock_wait.h"
#include "lower_case.h"
#include "qv_error.h"
#include "shared_connections.h"
#include "whole_file_writer.h"

namespace qv {

namespace {

constexpr int kApplicationId = 0x51565832;  // "QVX2"

bool file_exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

// How a connection opens its file.
enum class OpenAs {
  Usual,        // read and write, sharing the file with other connections
  Exclusively,  // holding the file's lock from the first read until told otherwise
  AsItStands,   // read only, the file taken as unchanging (no lock, journal or log)
};

// The path as a URI's path: the characters a URI gives a meaning escaped.
std::string uri_path(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : path) {
    if (ch == '%' || ch == '?' || ch == '#' || ch < 32 || ch >= 127) {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out;
}

// The file a path names, its symbolic links and ".." parts resolved as the
// system resolves them; the path as it is when it cannot be resolved.
std::string resolved_path(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Opens the file `file` (the path `path` names, resolved) on a connection
// that waits for a locked file as above. Nothing of the file is read yet
// (read_schema is the first read).
std::shared_ptr<detail::Connection> open_connection_as(const std::string& path, const std::string& file, OpenAs how) {
  detail::record_failed_opens();  // what an open for writing returned, when it fails
  sqlite3* db = nullptr;
  // A connection serves only the thread that opened it (the connections of
  // a thread are its own: database_connection.cpp, shared_connections.cpp),
  // so the engine takes no lock of the connection around every call.
  const int rc = how == OpenAs::AsItStands
                     ? sqlite3_open_v2(("file:" + uri_path(file) + "?immutable=1").c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
                     : sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    const FileFault fault = detail::engine_fault(db, path);
    sqlite3_close(db);
    throw QvError(kEngine, could_not_open_message(path, reason), fault, fault == FileFault::None ? "" : path);
  }
  auto conn = std::make_shared<detail::Connection>(db, path, file);
  sqlite3_busy_handler(db, &detail::wait_for_lock, conn.get());
  if (how == OpenAs::Exclusively) sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  // What a transaction keeps to undo a part of it (a store inside a save)
  // stays in memory: a save writes no file but the database and its
  // journal, and a failure is always of one of them.
  sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  return conn;
}

// Reads the file's schema: SQLITE_ROW when it could be read. The first read
// also rolls back the journal an interrupted transaction left. The
// connection then commits as every connection does: through the rollback
// journal, with the folder flushed after the journal is deleted (a commit
// lasts through a power loss only then).
int read_schema(sqlite3* db) {
  sqlite3_stmt* probe = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(probe);
  if (rc != SQLITE_ROW) rc = sqlite3_extended_errcode(db);
  sqlite3_finalize(probe);
  if (rc == SQLITE_ROW) sqlite3_exec(db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
  return rc;
}

// The error of a file whose schema could not be read: not a database at
// all, or a sound file that cannot be opened or recovered now (locked, a
// journal to roll back without write access, permission or I/O error).
[[noreturn]] void raise_open_failure(sqlite3* db, int rc, const std::string& path) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT)
    raise_engine("Unrecognized database format '" + path + "'.");
  const FileFault fault = detail::engine_fault(db, path);
  throw QvError(kEngine, could_not_open_message(path, sqlite3_errmsg(db)), fault,
                fault == FileFault::None ? "" : path);
}

std::string journal_mode(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
      sqlite3_column_text(st, 0))
    mode = detail::lower(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
  sqlite3_finalize(st);
  return mode;
}

bool may_write_file_and_folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  return ::access(path.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

// A file an earlier build left marked for a write-ahead log. The log left
// beside it, if any, is copied into it and the file goes back to the
// rollback journal, on a connection that holds the file's lock meanwhile and
// so needs no shared-memory index beside it (one may not be makeable).
// Where another program still uses the log the connection shares it, and
// the file goes back to the journal when the last one closes; where the
// file cannot be written and no log is left, it is read as it stands.
std::shared_ptr<detail::Connection> open_marked_for_log(const std::string& path, const std::string& file) {
  {
    std::shared_ptr<detail::Connection> conn = open_connection_as(path, file, OpenAs::Exclusively);
    sqlite3_busy_handler(conn->db, nullptr, nullptr);  // in use elsewhere: shared below, without a wait
    if (read_schema(conn->db) == SQLITE_ROW && journal_mode(conn->db, "PRAGMA journal_mode = DELETE") == "delete") {
      // The log's index an earlier run left: no connection uses the log now.
      struct stat index{};
      if (::lstat((file + "-shm").c_str(), &index) == 0 && S_ISREG(index.st_mode)) ::unlink((file + "-shm").c_str());
      sqlite3_exec(conn->db, "PRAGMA locking_mode = NORMAL", nullptr, nullptr, nullptr);
      read_schema(conn->db);  // gives the lock up
      // Under the lock the journal of the change of the mark was emptied, not
      // deleted: it goes now.
      try {
        set_aside_foreign_side_files(conn->db, file, false);
      } catch (const QvError&) {
        // nothing of another file's is there now
      }
      sqlite3_busy_handler(conn->db, &detail::wait_for_lock, conn.get());
      return conn;
    }
  }
  std::shared_ptr<detail::Connection> conn = open_connection_as(path, file, OpenAs::Usual);
  const int rc = read_schema(conn->db);
  if (rc == SQLITE_ROW) {
    conn->log = journal_mode(conn->db, "PRAGMA journal_mode") == "wal";
    return conn;
  }
  if (!file_exists(file + "-wal") && !may_write_file_and_folder(file)) {
    std::shared_ptr<detail::Connection> as_it_stands = open_connection_as(path, file, OpenAs::AsItStands);
    if (read_schema(as_it_stands->db) == SQLITE_ROW) return as_it_stands;
  }
  raise_open_failure(conn->db, rc, path);
}

// True when a connection of this thread commits through the log of the
// file `file`.
bool log_used_here(const detail::FileId& file) {
  const std::vector<detail::Connection*>& live = detail::live_connections();
  return std::any_of(live.begin(), live.end(),
                     [&](const detail::Connection* c) { return c->log && c->file_id == file; });
}

}  // namespace

Database Database::open(const std::string& path) {
  if (auto shared = detail::find_shared(path)) return Database(std::move(shared), path, true);
  if (!file_exists(path)) raise_engine("Could not find file '" + path + "'.");
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
    raise_engine("Unrecognized database format '" + path + "'.");
  // The path is resolved once: the engine opens the file a link or a ".."
  // leads to, and keeps its side files beside that file, so they are
  // looked at there.
  const std::string file = resolved_path(path);
  std::shared_ptr<detail::Connection> conn = open_connection_as(path, file, OpenAs::Usual);
  // What an earlier run left beside the file that is not the file's own
  // never reaches it (database_side_files.h).
  if (set_aside_foreign_side_files(conn->db, file, log_used_here(conn->file_id)) == kMarkedForLog) {
    conn.reset();
    return Database(open_marked_for_log(path, file), path, false);
  }
  // Probe the file now, so a file that is not a database fails at once.
  const int rc = read_schema(conn->db);
  if (rc != SQLITE_ROW) raise_open_failure(conn->db, rc, path);
  // The journal of a change of the mark the probe rolled back (the way back
  // from an earlier build's log, cut short) may have marked the file for
  // the log again: it goes back to the journal as such a file does.
  if (journal_mode(conn->db, "PRAGMA journal_mode") == "wal") {
    conn.reset();
    return Database(open_marked_for_log(path, file), path, false);
  }
  return Database(std::move(conn), path, false);
}

void Database::create(const std::string& path, const std::function<void(Database&)>& fill) {
  // Nothing that has the name is touched, a link that leads nowhere included.
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) raise_engine("Database already exists: '" + path + "'.");
  try {
    WholeFileWriter made(path);  // the temporary file beside it, empty
    {
      std::shared_ptr<detail::Connection> conn = open_connection_as(made.temp_path(), made.temp_path(), OpenAs::Usual);
      // The file is this call's alone until it takes its name: a failure
      // removes it whole, so the transaction's undo stays in memory, and the
      // file is flushed once, before it is renamed.
      sqlite3_exec(conn->db, "PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
      Database d(std::move(conn), made.temp_path(), false);
      // Writing the header makes the file a database, with its first save
      // mark; what `fill` writes goes into the same transaction.
      d.execute("BEGIN IMMEDIATE");
      d.execute("PRAGMA application_id = " + std::to_string(kApplicationId));
      d.execute("PRAGMA user_version = " + std::to_string(static_cast<int32_t>(new_save_mark())));
      if (fill) fill(d);
      d.commit();
    }
    made.commit_as_new();
  } catch (const FileWriteError& e) {
    if (e.errno_value() == EEXIST) raise_engine("Database already exists: '" + path + "'.");
    throw QvError(kEngine, "Could not create '" + path + "': " + e.reason(), e.fault(),
                  e.fault() == FileFault::None ? "" : path);
  } catch (const QvError& e) {
    throw QvError(kEngine, "Could not create '" + path + "': " + e.what(), e.fault(),
                  e.fault() == FileFault::None ? "" : path);
  }
}

Database Database::create(const std::string& path) {
  create(path, {});
  return open(path);
}

}  // namespace qv
