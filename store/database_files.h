#pragma once
// Work on a database file as a whole: rolling back what an interrupted save
// left in its journal, and compacting it where it lies.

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
// its inode, owner, group and mode. False, the file untouched, when another
// program has the database open; raises on any other failure, the database
// left as it was.
bool Compact_Database_File(const std::string& db_path);

}  // namespace qv
