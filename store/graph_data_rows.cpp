#include "graph_data_rows.h"

#include <algorithm>

#include "company_rows.h"
#include "database.h"
#include "graph_data.h"

namespace qv {

void Rewrite_GraphData_Rows(AppState& state, int32_t CCode, int32_t SCode) {
  const int n = std::max<int>(state.company.NumYrs, 0);
  Database db = Database::open(state.company.CurrDB);
  RecordSet rows = update_company_rows(db, "GraphData", CCode, SCode);
  const int stored = rows.record_count();
  const int rewritten = std::min(n, stored);
  if (stored > 0) rows.move_first();
  for (int p = 1; p <= rewritten; ++p) {
    rows.edit();
    Save_GraphData_Record(state, rows, CCode, SCode, static_cast<int16_t>(p));
    rows.move_next();
  }
  for (int p = stored + 1; p <= n; ++p) {
    rows.add_new();
    Save_GraphData_Record(state, rows, CCode, SCode, static_cast<int16_t>(p));
  }
  for (int k = rewritten; k < stored; ++k) {
    rows.delete_current();
    rows.move_next();
  }
}

}  // namespace qv
