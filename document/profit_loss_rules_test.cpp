/*
 * Checks the profit and loss arithmetic of both layouts against figures worked by hand. Most tests
 * pass plain amounts to one function and compare the whole result struct, and others pick amounts
 * at the edge of 32 bits and expect an exception instead of a total. Where tables matter, a small
 * company is built, its cells or cost records are set through writable, and the document writes
 * what the rules return. The column tests stop before that step: they apply the returned change to
 * the stored record's value and compare the outcome, so the record itself must stay as it was.
 */
#include "profit_loss_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "aus_rows.h"
#include "column_sums.h"
#include "company_document.h"
#include "cost_record.h"
#include "number_format.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "totals_test_support.h"
#include "us_rows.h"

namespace qv {
namespace {

using testing::expect_overflow;

// The automatic expenses are sales less operating profit: 1000 - 400 = 600, which leaves 650 - 600
// = 50 as the difference. An operating profit of 350 brings them to 650 and the difference to 0.
// The detailed 650 is never touched by this change.
TEST(AutomaticExpenses, AreSalesLessOperatingProfitInBothLayouts) {
  for (const char* country : {"AUS", "US"}) {
    SCOPED_TRACE(country);
    auto state = testing::make_empty_company(country, 3);
    // The reference is kept across the document's writes, so the later comparisons read the stored
    // record itself.
    CostRec& rec = writable(state->engine.CostRec_Arr)[2];
    rec.Detailed = 650;
    CompanyDocument& document = company_document(*state);
    EXPECT_EQ(document.set_cost_record(2, Operating_Profit_Change(1000, 400)).Automatic, 600);
    EXPECT_EQ(rec, (CostRec{650, 600, 50}));
    document.set_cost_record(2, Operating_Profit_Change(1000, 350));
    EXPECT_EQ(rec, (CostRec{650, 650, 0}));
    // Beyond 32 bits: the record stays as it was.
    EXPECT_THROW(document.set_cost_record(2, Operating_Profit_Change(INT_MIN, 1)), QvError);
    EXPECT_EQ(rec, (CostRec{650, 650, 0}));
  }
}

TEST(PLScheduleTotals, InterestAndThreeLines) {
  // The Australian layout receives no interest: net after receipts is the net.
  EXPECT_EQ(Interest_Totals(100, 200, 300, 50, 0), (InterestTotals{600, 550, 550}));
  // The last case mixes signs: (-10 + 5) + 5 = 0. With deducts set, 100 - (20 + 5) = 75.
  struct Case {
    int32_t a, b, c;
    bool deducts;
    int32_t total;
  } const three[] = {{100, 20, 5, false, 125}, {100, 20, 5, true, 75}, {0, 0, 0, true, 0}, {-10, 5, 5, false, 0}};
  for (const Case& c : three) EXPECT_EQ(Three_Line_Total(c.a, c.b, c.c, c.deducts), c.total);
  EXPECT_EQ(Expenses_Difference(650, 600), 50);
  EXPECT_EQ(Operating_Profit_Of(1000, 650), 350);
  // Deducted lines are added before they are taken off.
  EXPECT_THROW(Three_Line_Total(0, INT_MAX, 1, true), QvError);
}

// First case: 1000 - 300 = 700, + 50 = 750, - 20 = 730. In the last, a negative tax is a credit,
// -200 + 60 = -140, and a negative minority interest adds back 5, giving -135.
TEST(AUPLTotals, ProfitsAfterTaxOfAColumn) {
  struct Case {
    AUPLAmounts amounts;
    AUPLTotals totals;
  } const cases[] = {
      {{.OpProf = 1000, .IncTax = 300, .NetExtItems = 50, .EqtyInt = 20}, {700, 750, 730}},
      {{.OpProf = 1000, .IncTax = 300, .NetExtItems = -80}, {700, 620, 620}},
      {{}, {0, 0, 0}},
      {{.OpProf = -200, .IncTax = -60, .EqtyInt = -5}, {-140, -140, -135}},
  };
  for (const Case& c : cases) EXPECT_EQ(AU_PL_Totals(c.amounts), c.totals);
}

// Each case passes the limit at a different step: the tax, the extraordinary items, then the
// minority interest, where INT_MIN + 1 - 2 is one too low.
TEST(AUPLTotals, ATotalBeyond32BitsRaisesOverflow) {
  // clang-format off
  const AUPLAmounts cases[] = {{.OpProf = INT_MIN, .IncTax = 1},
                               {.OpProf = INT_MAX, .NetExtItems = 1},
                               {.OpProf = INT_MIN + 1, .EqtyInt = 2}};
  // clang-format on
  for (const AUPLAmounts& a : cases) testing::expect_overflow([&] { AU_PL_Totals(a); });
}

TEST(AUPLScheduleTotals, AppropriationAndExtraordinaryItemsAfterTax) {
  // 500 - ((100 + 200) + 50) = 150; with nothing transferred from reserves the result simply goes
  // negative.
  EXPECT_EQ(Other_Appropriation_Total({.TransFrRes = 500, .PrefDiv = 100, .OrdDiv = 200, .TransToRes = 50}), 150);
  EXPECT_EQ(Other_Appropriation_Total({.OrdDiv = 40}), -40);
  EXPECT_EQ(After_Tax(1000, 300), 700);
  EXPECT_THROW(Other_Appropriation_Total({.PrefDiv = INT_MAX, .OrdDiv = 1}), QvError);
}

TEST(AUPLTotals, OperatingProfitAfterTaxOfEveryPeriod) {
  auto state = testing::make_empty_company("AUS", 3);
  Table& pl = writable(state->engine.StatPLArr);
  pl(64, 1) = Cell(1000.0);
  pl(65, 1) = Cell(300.0);
  pl(64, 2) = Cell(std::string("500 est."));  // read by its leading number
  // Period 3 has tax but no operating profit, so its result is 0 - 40 = -40.
  pl(65, 3) = Cell(40.0);
  company_document(*state).put_cells(Operating_Profit_After_Tax_Cells(pl, state->company.NumYrs));
  EXPECT_EQ(cell_leading_number(pl(67, 1)), 700);
  EXPECT_EQ(cell_leading_number(pl(67, 2)), 500);
  EXPECT_EQ(cell_leading_number(pl(67, 3)), -40);
  // Worked out again, nothing differs.
  EXPECT_TRUE(Operating_Profit_After_Tax_Cells(pl, state->company.NumYrs).empty());
}

// In order: 1000 - 600 = 400; 50 + 400 - 30 = 420; - 120 = 300; - 20 = 280; + 10 + 5 = 295; - 15 -
// 5 = 275.
TEST(USPLTotals, TenAmountsGiveTheSixTotals) {
  // clang-format off
  const USPLAmounts a{.Sale = 1000, .Expense = 600, .OthInc = 50, .NetInt = 30, .IncTax = 120, .DiscontOpInc = -20,
                      .NetExtInc = 10, .NetCumEff = 5, .PrefStockDiv = 15, .MinInt = 5};
  // clang-format on
  EXPECT_EQ(US_PL_Totals(a), (USPLTotals{400, 420, 300, 280, 295, 275}));
}

TEST(USPLTotals, ATotalBeyond32BitsRaisesOverflow) {
  // clang-format off
  const USPLAmounts cases[] = {{.Sale = INT_MAX, .Expense = -1},
                               {.OthInc = INT_MAX, .NetInt = -1},
                               {.NetExtInc = INT_MIN, .NetCumEff = -1}};
  // clang-format on
  for (const USPLAmounts& a : cases) {
    // Caught by hand so that the error number can be checked too; ADD_FAILURE reports a call that
    // returns normally.
    try {
      US_PL_Totals(a);
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
  }
}

// For the discontinued operations, income nets 700 + 400 = 1100, expenses net 150 + 240 + 110 =
// 500, and the result is 600.
TEST(USIncomeTotals, EachScheduleWorksOutItsColumn) {
  const std::array<int32_t, 9> other{10, 20, 30, 40, 50, 60, 70, 80, 90};
  EXPECT_EQ(Sum_Lines(other), 450);
  EXPECT_EQ(Interest_Totals(100, 200, 300, 50, 80), (InterestTotals{600, 550, 470}));
  // Capitalised interest above the total is not capped: 600 - 700 = -100.
  EXPECT_EQ(Interest_Totals(100, 200, 300, 700, 0), (InterestTotals{600, -100, -100}));
  EXPECT_EQ(Two_Nets(1000, 300, 200, 50), (TwoNets{700, 150, 850}));
  EXPECT_EQ(Two_Nets(500, 100, 300, 50), (TwoNets{400, 250, 650}));
  // clang-format off
  const DiscontOpAmounts d{.GrossInc = 1000, .IncTax = 300, .GrossGain = 500, .GainTax = 100, .GrossLoss = 200,
                           .LossTax = 50, .LossSale = 300, .SaleTax = 60, .TermBen = 110};
  // clang-format on
  EXPECT_EQ(Discont_Op_Totals(d), (DiscontOpTotals{700, 400, 1100, 150, 240, 500, 600}));
}

TEST(USIncomeTotals, AResultBeyond32BitsRaisesOverflow) {
  const std::array<int32_t, 2> lines{INT_MAX, 1};
  expect_overflow([&] { Sum_Lines(lines); });
  expect_overflow([] { Interest_Totals(INT_MAX, 1, 0, 0, 0); });
  // Taking INT_MIN from 0 would need 2147483648, one more than the type holds.
  expect_overflow([] { Interest_Totals(0, 0, 0, INT_MIN, 0); });
  expect_overflow([] { Two_Nets(INT_MIN, 1, 0, 0); });
  expect_overflow([] { Discont_Op_Totals({.GrossLoss = INT_MAX, .TermBen = 1}); });
}

// Sales of one period raised from 1,000 to 1,200 with detailed and automatic
// expenses 800 and an operating income of 200: the P&L column's rule moves
// the period's record only while some period's expenses differ, and writes
// nothing.
TEST(USIncomeTotals, SalesChangeMovesExpensesOnlyWhileSomePeriodDiffers) {
  auto state = testing::make_empty_company("US", 2);
  writable(state->engine.CostRec_Arr)[1] = {800, 800, 0};
  int32_t sales = 1200;
  // Captures sales by reference, so changing the variable later changes what the rule reads.
  auto amount = [&sales](int16_t item) {
    if (item == us::pl::Tot_Sales) return sales;
    return item == us::pl::OperIncome ? 200 : 0;
  };
  const int16_t moved[] = {us::pl::Tot_Sales};
  // Applies the returned change to the stored record's value without storing it; value_or lets a
  // missing change show up as a failed expectation.
  auto record_after = [&] {
    const PLColumnWorked worked = PL_Column_Totals(*state, 1, moved, amount);
    EXPECT_TRUE(worked.record.has_value());
    return Cost_Record_After(state->engine.CostRec_Arr[1], worked.record.value_or(CostRecordChange{}));
  };
  EXPECT_EQ(record_after(), (CostRec{800, 800, 0}));

  // Period 2 now disagrees, which alters how period 1 is treated although its own record agrees:
  // automatic becomes 1200 - 200 = 1000, and the difference 800 - 1000 = -200.
  writable(state->engine.CostRec_Arr)[2] = {100, 50, 50};
  EXPECT_EQ(record_after(), (CostRec{800, 1000, -200}));
  EXPECT_EQ(state->engine.CostRec_Arr[1], (CostRec{800, 800, 0}));

  // With period 2 still differing, the automatic expenses would be INT_MIN - 200.
  sales = INT_MIN;
  expect_overflow([&] { PL_Column_Totals(*state, 1, moved, amount); });
}

// Every period agrees (800 detailed and automatic; sales 1,000, operating
// profit 200). Kept apart, a moved expenses' total moves only the
// difference and the operating profit stays; moved sales follow the records
// as when nothing is kept apart (the automatic expenses stay, the operating
// profit follows).
TEST(PLColumnKeptApart, OnlyTheExpensesTotalIsHeldToTheDifference) {
  struct Case {
    const char* country;
    int16_t sales_item, costs_item, operating_item;
  };
  for (const Case& c : {Case{"AUS", aus::pl::Tot_Sales, aus::pl::Tot_Costs, aus::pl::Prof_BTax},
                        Case{"US", us::pl::Tot_Sales, us::pl::Tot_Costs, us::pl::OperIncome}}) {
    SCOPED_TRACE(c.country);
    auto state = testing::make_empty_company(c.country, 2);
    for (int p = 1; p <= 2; ++p) writable(state->engine.CostRec_Arr)[p] = {800, 800, 0};
    int32_t sales = 1000, costs = 900;
    auto amount = [&](int16_t item) {
      if (item == c.sales_item) return sales;
      if (item == c.costs_item) return costs;
      return item == c.operating_item ? 200 : 0;
    };
    // Returns the record as moved and the operating profit. When the rule gives no operating
    // profit line, the profit is unchanged, so the 200 that amount supplies stands in. Nothing is
    // stored, so every run starts from 800 detailed and automatic.
    auto run = [&](int16_t moved_item, bool kept_apart) {
      const int16_t moved[] = {moved_item};
      const PLColumnWorked worked = PL_Column_Totals(*state, 1, moved, amount, {}, {}, kept_apart);
      const CostRec record =
          Cost_Record_After(state->engine.CostRec_Arr[1], worked.record.value_or(CostRecordChange{}));
      const auto op = std::find_if(worked.lines.begin(), worked.lines.end(),
                                   [&](const ItemAmount& l) { return l.item == c.operating_item; });
      return std::pair{record, op == worked.lines.end() ? 200 : op->amount};
    };
    // Not kept apart, both expense figures take 900 and the profit is 1000 - 900 = 100; kept
    // apart, automatic stays at 800 and the difference takes the 100.
    EXPECT_EQ(run(c.costs_item, false), (std::pair{CostRec{900, 900, 0}, 100}));
    EXPECT_EQ(run(c.costs_item, true), (std::pair{CostRec{900, 800, 100}, 200}));
    // Costs return to the recorded 800 so that only the sales differ: 1100 - 800 = 300.
    costs = 800;
    sales = 1100;
    EXPECT_EQ(run(c.sales_item, true), run(c.sales_item, false));
    EXPECT_EQ(run(c.sales_item, true).second, 300);
  }
}

TEST(USExpenseTotals, PensionCostAndLossTotalsOfAColumn) {
  EXPECT_EQ(Pension_Cost_Totals({1000, 500, 200, -100, 50}, 2000), (PensionCostTotals{1650, -350}));
  // INT_MIN + 1 is the lowest return whose negation still fits, giving exactly INT_MAX.
  EXPECT_EQ(Pension_Cost_Totals({0, 0, 0, 0, 0}, INT_MIN + 1), (PensionCostTotals{0, INT_MAX}));
  EXPECT_EQ(Loss_Totals({10, 20, 30}, {40, 50, 60, 70}), (LossTotals{60, 220, 280}));
  EXPECT_EQ(Loss_Totals({-10, 0, 0}, {0, 0, 0, 4}), (LossTotals{-10, 4, -6}));
}

// A subtotal or total beyond 32 bits raises 6.
TEST(USExpenseTotals, TotalsBeyond32BitsRaiseOverflow) {
  // clang-format off
  const std::function<void()> cases[] = {
      [] { Pension_Cost_Totals({INT_MAX, 1, 0, 0, 0}, 0); },
      [] { Pension_Cost_Totals({0, 0, 0, 0, 0}, INT_MIN); },
      [] { Loss_Totals({INT_MIN, -1, 0}, {0, 0, 0, 0}); },
      [] { Loss_Totals({0, 0, 0}, {INT_MAX, 0, 0, 1}); },
      [] { Loss_Totals({INT_MAX, 0, 0}, {1, 0, 0, 0}); },
  };
  // clang-format on
  for (const auto& total : cases) {
    // The cases overflow in turn the pension subtotal, the net cost, the unrealised total, the
    // realised total, and the sum of two subtotals that each fit.
    try {
      total();
      ADD_FAILURE() << "no error";
    } catch (const QvError& e) {
      EXPECT_EQ(e.number(), kOverflow);
    }
  }
}

}  // namespace
}  // namespace qv
