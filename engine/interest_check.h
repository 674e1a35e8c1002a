#pragma once
// The check the main window's commands ask before they act, next to the
// navigation guard: whether the interest of the P&L has matching debt and
// equity items in the balance sheet. It is not a condition of any command:
// the answer is always true and nothing is shown.

#include <cstdint>
#include <string>

#include "app_state.h"

namespace qv {

// Asks the library's CheckInterestDebtEquate over the open company's P&L,
// balance sheet and additional adjustments (NumYrs periods, CurrCountry) and
// answers true (-1) whatever it finds.
VbBool Check_Interest_Debt_Equity(AppState& state);

// The confirmation the check would ask when the library reports a missing
// item: shows nothing and answers 0 (go on).
int16_t Confirm_Interest_Debt_Message(const std::string& text);

}  // namespace qv
