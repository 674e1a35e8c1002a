/*
 * Shows a schedule's placeholder window, then refills that group's summary cells from the stored
 * totals.
 */
#include "expense_schedule_stand_ins.h"

#include "number_format.h"
#include "placeholder_dialog.h"
#include "us_expense_totals.h"

namespace qv {

void Stand_In_Expense_Schedule(AppState& state, ExpenseParent& parent, const std::string& form_name,
                               ExpenseParent::Cell cell, QWidget* over) {
  Show_Modal_Placeholder(form_name, over);
  const auto group = static_cast<size_t>(cell);
  // The enum's order must match the group rows; a cell beyond them changes nothing.
  if (group >= kUSExpenseGroupRows.size()) return;
  const CompanyState& c = state.company;
  for (int i = 0; i < c.NumDispPeriods; ++i) {
    // With FirstDispPeriod 5, column 2 reads period 7.
    const double total = cell_leading_number(state.engine.StatPLArr(kUSExpenseGroupRows[group], c.FirstDispPeriod + i));
    parent.set_cell_text(cell, i, QString::fromStdString(format_number(total, kPicAmount)));
  }
}

}  // namespace qv
