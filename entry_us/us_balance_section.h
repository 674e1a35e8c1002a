#pragma once
// What the US balance-sheet sections add to the sections of both layouts
// (balance_sheet_section.h, rows by GridRow::us_row).
//
// The pension hook, one for the four asset and liability sections: the
// defined-benefit schedule (frmPrepaidPen_US) opened for the section CurScrn
// (0 current assets, 1 other assets, 2 current liabilities, 3 other
// liabilities) with chkNetPrepay set from the section's PrepaidPension box;
// the schedule hands the box back, and the section's pension cell and total
// then show the section's own stored row and total (14 / 31, 63 / 77, 84 /
// 114, 118 / 145) as the schedule left them. The schedule may have moved
// the amount into the other section of the side (current and other assets,
// current and other liabilities): the document works that section's totals
// of the shown periods out again, and the summary's after them.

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
  // `other_side`: the other section of the side.
  UsBalanceSheetSection(AppState& state, SectionLines lines, std::vector<GridRow> rows, BalanceSummaryParent& summary,
                        SectionLines other_side);

  // The pension hook (above): `box` the section's PrepaidPension box,
  // `cell_row` and `total_row` the grid rows refreshed from BSArr.
  void Open_Pension_Schedule(int16_t CurScrn, QCheckBox& box, int cell_row, int total_row);

 private:
  SectionLines other_side_;
};

}  // namespace qv
