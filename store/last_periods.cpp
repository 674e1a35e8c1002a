/*
 * Each function opens the database, selects the periods of one company or subsidiary and returns
 * the last. The profit and loss query sorts upward and steps to the end; the cost-of-capital query
 * sorts downward and fetches a single row.
 */
#include "last_periods.h"

#include "database.h"
#include "number_format.h"

namespace qv {

std::optional<StoredPeriodRow> Read_Last_StatPL_Period(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  Database db = Database::open(CurrDB);
  RecordSet rows =
      db.snapshot("SELECT YearNum, Month FROM StatPL WHERE CCode = ? And SCode = ? ORDER BY PeriodNum, rowid",
                  {Cell(CCode), Cell(SCode)});
  if (rows.record_count() == 0) return std::nullopt;
  rows.move_last();
  return StoredPeriodRow{rows.field("YearNum"), rows.field("Month")};
}

std::optional<std::string> Last_Stored_WACC_Heading(const std::string& CurrDB, int32_t CCode, int32_t SCode) {
  Database db = Database::open(CurrDB);
  RecordSet rows = db.snapshot(
      "SELECT YearNum FROM CostOfEqty WHERE CCode = ? AND SCode = ? ORDER BY PeriodNum DESC LIMIT 1",
      {Cell(CCode), Cell(SCode)});
  // LIMIT 1 gives one row or none, so being at the end straight away means no period is stored.
  if (rows.eof()) return std::nullopt;
  return cell_text(rows.field("YearNum"));
}

}  // namespace qv
