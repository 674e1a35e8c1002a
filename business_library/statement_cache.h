#pragma once
// The statements prepared on one connection of the database layer that are
// not in use: a statement run again (the same text) is taken from them
// instead of being prepared again, which for a store into a table with a
// rule on every field costs more than running it. It keeps the 256 used
// last and finalizes the least recently used beyond them.

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace qv::detail {

class StatementCache {
 public:
  StatementCache() = default;
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;
  ~StatementCache();

  // A statement of this text prepared on `db`, the connection of the file
  // `path` (named in the error of a statement that cannot be prepared),
  // ready to bind and run; `text` receives the text to give back with it.
  sqlite3_stmt* acquire(sqlite3* db, const std::string& path, const std::string& sql, std::string& text);
  // Takes back a statement that is no longer in use (reset, its bindings
  // cleared).
  void release(std::string text, sqlite3_stmt* st);
  // Finalizes every statement it holds.
  void clear();

 private:
  struct Idle {
    std::string sql;
    sqlite3_stmt* st;
  };
  static constexpr size_t kMaxIdle = 256;
  std::list<Idle> idle_;  // the least recently used first
  std::unordered_multimap<std::string_view, std::list<Idle>::iterator> idle_by_sql_;
};

}  // namespace qv::detail
