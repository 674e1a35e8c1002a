/*
 * Checks how headings are read as dates and how the first month of a range is chosen. The first
 * test calls the text functions alone. The others share a fixture with three period headings in
 * memory and a company with one subsidiary in a working database, and they set the opened and
 * changed flags before calling Range_Start_Date. Each test adds its own cost-of-capital rows, so
 * the month returned shows which source was used.
 */
#include "range_dates.h"

#include <gtest/gtest.h>

#include <string>

#include "core_test_support.h"
#include "dimension_arrays.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

TEST(RangeDates, HeadingsReadAsTheFirstOfTheirMonth) {
  struct Case {
    const char* heading;
    int year, month;  // 0: not a date
  };
  const Case cases[] = {{"Jun - 2001", 2001, 6}, {"dec-1999", 1999, 12}, {" September 2004 ", 2004, 9},
                        {"Jun - 01", 0, 0},      {"2001", 0, 0},         {"Jux - 2001", 0, 0},
                        {"", 0, 0}};
  for (const Case& c : cases) {
    const auto date = Heading_Date(c.heading);
    if (c.year == 0) {
      EXPECT_FALSE(date.has_value()) << c.heading;
      continue;
    }
    ASSERT_TRUE(date.has_value()) << c.heading;
    EXPECT_EQ(*date, QDate(c.year, c.month, 1)) << c.heading;
  }
  EXPECT_EQ(Month_After("Jun - 2001"), "Jul - 2001");
  EXPECT_EQ(Month_After("Dec - 2001"), "Jan - 2002");
  EXPECT_FALSE(Month_After("later").has_value());
}

// The range starts the month after the last actual period: from the
// headings once the company has changed, from its own stored cost of
// capital just after it was opened.
class RangeStart : public testing::WorkingDbTest {
 protected:
  RangeStart() {
    company().CurrCountry = "AUS";
    company().NumYrs = 3;
    Dimension_Arrays(state(), test_writes(state()));
    // The headings run "Dec - 1999", "Dec - 2000", "Dec - 2001", so the fallback start is "Jan -
    // 2002", a month that none of the stored rows below leads to.
    for (int p = 1; p <= 3; ++p) writable(engine().StatPLArr)(1, p) = Cell("Dec - " + std::to_string(1998 + p));
    insert("Companies", {{"CName", Cell("Parent")}, {"Country", Cell("AUS")}, {"Periods", Cell(int16_t{3})}});
    insert("Subsidiaries", {{"CCode", Cell(int32_t{1})}, {"SName", Cell("Child")}, {"Country", Cell("AUS")}});
    company().CurrComCode = 1;
    company().CurrComName = "Parent";
  }
  // The parent's own rows have scode 0; Child, the one subsidiary inserted, is looked up as code
  // 1.
  void store_wacc(int32_t scode, int16_t period, const std::string& heading) {
    insert("CostOfEqty", {{"CCode", Cell(int32_t{1})},
                          {"SCode", Cell(scode)},
                          {"PeriodNum", Cell(period)},
                          {"YearNum", Cell(heading)}});
  }
};

TEST_F(RangeStart, ChangedOrNotOpenedCompaniesCountFromTheirHeadings) {
  // If this row were read the result would be "Jul - 2010", so "Jan - 2002" shows that the
  // headings were used.
  store_wacc(0, 3, "Jun - 2010");
  struct Case {
    VbBool opened;
    int16_t changed;
  };
  for (const Case c : {Case{kFalse, 0}, Case{kTrue, 1}}) {
    company().FileOpened = c.opened;
    company().FileChanged = c.changed;
    EXPECT_EQ(Range_Start_Date(state(), 1), "Jan - 2002");
    // The second case goes in with 1, so it is the one that shows the flag being reset.
    EXPECT_EQ(company().FileChanged, 0);
  }
}

TEST_F(RangeStart, JustOpenedTheOpenCompanysOwnStoredPeriod) {
  // Of the parent's two rows the one for period 3 must win, giving "Jul - 2009" and not "Jul -
  // 2008".
  store_wacc(0, 2, "Jun - 2008");
  store_wacc(0, 3, "Jun - 2009");
  store_wacc(1, 3, "Mar - 2005");  // the subsidiary's own
  company().FileOpened = kTrue;
  company().FileChanged = 0;
  EXPECT_EQ(Range_Start_Date(state(), 1), "Jul - 2009");
  // The company code stays 1; the subsidiary's name alone moves the lookup to the row stored with
  // SCode 1.
  company().CurrSubName = "Child";
  EXPECT_EQ(Range_Start_Date(state(), 1), "Apr - 2005");
}

TEST_F(RangeStart, NoStoredRowOrNoDateFallsBackToTheLastHeading) {
  company().FileOpened = kTrue;
  company().FileChanged = 0;
  EXPECT_EQ(Range_Start_Date(state(), 1), "Jan - 2002");  // no row
  store_wacc(0, 3, "period three");
  EXPECT_EQ(Range_Start_Date(state(), 1), "Jan - 2002");  // not a date
  company().CurrSubName = "Nobody";
  EXPECT_EQ(Range_Start_Date(state(), 1), "Jan - 2002");  // not in the database
}

}  // namespace
}  // namespace qv
