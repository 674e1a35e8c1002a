// The report's target results and the end of the Sensitivity and Target
// ranges.

#include "target_results.h"

#include <gtest/gtest.h>

#include "range_dates.h"

namespace qv {
namespace {

TEST(TargetResults, FollowTheTargetedPrice) {
  struct Case {
    TargetReportInputs in;
    TargetReportResults out;
  };
  const Case cases[] = {
      // Shares 1,000,000, T 5.00 against 4.00 under NOPAT in perpetuity.
      {{"5.00", "4.00", "10,000,000", "9,000", "2,000,000", "1,000,000", Target_VFG_Text("1,000,000", 5, 4)},
       {"-3,000,000", "33.33", "7,000,000", "14.29"}},
      // A negative VFG gives a negative percentage.
      {{"3.00", "4.00", "10,000,000", "9,000", "2,000,000", "1,000,000", "-1,000,000"},
       {"-5,000,000", "-20.00", "5,000,000", "-20.00"}},
      // The targeted price shows the share price: the report's MVA, and a
      // negative VFG taken times -100.
      {{"4.00", "4.00", "10,000,000", "2,000,000", "2,000,000", "1,000,000", "-500,000"},
       {"2,000,000", "25.00", "12,000,000", "-4.17"}},
      // MVA required 0 and market value 0: those percentages stay empty.
      {{"8.00", "4.00", "10,000,000", "0", "2,000,000", "1,000,000", "500,000"}, {"0", "", "10,000,000", "5.00"}},
      {{"8.00", "4.00", "0", "0", "-8,000,000", "1,000,000", "500,000"}, {"0", "", "0", ""}},
      // Boxes holding no number read 0.
      {{"2.00", "", "", "", "", "", ""}, {"0", "", "0", ""}},
  };
  for (const Case& c : cases) {
    const TargetReportResults r = Target_Report_Results(c.in);
    EXPECT_EQ(r.mva_required, c.out.mva_required) << c.in.targeted << " " << c.in.vfg;
    EXPECT_EQ(r.vfg_percent, c.out.vfg_percent) << c.in.targeted << " " << c.in.vfg;
    EXPECT_EQ(r.market_value, c.out.market_value) << c.in.targeted << " " << c.in.vfg;
    EXPECT_EQ(r.premium, c.out.premium) << c.in.targeted << " " << c.in.vfg;
  }
  EXPECT_EQ(Target_VFG_Text("1,000,000", 5, 4), "1,000,000");
}

TEST(RangeEndDate, CoversTheRangesPeriods) {
  EXPECT_EQ(Range_End_Date("Jul - 2001", 5 * 12 - 1), "Jun - 2006");
  EXPECT_EQ(Range_End_Date("Jul - 2001", 4 * 6 - 1), "Jun - 2003");
  EXPECT_EQ(Range_End_Date("", 11), "");
}

}  // namespace
}  // namespace qv
