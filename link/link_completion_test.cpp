/*
 * Checks the completion of linked statements against numbers worked out by hand. Most tests build
 * a Linked fixture, place retrieved values by item number, run one step or the whole completion,
 * and read the result by table row. Item numbers and row numbers are different scales, so a value
 * placed as item 21 may turn up in another row. The cases cover both country layouts, the
 * operating-profit question with scripted answers, lease discounting, the errors for overflow and
 * text, and the year and month rows.
 */
#include "link_completion.h"

#include <gtest/gtest.h>

#include "link_items.h"
#include "link_placing.h"
#include "number_format.h"
#include "scripted_prompter.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;

// Dimensions the tables before a value is placed, since placing and reading need their rows. The
// tests may change the settings or the period count afterwards, because the completion reads both
// when it is called.
struct Linked {
  LinkState link;
  LinkSettings settings;

  Linked(const std::string& country, int16_t periods) {
    settings.Country = country;
    Dimension_Link_Tables(link, country);
    Dimension_Linked_Tables(link, settings);
    link.NumLinkedPeriods = periods;
  }
  // Takes one value per period, starting at period 1. A failed assertion here leaves only this
  // helper, so the calling test carries on and may report further failures.
  void place(int16_t type, int16_t item, std::initializer_list<double> values) {
    int16_t col = 1;
    for (double v : values) ASSERT_EQ(Place_Linked_Item(link, type, Cell(v), item, col++, settings), PlaceOutcome::Placed);
  }
  double pl(int row, int p) const { return cell_to_double(link.LinkedPLArr(row, p)); }
  double bs(int row, int p) const { return cell_to_double(link.LinkedBSArr(row, p)); }
  double ce(int row, int p) const { return cell_to_double(link.LinkedSHEqtyArr(row, p)); }
  double adj(int row, int p) const { return cell_to_double(link.LinkedAdjArr(row, p)); }
};

TEST(LinkCompletion, AustralianThreePeriods) {
  ScriptedPrompter prompter;
  Linked f("AUS", 3);
  f.place(kLinkPL, 1, {2001, 2002, 2003});
  f.place(kLinkPL, 2, {12, 12, 12});
  // The halves fall on even numbers: 1100.5 is expected as 1100 and 1200.5 as 1200, which rounding
  // up would miss.
  f.place(kLinkPL, 3, {1000.4, 1100.5, 1200.5});
  f.place(kLinkPL, 4, {10, 20, 30});
  int steps = 0;
  f.settings.Progress = [&](float step) { steps += static_cast<int>(step); };
  Complete_Linked_Statements(f.link, f.settings);

  EXPECT_TRUE(prompter.messages.empty());
  // Three steps of 5: P&L, balance sheet and leases. The changes in equity are not run for AUS.
  EXPECT_EQ(steps, 15);
  const double sales_other[] = {1010, 1120, 1230};
  // Each opening balance is the previous closing one, so the profits of 1010, 1120 and 1230
  // accumulate to 3360.
  const double opening[] = {0, 1010, 2130};
  const double closing[] = {1010, 2130, 3360};
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(f.pl(3, p), 1000 + 100 * (p - 1));
    EXPECT_EQ(f.pl(13, p), 10 * p);
    EXPECT_EQ(f.pl(15, p), sales_other[p - 1]);
    EXPECT_EQ(f.pl(62, p), 0);
    EXPECT_EQ(f.pl(64, p), sales_other[p - 1]);
    EXPECT_EQ(f.pl(67, p), sales_other[p - 1]);  // after no tax
    EXPECT_EQ(f.pl(78, p), sales_other[p - 1]);
    EXPECT_EQ(f.pl(79, p), opening[p - 1]);
    EXPECT_EQ(f.pl(92, p), closing[p - 1]);
    EXPECT_EQ(f.bs(150, p), closing[p - 1]);
    EXPECT_EQ(f.bs(155, p), closing[p - 1]);
    // No assets or liabilities are placed, so net assets are 0 and the difference is the whole
    // equity with its sign turned.
    EXPECT_EQ(f.bs(157, p), -closing[p - 1]);
    EXPECT_EQ(f.link.LinkedCostRec[p], (CostRec{0, 0, 0}));
  }
}

TEST(LinkCompletion, OperatingProfitQuestion) {
  struct Case {
    const char* name;
    double expenses, profit;
    int16_t periods;
    bool asked;
    MsgAnswer answer;
    double result;
    CostRec record;
  };
  // Sales are 1000 in each case. Yes gives a profit of 1000 - 800 = 200 and a record that agrees;
  // No keeps 0, so the implied cost is 1000 and the difference -200. Without expenses the profit
  // becomes 1000 unasked. With no periods the question still appears, but no record is written.
  const Case cases[] = {
      {"yes", 800, 0, 1, true, MsgAnswer::Yes, 200, {800, 800, 0}},
      {"no", 800, 0, 1, true, MsgAnswer::No, 0, {800, 1000, -200}},
      {"no expenses", 0, 0, 1, false, MsgAnswer::Yes, 1000, {0, 0, 0}},
      {"profit retrieved", 800, 150, 1, false, MsgAnswer::Yes, 150, {800, 850, -50}},
      {"no periods", 800, 0, 0, true, MsgAnswer::No, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter prompter;
    prompter.answers.push_back(c.answer);
    Linked f("AUS", 1);
    f.place(kLinkPL, 3, {1000});
    f.place(kLinkPL, 21, {c.expenses});
    f.place(kLinkPL, 33, {c.profit});
    // Set after the values are placed, so the case without periods has the same table contents as
    // the others.
    f.link.NumLinkedPeriods = c.periods;
    Calc_StatPL_Details(f.link, f.settings);
    ASSERT_EQ(prompter.messages.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(prompter.messages[0].text,
                "Operating Profit Before Tax currently has not been selected. Let this value be calculated by the "
                "program? If you choose No then you need to manually reconcile it yourself.");
      EXPECT_EQ(prompter.messages[0].title, "");
      EXPECT_EQ(prompter.messages[0].buttons, MsgButtons::YesNo);
      EXPECT_EQ(prompter.messages[0].icon, MsgIcon::Question);
    }
    if (c.periods > 0) {
      EXPECT_EQ(f.pl(64, 1), c.result);
    }
    EXPECT_EQ(f.link.LinkedCostRec[1], c.record);
  }
}

// Follows one set of figures through the three statements: 1000 - 800 = 200 operating income, less
// net interest of 60 - 10 = 50, leaves 150, which enters the changes in equity and then the
// balance sheet. The 999 placed as the second opening balance must be replaced by the carried 410.
TEST(LinkCompletion, UnitedStates) {
  ScriptedPrompter prompter;
  prompter.answers.push_back(MsgAnswer::Yes);
  Linked f("US", 2);
  f.place(kLinkPL, 3, {1000, 1000});       // sales 1
  f.place(kLinkPL, 15, {800, 800});        // costs 1
  f.place(kLinkPL, 77, {60, 60});          // overdraft interest
  f.place(kLinkPL, 81, {10, 10});          // interest received
  f.place(kLinkSHEqty, 8, {300, 999});     // opening retained earnings
  f.place(kLinkSHEqty, 9, {40, 40});       // dividends declared
  f.place(kLinkSHEqty, 4, {600, 600});
  f.place(kLinkSHEqty, 5, {100, 100});
  f.place(kLinkSHEqty, 11, {5, 5});        // pooling adjustment: after adjustments only
  f.place(kLinkBS, 94, {200, 200});
  f.place(kLinkBS, 95, {300, 300});
  f.place(kLinkBS, 98, {700, 700});
  f.place(kLinkBS, 102, {150, 150});
  Complete_Linked_Statements(f.link, f.settings);

  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text.rfind("Operating Income Before Tax", 0), 0u);
  EXPECT_EQ(f.pl(120, 1), 800);
  EXPECT_EQ(f.pl(122, 1), 200);
  EXPECT_EQ(f.pl(149, 1), 50);
  EXPECT_EQ(f.pl(151, 1), 150);  // net interest paid reduces it
  EXPECT_EQ(f.pl(207, 1), 150);
  EXPECT_EQ(f.link.LinkedCostRec[1], (CostRec{800, 800, 0}));
  EXPECT_EQ(f.ce(15, 1), 150);
  EXPECT_EQ(f.ce(19, 1), 300 + 150 - 40);
  EXPECT_EQ(f.ce(24, 1), 410 + 5);
  EXPECT_EQ(f.ce(14, 2), f.ce(19, 1));  // period 2 opens with row 19 of period 1
  EXPECT_EQ(f.ce(8, 1), 500);
  EXPECT_EQ(f.bs(153, 1), 500);
  EXPECT_EQ(f.bs(156, 1), f.ce(24, 1));
  // 200 + 300 - 700 = -200; adding the 150 placed last leaves -50, which must appear as 50 in row
  // 195 and leave row 194 at 0.
  EXPECT_EQ(f.bs(190, 1), -200);
  EXPECT_EQ(f.bs(195, 1), 50);
  EXPECT_EQ(f.bs(194, 1), 0);
  EXPECT_EQ(f.bs(169, 2), f.bs(79, 2) - f.bs(167, 2));
}

TEST(LinkCompletion, UsEquityDeductionsReduceEquity) {
  ScriptedPrompter prompter;
  Linked f("US", 1);
  // Writes the rows directly, so the expected 1000 - (10 + 20 + 30) = 940 depends on the balance
  // sheet step alone.
  f.link.LinkedBSArr(150, 1) = Cell(int32_t{1000});
  f.link.LinkedBSArr(161, 1) = Cell(int32_t{10});
  f.link.LinkedBSArr(162, 1) = Cell(int32_t{20});
  f.link.LinkedBSArr(163, 1) = Cell(int32_t{30});
  Calc_StatBS_Details(f.link, f.settings);
  EXPECT_EQ(f.bs(165, 1), 940);
}

TEST(LinkCompletion, Leases) {
  struct Case {
    double rate;
    double factors[4];
    int32_t values[4];
    int32_t total;
    double charge;
    const char* text;
  };
  // At 10 percent the payments 100, 100, 300 and 500 are worth 95, 87, 215 and 245, together 642,
  // with a charge of 64.2. Rate 0 has factors of 1 but no values, and -100 is the limit where the
  // discount base reaches 0.
  const Case cases[] = {
      {0, {1, 1, 1, 1}, {0, 0, 0, 0}, 0, 0, ".00"},
      {10, {0.953463, 0.866784, 0.716351, 0.489277}, {95, 87, 215, 245}, 642, 64.2, "10.00"},
      {-100, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, "-100.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    Linked f("AUS", 1);
    f.place(kLinkAdj, 11, {100});
    f.place(kLinkAdj, 12, {100});
    f.place(kLinkAdj, 13, {300});
    f.place(kLinkAdj, 14, {500});
    f.place(kLinkAdj, 15, {c.rate});
    Calc_OpLease_Details(f.link, f.settings);
    EXPECT_EQ(f.adj(27, 1), 1000);
    for (int b = 0; b < 4; ++b) {
      // The factors are stored in single precision and the expected ones have six decimals, so
      // they are compared with a tolerance; the present values are whole and must match exactly.
      EXPECT_NEAR(f.adj(31 + b, 1), c.factors[b], 1e-5);
      EXPECT_EQ(f.adj(36 + b, 1), c.values[b]);
    }
    EXPECT_EQ(f.adj(42, 1), c.total);
    EXPECT_EQ(f.adj(45, 1), c.total);
    EXPECT_NEAR(f.adj(46, 1), c.charge, 1e-9);
    EXPECT_EQ(f.link.LinkedAdjArr(44, 1), Cell(c.text));
  }
}

// The same calculation through the US row table: 100 at 10 percent in the first band gives 95 and
// a charge of 9.5.
TEST(LinkCompletion, UsLeaseRows) {
  Linked f("US", 1);
  f.place(kLinkAdj, 14, {100});
  f.place(kLinkAdj, 18, {10});
  Calc_OpLease_Details(f.link, f.settings);
  EXPECT_EQ(f.adj(32, 1), 100);
  EXPECT_EQ(f.adj(41, 1), 95);
  EXPECT_EQ(f.link.LinkedAdjArr(48, 1), Cell("10.00"));
  EXPECT_NEAR(f.adj(50, 1), 9.5, 1e-9);
}

TEST(LinkCompletion, SumsBeyond32BitsAndTextRaise) {
  ScriptedPrompter prompter;
  Linked f("AUS", 1);
  // Each value fits 32 bits alone, but both rows lie in the other-income sum of rows 5 to 11,
  // which passes the limit by 1.
  f.link.LinkedPLArr(5, 1) = Cell(int32_t{2147483647});
  f.link.LinkedPLArr(6, 1) = Cell(int32_t{1});
  EXPECT_EQ(testing::error_of([&] { Calc_StatPL_Details(f.link, f.settings); }), kOverflow);
  Linked g("AUS", 1);
  g.link.LinkedBSArr(2, 1) = Cell("abc");
  EXPECT_EQ(testing::error_of([&] { Calc_StatBS_Details(g.link, g.settings); }), kTypeMismatch);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(LinkedYearRows, YearsMonthsAndBlankColumns) {
  // Three periods in 5 columns blank the last two; in 4 columns the one left over must keep its
  // text.
  for (int16_t num_col : {int16_t{5}, int16_t{4}}) {
    Table pl(96, num_col);
    pl(1, 4) = Cell("kept");
    Set_Linked_Year_Rows(pl, 1999, 3, 6, num_col);
    EXPECT_EQ(pl(1, 1), Cell(int16_t{1997}));
    EXPECT_EQ(pl(1, 3), Cell(int16_t{1999}));
    EXPECT_EQ(pl(2, 2), Cell(int16_t{12}));
    EXPECT_EQ(pl(2, 3), Cell(int16_t{6}));
    EXPECT_EQ(pl(1, 4), num_col == 5 ? Cell(" ") : Cell("kept"));
    if (num_col == 5) {
      EXPECT_EQ(pl(2, 5), Cell(" "));
    }
  }
}

}  // namespace
}  // namespace qv
