#include "change_equity_consolidation.h"

#include "balance_sheet_maps.h"
#include "period_records.h"

namespace qv::consolidation {

void Load_ChangeSHEqty_Details(AppState& state, Database& db, int32_t CCode, int32_t SCode, int16_t FirstCol) {
  RecordSet rs = db.snapshot(period_records::period_query("ChangeSHEqty"), {Cell(CCode), Cell(SCode)});
  Table& equity = state.engine.ChangeEqtyArr;
  for (int slot = FirstCol; !rs.eof() && slot <= 44; ++slot) {
    for (const period_records::RowField& f : change_equity::item_map()) {
      const Cell value = rs.field(f.field);
      equity(f.row, slot) = value.is_null() ? Cell(int32_t{0}) : value;
    }
    rs.move_next();
  }
}

}  // namespace qv::consolidation
