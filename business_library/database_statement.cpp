/*
 * Runs SQL on a connection through cached prepared statements, and gives a change made outside any
 * transaction a write transaction of its own. That transaction is begun and committed through the
 * same statement class, whose stepping sends a change here or straight to the engine. A failed
 * step leaves its extended code on the connection, where the commit reads it to tell whether the
 * change reached the file.
 */
#include "database_statement.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <optional>

#include "database_save_mark.h"
#include "database_side_files.h"
#include "engine_cells.h"
#include "engine_file_faults.h"
#include "lower_case.h"
#include "qv_error.h"

namespace qv::detail {

Statement::Statement(Connection* conn, const std::string& sql) : conn_(conn) {
  if (!conn_) raise_engine("database is closed");
  db_ = conn_->db;
  st_ = conn_->acquire(sql, sql_);
}

// The delegated constructor has finished by then, so if binding raises, the destructor still runs
// and gives the statement back.
Statement::Statement(Connection* conn, const std::string& sql, const std::vector<Cell>& params)
    : Statement(conn, sql) {
  bind_all(params);
}

void Statement::bind_all(const std::vector<Cell>& params) {
  if (sqlite3_bind_parameter_count(st_) != static_cast<int>(params.size()))
    raise_engine("statement: wrong number of parameters");
  for (size_t i = 0; i < params.size(); ++i) bind_cell(db_, st_, static_cast<int>(i + 1), params[i]);
}

bool Statement::step_once() {
  int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  const int errno_after_step = errno;
  conn_->failed_with = sqlite3_extended_errcode(db_);
  // The low byte is the primary code: SQLITE_IOERR_UNLOCK, 2058, gives 10, SQLITE_IOERR.
  const int primary = rc & 0xff;
  if (primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_FULL) conn_->write_failed = true;
  raise_db(db_, "execute", conn_->path, errno_after_step);
}

bool Statement::changes_on_its_own() const {
  if (sqlite3_stmt_busy(st_) || !sqlite3_get_autocommit(db_) || sqlite3_stmt_readonly(st_) ||
      sqlite3_column_count(st_) != 0)
    return false;
  size_t at = sql_.find_first_not_of(" \t\r\n(");
  if (at == std::string::npos) return false;
  const std::string head = lower(sql_.substr(at, 7));
  // BEGIN IMMEDIATE and the user_version write are not read-only to the engine either; their
  // absence here keeps begin_write_transaction from calling itself without end.
  for (const char* change : {"insert", "update", "delete", "replace", "create", "drop", "alter", "with"})
    if (head.rfind(change, 0) == 0) return true;
  return false;
}

bool Statement::step_in_own_transaction() {
  begin_write_transaction(conn_);
  try {
    while (step_once()) {
    }
    sqlite3_reset(st_);
    commit_transaction(conn_);
  } catch (...) {
    sqlite3_reset(st_);
    rollback_quietly(conn_);
    throw;
  }
  return false;
}

void run_on(Connection* conn, const std::string& sql) {
  Statement st(conn, sql);
  while (st.step()) {
  }
}

int32_t read_user_version(Connection* conn) {
  Statement st(conn, "PRAGMA user_version");
  return st.step() ? sqlite3_column_int(st.get(), 0) : 0;
}

void write_user_version(Connection* conn, uint32_t mark) {
  // The engine keeps a signed 32-bit number: mark 0xffffffff is written as -1, and the cast in
  // begin_write_transaction turns it back.
  run_on(conn, "PRAGMA user_version = " + std::to_string(static_cast<int32_t>(mark)));
}

void begin_write_transaction(Connection* conn) {
  run_on(conn, "BEGIN IMMEDIATE");
  try {
    const auto before = static_cast<uint32_t>(read_user_version(conn));
    write_user_version(conn, before);  // the first page is in the journal now
    // A connection that commits through an earlier build's log has no journal.
    if (conn->log) return;
    // The nonce can be read only once the write above has started the journal; journal_fits_file
    // repeats this calculation from the kept page.
    if (const std::optional<uint32_t> nonce = journal_nonce(conn->db))
      write_user_version(conn, next_save_mark(before, *nonce));
  } catch (const QvError&) {
    if (sqlite3_get_autocommit(conn->db)) throw;  // the engine ended the transaction
  }
}

void commit_transaction(Connection* conn) {
  try {
    run_on(conn, "COMMIT");
  } catch (const QvError&) {
    if (!conn->idle()) throw;  // still open: its owner rolls it back
    switch (conn->failed_with) {
      case SQLITE_IOERR_DIR_FSYNC:
      case SQLITE_IOERR_UNLOCK:
      case SQLITE_IOERR_RDLOCK: break;
      default: throw;
    }
    struct stat st{};
    // Only ENOENT proves the journal gone and the commit done; any other failure of stat leaves
    // that open, so the error stands.
    if (::stat((conn->file + "-journal").c_str(), &st) == 0 || errno != ENOENT) throw;
  }
}

void rollback_quietly(Connection* conn) {
  if (sqlite3_get_autocommit(conn->db)) return;
  // Bypassing Statement keeps failed_with as the first failure set it.
  sqlite3_exec(conn->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace qv::detail
