#pragma once
// A statement run on a connection of the database layer, and the write
// transaction every change runs in: a write transaction's first write renews
// the file's save mark, so that its journal belongs to this file
// (database_save_mark.h, database_side_files.h), and a commit that is in the
// file is not reported as failed. For this layer's own sources; callers use
// Database and Transaction (database.h).

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cell.h"
#include "database_connection.h"

namespace qv::detail {

// A statement of a connection, taken from its statement cache and given
// back to it (reset, its bindings cleared) when it goes; the connection
// must outlive it.
class Statement {
 public:
  Statement(Connection* conn, const std::string& sql);
  Statement(Connection* conn, const std::string& sql, const std::vector<Cell>& params);
  ~Statement() { conn_->release(std::move(sql_), st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Makes the statement ready to run again with new parameter values.
  void rebind(const std::vector<Cell>& params) {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    bind_all(params);
  }
  // Ends a run, so that the statement holds nothing until its next run.
  void reset() { sqlite3_reset(st_); }

  // Returns true while a row is available. A change run outside any
  // transaction runs in a write transaction of its own, as every write of
  // the file does (begin_write_transaction).
  bool step() {
    if (changes_on_its_own()) return step_in_own_transaction();
    return step_once();
  }
  sqlite3_stmt* get() { return st_; }
  sqlite3* db() const { return db_; }

 private:
  // Binds one value to each parameter; raises when their numbers differ.
  void bind_all(const std::vector<Cell>& params);
  bool step_once();
  // A statement that changes rows or tables, gives no rows, and is about to
  // run outside any transaction.
  bool changes_on_its_own() const;
  bool step_in_own_transaction();

  Connection* conn_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* st_ = nullptr;
  std::string sql_;
};

// Runs a statement of no rows (transaction control, a setting) on the
// connection.
void run_on(Connection* conn, const std::string& sql);

// The file's user version, where it keeps its save mark.
int32_t read_user_version(Connection* conn);
void write_user_version(Connection* conn, uint32_t mark);

// Begins a write transaction, taking the write lock at once. Its first
// write is the file's first page, so that the journal holds that page as it
// was from the start; the page gets the transaction's save mark, which ties
// the journal to this file. Where the page cannot be written, the
// transaction's own first write reports why.
void begin_write_transaction(Connection* conn);

// Runs COMMIT on the connection. A commit that failed in a step after its
// journal was deleted (the flush of the folder, the release of the lock) is
// in the file all the same, and the next open finds it: it is not reported
// as failed. The connection is opened afresh before its next use.
void commit_transaction(Connection* conn);

// Rolls back the transaction open on the connection, if any, raising
// nothing.
void rollback_quietly(Connection* conn);

}  // namespace qv::detail
