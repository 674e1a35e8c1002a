#pragma once
// Creation of a working database file from the table list of
// working_db_schema.h.

#include <string>
#include <string_view>
#include <vector>

#include "working_db_schema.h"

namespace qv {

// Creates the file at `path` (which must not exist) holding the given tables,
// empty, in their order, with their indexes: made whole beside it and then
// given its name (Database::create), so a failure or a kill leaves the disk
// as it was or the whole file.
void create_working_database(const std::string& path, const std::vector<working_db::TableDef>& tables);

class Database;

// Brings a table of a working database made by an earlier version up to the
// program's own schema: each field of the named table the file's table lacks
// is added (its name and type from the schema, never from the file), every
// stored row holding no value in it. Run inside the transaction of the write
// that needs the fields, so that the columns stay only with the write.
// Raises the engine error for a name that is no table of the schema.
void add_missing_fields(Database& db, std::string_view table);

}  // namespace qv
