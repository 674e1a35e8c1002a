// The US equity statements over the tables: equity totals, the retained
// earnings roll without a screen, the prepaid pension block and its posting.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "changes_in_equity_rules.h"
#include "company_document.h"
#include "number_format.h"
#include "prepaid_pension.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "retained_earnings_roll.h"
#include "section_rules.h"
#include "statement_table_test_support.h"
#include "us_equity_sections.h"

namespace qv {
namespace {

// Each test starts from a fresh US company with four periods. Figures go straight into its tables,
// indexed by item row and then by period from 1, and no form is built.
class UsEquityTables : public ::testing::Test {
 protected:
  // Run by gtest before each test, and called again inside the loops over cases so that no figure
  // of one case reaches the next.
  void SetUp() override { state_ = testing::make_empty_company("US", 4); }
  Cell& ce(int r, int p) { return writable(state_->engine.ChangeEqtyArr)(r, p); }
  Cell& bs(int r, int p) { return writable(state_->engine.BSArr)(r, p); }
  static double n(const Cell& c) { return cell_leading_number(c); }
  template <class F>
  static void expect_error(int number, F&& f) {
    // Returning normally is recorded as a failure. Only QvError is caught here; an exception of
    // another type leaves the helper and fails the test.
    try {
      f();
      ADD_FAILURE() << "no error " << number;
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), number);
    }
  }
  // The worked period: common shares 100, preferred 20, convertible 0,
  // paid-in capital at the end of the year 750, other 5, foreign currency
  // translation -10, retained earnings 300, net investment gains 15, ESOP 10,
  // treasury shares 40, minimum pension 0; liabilities 2,000, assets 3,200.
  void worked_period(int p) {
    // Row 8 is what rows 6 and 7 leave: 1000 - 250 = 750. Only row 8 enters the equity subtotal.
    const std::pair<int, double> lines[] = {{1, 100}, {2, 20},  {3, 0},   {6, 1000}, {7, 250}, {8, 750},
                                            {10, 5},  {11, -10}, {24, 300}, {35, 15},  {37, 10}, {38, 40}, {39, 0}};
    for (const auto& [row, v] : lines) ce(row, p) = Cell(v);
    bs(147, p) = Cell(2000.0);
    bs(79, p) = Cell(3200.0);
    bs(114, p) = Cell(2000.0);  // the sections' totals that give them
    bs(31, p) = Cell(3200.0);
    bs(156, p) = Cell(300.0);  // as the schedules wrote them
    bs(157, p) = Cell(15.0);
  }
  // The equity totals of period p from its statement lines, total
  // liabilities and assets as their cells read.
  std::vector<ItemAmount> totals_of(int16_t p) {
    // The conversion to 32 bits raises an error on text such as "n/a" instead of taking a leading
    // number as n() does.
    return US_Equity_Totals_From_Statement([&](int16_t item) { return cell_to_int32(ce(item, p)); },
                                           [&](int16_t item) { return cell_to_int32(bs(item, p)); });
  }
  // The period's lines the statement's screen types, as the table holds
  // them but for `changed`.
  std::vector<ItemValue> typed_lines(int16_t p, std::vector<ItemValue> changed) {
    // An item already in `changed` is skipped, so the caller's figure wins over the table's and no
    // item is handed on twice.
    for (const SectionLine& line : us::ce::kEquityStatement)
      if (line.kind == LineKind::Typed &&
          std::none_of(changed.begin(), changed.end(), [&](const ItemValue& v) { return v.item == line.item; }))
        changed.push_back({line.item, n(ce(line.item, p))});
    return changed;
  }
  std::unique_ptr<AppState> state_;
};

TEST_F(UsEquityTables, TotalsOfAPeriodFromItsLinesWithNoScreen) {
  worked_period(2);
  state_->company.CurrScreenType = ScreenCode::MainMenu;
  const std::vector<ItemAmount> totals = totals_of(2);
  // Row 159 is 100 + 20 + 0 + 750 + 5 - 10 + 300 + 15 = 1180. Row 165 takes off ESOP 10 and
  // treasury shares 40: 1130. Row 167 adds the liabilities of 2000: 3130. Row 169 is the assets
  // less that, 3200 - 3130 = 70.
  EXPECT_EQ(totals, (std::vector<ItemAmount>{{159, 1180}, {165, 1130}, {167, 3130}, {169, 70}}));
  EXPECT_EQ(state_->company.CurrScreenType, ScreenCode::MainMenu);
  // Nothing is written.
  EXPECT_EQ(n(bs(159, 2)), 0);
  EXPECT_EQ(n(bs(153, 2)), 0);
}

TEST_F(UsEquityTables, SavingALineStoresCopiesAndTotals) {
  worked_period(1);
  company_document(*state_).set_amounts(Statement::ChangesInEquity, 1, typed_lines(1, {{1, 400}}));  // +300
  EXPECT_EQ(n(ce(1, 1)), 400);
  EXPECT_EQ(n(ce(24, 1)), 300);
  // Two lines cross over on the way: statement row 11 (-10) goes to 154 and row 10 (5) to 155. Row
  // 153 takes the 750 of row 8.
  const std::pair<int, double> copies[] = {{150, 400}, {151, 20}, {152, 0}, {153, 750}, {154, -10},
                                           {155, 5},   {161, 10}, {162, 40}, {163, 0}};
  for (const auto& [row, v] : copies) EXPECT_EQ(n(bs(row, 1)), v) << row;
  EXPECT_EQ(n(bs(159, 1)), 1180 + 300);
  EXPECT_EQ(n(bs(169, 1)), 70 - 300);
  EXPECT_EQ(n(bs(156, 1)), 300);  // the schedules' rows stay theirs
  EXPECT_EQ(n(bs(157, 1)), 15);
}

TEST_F(UsEquityTables, UnreadableCellsAndOverflowsWriteNothing) {
  struct Case {
    const char* what;
    Cell assets;
    int32_t common_shares;
    int error;
  };
  // In the second case 2147483000 plus the other 1080 of the subtotal is 2147484080, past the
  // 32-bit limit of 2147483647. The first case can fail only on its text.
  const Case cases[] = {
      {"text in the assets", Cell("n/a"), 100, kTypeMismatch},
      {"a sum beyond 32 bits", Cell(3200.0), 2147483000, kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    worked_period(3);
    for (int r : {159, 165, 167, 169}) bs(r, 3) = Cell(-1.0);
    bs(79, 3) = c.assets;
    ce(1, 3) = Cell(static_cast<double>(c.common_shares));
    expect_error(c.error, [&] { totals_of(3); });
    for (int r : {159, 165, 167, 169}) EXPECT_EQ(bs(r, 3), Cell(-1.0)) << r;
  }
  worked_period(2);
  expect_error(kOverflow, [&] {
    // Treasury shares are subtracted, so this figure pushes total equity over the limit: 1087 - 10
    // + 2147483000 = 2147484077. The 7 for common shares is valid by itself and must still not be
    // stored.
    company_document(*state_).set_amounts(Statement::ChangesInEquity, 2, typed_lines(2, {{38, -2147483000}, {1, 7}}));
  });
  EXPECT_EQ(n(ce(1, 2)), 100);
  EXPECT_EQ(n(bs(150, 2)), 0);
  expect_error(kOverflow, [] {
    US_Paid_In_Capital_Totals([](int16_t item) { return item == us::ce::BalBegYr ? -2147483000 : 1000; });
  });
}

TEST_F(UsEquityTables, OffScreenRollActsOnlyForEditsOrARollOver) {
  ce(14, 1) = Cell(1000.0);
  for (int p = 1; p <= 4; ++p) {
    ce(15, p) = Cell(500.0);
    ce(16, p) = Cell(200.0);
    ce(17, p) = Cell(50.0);
    ce(21, p) = Cell(30.0);
    ce(22, p) = Cell(10.0);
  }
  CompanyState& c = state_->company;
  c.DataChanged = 0;
  c.RolledOver = kFalse;
  CalcOffScreenRetEarn(*state_);
  EXPECT_EQ(n(ce(19, 1)), 0);  // neither flag: nothing

  c.RolledOver = kTrue;
  CalcOffScreenRetEarn(*state_);
  // Each period: +500 - 200 - 50 = +250 before adjustments; +30 - 10 after.
  for (int p = 1; p <= 4; ++p) {
    // The next opening comes from row 19, not row 24: period 1 ends with 1250 in row 19 and 1270
    // in row 24, and period 2 opens at 1250. The adjustments' +20 counts only in its own period.
    EXPECT_EQ(n(ce(14, p)), 1000 + 250 * (p - 1)) << p;
    EXPECT_EQ(n(ce(19, p)), 1000 + 250 * p) << p;
    EXPECT_EQ(n(ce(24, p)), 1020 + 250 * p) << p;
    EXPECT_EQ(n(ce(15, p)), 500) << p;
    EXPECT_EQ(n(bs(156, p)), 1020 + 250 * p) << p;
  }
  EXPECT_TRUE(is_true(c.RolledOver));  // flags as they were
  EXPECT_EQ(c.DataChanged, 0);

  // An edited screen with a typed opening.
  c.RolledOver = kFalse;
  c.DataChanged = 1;
  // The edit flag alone is enough to start the roll, and the typed opening replaces the stored
  // 1000. Period 4 closes at 2000 + 4 * 250 + 20 = 3020.
  CalcOffScreenRetEarn(*state_, 2000);
  EXPECT_EQ(n(ce(14, 1)), 2000);
  EXPECT_EQ(n(ce(24, 4)), 2020 + 1000);
}

TEST_F(UsEquityTables, PensionResults) {
  PensionInputs in;
  in.AnnParAsset = 100;
  in.UnrecogPriorServCost = 20;
  in.UnrecogNetOblig = 30;
  in.UnrecogNetLoss = 50;
  in.PVBenOblig = 80;
  in.PVPostRetOblig = 40;
  in.UnrecogNetBen = 10;
  in.UnrecogNetGain = 20;
  struct Case {
    // Plan assets are added to the net of 50 with their sign: 50 + 25 = 75 is prepaid, 50 - 70 =
    // -20 becomes an obligation of 20, and exactly 0 leaves both at 0.
    int32_t plan_assets, prepaid, empcomp;
  } cases[] = {{25, 75, 0}, {-70, 0, 20}, {-50, 0, 0}};
  for (const Case& c : cases) {
    in.PlanAssetFairVal = c.plan_assets;
    const PensionResults r = Calc_Pension(in);
    EXPECT_EQ(r.Total1, 200);
    EXPECT_EQ(r.Total2, 150);
    EXPECT_EQ(r.NetPrepay, 50);
    EXPECT_EQ(r.PrepaidPen, c.prepaid) << c.plan_assets;
    EXPECT_EQ(r.EmpCompBen, c.empcomp) << c.plan_assets;
  }
  in.PlanAssetFairVal = 2147483600;
  EXPECT_THROW(Calc_Pension(in), QvError);
  in = {};
  // The sum here is INT32_MIN, which still fits; its positive counterpart, 2147483648, does not.
  in.AnnParAsset = INT32_MIN + 1;  // the obligation left is beyond 32 bits
  in.PlanAssetFairVal = -1;
  EXPECT_THROW(Calc_Pension(in), QvError);
}

TEST_F(UsEquityTables, PostingMovesTheAmountAndBothTotals) {
  struct Rows {
    int item_a, total_a, item_b, total_b;
    void (*allocate)(AppState&, int32_t, int16_t, bool);
  };
  const Rows sides[] = {{14, 31, 63, 77, Allocate_PrepaidPen_Details},
                        {84, 114, 118, 145, Allocate_EmpCompBen_Details}};
  for (const Rows& s : sides) {
    SCOPED_TRACE(s.item_a);
    SetUp();
    bs(s.item_a, 2) = Cell(75.0);
    bs(s.total_a, 2) = Cell(1075.0);
    bs(s.total_b, 2) = Cell(500.0);
    s.allocate(*state_, 75, 2, true);  // to the other section
    EXPECT_EQ(n(bs(s.item_a, 2)), 0);
    EXPECT_EQ(n(bs(s.total_a, 2)), 1000);
    EXPECT_EQ(n(bs(s.item_b, 2)), 75);
    EXPECT_EQ(n(bs(s.total_b, 2)), 575);
    s.allocate(*state_, 75, 2, false);  // and back
    EXPECT_EQ(n(bs(s.item_a, 2)), 75);
    EXPECT_EQ(n(bs(s.total_a, 2)), 1075);
    EXPECT_EQ(n(bs(s.item_b, 2)), 0);
    EXPECT_EQ(n(bs(s.total_b, 2)), 500);
    // Each total moves by the change in its item's cell, so setting 75 over 75 adds nothing and
    // the call can be repeated.
    s.allocate(*state_, 75, 2, false);  // unchanged: the rows stay
    EXPECT_EQ(n(bs(s.total_a, 2)), 1075);
    EXPECT_EQ(n(bs(s.item_a, 1)), 0);  // only its period
  }
}

TEST_F(UsEquityTables, SavingThePensionBlockIsAllOrNothing) {
  PensionInputs in;
  in.AnnParAsset = 300;
  in.PVBenOblig = 100;
  in.PlanAssetFairVal = -250;  // 200 - 250: an obligation of 50
  bs(84, 1) = Cell(10.0);
  bs(114, 1) = Cell(100.0);
  Save_Prepaid_Pension(*state_, 1, in, false, true);
  EXPECT_EQ(n(bs(176, 1)), 300);
  EXPECT_EQ(n(bs(181, 1)), 300);
  EXPECT_EQ(n(bs(188, 1)), 100);
  EXPECT_EQ(n(bs(190, 1)), 200);
  EXPECT_EQ(n(bs(192, 1)), -250);
  EXPECT_EQ(bs(194, 1), Cell(int32_t{0}));
  EXPECT_EQ(bs(195, 1), Cell(int32_t{50}));
  EXPECT_EQ(n(bs(84, 1)), 0);  // other liabilities chosen
  // The total drops by the 10 the row held before, not by the new obligation of 50, which goes to
  // row 118 and its total in 145.
  EXPECT_EQ(n(bs(114, 1)), 90);
  EXPECT_EQ(n(bs(118, 1)), 50);
  EXPECT_EQ(n(bs(145, 1)), 50);

  // Row 77 is the total on the other side of a prepaid posting. Text there stops the whole save
  // even though this result is an obligation, so the period's rows must all stay at 0.
  bs(77, 2) = Cell("abc");
  expect_error(kTypeMismatch, [&] { Save_Prepaid_Pension(*state_, 2, in, false, false); });
  for (int r : {176, 181, 190, 194, 195, 84, 114}) EXPECT_EQ(n(bs(r, 2)), 0) << r;
}

}  // namespace
}  // namespace qv
