#pragma once
// The common part of the balance-sheet schedules: a year-column dialog whose
// rows name their balance-sheet rows (GridRow::aus_row for the "AUS" layout,
// us_row for any other country). The schedules show and store their figures
// through the company's document: the sections of data build on
// section_schedule.h, the pension schedule binds its block itself.

#include <cstdint>
#include <string>
#include <vector>

#include "balance_sheet_parents.h"
#include "int16.h"
#include "year_column_dialog.h"

namespace qv {

// The BSArr row of a grid row in the layout of `country` (0: none).
int Balance_Sheet_Row(const GridRow& row, const std::string& country);

class BalanceSheetSchedule : public YearColumnDialog {
  Q_OBJECT

 public:
  BalanceSheetSchedule(AppState& state, std::vector<GridRow> rows, CloseSequence sequence, QWidget* parent);

  // True for the Australian rows and parents: the country is exactly "AUS".
  bool aus();
  // The balance-sheet row of a grid row in the company's layout (0: none).
  int bs_row(int row);
};

}  // namespace qv
