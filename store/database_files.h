#pragma once
// Work on a database file as a whole: rolling back what an interrupted save
// left in its journal, compacting it where it lies, and making a new names
// database.

#include <string>

namespace qv {

// Opens and closes the file, which rolls back the journal of a save that was
// interrupted, so that the file is whole. Raises the engine error when the
// file cannot be opened.
void Recover_Database_File(const std::string& path);

// Compacts the database at `db_path` where it lies, with the engine's own
// VACUUM, holding the file's exclusive lock from before its check to the
// end: no other program reads or writes the file meanwhile, and the engine's
// journal makes the compaction all or nothing (killed at any moment, the
// next open finds the old file or the compacted one, whole). The file keeps
// its inode, owner, group and mode, and gets a new save mark
// (database_save_mark.h), as a file of its own. False, the file untouched, when another
// program holds the database's lock beyond the wait for a locked file;
// raises on any other failure, the database left as it was.
bool Compact_Database_File(const std::string& db_path);

// Creates a new names database at `path` (no file may be there): PathTable
// with its one row of the last database used (none yet: empty texts rather
// than nulls), an empty NameTable, and TblYear holding the years
// `first_year` to `last_year`; made whole beside it and then given its name
// (Database::create), so a failure or a kill leaves no file or the whole
// one. Raises the engine error on a failure.
void Create_Names_Database(const std::string& path, int first_year, int last_year);

}  // namespace qv
