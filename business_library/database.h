#pragma once
// The database engine layer over SQLite: open an existing file or create a new
// one, execute statements, read-only and updatable row sets, table names and
// transactions. A Database closes its file when it goes out of scope, so a
// member that opens one by its path holds nothing open after it returns.
// Every value that comes from a caller goes into a statement as a bound
// parameter.

#include <memory>
#include <string>
#include <vector>

#include "cell.h"

struct sqlite3;

namespace qv {

class RecordSet;

class Database {
 public:
  // Opens an existing database file; a missing file or one that is not a
  // database raises the engine error at once.
  static Database open(const std::string& path);
  // Creates a new, empty database file; raises the engine error when the file
  // exists.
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

  void begin();
  void commit();
  void rollback();

  // Closes the file now; further use raises the engine error.
  void close();

  sqlite3* handle();  // for this layer's own record sets

 private:
  Database(sqlite3* db, std::string path);
  sqlite3* db_ = nullptr;
  std::string path_;
};

// Opens a transaction; rolls it back when it goes out of scope uncommitted.
class Transaction {
 public:
  explicit Transaction(Database& db);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();
  void commit();

 private:
  Database& db_;
  bool open_ = true;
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
