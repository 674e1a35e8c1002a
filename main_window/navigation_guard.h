#pragma once
// The two consistency tests run before the analyst leaves the figures of the
// open company: the detailed expenses agree with the automatic expenses
// (ExpensesNotReconciled, recalc_driver.h) and every period's statutory
// balance sheet balances. TotalNotBalanced itself is a command of the main
// window (window_commands.h), since it may change the open screen.

#include <string>

#include "app_state.h"
#include "vb_bool.h"

namespace qv {

// True (-1) when every period 1 to NumYrs balances: BSArr aus::bs::TNA (total
// net assets) against aus::bs::TSE (total equity) in the Australian layout,
// us::bs::TA (total assets) against us::bs::TLSE (total liabilities and
// equity) in the US one, each
// cell read as a 32-bit whole number (half to even, empty 0). No periods:
// True. The scan stops at the first period that does not balance.
VbBool isAssetEqtyBalance(const AppState& state);

// The message of unreconciled expenses.
extern const char* const kExpensesNotReconciledText;
// The balance message of the layout of `country`.
std::string Balance_Message(const std::string& country);

// The expenses message as the guard shows it: warning icon, OK and Help
// (topic 38 of the help file), title "Quarvex".
void Show_Expenses_Message(const AppState& state);
// The layout's balance message: warning icon, OK, title "Quarvex".
void Show_Balance_Message(const AppState& state);

}  // namespace qv
