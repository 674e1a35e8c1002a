#pragma once
// The balance check of the value-based balance sheet: per period, the
// difference that must be 0 (VBABS_Arr item 127 in the Australian layout,
// 177 in the US layout), as the balance-sheet report shows it in its row 128
// or 178. The main window reads the same text before graphs, the valuation
// and the roll-over, so the grid and the check never disagree.

#include <cstdint>
#include <string>

#include "app_state.h"

namespace qv {

// The balance item of the layout of CurrCountry: 127 (AUS) or 177.
int16_t Balance_Check_Item(const CompanyState& company);

// The period's balance difference as the report shows it ("###,###,##0");
// "" when the cell holds no number (nothing is shown there).
std::string Balance_Check_Text(const AppState& state, int16_t period);

// The shown difference read back as a 32-bit whole number: a difference of
// less than half a unit either way reads 0; a cell showing nothing reads 0.
int32_t Balance_Check_Value(const AppState& state, int16_t period);

// True when every period 1 to NumYrs reads 0.
bool VBA_Balance_Sheet_Balanced(const AppState& state);

}  // namespace qv
