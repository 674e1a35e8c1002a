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

// Puts each grid row at its designed top (twips), the heading first: one top
// per row of `rows`.
void Place_Section_Rows(std::vector<GridRow>& rows, std::span<const int> tops);

class AusBalanceSheetSection : public BalanceSheetSection {
  Q_OBJECT

 public:
  // `rows`: the grid rows of `lines` (Section_Grid_Rows), placed.
  AusBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                         BalanceSummaryParent& summary);

};

}  // namespace qv
