/*
 * Walks a company's stored equity changes period by period and writes them into the equity table
 * lent by the caller. The base's load replaces the amounts and each further company's step adds to
 * them, so the load has to run first. Both use the same item map, which ties a stored field to a
 * table row.
 */
#include "change_equity_consolidation.h"

#include <vector>

#include "balance_sheet_maps.h"
#include "company_rows.h"
#include "consolidation_addition.h"
#include "period_records.h"
#include "prompter.h"
#include "slot_walk.h"

namespace qv::consolidation {
namespace {

constexpr const char* kChangeEquityTable = "ChangeSHEqty";

}  // namespace

void Load_ChangeSHEqty_Details(AppState&, const StatementWrites& tables, StoreSession& db, int32_t CCode, int32_t SCode,
                               int16_t FirstCol) {
  period_records::PeriodReader rs = Read_Period_Records(db, kChangeEquityTable, {CCode, SCode});
  // Column positions are looked up once, before the walk, and stay parallel to the map: columns[k]
  // is the field for map[k].row.
  const period_records::RowMap map = change_equity::item_map();
  const std::vector<int> columns = rs.columns(map);
  Table& equity = tables.equity;
  for_each_slot(rs, FirstCol, [&](int16_t slot) { rs.load_amounts(map, columns, equity, slot); });
}

void Consol_ChangeSHEqty_Details(AppState&, const StatementWrites& tables, StoreSession& db, int32_t CCode,
                                 int32_t SCode, int16_t FirstCol, VbBool& Success) {
  period_records::PeriodReader rs = Read_Period_Records(db, kChangeEquityTable, {CCode, SCode});
  const period_records::RowMap map = change_equity::item_map();
  const std::vector<int> columns = rs.columns(map);
  Table& equity = tables.equity;
  // The walk reports whether it met a row, which is how a company without records is told from one
  // whose amounts are all zero.
  const bool any_row = for_each_slot(rs, FirstCol, [&](int16_t slot) {
    for (size_t k = 0; k < map.size(); ++k) add_stored_amount(equity(map[k].row, slot), rs.value(columns[k]));
  });
  if (!any_row) {
    message_box("Error. Statement of Changes in Shareholders Equity records not found.", MsgButtons::Ok,
                MsgIcon::Critical, "Consolidation Error");
    Success = kFalse;
  }
}

}  // namespace qv::consolidation
