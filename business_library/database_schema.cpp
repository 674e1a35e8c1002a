// Creation of a working database with all its tables.

#include "database_schema.h"

#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "database.h"
#include "quarvel_dbase.h"

namespace qv {
namespace {

// Deletes the file at `path` only while it is still the file `made` describes,
// never one that has taken its place.
void remove_made_file(const std::string& path, const struct stat& made) {
  struct stat now {};
  if (::stat(path.c_str(), &now) == 0 && now.st_dev == made.st_dev && now.st_ino == made.st_ino) ::unlink(path.c_str());
}

std::string lower_text(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

void create_working_database(const std::string& path, const std::vector<working_db::TableDef>& tables) {
  Database db = Database::create(path);  // exclusive: raises when the file exists or cannot be made
  struct stat made {};
  const bool known = ::stat(path.c_str(), &made) == 0;
  try {
    Transaction tx(db);
    for (const working_db::TableDef& table : tables) db.execute(working_db::create_statement(table));
    for (const working_db::TableDef& table : tables) {
      const std::string index = working_db::company_index_statement(table);
      if (!index.empty()) db.execute(index);
    }
    tx.commit();
    db.close();
  } catch (...) {
    db.close();
    if (known) remove_made_file(path, made);
    throw;
  }
}

bool add_company_indexes(Database& db) {
  std::set<std::string> tables;
  std::set<std::string> indexes;
  {
    RecordSet rows = db.snapshot("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')");
    for (; !rows.eof(); rows.move_next())
      (rows.field("type").text() == "table" ? tables : indexes).insert(lower_text(rows.field("name").text()));
  }
  std::vector<std::string> missing;
  for (const working_db::TableDef& table : working_db::tables()) {
    const std::string index = working_db::company_index_statement(table);
    if (index.empty() || !tables.count(lower_text(table.name)) ||
        indexes.count(lower_text(working_db::company_index_name(table))))
      continue;
    missing.push_back(index);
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

void QuarvelDBase::Create_Database(const std::string& DBaseName) {
  create_working_database(DBaseName, working_db::tables());
}

}  // namespace qv
