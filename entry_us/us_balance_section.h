#pragma once
// What the US balance-sheet sections add to the sections of both layouts
// (balance_sheet_section.h, rows by GridRow::us_row): their Close also
// writes the summary's other cell of their side (current and other assets:
// TCA and TNCA; current and other liabilities: TCL and TNCL) from BSArr,
// since the pension schedule they open may have moved an amount between the
// two sections of a side.
//
// The pension hook, one for the four asset and liability sections: the
// defined-benefit schedule (frmPrepaidPen_US) opened for the section CurScrn
// (0 current assets, 1 other assets, 2 current liabilities, 3 other
// liabilities) with chkNetPrepay set from the section's PrepaidPension box;
// the schedule hands the box back, and the section's pension cell and total
// then show the section's own stored row and total (14 / 31, 63 / 77, 84 /
// 114, 118 / 145) as the schedule left them.

#include <cstdint>
#include <vector>

#include "balance_sheet_section.h"

class QCheckBox;
class QWidget;

namespace qv {

// F1 anywhere on `screen` opens help topic `topic` of the country's help file.
void Bind_Help_Key(QWidget& screen, const CompanyState& company, int topic);

class UsBalanceSheetSection : public BalanceSheetSection {
  Q_OBJECT

 public:
  // `total_row`, `summary_cell`: the section's total and the summary cell
  // that takes its text; `other_summary_cell`, `other_item`: the summary's
  // other cell of the side and the BSArr total it shows.
  UsBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows, BalanceSummaryParent& summary,
                        int total_row, SummaryCell summary_cell, SummaryCell other_summary_cell, int other_item);

  // The pension hook (above): `box` the section's PrepaidPension box,
  // `cell_row` and `total_row` the grid rows refreshed from BSArr.
  void Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box, int cell_row, int total_row);

 protected:
  void push_column(int col) override;

 private:
  SummaryCell other_summary_cell_;
  int other_item_;
};

}  // namespace qv
