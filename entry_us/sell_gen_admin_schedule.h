#pragma once
// frmSellGenAdmin_US, "Selling, General & Administrative": the variable and
// the fixed part of the selling, general and administrative expenses of the
// shown periods and their total (StatPLArr us::pl::SellGenAdmin_VarExp,
// SellGenAdmin_FixExp and TotSellGenAdmin). Opened modally from the expenses
// summary; every Close hands the document the figures typed into each shown
// column and has it work out the total (the summary's SellGenAdmin cell
// follows the document); it changes no flag.

#include "us_expense_schedule.h"

namespace qv {

class frmSellGenAdmin_US : public USExpenseSchedule {
  Q_OBJECT

 public:
  frmSellGenAdmin_US(AppState& state, ExpenseParent& parent, QWidget* over);

  enum Row : int { kYear, kSGA_VarExp, kSGA_FixExp, kTotSGA };
};

}  // namespace qv
