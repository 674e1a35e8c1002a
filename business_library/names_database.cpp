// The names database: last working database used, the list of known
// working databases, and recognition of a working database.

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "database.h"
#include "int16.h"
#include "notifier.h"
#include "number_format.h"
#include "quarvel_dbase.h"
#include "quarvel_gen_func.h"

namespace qv {
namespace {

// The tables that mark a working database; compared with letter case.
constexpr std::array<std::string_view, 11> kMarkerTables = {
    "Adjustments",  "AdjStatus",     "StatPL",    "StatBSheet",   "CostOfEqty", "StatPLStatus",
    "StatBSStatus", "WO_CapExpense", "Companies", "Subsidiaries", "GraphData"};

// The look-up of a database in NameTable by name and folder, letter case ignored.
constexpr const char* kNameTableMatch = "WHERE DBName = ? COLLATE NOCASE AND DBPath = ? COLLATE NOCASE ORDER BY rowid";

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
  return s;
}

// The name and folder in capitals; the look-up ignores case either way.
std::vector<Cell> name_table_key(const std::string& name, const std::string& folder) {
  return {Cell(upper(name)), Cell(upper(folder))};
}

}  // namespace

void QuarvelGenFunc::Get_Default_DBase_Path(const std::string& CurrDB, std::string& DB_Path, std::string& DB_Name) {
  Database db = Database::open(CurrDB);
  RecordSet rs = db.snapshot("SELECT * FROM PathTable ORDER BY rowid");
  if (rs.record_count() <= 0) {
    DB_Path.clear();
    DB_Name.clear();
    return;
  }
  // A null reads as the empty text, as for an empty table.
  DB_Path = cell_text(rs.field("dbPath"));
  DB_Name = cell_text(rs.field("dbName"));
}

void QuarvelDBase::Update_Last_DBase_Details(const std::string& CurrDB, const std::string& NewPath,
                                             const std::string& NewName) {
  Database db = Database::open(CurrDB);
  RecordSet rs = db.dynaset("PathTable", "ORDER BY rowid");
  // The first row names the last database used; an empty table gets that row.
  if (rs.record_count() > 0)
    rs.edit();
  else
    rs.add_new();
  rs.set_field("dbName", Cell(NewName));
  rs.set_field("dbPath", Cell(NewPath));
  rs.update();
}

VbBool QuarvelDBase::isQuarvelDBase(const std::string& dbPath) {
  Database db = Database::open(dbPath);
  int16_t count = 0;
  for (const std::string& name : db.table_names())
    if (std::find(kMarkerTables.begin(), kMarkerTables.end(), name) != kMarkerTables.end())
      count = add16(count, int16_t{1});
  return to_vb(count > 7);
}

void QuarvelDBase::Delete_DBase_From_NameTable(const std::string& CurrDB, const std::string& dbName,
                                               const std::string& dbPath) {
  if (!is_true(DBaseExist(CurrDB, dbName, dbPath))) return;
  Database db = Database::open(CurrDB);
  RecordSet rs = db.dynaset("NameTable", kNameTableMatch, name_table_key(dbName, dbPath));
  if (rs.record_count() <= 0) {
    MessageRequest box;
    box.title = "Delete Database";
    box.text = "Unable to locate Database for deletion. Deletion unsuccessful.";
    box.icon = MsgIcon::Exclamation;
    box.buttons = MsgButtons::Ok;
    notify(box);
    return;
  }
  rs.delete_current();  // the first matching row only
}

VbBool QuarvelDBase::DBaseExist(const std::string& CurrDB, const std::string& NewName, const std::string& NewPath) {
  Database db = Database::open(CurrDB);
  RecordSet rs =
      db.snapshot(std::string("SELECT * FROM NameTable ") + kNameTableMatch, name_table_key(NewName, NewPath));
  return to_vb(rs.record_count() > 0);
}

}  // namespace qv
