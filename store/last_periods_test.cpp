/*
 * Checks both last-period queries on periods stored out of order, a subsidiary with a higher
 * period number, a repeated period number and a company without rows.
 */
#include "last_periods.h"

#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"
#include "number_format.h"

namespace qv {
namespace {

class LastPeriods : public testing::WorkingDbTest {
 protected:
  // The company code is fixed at 1, which leaves code 2 empty for the closing checks.
  void add_period(const std::string& table, int32_t scode, int16_t period, const std::string& heading, int16_t months) {
    insert(table, {{"CCode", Cell(int32_t{1})},
                   {"SCode", Cell(scode)},
                   {"PeriodNum", Cell(period)},
                   {"YearNum", Cell(heading)},
                   {"Month", Cell(months)}});
  }
};

TEST_F(LastPeriods, TheLargestPeriodOfTheCodesIsLastOfEqualOnesTheLastWritten) {
  for (const std::string table : {"StatPL", "CostOfEqty"}) {
    // Stored in the order 2, 3, 1, so taking the last row written would wrongly give "Jun - 2001".
    add_period(table, 0, 2, "Jun - 2002", 12);
    add_period(table, 0, 3, "Jun - 2003", 6);
    add_period(table, 0, 1, "Jun - 2001", 12);
    add_period(table, 5, 9, "Dec - 2009", 12);  // a subsidiary's rows stay its own
  }
  // A second period 3, in StatPL only. The tie goes to this later row and its 9 months, while
  // CostOfEqty still answers "Jun - 2003".
  add_period("StatPL", 0, 3, "Dec - 2003", 9);

  const std::optional<StoredPeriodRow> pl = Read_Last_StatPL_Period(path(), 1, 0);
  ASSERT_TRUE(pl);
  EXPECT_EQ(cell_text(pl->YearNum), "Dec - 2003");
  EXPECT_EQ(cell_to_int32(pl->Month), 9);
  EXPECT_EQ(Last_Stored_WACC_Heading(path(), 1, 0), "Jun - 2003");
  EXPECT_EQ(Last_Stored_WACC_Heading(path(), 1, 5), "Dec - 2009");

  EXPECT_FALSE(Read_Last_StatPL_Period(path(), 2, 0));
  EXPECT_FALSE(Last_Stored_WACC_Heading(path(), 2, 0));
}

}  // namespace
}  // namespace qv
