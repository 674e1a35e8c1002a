/*
 * Runs plain statements and transactions on a SQLite connection that several Database objects may
 * share. Work on the connection first goes through handle, which raises once the object is closed.
 * Transaction sits on top: it picks a real transaction or a savepoint when it is constructed, and
 * its destructor undoes the work unless commit succeeded.
 */
#include "database.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database_connection.h"
#include "database_statement.h"
#include "engine_file_faults.h"
#include "qv_error.h"

namespace qv {

Database::Database(std::shared_ptr<detail::Connection> conn, std::string path, bool shared)
    : conn_(std::move(conn)), path_(std::move(path)), shared_(shared) {}

Database::Database(Database&& other) noexcept
    : conn_(std::move(other.conn_)), path_(std::move(other.path_)), shared_(other.shared_) {}

Database& Database::operator=(Database&& other) noexcept {
  if (this != &other) {
    conn_ = std::move(other.conn_);
    path_ = std::move(other.path_);
    shared_ = other.shared_;
  }
  return *this;
}

Database::~Database() = default;

// Gives up this object's share; the connection lives on while another holder has it.
void Database::close() { conn_.reset(); }

sqlite3* Database::handle() {
  if (!conn_) raise_engine("database is closed");
  return conn_->db;
}

int Database::execute(const std::string& sql, const std::vector<Cell>& params) {
  handle();  // raises when closed
  detail::Statement st(conn_.get(), sql, params);
  while (st.step()) {
  }
  return sqlite3_changes(st.db());
}

std::vector<std::string> Database::table_names() {
  std::vector<std::string> names;
  handle();  // raises when closed
  detail::Statement st(conn_.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {});
  while (st.step()) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
  // SQLite does not list its schema table in itself, so the name is added after the sorted ones.
  names.emplace_back("sqlite_master");
  return names;
}

bool Database::hold_exclusively() {
  sqlite3* db = handle();
  if (in_transaction()) raise_engine("the file cannot be locked inside a transaction");
  // The low byte is the primary code, so an extended code such as 517 (5 + 2 * 256) counts as busy
  // too.
  auto busy = [](int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; };
  // The mode alone takes no lock; the exclusive transaction that follows takes it, and in this
  // mode the commit keeps it.
  execute("PRAGMA locking_mode = EXCLUSIVE");
  const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(db);
    const FileFault fault = detail::engine_fault(db, path_);  // before the next statement resets what it met
    execute("PRAGMA locking_mode = NORMAL");
    if (busy(rc)) return false;
    if (fault == FileFault::None) raise_engine("lock: " + reason);
    throw QvError(kEngine, "lock: " + reason, fault, path_);
  }
  execute("COMMIT");  // the lock stays: the connection never gives it up now
  return true;
}

void Database::begin() {
  handle();  // raises when closed
  detail::begin_write_transaction(conn_.get());
}
void Database::commit() {
  handle();  // raises when closed
  detail::commit_transaction(conn_.get());
}
void Database::rollback() { execute("ROLLBACK"); }
bool Database::in_transaction() { return sqlite3_get_autocommit(handle()) == 0; }
bool Database::read_only() { return sqlite3_db_readonly(handle(), "main") == 1; }
FileFault Database::why_read_only() { return detail::read_only_cause(handle(), path_); }

namespace {
constexpr const char* kSavepoint = "qv_savepoint";
}

Transaction::Transaction(Database& db, Mode mode) : db_(db) {
  // Asked before anything begins, since afterwards the answer would be true in either case.
  nested_ = db_.in_transaction();
  if (nested_)
    db_.execute(std::string("SAVEPOINT ") + kSavepoint);
  else if (mode == Mode::Read)
    db_.execute("BEGIN DEFERRED");
  else
    db_.begin();
}

Transaction::~Transaction() {
  if (!open_) return;
  // An exception must not leave a destructor, least of all while another error unwinds the stack,
  // so a failed rollback is dropped.
  try {
    if (nested_) {
      // ROLLBACK TO undoes the work but leaves the savepoint open; RELEASE then removes it. With
      // one name used at each depth, SQLite picks the innermost.
      db_.execute(std::string("ROLLBACK TO ") + kSavepoint);
      db_.execute(std::string("RELEASE ") + kSavepoint);
    } else {
      db_.execute("ROLLBACK");
    }
  } catch (...) {
  }
}

void Transaction::commit() {
  if (nested_)
    db_.execute(std::string("RELEASE ") + kSavepoint);
  else
    db_.commit();
  // Reached only when the commit did not raise; otherwise the destructor still rolls back.
  open_ = false;
}

}  // namespace qv
