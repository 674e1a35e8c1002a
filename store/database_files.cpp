#include "database_files.h"

#include <filesystem>

#include "database.h"
#include "number_format.h"
#include "qv_error.h"

namespace qv {

namespace fs = std::filesystem;

void Recover_Database_File(const std::string& path) { Database::open(path); }

bool Compact_Database_File(const std::string& db_path) {
  Database db = Database::open(db_path);
  if (db.is_shared()) raise_engine("the database is still in use by this program");
  // A file nobody may write was made read-only on purpose: the superuser,
  // whom its mode does not bind, leaves it as it is too.
  const fs::perms mode = fs::status(db_path).permissions();
  const bool writable = (mode & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write)) !=
                        fs::perms::none;
  if (!writable) throw QvError(kEngine, "the file is read-only", FileFault::ReadOnlyFile, db_path);
  if (db.read_only()) throw QvError(kEngine, "the file cannot be written", db.why_read_only(), db_path);
  if (!db.hold_exclusively()) return false;
  // A damaged database is not compacted: the engine's quick check reads
  // every page (the compaction rewrites them all) and finds what would be
  // carried over damaged.
  const Cell check = db.snapshot("PRAGMA quick_check").field("quick_check");
  if (cell_text(check) != "ok") raise_engine("the database failed the integrity check: " + cell_text(check));
  const Cell companies = db.snapshot("SELECT COUNT(*) AS n FROM Companies").field("n");
  // The compaction rewrites every page: the file it makes is a new one, and
  // gets a new save mark first (the compaction keeps the mark it finds). A
  // journal of the file as it was, or of a copy of it, is then never taken
  // for the compacted file's own.
  Transaction renew(db);
  renew.commit();
  db.execute("VACUUM");
  if (!(db.snapshot("SELECT COUNT(*) AS n FROM Companies").field("n") == companies))
    raise_engine("the compacted database does not hold every company");
  return true;
}

void Create_Names_Database(const std::string& path, int first_year, int last_year) {
  Database::create(path, [&](Database& db) {
    db.execute("CREATE TABLE PathTable (dbPath TEXT(255), dbName TEXT(255))");
    db.execute("INSERT INTO PathTable (dbPath, dbName) VALUES (?, ?)", {Cell(std::string()), Cell(std::string())});
    db.execute("CREATE TABLE NameTable (dbName TEXT(255), dbPath TEXT(255))");
    db.execute("CREATE TABLE TblYear (yearnum SINGLE)");
    for (int year = first_year; year <= last_year; ++year)
      db.execute("INSERT INTO TblYear (yearnum) VALUES (?)", {Cell(static_cast<float>(year))});
  });
}

}  // namespace qv
