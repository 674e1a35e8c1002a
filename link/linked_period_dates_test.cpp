/*
 * Checks which items are reported missing before linked periods are merged, and how absent months
 * are filled for a database source. Each case starts from a fresh fixture of three complete
 * periods and then damages single cells, so a reported item can come only from that damage. The
 * table of cases varies the company's period count, the write mode and the kind of source, because
 * these decide whose year matters. The second test fills the months first and then asks the
 * missing-items check to confirm that nothing is left to report.
 */
#include "linked_period_dates.h"

#include <gtest/gtest.h>

#include "link_items.h"
#include "number_format.h"

namespace qv {
namespace {

// Three linked periods, each with a year and 12 months unless a case says
// otherwise, written into a company of N periods.
struct Periods {
  LinkState link;
  Periods() {
    // The tables are dimensioned before the item lists are loaded into them.
    Dimension_Link_Tables(link, "AUS");
    Load_All_Item_Lists(link, "AUS");
    link.LinkedPLArr = Table(96, 44);
    link.NumLinkedPeriods = 3;
    for (int j = 1; j <= 3; ++j) {
      // Gives the headings "Jun - 2001" to "Jun - 2003", from which the year is read as the second
      // part.
      link.LinkedPLArr(1, j) = Cell("Jun - " + std::to_string(2000 + j));
      link.LinkedPLArr(2, j) = Cell(int16_t{12});
    }
  }
};

TEST(LinkedPeriodDates, WhatTheWrittenPeriodsLack) {
  const std::vector<int16_t> none, year = {kLinkYearItem}, months = {kLinkMonthsItem},
                                   both = {kLinkYearItem, kLinkMonthsItem};
  struct Case {
    const char* name;
    int16_t N, mode;
    bool workbook;
    int blank_year_of, blank_months_of;  // a period whose cell is emptied, 0 for none
    std::vector<int16_t> lacking;
  };
  // The two "last overwritten" cases differ only in N: with 1 period the linked ones start at the
  // company's first, so the lost year is reported; with 2 they start later and it is not.
  const std::vector<Case> cases = {
      {"complete", 3, kLinkOverwriteAll, true, 0, 0, none},
      {"database, first year gone, all overwritten", 3, kLinkOverwriteAll, false, 1, 0, year},
      {"database, first year gone, appended", 3, kLinkAppend, false, 1, 0, none},
      {"database, first year gone, last of one overwritten", 1, kLinkOverwriteLast, false, 1, 0, year},
      {"database, first year gone, last of two overwritten", 2, kLinkOverwriteLast, false, 1, 0, none},
      {"database, a later year gone", 3, kLinkOverwriteAll, false, 3, 0, none},
      {"workbook, a later year gone, appended", 3, kLinkAppend, true, 3, 0, year},
      {"months of one period gone", 3, kLinkAppend, false, 0, 2, months},
      {"workbook, both gone", 3, kLinkOverwriteAll, true, 2, 3, both},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Periods p;
    p.link.LinkWriteMode = c.mode;
    if (c.blank_year_of) p.link.LinkedPLArr(1, c.blank_year_of) = Cell();
    // Months are set to 0 rather than emptied, which must count as missing just the same.
    if (c.blank_months_of) p.link.LinkedPLArr(2, c.blank_months_of) = Cell(int16_t{0});
    EXPECT_EQ(Missing_Linked_Period_Items(p.link, c.N, c.workbook), c.lacking);
  }
  // A heading without a year, and a year of 0, are no year.
  for (const Cell& heading : {Cell("Jun - "), Cell(int16_t{0}), Cell(" ")}) {
    Periods p;
    p.link.LinkedPLArr(1, 1) = heading;
    EXPECT_EQ(Missing_Linked_Period_Items(p.link, 3, false), year) << cell_text(heading);
  }
}

TEST(LinkedPeriodDates, DatabasePeriodsWithoutMonthsTakeTwelve) {
  Periods p;
  p.link.LinkedPLArr(2, 2) = Cell();
  p.link.LinkedPLArr(2, 3) = Cell(int16_t{0});
  // Cleared so that the 12 expected below can come only from the call under test.
  p.link.LinkLastMonths = 0;
  // Period 1 keeps its months and is not counted; the empty cell of period 2 and the 0 of period 3
  // are.
  EXPECT_EQ(Default_Linked_Months(p.link), 2);
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(p.link.LinkedPLArr(2, j), Cell(int16_t{12})) << j;
  EXPECT_EQ(p.link.LinkLastMonths, 12);
  EXPECT_TRUE(Missing_Linked_Period_Items(p.link, 3, false).empty());

  p.link.LinkedPLArr(2, 1) = Cell(int16_t{6});  // retrieved months stay
  // A second call finds months everywhere, so it counts 0 and leaves the 6 alone.
  EXPECT_EQ(Default_Linked_Months(p.link), 0);
  EXPECT_EQ(p.link.LinkedPLArr(2, 1), Cell(int16_t{6}));
}

}  // namespace
}  // namespace qv
