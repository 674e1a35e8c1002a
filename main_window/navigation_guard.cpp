/*
 * Tests whether the two balance sheet totals agree in each period and shows the warnings for
 * failed checks. The test only reads the state and returns a flag; showing a message is a separate
 * call left to the caller.
 */
#include "navigation_guard.h"

#include "aus_rows.h"
#include "country_code.h"
#include "number_format.h"
#include "prompter.h"
#include "us_rows.h"

namespace qv {

// A const pointer here would be private to this file but for the extern declaration in the
// included header.
const char* const kExpensesNotReconciledText =
    "The detailed expenses (drill-down screen: \"less Expenses\")do not agree to the Total Expenses(Sales & Other "
    "Income - Operating Profit. You have to go back into the Expenses screen and adjust so that they are equal "
    "before proceeding.";

namespace {
constexpr int kExpensesHelpTopic = 38;
}

VbBool isAssetEqtyBalance(const AppState& state) {
  // Any country the exact test rejects uses the US rows; Balance_Message branches on the same
  // test, so its wording matches the totals compared.
  const bool aus = is_aus_exact(state.company.CurrCountry);
  const int left = aus ? aus::bs::TNA : us::bs::TA;
  const int right = aus ? aus::bs::TSE : us::bs::TLSE;
  for (int p = 1; p <= state.company.NumYrs; ++p) {
    // Rounding precedes the comparison: 100.5 against 100 balances (both 100), 101.5 against 101
    // does not (102 and 101).
    if (cell_to_int32(state.engine.BSArr(left, p)) != cell_to_int32(state.engine.BSArr(right, p))) return kFalse;
  }
  return kTrue;
}

std::string Balance_Message(const std::string& country) {
  if (is_aus_exact(country))
    return "Total Net Asset is NOT equal to the Total Equity. You need to re-adjust the values so that these "
           "Totals are equal.";
  return "Total Asset is NOT equal to the Total Liabilities  & S/H Equity. You need to re-adjust the values so "
         "that these Totals are equal.";
}

void Show_Expenses_Message(const AppState& state) {
  message_box(kExpensesNotReconciledText, MsgButtons::OkHelp, MsgIcon::Exclamation, "Quarvex",
              state.company.HelpFileName, kExpensesHelpTopic);
}

void Show_Balance_Message(const AppState& state) {
  message_box(Balance_Message(state.company.CurrCountry), MsgButtons::Ok, MsgIcon::Exclamation, "Quarvex");
}

}  // namespace qv
