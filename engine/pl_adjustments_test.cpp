/*
 * Checks the P&L steps of the adjustment trail row by row in both layouts. Most tests take an
 * empty company, set the few cells and switches that matter, run one step for period 2 and compare
 * AuditArr with amounts worked out by hand. One test runs all steps on a filled company with every
 * switch off, and the last shows that a failing step writes nothing. Rows appear as plain numbers,
 * so the tests also pin the row constants of both layouts.
 */
#include "pl_adjustments.h"

#include <gtest/gtest.h>

#include "statement_test_support.h"

#include <climits>
#include <string>
#include <vector>

#include "number_format.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::amount;
using testing::error_of;
using testing::make_empty_company;
using testing::make_full_company;

void expect_rows(const AppState& s, int p, const std::vector<RowAmount>& expected, const std::string& what) {
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row.
  for (const RowAmount& e : expected)
    EXPECT_EQ(amount(s.engine.AuditArr, e.row, p), e.amount) << what << " row " << e.row;
}

void run_pl_steps(AppState& s, int16_t p) {
  Calc_OthInc_Adjustments(s, p);
  Calc_OthExp_Adjustments(s, p);
  Calc_Interest_Adjustments(s, p);
  Calc_ExtItems_Tax_Adjustments(s, p);
  // Plays the part of the driver, which runs this step for US companies only.
  if (s.company.CurrCountry == "US") Calc_DefComp_Adjustments_US(s, p);
  Calc_FixExp_Adjustments(s, p);
}

// With every switch off the adjustment rows are 0 and every value-based
// total equals its statutory row; only the Australian other income always
// loses the interest received.
TEST(PLSteps, SwitchesOffLeaveTheStatutoryAmounts) {
  for (const std::string country : {"AUS", "US"}) {
    auto s = make_full_company(country, 3);
    testing::switch_everything_off(*s);
    // Period 2 is the first with a column before it, which the movement rows need.
    run_pl_steps(*s, 2);
    // Expected amounts come from the same statement cells the steps read, so the test states how
    // rows relate and does not depend on the figures in the fixture.
    auto P = [&](int r) { return amount(s->engine.StatPLArr, r, 2); };
    std::vector<RowAmount> expected;
    if (country == "AUS") {
      // Rows 12 and 88 hold the same negated item, which therefore lowers both row 21 and row 94.
      // Row 39 equals P(45) only while the total expenses in P(62) are not 0, so the fixture must
      // fill that cell.
      expected = {{11, P(13)},  {12, -P(7)},          {21, P(13) - P(7)}, {70, P(58)},         {84, P(58)},
                  {87, P(33)},  {88, -P(7)},          {90, P(33) - P(7)}, {94, P(33) - P(7)},  {97, P(69)},
                  {100, P(69)}, {102, -P(70)},        {105, -P(70)},      {108, P(65)},        {111, P(65)},
                  {39, P(45)},  {67, P(45)}};
      // Row 12 is missing from these zeros because no switch governs it.
      for (int r : {13, 14, 15, 16, 17, 18, 19, 71, 72, 73, 74, 75, 76, 77, 78, 81, 82, 91, 92, 98, 103, 109})
        expected.push_back({r, 0});
      for (int r = 40; r <= 49; ++r) expected.push_back({r, 0});
    } else {
      // With the switch off, rows 109 and 111 agree: both are service cost plus interest.
      expected = {{165, P(136)}, {177, P(136)}, {115, P(92)},  {124, P(92)},  {180, P(149)}, {184, P(149)},
                  {205, P(186)}, {207, P(186)}, {209, P(187)}, {211, P(187)}, {213, P(190)}, {215, P(190)},
                  {217, P(191)}, {219, P(191)}, {101, P(77)},  {103, P(77)},  {105, P(78)},  {107, P(78)},
                  {109, P(77) + P(78)},         {111, P(77) + P(78)},         {41, P(54)},   {43, P(54)},
                  {45, P(59)},   {77, P(59)}};
      for (int r : {166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 116, 117, 118, 119, 120, 122, 181, 182, 206,
                    210, 214, 218, 102, 106, 42})
        expected.push_back({r, 0});
      // These rows are movements between two periods, so the zeros show that the switches hold
      // them back and not that the provisions stood still.
      for (int r = 46; r <= 59; ++r) expected.push_back({r, 0});
    }
    expect_rows(*s, 2, expected, country);
  }
}

// A switched-on income item is taken out of the value-based other income
// with its sign reversed; the sources differ by layout.
TEST(PLSteps, SwitchedIncomeIsNegatedIntoItsRow) {
  struct Case {
    const char* country;
    int16_t AdjustmentSwitches::*sw;
    int source, row, total;
  };
  // FEGains exists in both layouts with different source rows; RevalIncr has a row only in the
  // Australian layout and RealGain_Inv only in the US one.
  const Case cases[] = {
      {"AUS", &AdjustmentSwitches::FEGains, 9, 14, 21},
      {"US", &AdjustmentSwitches::FEGains, 128, 167, 177},
      {"AUS", &AdjustmentSwitches::RevalIncr, 10, 15, 21},
      {"US", &AdjustmentSwitches::RealGain_Inv, 134, 175, 177},
  };
  for (const Case& c : cases) {
    auto s = make_empty_company(c.country, 3);
    writable(s->engine.StatPLArr)(c.source, 2) = Cell(int32_t{250});
    s->engine.Switches.*c.sw = 1;
    Calc_OthInc_Adjustments(*s, 2);
    EXPECT_EQ(amount(s->engine.AuditArr, c.row, 2), -250) << c.country << " " << c.row;
    // The statutory total is left empty and reads 0, so the value-based total is the negated item
    // alone.
    EXPECT_EQ(amount(s->engine.AuditArr, c.total, 2), -250) << c.country << " " << c.row;
  }
}

// Additional adjustments are read through the leading number of their text,
// rounded half to even, and keep their own sign.
TEST(PLSteps, AdditionalAdjustmentTextIsReadByItsLeadingNumber) {
  struct Case {
    const char* text;
    int32_t expected;
  };
  // 2.5 goes down to 2 and 3.5 up to 4, each to the even neighbour, as does -7.5 to -8. "12abc"
  // counts as 12, and a text with no number in front counts as 0.
  const Case cases[] = {{"2.5", 2}, {"3.5", 4}, {"12abc", 12}, {"abc", 0}, {"-7.5", -8}, {"", 0}};
  for (const std::string country : {"AUS", "US"}) {
    for (const Case& c : cases) {
      auto s = make_empty_company(country, 3);
      s->engine.Switches.MN_IncrInc = 1;
      s->engine.AdjArr(country == "AUS" ? 3 : 2, 2) = Cell(c.text);
      Calc_OthInc_Adjustments(*s, 2);
      EXPECT_EQ(amount(s->engine.AuditArr, country == "AUS" ? 18 : 170, 2), c.expected) << country << " " << c.text;
    }
  }
}

TEST(PLSteps, AustralianDepreciationRows) {
  struct Case {
    int16_t ProvDep;
    int32_t provision_before, provision_after;
    int32_t row77, row78;
  };
  // Depreciation 80 in other costs and 20 in cost of sales, both switched on.
  const Case cases[] = {{0, 500, 600, -80, 100}, {1, 500, 600, -80, 0}, {1, 600, 500, -80, 200}};
  for (const Case& c : cases) {
    auto s = make_empty_company("AUS", 3);
    EngineState& e = s->engine;
    writable(e.StatPLArr)(48, 2) = Cell(int32_t{80});
    writable(e.StatPLArr)(21, 2) = Cell(int32_t{20});
    writable(e.BSArr)(71, 1) = Cell(c.provision_before);
    writable(e.BSArr)(71, 2) = Cell(c.provision_after);
    e.Switches.DepExp_OC = e.Switches.DepExp_COGS = 1;
    e.Switches.ProvDep = c.ProvDep;
    Calc_OthExp_Adjustments(*s, 2);
    EXPECT_EQ(amount(e.AuditArr, 77, 2), c.row77);
    // The three cases in turn: without ProvDep, the 80 and 20 added back give 100; a provision
    // rising by 100 gives 500 - 600 + 100 = 0; one falling by 100 gives 600 - 500 + 100 = 200.
    EXPECT_EQ(amount(e.AuditArr, 78, 2), c.row78) << "ProvDep " << c.ProvDep << " " << c.provision_after;
    // The statutory other costs are left empty, so the total consists of these two rows.
    EXPECT_EQ(amount(e.AuditArr, 84, 2), c.row77 + c.row78);
  }
}

TEST(PLSteps, ObsoleteStockMovement) {
  struct Case {
    const char* country;
    int16_t on;
    int16_t p;
    int32_t expected;
  };
  // The provision is 300 at the end of period 1 and 350 at the end of period 2.
  const Case cases[] = {{"AUS", 0, 2, 0}, {"AUS", 1, 1, 300}, {"AUS", 1, 2, -50},
                        {"US", 0, 1, 0},  {"US", 1, 1, 300},  {"US", 1, 2, -50}};
  for (const Case& c : cases) {
    auto s = make_empty_company(c.country, 3);
    const int item = std::string(c.country) == "AUS" ? 20 : 22;
    writable(s->engine.BSArr)(item, 1) = Cell(int32_t{300});
    writable(s->engine.BSArr)(item, 2) = Cell(int32_t{350});
    s->engine.Switches.ProvObs = c.on;
    // An odd starting value shows that the step sets the amount even when the switch is off.
    int32_t amount = 12345;
    Calc_ProvObs_Movement(*s, amount, c.p);
    EXPECT_EQ(amount, c.expected) << c.country << " p " << c.p << " on " << c.on;
  }
  // The same movement seen through the whole step: 400 - 250 = 150 reaches row 120 and, with every
  // other row at 0, the total in row 124 too.
  auto s = make_empty_company("US", 3);
  writable(s->engine.BSArr)(22, 1) = Cell(int32_t{400});
  writable(s->engine.BSArr)(22, 2) = Cell(int32_t{250});
  s->engine.Switches.ProvObs = 1;
  Calc_OthExp_Adjustments(*s, 2);
  EXPECT_EQ(amount(s->engine.AuditArr, 120, 2), 150);
  EXPECT_EQ(amount(s->engine.AuditArr, 124, 2), 150);
}

TEST(PLSteps, InterestFromTheLeasesAndCapitalisedInterest) {
  struct Case {
    const char* lease_text;
    int32_t expected;
  };
  // The halves go to the even neighbour (1200, 1202, and 0 for -0.5), and a text with digit groups
  // still converts as a whole number.
  const Case cases[] = {{"1200.5", 1200}, {"1201.5", 1202}, {"1,234", 1234}, {"-0.5", 0}};
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    for (const Case& c : cases) {
      auto s = make_empty_company(country, 3);
      EngineState& e = s->engine;
      e.Switches.Int_Chrge = e.Switches.CapInt = 1;
      e.AdjArr(aus ? 46 : 50, 2) = Cell(c.lease_text);
      writable(e.StatPLArr)(aus ? 31 : 144, 2) = Cell(int32_t{70});
      writable(e.StatPLArr)(aus ? 33 : 149, 2) = Cell(int32_t{500});
      Calc_Interest_Adjustments(*s, 2);
      EXPECT_EQ(amount(e.AuditArr, aus ? 91 : 182, 2), c.expected) << country << " " << c.lease_text;
      EXPECT_EQ(amount(e.AuditArr, aus ? 92 : 181, 2), 70);
      // The Australian interest received is left empty, so net interest is 500 in both layouts and
      // one formula serves for both.
      EXPECT_EQ(amount(e.AuditArr, aus ? 94 : 184, 2), 500 + 70 + c.expected);
    }
    // The lease cell is converted as a number: text that is none fails.
    auto s = make_empty_company(country, 3);
    s->engine.Switches.Int_Chrge = 1;
    // "12a" begins with a number, so this tells the strict conversion from the leading-number
    // reading used for other adjustment cells.
    s->engine.AdjArr(aus ? 46 : 50, 2) = Cell("12a");
    EXPECT_EQ(error_of([&] { Calc_Interest_Adjustments(*s, 2); }), kTypeMismatch);
  }
}

TEST(PLSteps, ExtraordinaryItemsAndTax) {
  auto aus = make_empty_company("AUS", 3);
  EngineState& a = aus->engine;
  writable(a.StatPLArr)(69, 2) = Cell(int32_t{400});
  writable(a.StatPLArr)(70, 2) = Cell(int32_t{120});
  writable(a.StatPLArr)(65, 2) = Cell(int32_t{900});
  writable(a.StatPLArr)(60, 2) = Cell(int32_t{30});
  a.Switches.ExtItems = a.Switches.Tax_Abn_NR_Loss = 1;
  // Both switches are on: the extraordinary item and its tax cancel to 0, while the tax adjustment
  // of 30 is added to 900.
  Calc_ExtItems_Tax_Adjustments(*aus, 2);
  expect_rows(*aus, 2, {{97, 400}, {98, -400}, {100, 0}, {102, -120}, {103, 120}, {105, 0}, {108, 900}, {109, 30},
                        {111, 930}},
              "AUS");

  auto us = make_empty_company("US", 3);
  EngineState& u = us->engine;
  writable(u.StatPLArr)(186, 2) = Cell(int32_t{400});
  writable(u.StatPLArr)(187, 2) = Cell(int32_t{120});
  writable(u.StatPLArr)(190, 2) = Cell(int32_t{60});
  writable(u.StatPLArr)(191, 2) = Cell(int32_t{15});
  // With just one of the two switches on, the first two blocks must keep their statutory amounts
  // while the last two cancel to 0.
  u.Switches.OthExtInc = 1;  // ExtInc stays off
  Calc_ExtItems_Tax_Adjustments(*us, 2);
  expect_rows(*us, 2, {{205, 400}, {206, 0}, {207, 400}, {209, 120}, {210, 0}, {211, 120}, {213, 60}, {214, -60},
                       {215, 0}, {217, 15}, {218, -15}, {219, 0}},
              "US");
}

TEST(PLSteps, DeferredCompensation) {
  for (int16_t on : {1, 0}) {
    auto s = make_empty_company("US", 3);
    EngineState& e = s->engine;
    // The two liabilities fall by 100 and 50; with the interest of 20 that makes the 170 expected
    // in row 102.
    writable(e.BSArr)(86, 1) = Cell(int32_t{500});
    writable(e.BSArr)(86, 2) = Cell(int32_t{400});
    writable(e.BSArr)(120, 1) = Cell(int32_t{300});
    writable(e.BSArr)(120, 2) = Cell(int32_t{250});
    writable(e.StatPLArr)(77, 2) = Cell(int32_t{1000});
    writable(e.StatPLArr)(78, 2) = Cell(int32_t{20});
    e.Switches.DefCompLiab_CL = on;
    Calc_DefComp_Adjustments_US(*s, 2);
    if (on) {
      expect_rows(*s, 2, {{101, 1000}, {102, 170}, {103, 1170}, {105, 20}, {106, -20}, {107, 0}, {109, 1020},
                          {111, 1170}},
                  "on");
    } else {
      // Row 109 is 1020 here as well, since it takes in no adjustment; row 111 drops from 1170 to
      // the same 1020.
      expect_rows(*s, 2, {{102, 0}, {103, 1000}, {106, 0}, {107, 20}, {109, 1020}, {111, 1020}}, "off");
    }
  }
}

TEST(PLSteps, FixedExpenses) {
  // Australian fixed expenses count only when the total expenses were entered.
  for (int32_t entered_total : {0, 5000}) {
    auto s = make_empty_company("AUS", 3);
    writable(s->engine.StatPLArr)(62, 2) = Cell(entered_total);
    writable(s->engine.StatPLArr)(45, 2) = Cell(int32_t{900});
    Calc_FixExp_Adjustments(*s, 2);
    // An entered total of 0 must suppress the 900, although that cell is filled.
    EXPECT_EQ(amount(s->engine.AuditArr, 39, 2), entered_total ? 900 : 0);
  }

  // A provision unchanged since the period before writes back nothing, a
  // fall writes back the fall and a deferred debit that rose adds the rise;
  // the additional adjustments' total (here a lease interest charge of
  // -1000 taken out) enters the value-based total.
  for (const std::string country : {"AUS", "US"}) {
    const bool aus = country == "AUS";
    auto s = make_empty_company(country, 3);
    EngineState& e = s->engine;
    // Only the US table has a line for OthDefDebit_CA, so in the Australian layout its switch adds
    // nothing to the total.
    e.Switches.Prov_Oth_CL = e.Switches.Prov_DDebts = e.Switches.OthDefDebit_CA = 1;
    e.Switches.Int_Chrge = 1;
    e.AdjArr(aus ? 46 : 50, 2) = Cell("-1000");
    writable(e.BSArr)(104, 1) = writable(e.BSArr)(104, 2) = Cell(int32_t{700});  // unchanged
    // Falls from 90 to 60, so 30 is written back. Rows 3 and 104 serve both layouts here; only the
    // trail rows they lead to differ.
    writable(e.BSArr)(3, 1) = Cell(int32_t{90});
    writable(e.BSArr)(3, 2) = Cell(int32_t{60});
    // A deferred debit counts the other way round: rising from 40 to 100 it gives 60.
    writable(e.BSArr)(26, 1) = Cell(int32_t{40});
    writable(e.BSArr)(26, 2) = Cell(int32_t{100});
    writable(e.StatPLArr)(aus ? 45 : 59, 2) = Cell(int32_t{900});
    // Needed for the Australian case, where row 39 would otherwise be 0.
    writable(e.StatPLArr)(62, 2) = Cell(int32_t{5000});
    Calc_FixExp_Adjustments(*s, 2);
    if (aus) {
      expect_rows(*s, 2, {{39, 900}, {48, 0}, {45, 30}, {67, 900 + 30 + 1000}}, country);
    } else {
      expect_rows(*s, 2, {{45, 900}, {58, 0}, {55, 30}, {48, 60}, {77, 900 + 30 + 60 + 1000}}, country);
    }
  }
}

TEST(PLSteps, UsEsopRowsStandOutsideTheFixedExpenseTotal) {
  auto s = make_empty_company("US", 3);
  EngineState& e = s->engine;
  e.Switches.DecrESOPCompExp_Fix = 1;
  writable(e.StatPLArr)(54, 2) = Cell(int32_t{400});
  // The cell holds a positive 250 and the step turns its sign, so the block reads 400, -250 and
  // 150.
  e.AdjArr(10, 2) = Cell("250");
  writable(e.StatPLArr)(59, 2) = Cell(int32_t{900});
  Calc_FixExp_Adjustments(*s, 2);
  // Row 77 must stay at 900; had the ESOP rows shared the buffer of the total, their amounts would
  // show up in it.
  expect_rows(*s, 2, {{41, 400}, {42, -250}, {43, 150}, {45, 900}, {77, 900}}, "US");
}

// A failing read stops the step before any of its rows is written; sums and
// negations outside 32 bits raise the overflow error.
TEST(PLSteps, ErrorsStopTheStepBeforeItWrites) {
  auto s = make_empty_company("AUS", 3);
  EngineState& e = s->engine;
  // A marker in the first row the step writes; it survives only if the step fails before its
  // write.
  e.AuditArr(11, 2) = Cell("before");
  writable(e.StatPLArr)(13, 2) = Cell("12a");
  EXPECT_EQ(error_of([&] { Calc_OthInc_Adjustments(*s, 2); }), kTypeMismatch);
  EXPECT_EQ(e.AuditArr(11, 2), Cell("before"));

  // Negating the -1 gives 1, and INT32_MAX + 1 overflows in the sum, when all rows are gathered
  // but none is written.
  writable(e.StatPLArr)(13, 2) = Cell(int32_t{INT32_MAX});
  writable(e.StatPLArr)(7, 2) = Cell(int32_t{-1});
  EXPECT_EQ(error_of([&] { Calc_OthInc_Adjustments(*s, 2); }), kOverflow);
  EXPECT_EQ(e.AuditArr(11, 2), Cell("before"));

  // INT32_MIN has no positive counterpart in 32 bits, so this time the negation itself fails,
  // before any sum.
  writable(e.StatPLArr)(7, 2) = Cell(int32_t{INT32_MIN});
  EXPECT_EQ(error_of([&] { Calc_OthInc_Adjustments(*s, 2); }), kOverflow);

  // A switched-off item is not read.
  auto t = make_empty_company("AUS", 3);
  writable(t->engine.StatPLArr)(9, 2) = Cell("abc");
  EXPECT_EQ(error_of([&] { Calc_OthInc_Adjustments(*t, 2); }), 0);
  // The cell stays the same; turning the switch on is what makes the step read it and fail.
  t->engine.Switches.FEGains = 1;
  EXPECT_EQ(error_of([&] { Calc_OthInc_Adjustments(*t, 2); }), kTypeMismatch);
}

}  // namespace
}  // namespace qv
