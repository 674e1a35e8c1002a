#pragma once
// The common part of the balance-sheet schedules: a year-column dialog whose
// rows name their balance-sheet rows (GridRow::aus_row for the "AUS" layout,
// us_row for any other country) and how they are stored. It shows the
// period heading (StatPLArr pl::Heading) and every row's stored amount and
// stores the rows of a column. The schedules that are sections of data build
// on section_schedule.h.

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

 protected:
  // Fills every shown column: the heading, then each row's stored amount
  // (Int32 rows read as 32-bit whole numbers); nothing is recomputed.
  void Display_BS_Rows();
  // Stores the rows of column col (from 0) into `period`.
  void Store_BS_Rows(int col, int16_t period);

  void display() override { Display_BS_Rows(); }
  void store_column(int col, int16_t period) override { Store_BS_Rows(col, period); }
};

}  // namespace qv
