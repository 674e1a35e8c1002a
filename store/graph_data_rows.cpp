/*
 * Opens the current company's database and brings its GraphData rows to one per period, without
 * saving group labels.
 */
#include "graph_data_rows.h"

#include <algorithm>

#include "database.h"
#include "graph_data.h"

namespace qv {

void Rewrite_GraphData_Rows(AppState& state, int32_t CCode, int32_t SCode) {
  Database db = Database::open(state.company.CurrDB);
  Rewrite_GraphData_Records(state, db, CCode, SCode, static_cast<int16_t>(std::max<int>(state.company.NumYrs, 0)));
}

}  // namespace qv
