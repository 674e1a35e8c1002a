#pragma once
// An open SQLite connection of the database layer (database.h), shared by
// every Database, record set and prepared statement that uses it and closed
// when its last user goes; for this layer's own sources only.

#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "statement_cache.h"

namespace qv::detail {

// Which file a path names: its device and inode.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};

// An open SQLite connection with the statements prepared on it that are not
// in use (statement_cache.h).
struct Connection {
  // `given`: the path as the caller gave it; `opened`: the path the engine
  // opened, its links and ".." resolved.
  Connection(sqlite3* handle, std::string given, std::string opened);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A statement of this text, ready to bind and run; `text` receives the
  // text to give back with it.
  sqlite3_stmt* acquire(const std::string& sql, std::string& text) { return statements.acquire(db, path, sql, text); }
  // Takes back a statement that is no longer in use.
  void release(std::string text, sqlite3_stmt* st) { statements.release(std::move(text), st); }

  // True when the file was opened read-only while it may be written now,
  // or a write on the connection failed with a read-only or I/O error: a
  // connection opened afresh may succeed where this one fails.
  bool needs_reopen(const std::string& file) const {
    if (write_failed) return true;
    return sqlite3_db_readonly(db, "main") == 1 && ::access(file.c_str(), W_OK) == 0;
  }
  // No transaction is open on it.
  bool idle() const { return sqlite3_get_autocommit(db) != 0; }

  sqlite3* db;
  std::string path;  // the file, as the caller named it (in what is told of it)
  // The path the engine opened, its links and ".." resolved: the engine's
  // side files lie beside it.
  std::string file;
  FileId file_id;    // and which file that was
  bool write_failed = false;
  int failed_with = SQLITE_OK;  // the engine's extended code of the last statement that failed
  // The file is marked for a write-ahead log that another program still
  // used when it was opened: the connection commits through that log and
  // the file goes back to the rollback journal when it closes, if it can.
  bool log = false;
  std::chrono::steady_clock::time_point wait_began;  // of the wait for a locked file under way

 private:
  StatementCache statements;
};

// Every connection open on this thread.
const std::vector<Connection*>& live_connections();

}  // namespace qv::detail
