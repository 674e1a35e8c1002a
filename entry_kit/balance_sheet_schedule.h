#pragma once
// The common part of the balance-sheet schedules: a year-column dialog whose
// rows name their balance-sheet rows (GridRow::aus_row for the "AUS" layout,
// us_row for any other country) and how they are stored. It shows the
// period heading (StatPLArr pl::Heading) and every row's stored amount, stores
// the rows of a column, and pushes a subtotal into the section beneath.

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

  // The section's `item` of column col := `fresh`, its `total` := total -
  // old item + fresh (not a recompute), both "###,###,##0". A total beyond
  // 32 bits beeps and leaves both cells as they were.
  template <class Parent>
  void push_subtotal(Parent& parent, typename Parent::Cell item, typename Parent::Cell total, int col,
                     int32_t fresh) {
    grid().run_guarded([&] {
      const int32_t old_total = amount_of_text(parent.cell_text(total, col).toStdString());
      const int32_t old_item = amount_of_text(parent.cell_text(item, col).toStdString());
      const int32_t new_total = add32(sub32(old_total, old_item), fresh);
      parent.set_cell_text(item, col, amount_text(fresh));
      parent.set_cell_text(total, col, amount_text(new_total));
    });
  }

  static QString amount_text(int32_t amount);
};

}  // namespace qv
