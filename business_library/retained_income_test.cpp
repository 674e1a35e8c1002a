/*
 * Exercises two operations of QuarvelGenFunc on hand-filled tables. The CarryForward tests put a
 * closing balance in column n - 1 of marked tables, run the carry into column n, then compare both
 * the amounts and the exact set of changed rows, so a stray write fails as surely as a missing
 * one. The InterestCheck tests start from empty tables, enter interest and balances by row and
 * period, and compare the whole warning text, where an empty string means there is nothing to
 * report.
 */
#include <gtest/gtest.h>

#include <functional>

#include "aus_rows.h"
#include "marked_table.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "test_errors.h"
#include "us_rows.h"

namespace {

using qv::testing::error_of;
using qv::Cell;
using qv::Table;
using qv::testing::changed_rows;
using qv::testing::marked_table;

Cell i32(int32_t v) { return Cell(v); }

// GoogleTest builds a new fixture object for each test, so gen carries nothing over from one test
// to the next.
class CarryForward : public ::testing::Test {
 protected:
  qv::QuarvelGenFunc gen;
};

TEST_F(CarryForward, AustralianRetainedProfitOpensTheNextPeriod) {
  Table pl = marked_table(96), bs = marked_table(161), ce = marked_table(40);
  // The source sits in column 3 because the call below carries into period 4.
  pl(92, 3) = i32(950);
  gen.Carry_Forward_Retained_Income(pl, bs, ce, 4, "AUS");
  EXPECT_EQ(changed_rows(pl, 4), (std::set<int>{79, 81, 92}));
  EXPECT_EQ(changed_rows(bs, 4), (std::set<int>{150, 152, 155, 157}));
  for (int row : {79, 81, 92}) EXPECT_EQ(pl(row, 4), i32(950));
  for (int row : {150, 152, 155}) EXPECT_EQ(bs(row, 4), i32(950));
  EXPECT_EQ(bs(157, 4), i32(-950));
  EXPECT_TRUE(qv::testing::all_marked(ce));
}

TEST_F(CarryForward, UsRetainedEarningsBeforeAdjustmentsOpenTheNextPeriod) {
  Table pl = marked_table(qv::us::pl::kTableRows), bs = marked_table(qv::us::bs::kTableRows), ce = marked_table(40);
  ce(19, 3) = i32(800);
  // Row 24 differs from row 19 so that the source can be told apart: 800 in row 24 of column 4
  // shows that the carry reads row 19 and does not copy each row from its own previous column.
  ce(24, 3) = i32(870);
  gen.Carry_Forward_Retained_Income(pl, bs, ce, 4, "US");
  EXPECT_EQ(changed_rows(ce, 4), (std::set<int>{14, 15, 19, 24}));
  for (int row : {14, 19, 24}) EXPECT_EQ(ce(row, 4), i32(800));
  EXPECT_EQ(ce(15, 4), Cell(int16_t{0}));
  EXPECT_EQ(changed_rows(bs, 4), (std::set<int>{156, 159, 165, 167, 169}));
  for (int row : {156, 159, 165, 167}) EXPECT_EQ(bs(row, 4), i32(800));
  EXPECT_EQ(bs(169, 4), i32(-800));
  EXPECT_TRUE(qv::testing::all_marked(pl));
}

TEST_F(CarryForward, SourceValueConversion) {
  struct Case {
    Cell source;
    int32_t carried;
  };
  // Halves round to the even neighbour, so 12.5 gives 12 but 13.5 gives 14. Grouped text is read
  // whole here, "1,234" as 1234, unlike in the interest check, where such text reads only its
  // first digits.
  const Case cases[] = {{Cell(12.5), 12},        {Cell(13.5), 14},       {Cell("1,234"), 1234},
                        {Cell(), 0},             {Cell::null(), 0},      {Cell(int16_t{-7}), -7}};
  for (const Case& c : cases) {
    Table pl = marked_table(96), bs = marked_table(161), ce = marked_table(40);
    pl(92, 1) = c.source;
    gen.Carry_Forward_Retained_Income(pl, bs, ce, 2, "AUS");
    EXPECT_EQ(pl(79, 2), i32(c.carried));
    EXPECT_EQ(bs(157, 2), i32(-c.carried));
  }
}

TEST_F(CarryForward, LowerCaseAusTakesUsRows) {
  // The carry compares the country with its case, so "aus" falls to the other layout and the
  // tables need the US row counts.
  Table pl = marked_table(qv::us::pl::kTableRows), bs = marked_table(qv::us::bs::kTableRows), ce = marked_table(40);
  ce(19, 1) = i32(5);
  gen.Carry_Forward_Retained_Income(pl, bs, ce, 2, "aus");
  EXPECT_EQ(ce(14, 2), i32(5));
  EXPECT_EQ(bs(169, 2), i32(-5));
}

// The amounts, the negative included, have to be worked out before the first cell is written.
// INT32_MIN shows why: it fits as the carried amount, but its negative, 2147483648, is one more
// than a 32-bit integer holds, and writing along the way would leave rows changed when the error
// is raised.
TEST_F(CarryForward, FailuresLeaveTheColumnUnchanged) {
  struct Case {
    Cell source;
    int16_t n;
    int error;
  };
  const Case cases[] = {
      {i32(1), 1, qv::kSubscript},        // no column before the first
      {Cell("abc"), 2, qv::kTypeMismatch},
      {Cell(3e9), 2, qv::kOverflow},
      {i32(INT32_MIN), 2, qv::kOverflow},  // its negative does not fit
  };
  for (const Case& c : cases) {
    Table pl = marked_table(96), bs = marked_table(161), ce = marked_table(40);
    pl(92, 1) = c.source;
    EXPECT_EQ(error_of([&] { gen.Carry_Forward_Retained_Income(pl, bs, ce, c.n, "AUS"); }), c.error);
    // With n = 1 the source set above lies in column n itself, so row 92 already counts as
    // changed. With n = 2 it lies in column 1, and column 2 must show no change.
    EXPECT_TRUE(changed_rows(pl, c.n).size() == (c.n == 1 ? 1u : 0u));
    EXPECT_TRUE(qv::testing::all_marked(bs));
  }
}

// Tables of one layout, every cell empty (reads zero).
struct InterestTables {
  Table pl, bs, adj;
  explicit InterestTables(bool aus) : pl(aus ? qv::aus::pl::kTableRows : qv::us::pl::kTableRows, 44), bs(aus ? qv::aus::bs::kTableRows : qv::us::bs::kTableRows, 44), adj(aus ? 47 : 50, 44) {}
};

const std::string kEnding =
    "in Profit & Loss but you have not entered the corresponding Balance Sheet field(s).\n\n";

TEST(InterestCheck, Cases) {
  struct Case {
    const char* name;
    const char* country;
    std::function<void(InterestTables&)> enter;
    int16_t periods;
    std::string expected;
  };
  const Case cases[] = {
      {"no periods", "AUS", [](InterestTables& t) { t.pl(27, 1) = 500; }, 0, ""},
      {"nothing entered", "AUS", [](InterestTables&) {}, 3, ""},
      {"short-term interest without borrowings", "AUS", [](InterestTables& t) { t.pl(27, 1) = 500; }, 1,
       "You have entered ShortTerm Interest " + kEnding},
      {"interest received without a loan", "AUS", [](InterestTables& t) { t.pl(7, 1) = 20; }, 1,
       "You have entered Interest Received " + kEnding},
      {"short and long-term", "AUS",
       [](InterestTables& t) {
         t.pl(27, 1) = 1;
         t.pl(28, 1) = 1;
       },
       1, "You have entered ShortTerm Interest and LongTerm Interest " + kEnding},
      {"overdraft interest without overdraft", "AUS", [](InterestTables& t) { t.pl(26, 1) = 300; }, 1,
       "You have entered OverDraft Interest " + kEnding},
      {"overdraft of 1", "AUS",
       [](InterestTables& t) {
         t.pl(26, 1) = 300;
         // A balance of 1 is enough against interest of 300: the check asks whether a balance was
         // entered, not whether it is in proportion.
         t.bs(91, 1) = 1;
       },
       1, ""},
      {"all four", "AUS",
       [](InterestTables& t) {
         // Period 1 stays empty, so interest first found in period 2 must still be reported. The
         // names come in a fixed order, with row 7 last although it is the lowest row.
         for (int row : {26, 27, 28, 7}) t.pl(row, 2) = 9;
       },
       2,
       "You have entered OverDraft Interest and ShortTerm Interest and LongTerm Interest and Interest Received " +
           kEnding},
      {"each short-term borrowing covers", "AUS",
       [](InterestTables& t) {
         for (int p = 1; p <= 6; ++p) {
           t.pl(27, p) = 5;
           // Each period uses another balance row, 92 in period 1 up to 97 in period 6, so each of
           // the six rows has to cover the interest of its period alone.
           t.bs(91 + p, p) = 5;
         }
       },
       6, ""},
      {"leases alone cover long-term interest", "AUS",
       [](InterestTables& t) {
         t.pl(28, 1) = 50;
         t.adj(42, 1) = 1000;
       },
       1, ""},
      {"deposit covers interest received", "AUS",
       [](InterestTables& t) {
         t.pl(7, 1) = 50;
         t.bs(10, 1) = 1000;
       },
       1, ""},
      {"cash does not cover interest received", "AUS",
       [](InterestTables& t) {
         t.pl(7, 1) = 50;
         // The same amounts as in the deposit case, but two rows lower: row 10 covers interest
         // received, row 12 does not.
         t.bs(12, 1) = 1000;
       },
       1, "You have entered Interest Received " + kEnding},
      {"a later loan does not cover", "AUS",
       [](InterestTables& t) {
         t.pl(27, 2) = 500;
         // Interest and balance are matched within one period. The loan of period 3 leaves the
         // interest of period 2 uncovered, although both periods are checked.
         t.bs(92, 3) = 1000;
       },
       3, "You have entered ShortTerm Interest " + kEnding},
      {"bracketed text reads zero", "AUS", [](InterestTables& t) { t.pl(27, 1) = "(500)"; }, 1, ""},
      {"grouped text reads its first digits", "AUS", [](InterestTables& t) { t.pl(27, 1) = "12,000"; }, 1,
       "You have entered ShortTerm Interest " + kEnding},
      {"null cells read zero", "AUS",
       [](InterestTables& t) {
         t.pl(27, 1) = Cell::null();
         t.bs(92, 1) = Cell::null();
       },
       1, ""},
      {"US short-term interest", "US", [](InterestTables& t) { t.pl(140, 1) = 500; }, 1,
       "You have entered ShortTerm Interest " + kEnding},
      {"US overdraft covers", "US",
       [](InterestTables& t) {
         t.pl(139, 1) = 5;
         t.bs(90, 1) = 5;
         t.pl(141, 1) = 5;
         t.adj(46, 1) = 5;
         t.pl(147, 1) = 5;
         t.bs(73, 1) = 5;
       },
       1, ""},
      {"lower-case aus takes Australian rows", "aus", [](InterestTables& t) { t.pl(26, 1) = 300; }, 1,
       "You have entered OverDraft Interest " + kEnding},
  };
  qv::QuarvelGenFunc gen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every country but "US" gets tables of Australian size, which the "aus" case needs because
    // this check, unlike the carry, takes the Australian rows for it.
    const bool aus_sized = std::string(c.country) != "US";
    InterestTables t(aus_sized);
    c.enter(t);
    EXPECT_EQ(gen.CheckInterestDebtEquate(t.pl, t.bs, t.adj, c.periods, c.country), c.expected);
  }
}

TEST(InterestCheck, PeriodsBeyondTheTablesFail) {
  qv::QuarvelGenFunc gen;
  InterestTables t(true);
  // The tables have 44 columns, so period 45 is the first one past the end and must raise the
  // subscript error even with nothing entered.
  EXPECT_EQ(error_of([&] { gen.CheckInterestDebtEquate(t.pl, t.bs, t.adj, 45, "AUS"); }), qv::kSubscript);
}

}  // namespace
