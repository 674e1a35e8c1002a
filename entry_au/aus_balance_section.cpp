/*
 * Turns a section list into grid rows at their designed tops, and passes such rows to the shared
 * section base.
 */
#include "aus_balance_section.h"

#include "qv_error.h"
#include "section_grid_rows.h"

namespace qv {

std::vector<GridRow> Placed_Section_Rows(SectionLines lines, std::span<const int> tops) {
  std::vector<GridRow> rows = Section_Grid_Rows(lines, true);
  // Tops pair with rows by index, so the counts must agree before the loop reads one top per row.
  if (tops.size() != rows.size()) qv::raise(kSubscript);
  for (size_t r = 0; r < rows.size(); ++r) rows[r].top = tops[r];
  return rows;
}

AusBalanceSheetSection::AusBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                               BalanceSummaryParent& summary, const char* name, const char* title)
    : BalanceSheetSection(state, lines, std::move(rows), summary) {
  setObjectName(name);
  setWindowTitle(title);
}

}  // namespace qv
