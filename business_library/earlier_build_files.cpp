/*
 * Brings an already open database up to date in two independent steps, each returning true only
 * once its own transaction has committed. Both look before they write, so a file that lacks
 * nothing, or is open read-only, is never put through a transaction.
 */
#include "earlier_build_files.h"

#include <set>
#include <string>
#include <vector>

#include "database_statement.h"
#include "lower_case.h"
#include "qv_error.h"
#include "working_db_schema.h"

namespace qv {

bool add_company_indexes(Database& db) {
  std::set<std::string> tables;
  std::set<std::string> indexes;
  {
    RecordSet rows = db.snapshot("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')");
    // Names are lower-cased here and at each lookup, because SQLite treats names differing only in
    // case as the same.
    for (; !rows.eof(); rows.move_next())
      (rows.field("type").text() == "table" ? tables : indexes).insert(detail::lower(rows.field("name").text()));
  }
  std::vector<std::string> missing;
  for (const working_db::TableDef& table : working_db::tables()) {
    if (!tables.count(detail::lower(table.name))) continue;
    for (const working_db::IndexDef& index : working_db::indexes(table))
      if (!indexes.count(detail::lower(index.name))) missing.push_back(index.statement);
  }
  // The read-only test comes before the transaction, so such a file costs only the schema query.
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
    // A user_version of 0, SQLite's default, counts as having no mark.
    if (db.read_only() || detail::read_user_version(db.conn_.get()) != 0) return false;
    Transaction mark(db);  // renews the mark
    mark.commit();
  } catch (const QvError&) {
    return false;  // locked or not writable now: its first save gives it one
  }
  return true;
}

}  // namespace qv
