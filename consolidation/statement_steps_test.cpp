// The consolidation of the additional adjustments, operating leases, changes
// in equity and stored graph series, over rows put in by hand.

#include <gtest/gtest.h>

#include "adjustments_consolidation.h"
#include "carried_forward_consolidation.h"
#include "change_equity_consolidation.h"
#include "consolidation_test_support.h"
#include "graph_data_consolidation.h"
#include "statement_table_test_support.h"

namespace qv::testing {
namespace {

using namespace consolidation;

// Rows are put in one at a time so that each expected sum can be traced by hand. Companies differ
// in CCode while SCode stays 0. For a company with rows, the first slot passed to a step is 45
// minus its row count: one row gives 44, three give 42 and four give 41.
class StatementStepsTest : public ConsolidationTest {
 protected:
  // One period row of a company (codes c, 0) in a period table.
  void row(const std::string& table, int32_t c, int16_t period, FieldValues values) {
    // The list is the function's own copy, so putting the three key fields in front leaves the
    // caller's list as it was.
    values.insert(values.begin(), {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"PeriodNum", Cell(period)}});
    insert(table, values);
  }
  std::string db() { return path(); }
};

// The running total is rounded half to even before each addition, while the added charge keeps its
// decimals: 10.5 becomes 10, and 10 + 2.25 gives 12.25; that becomes 12, and 12 + 1.5 gives 13.5.
// Plain addition would give 12.75 and 14.25. The sums are expected as numbers in the Australian
// layout and as text in the US one.
TEST_F(StatementStepsTest, LeaseInterestChargesAreRoundedBeforeEachAddition) {
  struct Case {
    const char* country;
    int charge_row, disc_row, df_row, rate_row, lease_row, opl_row;
    Cell after_second;
    Cell after_third;
  };
  const Case cases[] = {
      {"AUS", 46, 29, 31, 44, 45, 22, Cell(12.25), Cell(13.5)},
      {"US", 50, 34, 36, 48, 49, 27, Cell("12.25"), Cell("13.5")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    use_country(c.country);
    // The Australian case uses companies 10 to 12 and the US case 20 to 22, so the rows of the
    // first pass do not mix with those of the second in the same table.
    const int32_t base = 10 + (c.country[0] == 'U' ? 10 : 0);
    row("Adjustments", base, 1,
        {{"Int_Chrge", Cell(10.5f)}, {"Disc_Rate", Cell(7.5f)}, {"DF_1", Cell(0.9302f)}, {"Int_Rate", Cell(6.0f)},
         {"Lease", Cell(int32_t{900})}, {"OPL_1", Cell(int32_t{100})}});
    row("Adjustments", base + 1, 1, {{"Int_Chrge", Cell(2.25f)}, {"DF_1", Cell(0.5f)}, {"OPL_1", Cell(int32_t{20})}});
    row("Adjustments", base + 2, 1, {{"Int_Chrge", Cell(1.5f)}, {"OPL_1", Cell(int32_t{3})}});
    StoreSession d(db(), StoreSession::Mode::Connection);
    Load_Adj_Details(state(), view_, d, base, 0, 44);
    Table& adj = engine().AdjArr;
    EXPECT_EQ(adj(c.charge_row, 44), Cell("10.5")) << "loaded as text";
    VbBool success = kTrue;
    Consol_Adj_Details(state(), d, base + 1, 0, 44, success);
    EXPECT_EQ(adj(c.charge_row, 44), c.after_second);
    Consol_Adj_Details(state(), d, base + 2, 0, 44, success);
    EXPECT_EQ(adj(c.charge_row, 44), c.after_third);
    EXPECT_TRUE(success);
    // The base's discount rate 7.5, interest rate 6.0 and lease amount 900 do not survive
    // consolidation: the first becomes -1, the other two 0. The factor below keeps the base's
    // value although the second company brings 0.5.
    EXPECT_EQ(adj(c.disc_row, 44), Cell(int16_t{-1}));
    EXPECT_EQ(adj(c.rate_row, 44), Cell(int16_t{0}));
    EXPECT_EQ(adj(c.lease_row, 44), Cell(int16_t{0}));
    EXPECT_EQ(adj(c.df_row, 44), Cell("0.9302")) << "the base's factor";
    // Ordinary amounts are summed without rounding: 100 + 20 + 3.
    EXPECT_EQ(adj(c.opl_row, 44), Cell(int32_t{123}));
  }
}

// The base's 100, 200 and 300 fill slots 42 to 44. The further company's single row belongs in
// slot 44, so only the latest period changes, to 300 + 5 = 305, and having fewer rows than the
// base raises no message.
TEST_F(StatementStepsTest, FewerRowsAddOnlyIntoTheirSlotsAndMissingRowsStop) {
  use_country("AUS");
  for (int16_t p = 1; p <= 3; ++p) row("Adjustments", 1, p, {{"LifoRes", Cell(int32_t{100 * p})}});
  row("Adjustments", 2, 1, {{"LifoRes", Cell(int32_t{5})}});
  StoreSession d(db(), StoreSession::Mode::Connection);
  Load_Adj_Details(state(), view_, d, 1, 0, 42);
  VbBool success = kTrue;
  Consol_Adj_Details(state(), d, 2, 0, 44, success);
  EXPECT_EQ(engine().AdjArr(20, 42), Cell(int32_t{100}));
  EXPECT_EQ(engine().AdjArr(20, 44), Cell(int32_t{305}));
  EXPECT_TRUE(prompter_.messages.empty());

  // Company 3 has no rows. The flag started as true, so the call itself must turn it false as well
  // as show the message.
  Consol_Adj_Details(state(), d, 3, 0, 44, success);
  EXPECT_FALSE(success);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error. Additional Adjustment records not found.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].title, "Consolidation Error");
}

TEST_F(StatementStepsTest, ChangesInEquityAreAddedExceptNetIncome) {
  use_country("US");
  row("ChangeSHEqty", 1, 1, {{"CommonShares", Cell(int32_t{10})}, {"MinPensionLiab", Cell(int32_t{3})}});
  row("ChangeSHEqty", 2, 1, {{"CommonShares", Cell(int32_t{5})}, {"MinPensionLiab", Cell::null()}});
  // The marker goes in before the load, so finding 777 at the end shows that neither the load nor
  // the addition writes the net income row. The null MinPensionLiab of company 2 likewise leaves
  // the base's 3 unchanged.
  writable(engine().ChangeEqtyArr)(15, 44) = Cell(int32_t{777});
  StoreSession d(db(), StoreSession::Mode::Connection);
  Load_ChangeSHEqty_Details(state(), test_writes(state()), d, 1, 0, 44);
  VbBool success = kTrue;
  Consol_ChangeSHEqty_Details(state(), test_writes(state()), d, 2, 0, 44, success);
  EXPECT_TRUE(success);
  EXPECT_EQ(engine().ChangeEqtyArr(1, 44), Cell(int32_t{15}));
  EXPECT_EQ(engine().ChangeEqtyArr(39, 44), Cell(int32_t{3}));
  EXPECT_EQ(engine().ChangeEqtyArr(15, 44), Cell(int32_t{777}));
  EXPECT_EQ(engine().BSArr(150, 44), Cell(int16_t{0})) << "the base load writes no balance-sheet row";

  Consol_ChangeSHEqty_Details(state(), test_writes(state()), d, 3, 0, 44, success);
  EXPECT_FALSE(success);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error. Statement of Changes in Shareholders Equity records not found.");
}

// The cost of capital is worked out from the summed series as charge / capital * 100, not taken
// from the rows, and is copied into two rows of WACC_Arr.
TEST_F(StatementStepsTest, GraphSeriesAreSummedAndGiveTheCostOfCapital) {
  use_country("AUS");
  auto graph = [&](int32_t c, int16_t p, int32_t capital, int32_t charge, const char* label = "Ecn.V") {
    // The stored rate of 99 is a decoy: it must not turn up in any result.
    row("GraphData", c, p,
        {{"VBACloseCap", Cell(capital)}, {"VBACloseCapChrg", Cell(charge)}, {"StatAvgCap", Cell(c == 1 ? int32_t{16777216} : int32_t{1})},
         {"CostOfCapital", Cell(99.0f)}, {"DataType", Cell(label)}});
  };
  // Base: slots 41..44; further: 1,000/100 + 3,000/240; 100/300; 0; negative.
  graph(1, 1, 1000, 100, "First");
  graph(1, 2, 100, 10);
  graph(1, 3, 0, 5);
  // The label comes from the last base row read, so "Base" replaces "First", and the further
  // company's "Ecn.V" must not replace it later.
  graph(1, 4, -100, 0, "Base");
  graph(2, 1, 3000, 240);
  graph(2, 2, 200, 290);
  graph(2, 3, 0, 7);
  graph(2, 4, -200, 10);
  StoreSession d(db(), StoreSession::Mode::Connection);
  Load_GraphData_Details(state(), view_, d, 1, 0, 41);
  // This is a reference to the engine's own series, so the checks after later calls see the
  // updated values.
  const GraphData_Series& g = engine().GraphSeries;
  EXPECT_EQ(g.EcnV_Label, "Base");
  EXPECT_EQ(g.CostOfCapital[41], 0.0f) << "the base's own rate is not read";
  EXPECT_EQ(g.ConSol, kFalse);

  Consol_GraphData_Details(state(), d, 2, 0, 41);
  EXPECT_EQ(g.VBACloseCap[41], 4000.0f);
  EXPECT_EQ(g.VBACloseCapChrg[41], 340.0f);
  // Slot 41 gives 340 / 4000 = 8.5 per cent and slot 42 gives 300 / 300 = 100. Slot 43 has capital
  // 0, so the rate is 0 despite a charge of 12. Slot 44 gives 10 / -300, rounded to two decimals
  // as -3.33, so negative capital is still divided.
  const float expected[] = {8.5f, 100.0f, 0.0f, -3.33f};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_FLOAT_EQ(g.CostOfCapital[41 + k], expected[k]);
    EXPECT_EQ(engine().WACC_Arr(14, 41 + k), Cell(g.CostOfCapital[41 + k]));
    EXPECT_EQ(engine().WACC_Arr(1, 41 + k), Cell(g.CostOfCapital[41 + k]));
  }
  // 16777216 is 2 to the power 24; from there on a float cannot hold every whole number, so adding
  // 1 has no effect.
  EXPECT_EQ(g.StatAvgCap[41], 16777216.0f) << "single precision: + 1 is lost";
  EXPECT_EQ(g.ConSol, kTrue);
  EXPECT_EQ(g.EcnV_Label, "Base");

  // With no rows for company 3, WACC_Arr is still reset, but the rates in the series stay.
  Consol_GraphData_Details(state(), d, 3, 0, 41);
  EXPECT_EQ(engine().WACC_Arr(14, 41), Cell(int16_t{0})) << "re-initialised";
  EXPECT_EQ(engine().WACC_Arr(8, 41), Cell(int16_t{36}));
  EXPECT_FLOAT_EQ(g.CostOfCapital[41], 8.5f) << "kept";
}

// There are no period slots here, since each company has a single row. Entries 1 and 48 test both
// ends of the table, 100 + 200 and 7 + 5, and entry 2, which no row sets, stays 0.
TEST_F(StatementStepsTest, CarriedForwardTotalsOfAll48EntriesAreSummed) {
  use_country("US");
  insert("AccumCF_Table", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})},
                           {"Accum_OthIncAdj", Cell(int32_t{100})}, {"Accum_DecrESOP_FE", Cell(int32_t{7})}});
  insert("AccumCF_Table", {{"CCode", Cell(int32_t{2})}, {"SCode", Cell(int32_t{0})},
                           {"Accum_OthIncAdj", Cell(int32_t{200})}, {"Accum_DecrESOP_FE", Cell(int32_t{5})}});
  StoreSession d(db(), StoreSession::Mode::Connection);
  Load_AccumCF_Details(state(), view_, d, 1, 0);
  VbBool success = kTrue;
  Consol_AccumCF_Details(state(), d, 2, 0, success);
  EXPECT_TRUE(success);
  EXPECT_EQ(engine().AccumCF_Arr[1].Amount, 300.0);
  EXPECT_EQ(engine().AccumCF_Arr[48].Amount, 12.0) << "the US entries too";
  EXPECT_EQ(engine().AccumCF_Arr[2].Amount, 0.0);

  // A company without a row fails with a message and leaves the totals reached so far as they are,
  // as the last check shows.
  Consol_AccumCF_Details(state(), d, 3, 0, success);
  EXPECT_FALSE(success);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Error. Accum. Carry-Forward Adjustment record not found.");
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::Ok);
  EXPECT_EQ(engine().AccumCF_Arr[1].Amount, 300.0);
}

}  // namespace
}  // namespace qv::testing
