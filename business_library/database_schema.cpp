// Creation of a working database with all its tables.

#include "database_schema.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "database.h"
#include "quarvel_dbase.h"
#include "qv_error.h"

namespace qv {

void create_working_database(const std::string& path, const std::vector<working_db::TableDef>& tables) {
  // The statements run inside the transaction that Database::create has already begun, so none of
  // them may begin or commit one of its own; an error raised by one of them ends the making.
  Database::create(path, [&](Database& db) {
    for (const working_db::TableDef& table : tables) db.execute(working_db::create_statement(table));
    for (const working_db::TableDef& table : tables)
      for (const working_db::IndexDef& index : working_db::indexes(table)) db.execute(index.statement);
  });
}

void add_missing_fields(Database& db, std::string_view table) {
  const working_db::TableDef* def = working_db::find_table(table);
  if (!def) raise_engine("The working database has no table '" + std::string(table) + "'.");
  auto lower_name = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  std::set<std::string> present;  // the file's columns, lower case, as the engine matches names
  {
    // LIMIT 0 gives the column names without fetching a row, and the block ends the statement's
    // life before the table is altered below.
    PreparedStatement columns = db.prepare("SELECT * FROM \"" + def->name + "\" LIMIT 0");
    for (int i = 0; i < columns.column_count(); ++i) present.insert(lower_name(columns.column_name(i)));
  }
  // A field already present under another letter case counts as present, so a second call finds
  // nothing missing and changes nothing.
  for (const working_db::FieldDef& field : def->fields)
    if (!present.count(lower_name(field.name))) db.execute(working_db::add_column_statement(*def, field));
}

void QuarvelDBase::Create_Database(const std::string& DBaseName) {
  create_working_database(DBaseName, working_db::tables());
}

}  // namespace qv
