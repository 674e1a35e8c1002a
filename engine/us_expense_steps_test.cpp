/*
 * Checks the US expense and income steps: movements between two periods, whole blocks with
 * switches off and on, copied cells, a failing conversion and the periods and country codes that
 * the recalculation covers. Most tests put figures straight into the statement arrays, run one
 * step or all four through run_all, and read the rows back from AuditArr. Only the last test goes
 * through Calculate_Adjustments.
 */
#include "us_expense_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "test_errors.h"
#include "trail_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::whole;
using testing::error_of;
using testing::expect_amounts;
using testing::make_empty_company;
using testing::make_full_company;

// Runs the four steps for one period. They write separate row ranges, so the rows of one survive
// the others.
void run_all(AppState& s, int16_t p) {
  Calc_AT_VarExp_Other_US(s, p);
  Calc_AT_PenRet_US(s, p);
  Calc_AT_UnrealRealLoss_US(s, p);
  Calc_AT_DiscontOper_US(s, p);
}

// Balance movements between periods 1 and 2 under their switches.
TEST(UsExpenseSteps, MovementsOfBalances) {
  struct Case {
    const char* what;
    int bs_item;
    int16_t AdjustmentSwitches::*sw;
    // Balances of period 1 and period 2, in that order.
    int32_t before, now;
    int row;
    int32_t expected;
  };
  // Rows 36, 37 and 196 show a fall, before less now, so a rise is negative: 100 - 150 = -50. Row
  // 95 shows the change, now less before, so the same rise gives 50. Both termination benefit
  // items land in row 196, and each case sets just one of them.
  const Case cases[] = {
      {"warranty provision rose", 105, &AdjustmentSwitches::WarrantyProv, 100, 150, 36, -50},
      {"warranty provision fell", 105, &AdjustmentSwitches::WarrantyProv, 150, 100, 36, 50},
      {"accrued cost of returns rose", 107, &AdjustmentSwitches::AccruedCOPRet, 10, 25, 37, -15},
      {"net prepayment rose", 190, &AdjustmentSwitches::PrepaidPension, 100, 150, 95, 50},
      {"termination benefits fell", 85, &AdjustmentSwitches::TermBenAccrued_CL, 90, 60, 196, 30},
      {"other termination benefits fell", 119, &AdjustmentSwitches::TermBenAccrued_NCL, 90, 70, 196, 20},
  };
  for (const Case& c : cases) {
    // The run with the switch off shows that a movement alone leaves the row at 0.
    for (int16_t on : {1, 0}) {
      auto s = make_empty_company("US", 2);
      EngineState& e = s->engine;
      writable(e.BSArr)(c.bs_item, 1) = whole(c.before);
      writable(e.BSArr)(c.bs_item, 2) = whole(c.now);
      e.Switches.*c.sw = on;
      run_all(*s, 2);
      EXPECT_EQ(amount(e.AuditArr, c.row, 2), on ? c.expected : 0) << c.what << " on " << on;
    }
  }
}

// Every statutory line with its own figure: with the switches off each
// value-based row equals its statutory one and every add-back is 0; with them
// on the add-backs take the lines out.
TEST(UsExpenseSteps, BlocksWithTheirSwitches) {
  for (int16_t on : {0, 1}) {
    auto s = make_full_company("US", 3);
    EngineState& e = s->engine;
    // Clears the switches that the filled company may carry, so that those set below are the only
    // ones on.
    testing::switch_everything_off(*s);
    if (on) {
      AdjustmentSwitches& sw = e.Switches;
      // The switches for falls and changes stay off in both runs, which is why rows 36, 37, 94,
      // 95, 96 and 196 are expected to be 0 each time.
      sw.DecrESOPCompExp_Var = sw.UnrealLoss_SecTrad = sw.UnrealLoss_PPE = sw.UnrealLoss_Inv = sw.LossAsset =
          sw.RealLoss_SecTrad = sw.RealLoss_OthCA = sw.RealLoss_Inv = sw.GrssGainSaleDiscOper =
              sw.GrssLossSaleDiscOper = 1;
    }
    run_all(*s, 3);
    auto P = [&](int item) { return amount(e.StatPLArr, item, 3); };
    // The step subtracts this adjustment, so the expected row has the opposite sign of the cell.
    const int32_t esop_adj = on ? -amount(e.AdjArr, 9, 3) : 0;
    std::vector<RowAmount> expected = {{31, P(43)}, {32, esop_adj}, {33, P(43) + esop_adj}, {35, P(48)},
                                       {36, 0},     {37, 0},        {38, P(48)},            {93, P(74)},
                                       {94, 0},     {95, 0},        {96, 0},                {98, P(74)}};
    // The losses: statutory, add-back, value-based.
    const int loss_rows[] = {128, 132, 136, 143, 147, 151, 155};
    // Parallel to loss_rows: the loss in row 128 comes from item 104, the one in row 155 from item
    // 114. A new loss needs an entry in both arrays and a higher loop limit.
    const int loss_items[] = {104, 105, 106, 111, 112, 113, 114};
    for (size_t i = 0; i < 7; ++i) {
      const int32_t stat = P(loss_items[i]);
      expected.push_back({loss_rows[i], stat});
      expected.push_back({loss_rows[i] + 1, on ? -stat : 0});
      expected.push_back({loss_rows[i] + 2, on ? 0 : stat});
    }
    // With all the switches on, each loss is cancelled by its add-back, so the subtotals must be
    // 0.
    const int32_t unrealised = on ? 0 : P(104) + P(105) + P(106);
    const int32_t realised = on ? 0 : P(111) + P(112) + P(113) + P(114);
    expected.push_back({140, unrealised});
    expected.push_back({159, realised});
    expected.push_back({161, unrealised + realised});
    // Discontinued operations.
    const int32_t income = P(166) + (on ? -P(162) + P(163) : 0);
    // The loss on sale is taken out and its tax benefit put back, the same pattern as the gain and
    // its tax on the income side.
    const int32_t expense = P(179) + (on ? -P(173) + P(174) : 0);
    for (const RowAmount& r : std::vector<RowAmount>{{188, P(166)},
                                                     {189, on ? -P(162) : 0},
                                                     {190, on ? P(163) : 0},
                                                     {192, income},
                                                     {195, P(179)},
                                                     {196, 0},
                                                     {197, on ? -P(173) : 0},
                                                     {198, on ? P(174) : 0},
                                                     {200, expense},
                                                     {202, income - expense}})
      expected.push_back(r);
    expect_amounts(e.AuditArr, 3, expected, on ? "on" : "off");
  }
}

TEST(UsExpenseSteps, PensionRowsCopyTheStatutoryLines) {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  writable(e.StatPLArr)(65, 2) = whole(10);
  writable(e.StatPLArr)(66, 2) = Cell(2.5);
  // Text in a copied row must not raise the type error, because the cell is passed on without
  // being converted.
  writable(e.StatPLArr)(67, 2) = Cell("n/a");
  writable(e.StatPLArr)(71, 2) = whole(30);
  writable(e.StatPLArr)(72, 2) = whole(-5);
  writable(e.StatPLArr)(74, 2) = whole(1000);
  e.AdjArr(13, 1) = Cell("200");
  e.AdjArr(13, 2) = Cell("260");
  // A liability held as a negative figure: from -40 to -10 the change is +30, which raises the
  // costs in row 96.
  writable(e.ChangeEqtyArr)(39, 1) = whole(-40);
  writable(e.ChangeEqtyArr)(39, 2) = whole(-10);
  e.Switches.DecrPlanAssetVal = e.Switches.MinPenLiab = 1;
  Calc_AT_PenRet_US(*s, 2);
  EXPECT_EQ(e.AuditArr(84, 2), whole(10));
  EXPECT_EQ(e.AuditArr(85, 2), Cell(2.5));
  EXPECT_EQ(e.AuditArr(86, 2), Cell("n/a"));
  EXPECT_EQ(e.AuditArr(90, 2), whole(30));
  EXPECT_EQ(e.AuditArr(91, 2), whole(-5));
  // Row 95 stays 0 because PrepaidPension is off. The total is 1000 + 60 + 0 + 30 = 1090.
  expect_amounts(e.AuditArr, 2, {{93, 1000}, {94, 60}, {95, 0}, {96, 30}, {98, 1090}}, "pension");
}

TEST(UsExpenseSteps, DiscontinuedOperationsNetLoss) {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  writable(e.StatPLArr)(166, 2) = whole(300);
  // Expense above income must come out as a negative net figure, 300 - 800 = -500.
  writable(e.StatPLArr)(179, 2) = whole(800);
  Calc_AT_DiscontOper_US(*s, 2);
  EXPECT_EQ(amount(e.AuditArr, 202, 2), -500);
}

// The additional-adjustment cells are converted as whole numbers here.
TEST(UsExpenseSteps, AdjustmentTextThatIsNoNumberFails) {
  auto s = make_empty_company("US", 2);
  EngineState& e = s->engine;
  // Digits followed by letters must fail as a whole and not be read as 12.
  e.AdjArr(9, 2) = Cell("12abc");
  e.Switches.DecrESOPCompExp_Var = 1;
  e.AuditArr(31, 2) = Cell("before");
  EXPECT_EQ(error_of([&] { Calc_AT_VarExp_Other_US(*s, 2); }), kTypeMismatch);
  // Row 31 comes before the failing row 32, so its old cell shows that nothing is written until
  // all the amounts are worked out.
  EXPECT_EQ(e.AuditArr(31, 2), Cell("before"));
}

// The recalculation runs these steps from period 2, and for "US" only.
TEST(UsExpenseSteps, RecalculationRunsThemForUsOnly) {
  for (const char* country : {"US", "UK"}) {
    auto s = make_full_company(country, 3);
    Table& trail = s->engine.AuditArr;
    for (int p = 1; p <= 3; ++p)
      for (int row : {31, 38, 93, 98, 128, 161, 188, 202}) trail(row, p) = Cell("old");
    Calculate_Adjustments(*s, 3);
    // The std::string makes this compare the text; two plain character pointers would compare
    // addresses.
    const bool us = country == std::string("US");
    // A marked cell must survive in period 1 for both codes and in every period for "UK"; in
    // periods 2 and 3 for "US" it must be replaced.
    for (int p = 1; p <= 3; ++p)
      for (int row : {31, 38, 93, 98, 128, 161, 188, 202})
        EXPECT_EQ(trail(row, p) == Cell("old"), p == 1 || !us) << country << " row " << row << " period " << p;
  }
}

}  // namespace
}  // namespace qv
