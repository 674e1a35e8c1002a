#pragma once
// What the Australian balance-sheet sections add to the sections of both
// layouts (balance_sheet_section.h, which shows a section list through its
// model over the company's document): a section list of
// aus_balance_sections.h and its grid rows built from the list and placed
// as the screen was designed.

#include <cstdint>
#include <span>
#include <vector>

#include "balance_sheet_section.h"
#include "section_lines.h"

namespace qv {

// The grid rows of `lines` in the Australian layout (Section_Grid_Rows),
// each at its designed top (twips), the heading first: one top per row.
std::vector<GridRow> Placed_Section_Rows(SectionLines lines, std::span<const int> tops);

class AusBalanceSheetSection : public BalanceSheetSection {
  Q_OBJECT

 public:
  // `rows`: the grid rows of `lines` (Placed_Section_Rows); the window
  // named `name` and captioned `title`.
  AusBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows, BalanceSummaryParent& summary,
                         const char* name, const char* title);
};

}  // namespace qv
