/*
 * Runs one DELETE per capital table over a single connection, matching on both codes, so rows of
 * other companies and subsidiaries stay.
 */
#include "capital_rows.h"

#include "database.h"

namespace qv {

void Clear_Capital_Rows(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  static const char* const kCapitalTables[] = {"WO_CapExpense", "History_Table", "WO_Capital", "WO_History_Table"};
  Database db = Database::open(CurrDB);
  for (const char* table : kCapitalTables)
    db.execute(std::string("DELETE FROM ") + table + " WHERE CCode = ? AND SCode = ?", {Cell(CCode), Cell(SCode)});
}

}  // namespace qv
