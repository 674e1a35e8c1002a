/*
 * Lends prepared SQLite statements by their SQL text and keeps the returned ones for reuse. A
 * statement taken by acquire leaves both the list and the index, so neither holds one in use.
 * release puts it back at the list's end, which keeps the list in order of last use.
 */
#include "statement_cache.h"

#include <sqlite3.h>

#include <iterator>
#include <utility>

#include "engine_file_faults.h"
#include "qv_error.h"

namespace qv::detail {

StatementCache::~StatementCache() { clear(); }

void StatementCache::clear() {
  for (Idle& i : idle_) sqlite3_finalize(i.st);
  idle_by_sql_.clear();
  idle_.clear();
}

sqlite3_stmt* StatementCache::acquire(sqlite3* db, const std::string& path, const std::string& sql,
                                      std::string& text) {
  auto found = idle_by_sql_.find(std::string_view(sql));
  if (found != idle_by_sql_.end()) {
    auto node = found->second;
    // The index key is a view into the node's string, so its entry goes before that string is
    // moved out.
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

void StatementCache::release(std::string text, sqlite3_stmt* st) {
  if (!st) return;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  idle_.push_back({std::move(text), st});
  auto node = std::prev(idle_.end());
  idle_by_sql_.emplace(std::string_view(node->sql), node);
  if (idle_.size() <= kMaxIdle) return;
  // Finalize the least recently used.
  auto oldest = idle_.begin();
  // Several idle statements can share one text, so the iterator tells which entry is the oldest's.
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

}  // namespace qv::detail
