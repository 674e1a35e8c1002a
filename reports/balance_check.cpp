/*
 * Each function builds on the one before it: item, shown text, whole number, then the test over
 * the periods.
 */
#include "balance_check.h"

#include "country_code.h"
#include "number_format.h"
#include "report_cells.h"
#include "value_based_rows.h"

namespace qv {

int16_t Balance_Check_Item(const CompanyState& company) {
  return is_aus_exact(company.CurrCountry) ? vba::aus::bs::BalanceDifference : vba::us::bs::BalanceDifference;
}

std::string Balance_Check_Text(const AppState& state, int16_t period) {
  return Report_Amount_Text(state.engine.VBABS_Arr(Balance_Check_Item(state.company), period));
}

// The text does the rounding: 1234.6 is shown as "1,235" and reads back as 1235.
int32_t Balance_Check_Value(const AppState& state, int16_t period) {
  const std::string shown = Balance_Check_Text(state, period);
  return shown.empty() ? 0 : cell_to_int32(Cell(shown));
}

// Stops at the first period that differs; with NumYrs 0 the result is true.
bool VBA_Balance_Sheet_Balanced(const AppState& state) {
  for (int16_t p = 1; p <= state.company.NumYrs; ++p)
    if (Balance_Check_Value(state, p) != 0) return false;
  return true;
}

}  // namespace qv
