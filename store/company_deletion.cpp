/*
 * Deletes by code in the same order for both kinds of owner: check that the row exists, open the
 * transaction, clear the per-company tables, remove the naming row, commit. A company's subsidiary
 * codes are read first, because the Subsidiaries rows that supply them are deleted before the
 * company's own. The company's own rows in those tables carry SCode 0, so one helper serves both
 * cases. An unknown code returns false before the transaction starts.
 */
#include "company_deletion.h"

#include "database.h"
#include "number_format.h"

namespace qv {
namespace {

void delete_rows(Database& db, int32_t ccode, int32_t scode) {
  for (const std::string& table : Per_Company_Tables())
    db.execute("DELETE FROM " + table + " WHERE CCode = ? AND SCode = ?", {Cell(ccode), Cell(scode)});
}

bool row_exists(Database& db, const std::string& sql, const std::vector<Cell>& params) {
  RecordSet r = db.snapshot(sql, params);
  return r.record_count() > 0;
}

}  // namespace

// A table keyed by CCode and SCode has to be listed here, or both deletions leave its rows behind.
// The names are joined into the SQL, since a table name cannot be a bound parameter.
const std::vector<std::string>& Per_Company_Tables() {
  static const std::vector<std::string> tables = {
      "StatPL",        "StatBSheet",    "Adjustments",  "CostOfEqty",       "WO_CapExpense",
      "History_Table", "WO_Capital",    "WO_History_Table", "GraphData",    "AccumCF_Table",
      "ChangeSHEqty",  "StatPLStatus",  "StatBSStatus", "AdjStatus",        "TabLabel",
      "Projection_Table", "Specific_Projection_Table"};
  return tables;
}

int Count_Subsidiary_Rows(const std::string& CurrDB, int32_t CCode) {
  Database db = Database::open(CurrDB);
  RecordSet r = db.snapshot("SELECT SCode FROM Subsidiaries WHERE CCode = ?", {Cell(CCode)});
  return r.record_count();
}

bool Delete_Company_Rows(const std::string& CurrDB, const std::string& country, int32_t CCode) {
  Database db = Database::open(CurrDB);
  if (!row_exists(db, "SELECT CCode FROM Companies WHERE CCode = ? AND Country = ?", {Cell(CCode), Cell(country)}))
    return false;
  Transaction run(db);
  std::vector<int32_t> subsidiaries;
  {
    // The codes are copied out and the record set ends with its block before the deletes touch the
    // table it was read from. For company 5 with subsidiaries 1 and 2, the pairs cleared are (5,
    // 1), (5, 2) and then (5, 0).
    RecordSet r = db.snapshot("SELECT SCode FROM Subsidiaries WHERE CCode = ?", {Cell(CCode)});
    for (r.move_first(); !r.eof(); r.move_next()) subsidiaries.push_back(cell_to_int32(r.field("SCode")));
  }
  for (int32_t scode : subsidiaries) delete_rows(db, CCode, scode);
  db.execute("DELETE FROM Subsidiaries WHERE CCode = ?", {Cell(CCode)});
  delete_rows(db, CCode, 0);
  db.execute("DELETE FROM Companies WHERE CCode = ?", {Cell(CCode)});
  run.commit();
  return true;
}

bool Delete_Subsidiary_Rows(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  Database db = Database::open(CurrDB);
  if (!row_exists(db, "SELECT SCode FROM Subsidiaries WHERE CCode = ? AND SCode = ?", {Cell(CCode), Cell(SCode)}))
    return false;
  Transaction run(db);
  delete_rows(db, CCode, SCode);
  db.execute("DELETE FROM Subsidiaries WHERE CCode = ? AND SCode = ?", {Cell(CCode), Cell(SCode)});
  // Decr_Num_Sub: the count follows the rows, down to 0.
  db.execute("UPDATE Companies SET NumOfSub = NumOfSub - 1 WHERE CCode = ? AND NumOfSub > 0", {Cell(CCode)});
  run.commit();
  return true;
}

}  // namespace qv
