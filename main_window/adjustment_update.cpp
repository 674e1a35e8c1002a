#include "adjustment_update.h"

#include <utility>
#include <vector>

#include "busy_cursor.h"
#include "database.h"
#include "number_format.h"
#include "switch_tables.h"

namespace qv {

namespace {

using Codes = std::pair<int32_t, int32_t>;

std::vector<Codes> read_codes(Database& db, const std::string& sql, const std::string& country, bool with_scode) {
  std::vector<Codes> codes;
  RecordSet rows = db.snapshot(sql, {Cell(country)});
  for (; !rows.eof(); rows.move_next())
    codes.emplace_back(cell_to_int32(rows.field("ccode")), with_scode ? cell_to_int32(rows.field("scode")) : 0);
  return codes;
}

}  // namespace

bool Update_All_Adjustment(AppState& state) {
  HourglassGuard hourglass;
  CompanyState& c = state.company;
  state.working_database.keep(c.CurrDB);
  SharedConnection shared(c.CurrDB);
  Database& db = shared.database();
  Transaction update(db);
  std::vector<Codes> targets =
      read_codes(db, "SELECT CCode, SCode FROM Subsidiaries WHERE Country = ?", c.CurrCountry, true);
  const std::vector<Codes> companies =
      read_codes(db, "SELECT CCode FROM Companies WHERE NumOfSub = 0 And Country = ?", c.CurrCountry, false);
  targets.insert(targets.end(), companies.begin(), companies.end());

  using Saver = void (*)(AppState&, int32_t, int32_t);
  const Saver savers[] = {Save_StatPLStatus_Table, Save_StatBSStatus_Table, Save_AdjStatus_Table};
  for (const auto& [ccode, scode] : targets) {
    for (Saver save : savers) {
      c.ErrorFlag = kFalse;
      save(state, ccode, scode);
      if (is_true(c.ErrorFlag)) return false;  // reported by the saver; the transaction rolls back
    }
  }
  update.commit();
  return true;
}

}  // namespace qv
