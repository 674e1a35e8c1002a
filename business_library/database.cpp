#include "database.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "database_save_mark.h"
#include "database_side_files.h"
#include "file_faults.h"
#include "number_format.h"
#include "qv_error.h"
#include "working_db_schema.h"

namespace qv {

namespace detail {

// Which file a path names: its device and inode.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};

// An open SQLite connection with the statements prepared on it that are not
// in use: a statement run again (the same text) is taken from them instead of
// being prepared again, which for a store into a table with a rule on every
// field costs more than running it.
struct Connection {
  Connection(sqlite3* handle, std::string file);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // A statement of this text, ready to bind and run; `text` receives the
  // text to give back with it.
  sqlite3_stmt* acquire(const std::string& sql, std::string& text);
  // Takes back a statement that is no longer in use.
  void release(std::string text, sqlite3_stmt* st);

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
  std::string path;  // the file, as it was opened
  FileId file_id;    // and which file that was
  bool write_failed = false;
  int failed_with = SQLITE_OK;  // the engine's extended code of the last statement that failed
  // The file is marked for a write-ahead log that another program still
  // used when it was opened: the connection commits through that log and
  // the file goes back to the rollback journal when it closes, if it can.
  bool log = false;
  std::chrono::steady_clock::time_point wait_began;  // of the wait for a locked file under way

 private:
  struct Idle {
    std::string sql;
    sqlite3_stmt* st;
  };
  static constexpr size_t kMaxIdle = 256;
  std::list<Idle> idle_;  // the least recently used first
  std::unordered_multimap<std::string_view, std::list<Idle>::iterator> idle_by_sql_;
};

}  // namespace detail

namespace {

using detail::Connection;

constexpr int kApplicationId = 0x51565832;  // "QVX2"

using LockClock = std::chrono::steady_clock;

// Every connection open on this thread.
thread_local std::vector<Connection*> live_connections;

// Waiting for a file another connection has locked: the engine tries again
// every few milliseconds, running the program's pump meanwhile, for about a
// second and a half, then gives up ("database is locked"). A file given up
// on is given up on again at once, should it still be locked, for a few
// seconds after: a command that reaches it several times reports it in
// about that time, not in several.
constexpr auto kLockWait = std::chrono::milliseconds(1500);
constexpr auto kLockWaitStep = std::chrono::milliseconds(10);
constexpr auto kGivenUpFor = std::chrono::seconds(3);

LockWaitPump& lock_wait_pump() {
  static LockWaitPump pump;
  return pump;
}
thread_local int lock_waits = 0;  // waits under way

struct GivenUp {
  detail::FileId file;
  LockClock::time_point at;
};
thread_local std::vector<GivenUp> given_up;

bool given_up_lately(const detail::FileId& file, LockClock::time_point now) {
  std::erase_if(given_up, [&](const GivenUp& g) { return now - g.at > kGivenUpFor; });
  return std::any_of(given_up.begin(), given_up.end(), [&](const GivenUp& g) { return g.file == file; });
}

// The engine's busy handler of every connection (`data`): true to try again.
int wait_for_lock(void* data, int tries) {
  auto* conn = static_cast<Connection*>(data);
  const LockClock::time_point now = LockClock::now();
  if (tries == 0) {
    conn->wait_began = now;
    if (given_up_lately(conn->file_id, now)) return 0;
  }
  if (now - conn->wait_began >= kLockWait) {
    given_up.push_back({conn->file_id, now});
    return 0;
  }
  if (const LockWaitPump& pump = lock_wait_pump()) {
    ++lock_waits;
    try {
      pump();
    } catch (...) {
      // the pump's own work failed: the wait goes on
    }
    --lock_waits;
  }
  std::this_thread::sleep_for(kLockWaitStep);
  return 1;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The system's error number of the last operation that failed on the
// database file or its journal, as the file layer kept it; 0 when none did.
int last_file_error(sqlite3* db) {
  int error = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) return error;
  sqlite3_file* journal = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
      journal->pMethods && journal->pMethods->xFileControl(journal, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK)
    return error;
  return 0;
}

// The fault of the file a failing call of the engine on `db` met, from the
// engine's extended code and the system's error number of that call. The
// engine keeps that number only for some failures: one in a commit (the
// journal written, flushed or deleted) carries none, nor one that meets an
// error the file met earlier in the transaction. Then the system's error
// number as the call returned (`errno_after_call`), or the file layer's
// record of the failure, tells it.
FileFault engine_fault(sqlite3* db, const std::string& file, int errno_after_call = 0) {
  if (!db || file.empty()) return FileFault::None;
  const int code = sqlite3_extended_errcode(db);
  int system_error = sqlite3_system_errno(db);
  for (const int other : {errno_after_call, last_file_error(db)})
    if (other != 0 && fault_of_system_error(system_error, file) == FileFault::None) system_error = other;
  switch (code & 0xff) {
    case SQLITE_BUSY: return FileFault::InUse;
    case SQLITE_FULL: return FileFault::DiskFull;
    case SQLITE_READONLY:
      if (code == SQLITE_READONLY_DBMOVED) return FileFault::None;
      return system_error == EROFS ? FileFault::ReadOnlyMedium : read_only_fault(file);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR: {
      const FileFault fault = fault_of_system_error(system_error, file);
      if (fault != FileFault::None) return fault;
      return (code & 0xff) == SQLITE_IOERR ? FileFault::InputOutput : FileFault::None;
    }
    default: return FileFault::None;
  }
}

// Raises the engine's error of a call on `db`, with the fault of the file
// it met when it met one.
[[noreturn]] void raise_db(sqlite3* db, const std::string& what, const std::string& file = {},
                           int errno_after_call = 0) {
  std::string msg = what;
  if (db) msg += ": " + std::string(sqlite3_errmsg(db));
  const FileFault fault = engine_fault(db, file, errno_after_call);
  if (fault == FileFault::None) raise_engine(msg);
  throw QvError(kEngine, msg, fault, file);
}

bool file_exists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

// How a declared column type is read and written.
enum class FieldType { Any, Int16, Int32, Single, Double, Bool, Text };

FieldType field_type(const char* decl) {
  if (!decl) return FieldType::Any;
  std::string d = lower(decl);
  auto has = [&](const char* s) { return d.find(s) != std::string::npos; };
  if (has("char") || has("text") || has("memo") || has("clob")) return FieldType::Text;
  if (has("short") || has("smallint") || has("int16")) return FieldType::Int16;
  if (has("bit") || has("bool") || has("yesno") || has("logical")) return FieldType::Bool;
  if (has("single") || has("real4") || has("float4")) return FieldType::Single;
  if (has("double") || has("real") || has("float") || has("currency") || has("numeric")) return FieldType::Double;
  if (has("long") || has("int") || has("counter") || has("byte")) return FieldType::Int32;
  return FieldType::Any;
}

Cell read_column(sqlite3_stmt* st, int i, FieldType type) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return Cell::null();
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(st, i);
      if (type == FieldType::Int16 && v >= INT16_MIN && v <= INT16_MAX) return Cell(static_cast<int16_t>(v));
      if (type == FieldType::Bool) return Cell(v != 0);
      if (type == FieldType::Single) return Cell(static_cast<float>(v));
      if (type == FieldType::Double) return Cell(static_cast<double>(v));
      if (v >= INT32_MIN && v <= INT32_MAX) return Cell(static_cast<int32_t>(v));
      return Cell(static_cast<double>(v));
    }
    case SQLITE_FLOAT: {
      double v = sqlite3_column_double(st, i);
      if (type == FieldType::Single) return Cell(static_cast<float>(v));
      return Cell(v);
    }
    default: {
      const unsigned char* t = sqlite3_column_text(st, i);
      return Cell(std::string(t ? reinterpret_cast<const char*>(t) : ""));
    }
  }
}

void bind_cell(sqlite3* db, sqlite3_stmt* st, int i, const Cell& c) {
  int rc;
  switch (c.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Null: rc = sqlite3_bind_null(st, i); break;
    case Cell::Kind::Int16:
    case Cell::Kind::Int32:
    case Cell::Kind::Bool: rc = sqlite3_bind_int64(st, i, static_cast<sqlite3_int64>(c.number())); break;
    case Cell::Kind::Single:
    case Cell::Kind::Double: rc = sqlite3_bind_double(st, i, c.number()); break;
    case Cell::Kind::Text:
      rc = sqlite3_bind_text(st, i, c.text().c_str(), static_cast<int>(c.text().size()), SQLITE_TRANSIENT);
      break;
    default: rc = SQLITE_MISUSE;
  }
  if (rc != SQLITE_OK) raise_db(db, "bind");
}

// Converts a value to the type of the field it is written to.
Cell convert_for_field(const Cell& v, FieldType type) {
  if (v.is_empty() || v.is_null()) return Cell::null();
  switch (type) {
    case FieldType::Int16: return Cell(cell_to_int16(v));
    case FieldType::Int32: return Cell(cell_to_int32(v));
    case FieldType::Bool: return Cell(cell_to_double(v) != 0);
    case FieldType::Single: return Cell(cell_to_single(v));
    case FieldType::Double: return Cell(cell_to_double(v));
    case FieldType::Text: return Cell(cell_text(v));
    default: return v;
  }
}

// A statement of a connection, given back to it (reset, its bindings
// cleared) when it goes; the connection must outlive it.
class Statement {
 public:
  Statement(Connection* conn, const std::string& sql) : conn_(conn) {
    if (!conn_) raise_engine("database is closed");
    db_ = conn_->db;
    st_ = conn_->acquire(sql, sql_);
  }
  Statement(Connection* conn, const std::string& sql, const std::vector<Cell>& params) : Statement(conn, sql) {
    if (sqlite3_bind_parameter_count(st_) != static_cast<int>(params.size()))
      raise_engine("statement: wrong number of parameters");
    for (size_t i = 0; i < params.size(); ++i) bind_cell(db_, st_, static_cast<int>(i + 1), params[i]);
  }
  ~Statement() { conn_->release(std::move(sql_), st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Makes the statement ready to run again with new parameter values.
  void rebind(const std::vector<Cell>& params) {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    if (sqlite3_bind_parameter_count(st_) != static_cast<int>(params.size()))
      raise_engine("statement: wrong number of parameters");
    for (size_t i = 0; i < params.size(); ++i) bind_cell(db_, st_, static_cast<int>(i + 1), params[i]);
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
  bool step_once() {
    int rc = sqlite3_step(st_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    const int errno_after_step = errno;
    conn_->failed_with = sqlite3_extended_errcode(db_);
    const int primary = rc & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_IOERR || primary == SQLITE_FULL) conn_->write_failed = true;
    raise_db(db_, "execute", conn_->path, errno_after_step);
  }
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
  run_on(conn, "PRAGMA user_version = " + std::to_string(static_cast<int32_t>(mark)));
}

// Begins a write transaction, taking the write lock at once. Its first
// write is the file's first page, so that the journal holds that page as it
// was from the start; the page gets the transaction's save mark, which ties
// the journal to this file (database_save_mark.h, database_side_files.h).
// Where the page cannot be written, the transaction's own first write
// reports why.
void begin_write_transaction(Connection* conn) {
  run_on(conn, "BEGIN IMMEDIATE");
  try {
    const auto before = static_cast<uint32_t>(read_user_version(conn));
    write_user_version(conn, before);  // the first page is in the journal now
    // A connection that commits through an earlier build's log has no journal.
    if (conn->log) return;
    if (const std::optional<uint32_t> nonce = journal_nonce(conn->db))
      write_user_version(conn, next_save_mark(before, *nonce));
  } catch (const QvError&) {
    if (sqlite3_get_autocommit(conn->db)) throw;  // the engine ended the transaction
  }
}

// Runs COMMIT on the connection. A commit that failed in a step after its
// journal was deleted (the flush of the folder, the release of the lock) is
// in the file all the same, and the next open finds it: it is not reported
// as failed. The connection is opened afresh before its next use.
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
    if (::stat((conn->path + "-journal").c_str(), &st) == 0 || errno != ENOENT) throw;
  }
}

void rollback_quietly(Connection* conn) {
  if (sqlite3_get_autocommit(conn->db)) return;
  sqlite3_exec(conn->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Statement::changes_on_its_own() const {
  if (sqlite3_stmt_busy(st_) || !sqlite3_get_autocommit(db_) || sqlite3_stmt_readonly(st_) ||
      sqlite3_column_count(st_) != 0)
    return false;
  size_t at = sql_.find_first_not_of(" \t\r\n(");
  if (at == std::string::npos) return false;
  const std::string head = lower(sql_.substr(at, 7));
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

}  // namespace

namespace detail {

Connection::Connection(sqlite3* handle, std::string file) : db(handle), path(std::move(file)) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) file_id = {st.st_dev, st.st_ino};
  live_connections.push_back(this);
}

Connection::~Connection() {
  for (Idle& i : idle_) sqlite3_finalize(i.st);
  if (log) {
    // The file goes back to the rollback journal as the last connection
    // that uses its log closes: the log is copied into it and removed. While
    // another connection still uses the log this fails at once.
    sqlite3_busy_handler(db, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(db);
  std::erase(live_connections, this);
}

sqlite3_stmt* Connection::acquire(const std::string& sql, std::string& text) {
  auto found = idle_by_sql_.find(std::string_view(sql));
  if (found != idle_by_sql_.end()) {
    auto node = found->second;
    idle_by_sql_.erase(found);
    sqlite3_stmt* st = node->st;
    text = std::move(node->sql);
    idle_.erase(node);
    return st;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    raise_db(db, "statement", path);
  }
  if (!st) raise_engine("statement: no statement in '" + sql + "'");
  text = sql;
  return st;
}

void Connection::release(std::string text, sqlite3_stmt* st) {
  if (!st) return;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  idle_.push_back({std::move(text), st});
  auto node = std::prev(idle_.end());
  idle_by_sql_.emplace(std::string_view(node->sql), node);
  if (idle_.size() <= kMaxIdle) return;
  // Finalize the least recently used.
  auto oldest = idle_.begin();
  auto range = idle_by_sql_.equal_range(std::string_view(oldest->sql));
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == oldest) {
      idle_by_sql_.erase(it);
      break;
    }
  }
  sqlite3_finalize(oldest->st);
  idle_.erase(oldest);
}

}  // namespace detail

namespace {

using detail::FileId;

// The canonical path of an existing file and which file it is; an empty key
// when the path cannot be resolved.
struct FileKey {
  std::string key;
  FileId id;
};

FileKey file_key(const std::string& path) {
  std::error_code ec;
  auto canonical = std::filesystem::canonical(path, ec);
  if (ec) return {};
  struct stat st{};
  if (::stat(canonical.c_str(), &st) != 0) return {};
  return {canonical.string(), {st.st_dev, st.st_ino}};
}

// The connections SharedConnection objects of this thread keep open, one
// entry per object, by the canonical path and identity of their file.
struct SharedEntry {
  const SharedConnection* owner;
  std::string key;
  FileId id;
  std::weak_ptr<Connection> conn;
  std::string given;  // the path as the owner was given it
};
thread_local std::vector<SharedEntry> shared_entries;

// Which file `path` names, as the key and identity of the entries. The path
// an entry was given (the one every open of a run passes) needs only the
// file's identity; any other is made canonical.
FileKey entry_file_key(const SharedEntry& entry, const std::string& path) {
  if (path == entry.given) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {entry.key, {st.st_dev, st.st_ino}};
  }
  return file_key(path);
}

std::shared_ptr<Connection> find_shared(const std::string& path) {
  if (shared_entries.empty()) return nullptr;
  std::optional<FileKey> resolved;  // made canonical once, when needed
  for (auto it = shared_entries.rbegin(); it != shared_entries.rend(); ++it) {
    FileKey file;
    if (path == it->given) {
      file = entry_file_key(*it, path);
    } else {
      if (!resolved) resolved = file_key(path);
      file = *resolved;
    }
    if (file.key.empty()) continue;
    if (it->key == file.key && it->id == file.id)
      if (auto conn = it->conn.lock()) {
        // Between transactions, a connection that cannot write what a fresh
        // one could is passed by: the caller opens the file afresh.
        if (conn->idle() && conn->needs_reopen(file.key)) continue;
        return conn;
      }
  }
  return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- Database

Database::Database(std::shared_ptr<Connection> conn, std::string path, bool shared)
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

void Database::close() { conn_.reset(); }

sqlite3* Database::handle() {
  if (!conn_) raise_engine("database is closed");
  return conn_->db;
}

namespace {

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

// Opens the file on a connection that waits for a locked file as above.
// Nothing of the file is read yet (read_schema is the first read).
std::shared_ptr<Connection> open_connection_as(const std::string& path, OpenAs how) {
  sqlite3* db = nullptr;
  const int rc = how == OpenAs::AsItStands
                     ? sqlite3_open_v2(("file:" + uri_path(path) + "?immutable=1").c_str(), &db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                     : sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
    const FileFault fault = engine_fault(db, path);
    sqlite3_close(db);
    throw QvError(kEngine, could_not_open_message(path, reason), fault, fault == FileFault::None ? "" : path);
  }
  auto conn = std::make_shared<Connection>(db, path);
  sqlite3_busy_handler(db, &wait_for_lock, conn.get());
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
  const FileFault fault = engine_fault(db, path);
  throw QvError(kEngine, could_not_open_message(path, sqlite3_errmsg(db)), fault,
                fault == FileFault::None ? "" : path);
}

std::string journal_mode(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
      sqlite3_column_text(st, 0))
    mode = lower(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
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
std::shared_ptr<Connection> open_marked_for_log(const std::string& path) {
  {
    std::shared_ptr<Connection> conn = open_connection_as(path, OpenAs::Exclusively);
    sqlite3_busy_handler(conn->db, nullptr, nullptr);  // in use elsewhere: shared below, without a wait
    if (read_schema(conn->db) == SQLITE_ROW && journal_mode(conn->db, "PRAGMA journal_mode = DELETE") == "delete") {
      // The log's index an earlier run left: no connection uses the log now.
      struct stat index{};
      if (::lstat((path + "-shm").c_str(), &index) == 0 && S_ISREG(index.st_mode)) ::unlink((path + "-shm").c_str());
      sqlite3_exec(conn->db, "PRAGMA locking_mode = NORMAL", nullptr, nullptr, nullptr);
      read_schema(conn->db);  // gives the lock up
      // Under the lock the journal of the change of the mark was emptied, not
      // deleted: it goes now.
      try {
        set_aside_foreign_side_files(conn->db, path, false);
      } catch (const QvError&) {
        // nothing of another file's is there now
      }
      sqlite3_busy_handler(conn->db, &wait_for_lock, conn.get());
      return conn;
    }
  }
  std::shared_ptr<Connection> conn = open_connection_as(path, OpenAs::Usual);
  const int rc = read_schema(conn->db);
  if (rc == SQLITE_ROW) {
    conn->log = journal_mode(conn->db, "PRAGMA journal_mode") == "wal";
    return conn;
  }
  if (!file_exists(path + "-wal") && !may_write_file_and_folder(path)) {
    std::shared_ptr<Connection> as_it_stands = open_connection_as(path, OpenAs::AsItStands);
    if (read_schema(as_it_stands->db) == SQLITE_ROW) return as_it_stands;
  }
  raise_open_failure(conn->db, rc, path);
}

// True when a connection of this thread commits through the log of the
// file `file`.
bool log_used_here(const detail::FileId& file) {
  return std::any_of(live_connections.begin(), live_connections.end(),
                     [&](const Connection* c) { return c->log && c->file_id == file; });
}

}  // namespace

Database Database::open(const std::string& path) {
  if (auto shared = find_shared(path)) return Database(std::move(shared), path, true);
  if (!file_exists(path)) raise_engine("Could not find file '" + path + "'.");
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0)
    raise_engine("Unrecognized database format '" + path + "'.");
  std::shared_ptr<Connection> conn = open_connection_as(path, OpenAs::Usual);
  // What an earlier run left beside the file that is not the file's own
  // never reaches it (database_side_files.h).
  if (set_aside_foreign_side_files(conn->db, path, log_used_here(conn->file_id)) == kMarkedForLog) {
    conn.reset();
    return Database(open_marked_for_log(path), path, false);
  }
  // Probe the file now, so a file that is not a database fails at once.
  const int rc = read_schema(conn->db);
  if (rc != SQLITE_ROW) raise_open_failure(conn->db, rc, path);
  // The journal of a change of the mark the probe rolled back (the way back
  // from an earlier build's log, cut short) may have marked the file for
  // the log again: it goes back to the journal as such a file does.
  if (journal_mode(conn->db, "PRAGMA journal_mode") == "wal") {
    conn.reset();
    return Database(open_marked_for_log(path), path, false);
  }
  return Database(std::move(conn), path, false);
}

LockWaitPump set_lock_wait_pump(LockWaitPump pump) {
  LockWaitPump previous = std::move(lock_wait_pump());
  lock_wait_pump() = std::move(pump);
  return previous;
}

bool database_work_in_progress() {
  return lock_waits > 0 ||
         std::any_of(live_connections.begin(), live_connections.end(), [](const Connection* c) { return !c->idle(); });
}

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

Database Database::create(const std::string& path) {
  // Make the file exclusively, so that an existing file is never touched,
  // even one that appears between a test and the creation.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) raise_engine("Database already exists: '" + path + "'.");
    raise_engine("Could not create '" + path + "': " + std::strerror(errno));
  }
  ::close(fd);
  std::shared_ptr<Connection> conn;
  try {
    conn = open_connection_as(path, OpenAs::Usual);
  } catch (const QvError& e) {
    ::unlink(path.c_str());
    throw QvError(kEngine, "Could not create '" + path + "': " + e.what(), e.fault(), e.file());
  }
  sqlite3_exec(conn->db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
  Database d(std::move(conn), path, false);
  try {
    // Writing the header makes the file a database at once, with its first
    // save mark.
    d.execute("BEGIN IMMEDIATE");
    d.execute("PRAGMA application_id = " + std::to_string(kApplicationId));
    d.execute("PRAGMA user_version = " + std::to_string(static_cast<int32_t>(new_save_mark())));
    d.commit();
  } catch (...) {
    d.close();
    ::unlink(path.c_str());
    throw;
  }
  return d;
}

int Database::execute(const std::string& sql, const std::vector<Cell>& params) {
  handle();  // raises when closed
  Statement st(conn_.get(), sql, params);
  while (st.step()) {
  }
  return sqlite3_changes(st.db());
}

std::vector<std::string> Database::table_names() {
  std::vector<std::string> names;
  handle();  // raises when closed
  Statement st(conn_.get(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {});
  while (st.step()) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
  names.emplace_back("sqlite_master");
  return names;
}

bool Database::hold_exclusively() {
  sqlite3* db = handle();
  if (in_transaction()) raise_engine("the file cannot be locked inside a transaction");
  auto busy = [](int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; };
  execute("PRAGMA locking_mode = EXCLUSIVE");
  const int rc = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(db);
    execute("PRAGMA locking_mode = NORMAL");
    if (busy(rc)) return false;
    raise_engine("lock: " + reason);
  }
  execute("COMMIT");  // the lock stays: the connection never gives it up now
  return true;
}

void Database::begin() {
  handle();  // raises when closed
  begin_write_transaction(conn_.get());
}
void Database::commit() {
  handle();  // raises when closed
  commit_transaction(conn_.get());
}
void Database::rollback() { execute("ROLLBACK"); }
bool Database::in_transaction() { return sqlite3_get_autocommit(handle()) == 0; }
bool Database::read_only() { return sqlite3_db_readonly(handle(), "main") == 1; }

// ---------------------------------------------------------------- SharedConnection

SharedConnection::SharedConnection(const std::string& path) : db_(Database::open(path)) {
  const FileKey file = file_key(path);
  if (file.key.empty()) return;
  // Nested objects of one file each register the connection, so that it
  // stays shared for as long as any of them lives.
  shared_entries.push_back({this, file.key, file.id, db_.conn_, path});
  db_.shared_ = true;
  registered_ = true;
}

SharedConnection::~SharedConnection() {
  if (!registered_) return;
  for (auto it = shared_entries.rbegin(); it != shared_entries.rend(); ++it) {
    if (it->owner == this) {
      shared_entries.erase(std::next(it).base());
      break;
    }
  }
}

bool SharedConnection::serves(const std::string& path) const {
  if (!registered_) return false;
  for (const SharedEntry& e : shared_entries) {
    if (e.owner != this) continue;
    const FileKey file = entry_file_key(e, path);
    return !file.key.empty() && e.key == file.key && e.id == file.id;
  }
  return false;
}

bool SharedConnection::needs_reopen() const {
  const auto& conn = db_.conn_;
  return conn && conn->idle() && conn->needs_reopen(db_.path());
}

// ---------------------------------------------------------------- company indexes

bool add_company_indexes(Database& db) {
  std::set<std::string> tables;
  std::set<std::string> indexes;
  {
    RecordSet rows = db.snapshot("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')");
    for (; !rows.eof(); rows.move_next())
      (rows.field("type").text() == "table" ? tables : indexes).insert(lower(rows.field("name").text()));
  }
  std::vector<std::string> missing;
  for (const working_db::TableDef& table : working_db::tables()) {
    if (!tables.count(lower(table.name))) continue;
    for (const working_db::IndexDef& index : working_db::indexes(table))
      if (!indexes.count(lower(index.name))) missing.push_back(index.statement);
  }
  if (missing.empty() || db.read_only()) return false;
  try {
    Transaction add(db);
    for (const std::string& index : missing) db.execute(index);
    add.commit();
  } catch (const QvError&) {
    return false;  // locked or not writable now: the file works without them
  }
  return true;
}

bool give_save_mark(Database& db) {
  try {
    if (db.read_only() || read_user_version(db.conn_.get()) != 0) return false;
    Transaction mark(db);  // renews the mark
    mark.commit();
  } catch (const QvError&) {
    return false;  // locked or not writable now: its first save gives it one
  }
  return true;
}

// ---------------------------------------------------------------- KeptConnection

KeptConnection::KeptConnection() = default;
KeptConnection::KeptConnection(const KeptConnection&) {}
KeptConnection& KeptConnection::operator=(const KeptConnection&) { return *this; }
KeptConnection::~KeptConnection() = default;

bool KeptConnection::keep(const std::string& path) {
  if (shared_ && !path.empty() && shared_->serves(path) && !shared_->needs_reopen()) {
    path_ = path;
    return true;
  }
  close();
  if (path.empty()) return false;
  try {
    shared_ = std::make_unique<SharedConnection>(path);
  } catch (const QvError&) {
    return false;
  }
  path_ = path;
  try {
    add_company_indexes(shared_->database());  // a file of an earlier build gets them once
  } catch (const QvError&) {
    // not a working database the indexes fit: it is used as it is
  }
  give_save_mark(shared_->database());  // and its save mark
  return true;
}

bool KeptConnection::renew(const std::string& path) {
  if (!shared_ || path.empty() || !shared_->serves(path) || !shared_->needs_reopen()) return false;
  return keep(path);
}

void KeptConnection::close() {
  shared_.reset();
  path_.clear();
}

// ---------------------------------------------------------------- Transaction

namespace {
constexpr const char* kSavepoint = "qv_savepoint";
}

Transaction::Transaction(Database& db, Mode mode) : db_(db) {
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
  try {
    if (nested_) {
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
  open_ = false;
}

// ---------------------------------------------------------------- PreparedStatement

struct PreparedStatement::Impl {
  Impl(std::shared_ptr<Connection> c, const std::string& sql) : conn(std::move(c)), st(conn.get(), sql) {
    const int n = sqlite3_column_count(st.get());
    for (int i = 0; i < n; ++i) types.push_back(field_type(sqlite3_column_decltype(st.get(), i)));
  }
  void require_column(int i) const {
    if (i < 0 || i >= static_cast<int>(types.size())) raise_engine("statement: no column " + std::to_string(i));
  }
  std::shared_ptr<Connection> conn;  // declared first: the statement is finalised before the connection goes
  Statement st;
  std::vector<FieldType> types;
};

PreparedStatement Database::prepare(const std::string& sql) {
  handle();  // raises when closed
  return PreparedStatement(std::make_unique<PreparedStatement::Impl>(conn_, sql));
}

PreparedStatement::PreparedStatement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PreparedStatement::PreparedStatement(PreparedStatement&&) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&&) noexcept = default;
PreparedStatement::~PreparedStatement() = default;

int PreparedStatement::parameter_count() const { return sqlite3_bind_parameter_count(impl_->st.get()); }
void PreparedStatement::bind(int i, const Cell& value) { bind_cell(impl_->conn->db, impl_->st.get(), i, value); }
bool PreparedStatement::step() {
  try {
    return impl_->st.step();
  } catch (...) {
    sqlite3_reset(impl_->st.get());  // a failed run leaves nothing in progress
    throw;
  }
}
void PreparedStatement::reset() { sqlite3_reset(impl_->st.get()); }
int PreparedStatement::column_count() const { return static_cast<int>(impl_->types.size()); }

std::string PreparedStatement::column_name(int i) const {
  impl_->require_column(i);
  return sqlite3_column_name(impl_->st.get(), i);
}

Cell PreparedStatement::column(int i) const {
  impl_->require_column(i);
  return read_column(impl_->st.get(), i, impl_->types[i]);
}

Cell PreparedStatement::stored_column(int i) const {
  impl_->require_column(i);
  return read_column(impl_->st.get(), i, FieldType::Any);
}

bool PreparedStatement::column_is_null(int i) const {
  impl_->require_column(i);
  return sqlite3_column_type(impl_->st.get(), i) == SQLITE_NULL;
}

// ---------------------------------------------------------------- RecordSet

struct RecordSet::Impl {
  std::shared_ptr<Connection> conn;  // dynasets keep their connection
  sqlite3* db = nullptr;
  bool updatable = false;
  std::string table;
  std::vector<std::string> names;       // field names, rowid excluded
  std::vector<FieldType> types;         // per field
  std::unordered_map<std::string, int> index;  // lower-cased name -> field
  std::vector<long long> rowids;        // per row (dynasets)
  std::vector<std::vector<Cell>> rows;
  int pos = 0;                          // current row; rows.size() is past the end
  bool before_first = false;
  bool after_delete = false;
  enum class Mode { None, Edit, Add } mode = Mode::None;
  std::vector<Cell> buffer;
  std::vector<bool> dirty;

  int field_index(const std::string& name) const {
    auto it = index.find(lower(name));
    if (it == index.end()) raise_engine("Item not found in this collection: '" + name + "'.");
    return it->second;
  }
  bool on_row() const { return !before_first && pos >= 0 && pos < static_cast<int>(rows.size()); }
  void require_row() const {
    if (!on_row() || after_delete) raise_engine("No current record.");
  }
  void require_updatable() const {
    if (!updatable) raise_engine("Cannot update. Database or object is read-only.");
  }

  // The statements of the changes, each prepared once per set and run again
  // with new values: a store writes many rows with the same fields. Declared
  // after conn, so they are finalized before the connection can close.
  std::unordered_map<std::string, std::unique_ptr<Statement>> statements;

  // Runs a change with the parameters; the statement is kept for the next
  // run. Returns it positioned on its first row, if it has one, until the
  // caller's next run.
  Statement& run(const std::string& sql, const std::vector<Cell>& params, bool reset_after = true) {
    std::unique_ptr<Statement>& st = statements[sql];
    if (!st) st = std::make_unique<Statement>(conn.get(), sql);
    st->rebind(params);
    try {
      st->step();
    } catch (...) {
      st->reset();
      throw;
    }
    if (reset_after) st->reset();
    return *st;
  }
};

RecordSet::RecordSet(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

RecordSet Database::snapshot(const std::string& sql, const std::vector<Cell>& params) {
  auto impl = std::make_unique<RecordSet::Impl>();
  impl->db = handle();
  Statement st(conn_.get(), sql, params);
  const int n = sqlite3_column_count(st.get());
  for (int i = 0; i < n; ++i) {
    impl->names.emplace_back(sqlite3_column_name(st.get(), i));
    impl->types.push_back(field_type(sqlite3_column_decltype(st.get(), i)));
    impl->index.emplace(lower(impl->names.back()), i);
  }
  while (st.step()) {
    std::vector<Cell> row;
    row.reserve(n);
    for (int i = 0; i < n; ++i) row.push_back(read_column(st.get(), i, impl->types[i]));
    impl->rows.push_back(std::move(row));
  }
  return RecordSet(std::move(impl));
}

RecordSet Database::dynaset(const std::string& table, const std::string& tail, const std::vector<Cell>& params) {
  // The table name is the program's own, never a caller's value; refuse anything else.
  for (char ch : table)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') raise_engine("invalid table name '" + table + "'");
  auto impl = std::make_unique<RecordSet::Impl>();
  impl->db = handle();
  impl->conn = conn_;
  impl->updatable = true;
  impl->table = table;
  Statement st(conn_.get(), "SELECT rowid AS qv_rowid_, * FROM \"" + table + "\" " + tail, params);
  const int n = sqlite3_column_count(st.get());
  for (int i = 1; i < n; ++i) {
    impl->names.emplace_back(sqlite3_column_name(st.get(), i));
    impl->types.push_back(field_type(sqlite3_column_decltype(st.get(), i)));
    impl->index.emplace(lower(impl->names.back()), i - 1);
  }
  while (st.step()) {
    impl->rowids.push_back(sqlite3_column_int64(st.get(), 0));
    std::vector<Cell> row;
    row.reserve(n - 1);
    for (int i = 1; i < n; ++i) row.push_back(read_column(st.get(), i, impl->types[i - 1]));
    impl->rows.push_back(std::move(row));
  }
  return RecordSet(std::move(impl));
}

int RecordSet::record_count() const { return static_cast<int>(impl_->rows.size()); }
bool RecordSet::eof() const { return impl_->rows.empty() || impl_->pos >= static_cast<int>(impl_->rows.size()); }
bool RecordSet::bof() const { return impl_->rows.empty() || impl_->before_first; }

void RecordSet::move_first() {
  impl_->pos = 0;
  impl_->before_first = false;
  impl_->after_delete = false;
}

void RecordSet::move_next() {
  if (impl_->after_delete) {
    impl_->after_delete = false;  // the deleted row's successor is already current
  } else {
    if (eof()) raise_engine("No current record.");
    ++impl_->pos;
  }
  impl_->before_first = false;
}

void RecordSet::move_last() {
  impl_->pos = std::max(0, record_count() - 1);
  impl_->before_first = false;
  impl_->after_delete = false;
}

Cell RecordSet::field(const std::string& name) const {
  int i = impl_->field_index(name);
  if (impl_->mode != Impl::Mode::None) return impl_->buffer[i];
  impl_->require_row();
  return impl_->rows[impl_->pos][i];
}

bool RecordSet::has_field(const std::string& name) const { return impl_->index.count(lower(name)) != 0; }
const std::vector<std::string>& RecordSet::field_names() const { return impl_->names; }

void RecordSet::edit() {
  impl_->require_updatable();
  impl_->require_row();
  impl_->mode = Impl::Mode::Edit;
  impl_->buffer = impl_->rows[impl_->pos];
  impl_->dirty.assign(impl_->names.size(), false);
}

void RecordSet::add_new() {
  impl_->require_updatable();
  impl_->mode = Impl::Mode::Add;
  impl_->buffer.assign(impl_->names.size(), Cell::null());
  impl_->dirty.assign(impl_->names.size(), false);
}

void RecordSet::set_field(const std::string& name, const Cell& value) {
  if (impl_->mode == Impl::Mode::None) raise_engine("Update or CancelUpdate without AddNew or Edit.");
  int i = impl_->field_index(name);
  impl_->buffer[i] = convert_for_field(value, impl_->types[i]);
  impl_->dirty[i] = true;
}

void RecordSet::cancel_update() { impl_->mode = Impl::Mode::None; }

void RecordSet::update() {
  Impl& m = *impl_;
  if (m.mode == Impl::Mode::None) raise_engine("Update or CancelUpdate without AddNew or Edit.");
  std::vector<Cell> params;
  std::string sql;
  if (m.mode == Impl::Mode::Edit) {
    std::string sets;
    const std::vector<Cell>& stored = m.rows[m.pos];
    for (size_t i = 0; i < m.names.size(); ++i) {
      // A field set to the value it holds is not written again: a save
      // that rewrites every field of every row then writes only what changed.
      if (!m.dirty[i] || m.buffer[i] == stored[i]) continue;
      if (!sets.empty()) sets += ", ";
      sets += "\"" + m.names[i] + "\" = ?";
      params.push_back(m.buffer[i]);
    }
    if (!sets.empty()) {
      sql = "UPDATE \"" + m.table + "\" SET " + sets + " WHERE rowid = ?";
      params.push_back(Cell(static_cast<double>(m.rowids[m.pos])));
      m.run(sql, params);
    }
    m.rows[m.pos] = m.buffer;
  } else {
    std::string cols, marks;
    for (size_t i = 0; i < m.names.size(); ++i) {
      if (!m.dirty[i]) continue;
      if (!cols.empty()) {
        cols += ", ";
        marks += ", ";
      }
      cols += "\"" + m.names[i] + "\"";
      marks += "?";
      params.push_back(m.buffer[i]);
    }
    sql = cols.empty() ? "INSERT INTO \"" + m.table + "\" DEFAULT VALUES"
                       : "INSERT INTO \"" + m.table + "\" (" + cols + ") VALUES (" + marks + ")";
    m.run(sql, params);
    const long long id = sqlite3_last_insert_rowid(m.db);
    // Read the row back so that defaults and auto-numbers show.
    Statement& back = m.run("SELECT * FROM \"" + m.table + "\" WHERE rowid = ?", {Cell(static_cast<double>(id))}, false);
    std::vector<Cell> row = m.buffer;
    if (sqlite3_data_count(back.get()) > 0)
      for (size_t i = 0; i < m.names.size(); ++i) row[i] = read_column(back.get(), static_cast<int>(i), m.types[i]);
    back.reset();
    m.rows.push_back(std::move(row));
    m.rowids.push_back(id);
  }
  m.mode = Impl::Mode::None;
}

void RecordSet::delete_current() {
  Impl& m = *impl_;
  m.require_updatable();
  m.require_row();
  m.run("DELETE FROM \"" + m.table + "\" WHERE rowid = ?", {Cell(static_cast<double>(m.rowids[m.pos]))});
  m.rows.erase(m.rows.begin() + m.pos);
  m.rowids.erase(m.rowids.begin() + m.pos);
  m.after_delete = true;
}

long long RecordSet::rowid() const {
  impl_->require_updatable();
  impl_->require_row();
  return impl_->rowids[impl_->pos];
}

}  // namespace qv
