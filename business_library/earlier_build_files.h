#pragma once
// What a database file an earlier build wrote gets when the working
// database's connection is kept (KeptConnection, shared_connections.h): the
// company indexes and the save mark that this build gives every file it
// makes.

#include "database.h"

namespace qv {

// Adds the company indexes (working_db::indexes: of each company's rows,
// and of the companies and subsidiaries by name) that the working database
// open on `db` lacks, as a file written by an earlier build does, in one
// transaction; a table the file does not have is passed by. A file that
// cannot be written now is left as it is: it works without them, only
// slower. True when indexes were added.
bool add_company_indexes(Database& db);

// Gives the file open on `db` its save mark (database_save_mark.h) when it
// has none, as a file an earlier build made, in a transaction of its own; a
// file that cannot be written now gets it with its first save. True when
// it was given one.
bool give_save_mark(Database& db);

}  // namespace qv
