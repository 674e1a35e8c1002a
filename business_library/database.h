#pragma once
// The database engine layer over SQLite: open an existing file or create a new
// one, execute statements, read-only and updatable row sets, prepared
// statements, table names and transactions. A Database closes its file when it
// goes out of scope, so a member that opens one by its path holds nothing open
// after it returns. Every value that comes from a caller goes into a statement
// as a bound parameter.
//
// Several calls can share one connection and one transaction
// (shared_connections.h): a Transaction begun inside another one runs as a
// savepoint of it.
//
// A commit that returned lasts through a power loss, and the file is whole
// on its own after it: every connection commits through the rollback
// journal (<file>-journal, made for a transaction and deleted as its
// commit), flushing the journal, the file and then the folder. A file at
// rest is never marked for a write-ahead log; one an earlier build left so
// marked goes back to the rollback journal when it is opened
// (open_marked_for_log in database_open.cpp). A side file an earlier run left
// that is not the file's own is set aside before the engine reads the file
// (database_side_files.h).
//
// A connection that meets a file another program has locked waits for it
// (lock_wait.h), then fails with the file's fault InUse (qv_error.h); an
// engine failure that met a full disk, a read-only file, folder or medium,
// no right to the file or an input/output error carries that fault and the
// file (engine_file_faults.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cell.h"
#include "qv_error.h"

struct sqlite3;

namespace qv {

class RecordSet;
class PreparedStatement;
namespace detail {
struct Connection;  // an open SQLite connection, closed when its last user goes
}

class Database {
 public:
  // Opens an existing database file; a missing file or one that is not a
  // database raises the engine error at once ("Unrecognized database format
  // '<path>'."). A sound file that cannot be opened or recovered now (locked,
  // a journal to roll back without write access, permission or I/O error)
  // raises it with could_not_open_message (engine_file_faults.h) instead,
  // and with the file's fault where there is one; its journal is kept. While
  // a SharedConnection of the same file lives on this thread, the Database
  // uses its connection.
  static Database open(const std::string& path);
  // Makes a new database file whole: its header with its first save mark
  // and what `fill` writes on it (tables, indexes, rows) are written in one
  // transaction to a temporary file beside `path` (".<name>.XXXXXX", see
  // whole_file_writer.h), which is flushed and then takes the name `path`
  // only where nothing has that name. Killed or failing at any moment, it
  // leaves at `path` nothing or the whole file, and never a journal of it;
  // the temporary file a kill leaves goes with the next file made there.
  // `fill` works on the Database it is given (the file is not at `path` yet).
  // Raises the engine error, with the fault of the file it met where there
  // is one, when something has the name `path` (a link too) or anything
  // fails; nothing is left of the new file then.
  static void create(const std::string& path, const std::function<void(Database&)>& fill);
  // Makes a new, empty database file as above and opens it.
  static Database create(const std::string& path);

  Database(Database&& other) noexcept;
  Database& operator=(Database&& other) noexcept;
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;
  ~Database();

  const std::string& path() const { return path_; }

  // Runs one statement; returns the number of rows it changed.
  int execute(const std::string& sql, const std::vector<Cell>& params = {});

  // A read-only copy of the rows of a query, in the order it asks for.
  RecordSet snapshot(const std::string& sql, const std::vector<Cell>& params = {});

  // An updatable set of the rows of one table: `tail` is what follows
  // "SELECT * FROM table" (a WHERE and an ORDER BY clause, or nothing).
  RecordSet dynaset(const std::string& table, const std::string& tail = "",
                    const std::vector<Cell>& params = {});

  // The names of the database's tables, its own system tables included.
  std::vector<std::string> table_names();

  // Prepares a statement once, to be run many times with new parameters.
  PreparedStatement prepare(const std::string& sql);

  // Takes the file's exclusive lock and holds it until the connection
  // closes: no other connection reads or writes the file meanwhile, and a
  // statement run now is undone whole, should the program be killed, by
  // the next open. False, with nothing changed, when another connection
  // holds a lock beyond the wait for a locked file. For a connection of its
  // own (not shared), outside any transaction.
  bool hold_exclusively();

  void begin();
  // Commits the transaction. A commit that failed only in a step after it
  // was in the file (the flush of the folder after the journal was deleted,
  // the release of the lock) returns as done: the file holds it.
  void commit();
  void rollback();
  // True while a transaction is open on the connection.
  bool in_transaction();
  // True when the engine opened the file read-only (it could not be
  // written when it was opened): every write fails.
  bool read_only();
  // Why the file cannot be written (read_only() true): the fault of the
  // error the engine's open of it for writing returned (a full disk, an
  // input/output error, a read-only medium, file or folder), else what the
  // file, its folder and its medium show.
  FileFault why_read_only();

  // Closes the file now (a shared connection stays open for its other
  // users); further use of this object raises the engine error.
  void close();

  // True when this object uses a SharedConnection's connection.
  bool is_shared() const { return shared_; }

  sqlite3* handle();  // for this layer's own record sets

 private:
  friend class SharedConnection;
  friend bool give_save_mark(Database& db);
  Database(std::shared_ptr<detail::Connection> conn, std::string path, bool shared);
  std::shared_ptr<detail::Connection> conn_;
  std::string path_;
  bool shared_ = false;
};

// A transaction that rolls back when it goes out of scope uncommitted. On a
// connection outside any transaction it begins one (taking the write lock at
// once); inside an open transaction it is a savepoint of it, so its commit
// keeps its work within the outer transaction and its rollback undoes only
// its own work.
//
// A read transaction (Mode::Read) takes no write lock: every read inside it
// sees the file as it stood at its first read, and it changes nothing.
class Transaction {
 public:
  enum class Mode { Write, Read };
  explicit Transaction(Database& db, Mode mode = Mode::Write);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();
  // True when this transaction is a savepoint inside another one.
  bool nested() const { return nested_; }

 private:
  Database& db_;
  bool nested_ = false;
  bool open_ = true;
};

// A statement prepared once and run many times: bind its parameters, step
// through its rows, reset it and bind again. Values are read back by the
// column's declared type, as in record sets.
class PreparedStatement {
 public:
  PreparedStatement(PreparedStatement&&) noexcept;
  PreparedStatement& operator=(PreparedStatement&&) noexcept;
  ~PreparedStatement();

  int parameter_count() const;
  // Binds parameter i (from 1, in the order the "?" appear); an empty or
  // null cell binds the null value.
  void bind(int i, const Cell& value);
  // Runs the statement on: true while a row is available, false when done.
  bool step();
  // Makes the statement ready to run again; the bindings stay.
  void reset();

  int column_count() const;
  std::string column_name(int i) const;  // i from 0
  // The value of column i (from 0) of the current row; an empty field reads
  // as the null value.
  Cell column(int i) const;
  // The value of column i as the file holds it, whatever the column's
  // declared type: a whole number as a 32-bit integer (beyond 32 bits as a
  // double), a fraction as a double, text as text.
  Cell stored_column(int i) const;
  bool column_is_null(int i) const;

 private:
  friend class Database;
  struct Impl;
  explicit PreparedStatement(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

class RecordSet {
 public:
  RecordSet(RecordSet&&) noexcept;
  RecordSet& operator=(RecordSet&&) noexcept;
  ~RecordSet();

  // Number of rows in the set.
  int record_count() const;
  bool eof() const;  // past the last row (or no rows)
  bool bof() const;  // before the first row (or no rows)
  void move_first();
  void move_next();
  void move_last();

  // The value of a field of the current row, by name (letter case ignored);
  // a field never written reads as the null value.
  Cell field(const std::string& name) const;
  bool has_field(const std::string& name) const;
  const std::vector<std::string>& field_names() const;

  // Updating (dynasets only): edit the current row or add a new one, set its
  // fields, then update writes it at once, converting each value to the
  // field's type. delete_current removes the current row.
  void edit();
  void add_new();
  void set_field(const std::string& name, const Cell& value);
  void update();
  void cancel_update();
  void delete_current();

  // The rowid of the current row (dynasets only).
  long long rowid() const;

 private:
  friend class Database;
  struct Impl;
  explicit RecordSet(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
