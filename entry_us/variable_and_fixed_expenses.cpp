#include "variable_and_fixed_expenses.h"

#include "section_grid_rows.h"
#include "us_pl_sections.h"
#include "us_rows.h"

#include <string>

namespace qv {
namespace {

constexpr int kFirstUserLabel = 4;  // the grid row of the first named line
constexpr int kHelpTopic = 29;          // the trio's questions
constexpr int kVarFixDepExpTop = 3465;  // twips
constexpr int kVarFixCaptionWidth = 2490;  // twips

// The rows of either twin from its first StatPLArr row (other taxes): heading,
// months, seven entry lines (the four named ones as "<kind> Expenses 1".. until
// the names are shown), the fixed schedule's depreciation line, the total.
std::vector<GridRow> variable_and_fixed_expenses_rows(bool fixed) {
  constexpr int kVariableTops[] = {90, 945, 1305, 1665, 2025, 2385, 2745, 3105, 3555};
  constexpr int kFixedTops[] = {90, 945, 1305, 1665, 2025, 2385, 2745, 3105, kVarFixDepExpTop, 3915};
  auto rows = fixed ? Period_Schedule_Grid_Rows(us::pl::kFixedExpenses, false, "YEAR", kFixedTops, 450)
                    : Period_Schedule_Grid_Rows(us::pl::kVariableExpenses, false, "YEAR", kVariableTops, 450);
  return rows;
}

}  // namespace

frmVarExp::frmVarExp(AppState& state, ExpenseParent& parent, QWidget* over)
    : USExpenseSchedule(state, variable_and_fixed_expenses_rows(false), CloseSequence::Guarded,
                        us::pl::kVariableExpenses, over, {}, parent.window_edit()) {
  set_design("frmVarExp", "Variable Expenses", kVarFixCaptionWidth, 2700);
  Display_User_Labels(kFirstUserLabel, 44, 4);
  Load();
}

frmFixExp_US::frmFixExp_US(AppState& state, ExpenseParent& parent, QWidget* over, ExpenseScheduleLinks links)
    : USExpenseSchedule(state, variable_and_fixed_expenses_rows(true), CloseSequence::Guarded, us::pl::kFixedExpenses,
                        over, std::move(links), parent.window_edit()) {
  setObjectName("frmFixExp_US");
  setWindowTitle("Fixed Expenses");
  add_depreciation_box(kVarFixCaptionWidth, kVarFixDepExpTop, state.engine.Switches.DepExp_OC, "InfoBttn", kHelpTopic);
  Display_User_Labels(kFirstUserLabel, 55, 4);
  Load();
  Display_Depreciation_Box();
}

}  // namespace qv
