#pragma once
// What the Australian balance-sheet sections add to the sections of both
// layouts (balance_sheet_section.h): each shows a section list
// (aus_balance_sections.h) through a StatementSectionModel over the
// company's document, its grid rows built from the list and placed as the
// screen was designed. While the analyst types, the column's worked-out
// lines show what the section's rule (section_rules.h) makes of the figures
// in its cells; Close hands the figures typed into each shown column to the
// document, which stores them and works out the section's lines of the
// period. Lines nobody typed stay as the table holds them.

#include <cstdint>
#include <span>
#include <vector>

#include "balance_sheet_section.h"
#include "section_lines.h"

namespace qv {

class StatementSectionModel;
class YearColumnBinding;

// Puts each grid row at its designed top (twips), the heading first: one top
// per row of `rows`.
void Place_Section_Rows(std::vector<GridRow>& rows, std::span<const int> tops);

class AusBalanceSheetSection : public BalanceSheetSection {
  Q_OBJECT

 public:
  // `rows`: the grid rows of `lines` (Section_Grid_Rows), placed; `total`:
  // the line whose text the summary's `summary_cell` takes.
  AusBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                         BalanceSummaryParent& summary, int16_t total, SummaryCell summary_cell);

  // The section as the grid shows it (made when the columns are).
  StatementSectionModel& model() { return *model_; }

 protected:
  void display() override;
  void store_column(int col, int16_t period) override;
  // The section's worked-out lines of column `col` from the amounts its
  // cells show; DataChanged := 1.
  void work_out_column(int col);

 private:
  SectionLines lines_;
  StatementSectionModel* model_ = nullptr;
  YearColumnBinding* binding_ = nullptr;
};

}  // namespace qv
