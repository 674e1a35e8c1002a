/*
 * Runs each placeholder modally first and touches the parent screen only after it closes, so the
 * refresh works from the state at that moment. Shown columns count from 0, while the engine's
 * tables are indexed by period.
 */
#include "schedule_stand_ins.h"

#include "number_format.h"
#include "placeholder_dialog.h"
#include "recalc_driver.h"

namespace qv {
namespace {

// StatPLArr rows of the schedule totals (US layout).
int total_row(StatPLUSParent::PLCell cell) {
  switch (cell) {
    case StatPLUSParent::PLCell::OthInc: return 136;
    case StatPLUSParent::PLCell::NetInt: return 149;
    case StatPLUSParent::PLCell::DiscontOpInc: return 181;
    case StatPLUSParent::PLCell::NetExtInc: return 194;
    default: return 0;
  }
}

}  // namespace

void Stand_In_Sales(AppState&, StatPLUSParent&, QWidget* over) { Show_Modal_Placeholder("frmSales_US", over); }

void Stand_In_Expenses(AppState& state, StatPLUSParent& parent, QWidget* over) {
  Show_Modal_Placeholder("frmExpense", over);
  parent.Set_Cost_Strip(is_true(ExpensesNotReconciled(state)));
  for (int i = 0; i < state.company.NumDispPeriods; ++i) parent.Calc_StatPL_Details(i);
  parent.focus_first_year();
}

void Stand_In_Total_Schedule(AppState& state, StatPLUSParent& parent, const std::string& form_name,
                             StatPLUSParent::PLCell cell, QWidget* over) {
  Show_Modal_Placeholder(form_name, over);
  const int row = total_row(cell);
  // Cells total_row doesn't map, such as Sale, give 0: the placeholder has been shown, but no
  // column changes.
  if (row == 0) return;
  const CompanyState& c = state.company;
  for (int i = 0; i < c.NumDispPeriods; ++i) {
    // Column i stands for period FirstDispPeriod + i: with FirstDispPeriod 3, column 1 reads
    // period 4.
    const double total = cell_leading_number(state.engine.StatPLArr(row, c.FirstDispPeriod + i));
    parent.set_cell_text(cell, i, QString::fromStdString(format_number(total, kPicAmount)));
    parent.Calc_StatPL_Details(i);
  }
}

}  // namespace qv
