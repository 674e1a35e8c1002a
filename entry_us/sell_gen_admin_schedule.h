#pragma once
// frmSellGenAdmin_US, "Selling, General & Administrative": the variable and
// the fixed part of the selling, general and administrative expenses of the
// shown periods and their total (StatPLArr us::pl::SellGenAdmin_VarExp,
// SellGenAdmin_FixExp and TotSellGenAdmin). Opened modally from the expenses
// summary; every Close hands the document the figures typed into each shown
// column and has it work out the total (the summary's SellGenAdmin cell
// follows the document); it changes no flag.

#include "section_grid_rows.h"
#include "us_expense_schedule.h"
#include "us_pl_sections.h"

namespace qv {

// The grid row that shows a line of the section.
constexpr int Sell_Gen_Admin_Grid_Row(int16_t item) { return Section_Grid_Row(us::pl::kSellGenAdmin, item); }

class frmSellGenAdmin_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmSellGenAdmin_US(AppState& state, ExpenseParent& parent, QWidget* over);

  // The grid's rows: the year, then the section's lines in their order.
  static constexpr int kYear = 0;
  static constexpr int kSGA_VarExp = Sell_Gen_Admin_Grid_Row(us::pl::SellGenAdmin_VarExp);
  static constexpr int kSGA_FixExp = Sell_Gen_Admin_Grid_Row(us::pl::SellGenAdmin_FixExp);
  static constexpr int kTotSGA = Sell_Gen_Admin_Grid_Row(us::pl::TotSellGenAdmin);
};

}  // namespace qv
