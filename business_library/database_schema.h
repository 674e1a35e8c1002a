#pragma once
// Creation of a working database file from the table list of
// working_db_schema.h.

#include <string>
#include <vector>

#include "working_db_schema.h"

namespace qv {

// Creates the file at `path` (which must not exist) holding the given tables,
// empty, in their order. The tables are made in one transaction; on any
// failure the file this call made is deleted and the error is raised, so the
// disk is left as it was.
void create_working_database(const std::string& path, const std::vector<working_db::TableDef>& tables);

}  // namespace qv
