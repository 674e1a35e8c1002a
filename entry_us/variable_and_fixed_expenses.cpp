#include "variable_and_fixed_expenses.h"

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
  const auto amount = StoreForm::Double;
  const int first = fixed ? us::pl::OthTax_F : us::pl::OthTax_V;
  const std::string kind = fixed ? "Fixed" : "Variable";
  std::vector<GridRow> r = {
      {.name = "Year", .caption = "YEAR", .kind = CellKind::Heading, .us_row = pl::Heading, .top = 90},
      {.name = "Month", .caption = "No. Months", .kind = CellKind::MonthsHeading, .us_row = pl::Months, .top = 450},
      {.name = "OthTax", .caption = "Other Taxes && Duties", .us_row = first, .store = amount, .top = 945},
      {.name = "ESOPCompExp", .caption = "Stat ESOP Comp. Expense", .us_row = first + 1, .store = amount,
       .top = 1305},
  };
  const std::string prefix = fixed ? "FixExp" : "VarExp";
  for (int i = 0; i < 4; ++i)
    r.push_back({.name = prefix + std::to_string(i + 1), .caption = kind + " Expenses " + std::to_string(i + 1),
                 .us_row = first + 2 + i, .store = amount, .top = 1665 + 360 * i});
  r.push_back({.name = fixed ? "OthFixExp" : "OthVarExp", .caption = kind + " Expenses Other", .us_row = first + 6,
               .store = amount, .top = 3105});
  if (fixed) {
    r.push_back({.name = "DepExp", .caption = "Depreciation && Amort.Exp.", .us_row = us::pl::DepExpense,
                 .store = amount,
                 .top = kVarFixDepExpTop});
  }
  r.push_back({.name = fixed ? "TFC" : "TVC",
               .caption = "Total " + kind + " Expenses",
               .kind = CellKind::Computed,
               .bold = true,
               .us_row = fixed ? us::pl::TotFixExp : us::pl::TotVarExp,
               .store = amount,
               .top = fixed ? 3915 : 3555});
  return r;
}

}  // namespace

frmVarExp::frmVarExp(AppState& state, ExpenseParent& /*parent*/, QWidget* over)
    : USExpenseSchedule(state, variable_and_fixed_expenses_rows(false), CloseSequence::Guarded,
                        us::pl::kVariableExpenses, over) {
  setObjectName("frmVarExp");
  setWindowTitle("Variable Expenses");
  grid().set_caption_width(kVarFixCaptionWidth);
  grid().set_first_column_left(2700);
  Display_User_Labels(kFirstUserLabel, 44, 4);
  Load();
}

frmFixExp_US::frmFixExp_US(AppState& state, ExpenseParent& /*parent*/, QWidget* over, ExpenseScheduleLinks links)
    : USExpenseSchedule(state, variable_and_fixed_expenses_rows(true), CloseSequence::Guarded,
                        us::pl::kFixedExpenses, over, std::move(links)) {
  setObjectName("frmFixExp_US");
  setWindowTitle("Fixed Expenses");
  add_depreciation_box(kVarFixCaptionWidth, kVarFixDepExpTop, state.engine.Switches.DepExp_OC, "InfoBttn", kHelpTopic);
  Display_User_Labels(kFirstUserLabel, 55, 4);
  Load();
  Display_Depreciation_Box();
}

}  // namespace qv
