/*
 * Checks that recalculating from a later period leaves the earlier difference as it was.
 */
#include "au_balance_sheet_totals.h"

#include <gtest/gtest.h>

#include "number_format.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

TEST(AUBalanceSheetTotals, DifferencesFromAPeriodOn) {
  auto state = testing::make_empty_company("AUS", 3);
  Table& bs = state->engine.BSArr;
  for (int p = 1; p <= 3; ++p) {
    bs(140, p) = Cell(1000.0 * p);
    bs(155, p) = Cell(900.0);
    // No period works out to -1 (period 1 would give 100), so an untouched cell stands out.
    bs(157, p) = Cell(-1.0);
  }
  Update_BS_Differences(*state, 2);
  EXPECT_EQ(cell_leading_number(bs(157, 1)), -1);  // before the first: untouched
  // 2000 - 900.
  EXPECT_EQ(cell_leading_number(bs(157, 2)), 1100);
  EXPECT_EQ(cell_leading_number(bs(157, 3)), 2100);
}

}  // namespace
}  // namespace qv
