/*
 * Fills the accumulated carry-forward amounts from the base company's stored row, then adds each
 * further company's row to them. The load must come first, since it overwrites the amounts that
 * the second step adds to.
 */
#include "carried_forward_consolidation.h"

#include <string>

#include "carried_forward.h"
#include "company_rows.h"
#include "number_format.h"
#include "progress_bar.h"
#include "prompter.h"

namespace qv::consolidation {
namespace {

StoredRows first_row(StoreSession& db, int32_t CCode, int32_t SCode) {
  return Read_Company_Rows(db, "AccumCF_Table", CCode, SCode);
}

// The entry's number picks the field name from the shared definitions, so loading and adding read
// the same field for an entry.
double stored(const StoredRows& rs, int entry) {
  const Cell c = rs.field(std::string(AccumCF_Entry_Def(entry).field));
  return c.is_null() ? 0.0 : cell_to_double(c);
}

}  // namespace

void Load_AccumCF_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode) {
  {
    StoredRows rs = first_row(db, CCode, SCode);
    if (!rs.eof())
      for (int entry = 1; entry <= kAccumCFEntries; ++entry) state.engine.AccumCF_Arr[entry].Amount = stored(rs, entry);
  }
  // Reached with or without a row, so the bar moves on by the same step.
  Advance_Progress_Bar(state.company, view, 1, kTrue);
}

// Success is only ever set to false here; the caller must have set it true beforehand.
void Consol_AccumCF_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, VbBool& Success) {
  StoredRows rs = first_row(db, CCode, SCode);
  if (rs.eof()) {
    message_box("Error. Accum. Carry-Forward Adjustment record not found.", MsgButtons::Ok, MsgIcon::Critical,
                "Consolidation Error");
    Success = kFalse;
    return;
  }
  for (int entry = 1; entry <= kAccumCFEntries; ++entry) state.engine.AccumCF_Arr[entry].Amount += stored(rs, entry);
}

}  // namespace qv::consolidation
