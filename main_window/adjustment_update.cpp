/*
 * Copies the open company's switches to each target pair of company and subsidiary codes, running
 * three savers per pair inside one write session that is committed only after the last.
 */
#include "adjustment_update.h"

#include <utility>
#include <vector>

#include "busy_cursor.h"
#include "company_tables.h"
#include "kept_connection.h"
#include "store_session.h"
#include "switch_tables.h"

namespace qv {

bool Update_All_Adjustment(AppState& state) {
  HourglassGuard hourglass;
  CompanyState& c = state.company;
  keep_working_connection(state.working_database, c.CurrDB);
  StoreSession update(c.CurrDB, StoreSession::Mode::Write);
  const std::vector<std::pair<int32_t, int32_t>> targets = Read_Figure_Holders(c.CurrDB, c.CurrCountry);

  using Saver = void (*)(AppState&, int32_t, int32_t);
  const Saver savers[] = {Save_StatPLStatus_Table, Save_StatBSStatus_Table, Save_AdjStatus_Table};
  for (const auto& [ccode, scode] : targets) {
    for (Saver save : savers) {
      // Cleared before each save, so that a flag left set by earlier work isn't taken for this
      // saver's failure.
      c.ErrorFlag = kFalse;
      save(state, ccode, scode);
      if (is_true(c.ErrorFlag)) return false;  // reported by the saver; the transaction rolls back
    }
  }
  update.commit();
  return true;
}

}  // namespace qv
