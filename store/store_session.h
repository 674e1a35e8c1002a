#pragma once
// A run of store calls that share one connection to a database file and,
// when it writes, one transaction: every store call on the same file on this
// thread while the session lives uses its connection, and each store's own
// transaction is a savepoint of the session's. Without commit() the
// session's writes are undone when it ends, so a command either keeps all of
// them or none. Screens and dialogs hold one for a run of calls (a
// dialog's look-ups, a consolidation's reads) and hand it to the store's
// readers and writers; only the store works on its connection.

#include <memory>
#include <string>

namespace qv {

class Database;

class StoreSession {
 public:
  // Connection: one connection, no transaction of the session's own.
  // Write: one write transaction (the write lock taken at once).
  // Read: one read transaction, every read seeing the file as it stood at
  // the first.
  enum class Mode { Connection, Write, Read };

  StoreSession(const std::string& path, Mode mode);
  StoreSession(const StoreSession&) = delete;
  StoreSession& operator=(const StoreSession&) = delete;
  ~StoreSession();

  // Keeps the session's writes (ends its transaction); nothing for a
  // session without one.
  void commit();

  // The session's connection, for the store's own readers and writers.
  Database& database();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
