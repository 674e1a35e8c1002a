/*
 * Sets up a two-period company for "AUS" and then "US", gives it interest with no matching debt,
 * and runs the check on it. The check must still answer kTrue and leave the scripted prompter
 * without messages. A second test calls the confirmation directly and expects 0.
 */
#include "interest_check.h"

#include <gtest/gtest.h>

#include <memory>

#include "dimension_arrays.h"
#include "quarvel_gen_func.h"
#include "scripted_prompter.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

TEST(InterestCheck, InterestWithoutTheMatchingDebtStillLetsTheCommandGoOn) {
  for (const char* country : {"AUS", "US"}) {
    auto state = std::make_unique<AppState>();
    state->company.CurrCountry = country;
    state->company.NumYrs = 2;
    Dimension_Arrays(*state, test_writes(*state));
    QuarvelGenFunc lib;
    EngineState& e = state->engine;
    lib.Initialise_StatPLArr(writable(e.StatPLArr), 1, 44, country);
    lib.Initialise_BSArr(writable(e.BSArr), writable(e.StatPLArr), writable(e.ChangeEqtyArr), country, 1, 44);
    lib.Initialise_AdjArr(e.AdjArr, country, 1, 44);
    // Overdraft interest paid, no overdraft in the balance sheet.
    const bool aus = std::string(country) == "AUS";
    writable(e.StatPLArr)(aus ? 26 : 139, 2) = Cell(5000.0);
    // Proves the library does report a missing item here; otherwise the check would return early
    // on the empty text and never reach the confirmation.
    ASSERT_FALSE(lib.CheckInterestDebtEquate(writable(e.StatPLArr), writable(e.BSArr), e.AdjArr, 2, country).empty());

    testing::ScriptedPrompter prompter;
    EXPECT_EQ(Check_Interest_Debt_Equity(*state), kTrue) << country;
    EXPECT_TRUE(prompter.messages.empty());
  }
}

TEST(InterestCheck, ConfirmationShowsNothingAndGoesOn) {
  testing::ScriptedPrompter prompter;
  EXPECT_EQ(Confirm_Interest_Debt_Message("anything"), 0);
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace qv
