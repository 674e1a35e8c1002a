/*
 * Sets up the interest schedule on the common AusPLSchedule base. The constructor joins the
 * section to the opener's edit when one is given, ties the box to the CapInt switch and calls Load
 * last, on a complete window.
 */
#include "interest_schedule.h"

#include "company_document.h"
#include "section_binding.h"
#include "statement_section_model.h"
#include "year_column_binding.h"

namespace qv {

namespace {

std::vector<GridRow> interest_grid_rows() {
  std::vector<GridRow> rows = Schedule_Grid_Rows(aus::pl::kInterest, true, "YEAR");
  rows[0].back_colour = kColourDarkBlue;
  return rows;
}

}  // namespace

frmInterest::frmInterest(AppState& state, YearColumnGrid& parent, DocumentEdit* window_edit)
    : AusPLSchedule(state, aus::pl::kInterest, interest_grid_rows(), &parent) {
  if (window_edit) section_.share(*window_edit);
  setObjectName("frmInterest");
  setWindowTitle("INTEREST");
  add_switch_box("chkCapInt", state.engine.Switches.CapInt, kCapInt);
  Load();
}

}  // namespace qv
