// The consolidation of the capitalised expenditure, the asset write-offs and
// their histories, over rows put in by hand.

#include <gtest/gtest.h>

#include "capital_consolidation.h"
#include "consolidation_test_support.h"
#include "number_format.h"

namespace qv::testing {
namespace {

using namespace consolidation;

// Fixture whose helpers each insert one row for a company, with SCode 0 throughout, so a test
// gives its consolidation steps the same company code and 0. The rows go in before the session
// that reads them is opened.
class CapitalStepsTest : public ConsolidationTest {
 protected:
  CapitalStepsTest() { use_country("AUS"); }
  std::string db() { return path(); }
  // Method "SL" and 5 years are stored on purpose: the consolidated record must show "NONE" and
  // -1, so a step that copied the row's own schedule would fail the test.
  void item_row(int32_t c, const char* item, int16_t period, int32_t amount, double amort) {
    insert("WO_CapExpense", {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell(std::string(item))},
                             {"PeriodNum", Cell(period)}, {"WO_CapExp", Cell(amount)}, {"VBA_Amort", Cell(amort)},
                             {"Method", Cell("SL")}, {"Years_To_Dep", Cell(int16_t{5})}});
  }
  // The row carries no period, so several calls for one company and item simply give that item
  // several history rows to be summed.
  void history_row(int32_t c, const char* item, int32_t value, double amort, double written_down) {
    insert("History_Table", {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell(std::string(item))},
                             {"Original_Val", Cell(value)}, {"Amount_Amort", Cell(amort)},
                             {"Open_WrittenDown", Cell(written_down)}});
  }
  // VBA_Dep is stored as half of dep, so the two depreciations have different sums and a mix-up of
  // the columns shows.
  void asset_row(int32_t c, int16_t asset, int16_t period, const std::string& name, int32_t amount, double dep) {
    insert("WO_Capital", {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"AssetNum", Cell(asset)},
                          {"PeriodNum", Cell(period)}, {"ItemName", Cell(name)}, {"Cap_WO", Cell(amount)},
                          {"Cap_DepWB", Cell(dep)}, {"VBA_Dep", Cell(dep / 2)}});
  }
  // The VBA amortisation is twice the statutory one and both written-down values follow from the
  // amounts: value 7 with amort 0.5 stores 0.5 and 1 amortised, 6.5 and 6 written down.
  void asset_history_row(int32_t c, const std::string& name, int32_t value, double amort) {
    insert("WO_History_Table", {{"CCode", Cell(c)}, {"SCode", Cell(int32_t{0})}, {"ItemName", Cell(name)},
                                {"Original_Val", Cell(value)}, {"Stat_Amount_Amort", Cell(amort)},
                                {"VBA_Amount_Amort", Cell(amort * 2)}, {"Stat_Open_WrittenDown", Cell(value - amort)},
                                {"VBA_Open_WrittenDown", Cell(value - 2 * amort)}});
  }
};

// Starting at slot 43, the base's two periods fill slots 43 and 44 while the further company's
// single period reaches slot 43 only. One slot therefore shows the addition and the other the base
// left alone.
TEST_F(CapitalStepsTest, ItemsAreSummedSlotBySlot) {
  struct Case {
    double base_amort, further_amort;
    const char* cell_text;
    double record;
  };
  // The second case shows that the cell text keeps one decimal for a whole number. In the third,
  // 16777217 is 2^24 + 1, which single precision cannot hold, so it becomes 16777216 even though
  // nothing is added to it.
  const Case cases[] = {
      {100, 250.5, "350.5", 350.5},
      {100, 200, "300.0", 300.0},
      {16777217, 0, "16777216.0", 16777216.0},  // the old cell is read in single precision
  };
  // Each case takes two fresh company codes (10 and 11, 12 and 13, 14 and 15), so its sums can't
  // pick up rows inserted for an earlier case.
  int32_t code = 10;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cell_text);
    use_country("AUS");
    const int32_t base = code++, further = code++;
    item_row(base, "CAPEXP", 1, 1000, k.base_amort);
    item_row(base, "CAPEXP", 2, 2000, 0);
    item_row(further, "CAPEXP", 1, 30, k.further_amort);
    StoreSession d(db(), StoreSession::Mode::Connection);
    Load_Capital_Details(state(), view_, d, base, 0, 43);
    // Held by reference, so the checks after the consolidation step read the record as that step
    // has changed it.
    const CapExp_Record& r = engine().CapExp_CAPEXP;
    EXPECT_EQ(engine().Cap_Arr(9, 44), Cell(int16_t{12}));
    Consol_Cap_Details(state(), d, further, 0, 43);
    EXPECT_EQ(engine().Cap_Arr(8, 43), Cell(int32_t{1030}));
    EXPECT_EQ(engine().Cap_Arr(9, 43), Cell(int16_t{0})) << "an overlapped slot has months 0";
    EXPECT_EQ(engine().Cap_Arr(9, 44), Cell(int16_t{12})) << "the base's alone";
    // The grid cell holds text after the addition, while the record below holds the number: 100 +
    // 250.5 gives "350.5" here and 350.5 there.
    EXPECT_EQ(engine().Cap_Arr(11, 43), Cell(std::string(k.cell_text)));
    EXPECT_EQ(r.VBA_Amort[43], k.record);
    EXPECT_EQ(r.WO_CapExp[43], 1030);
    EXPECT_EQ(r.WO_Month[43], 0);
    EXPECT_EQ(r.Years_To_Dep[43], -1);
    EXPECT_EQ(r.Years_To_Dep[44], -1);
    EXPECT_EQ(r.Method, "NONE");
    EXPECT_EQ(r.Allocation, "FC");
    EXPECT_FLOAT_EQ(r.Percent_Dep, -1.0f);
    EXPECT_EQ(engine().CapExp_RESDEV.Years_To_Dep[43], 0) << "an item without rows keeps its reset state";
  }
}

// RESDEV has two base rows, so 1000 + 500 + 300 gives 1800. The amortisation, 100.25 + 50.25 +
// 30.5, is exactly 181, and the written-down values make 1619. Rounding each row first would give
// 180 and 1620, so these figures also pin rounding to the finished total.
TEST_F(CapitalStepsTest, HistoriesBecomeOneSummaryEntryCountingTheBaseOnce) {
  history_row(1, "RESDEV", 1000, 100.25, 899.75);
  history_row(1, "RESDEV", 500, 50.25, 449.75);
  history_row(2, "RESDEV", 300, 30.5, 269.5);
  history_row(3, "RESDEV", 200, 0, 0);
  history_row(1, "CAPEXP", 100, 10.5, 11.5);
  history_row(2, "CAPEXP", 200, 0, 0);
  history_row(3, "CAPEXP", 300, 0, 0);
  // The second pass over the same rows must give the same figures, which holds only if clearing
  // the totals also lets the base be counted again.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    Initialise_History_Sum(state());
    StoreSession d(db(), StoreSession::Mode::Connection);
    Consol_Cap_History_Details(state(), d, 1, 0, 2, 0);
    const History_Entry& h = engine().CapExp_RESDEV.History[1];
    EXPECT_EQ(h.Original_Val, 1800);
    EXPECT_EQ(h.Amount_Amort, 181.0);
    EXPECT_EQ(h.Open_WrittenDown, 1619.0);
    EXPECT_EQ(engine().CapExp_RESDEV.TOS, 1);
    EXPECT_EQ(engine().CapExp_CAPEXP.History[1].Amount_Amort, 10.0) << "10.5 to the even 10";
    EXPECT_EQ(engine().CapExp_CAPEXP.History[1].Open_WrittenDown, 12.0) << "11.5 to the even 12";
    // The second further company adds just its own rows: RESDEV goes from 1800 to 2000. Counting
    // the base again would make it 3500.
    Consol_Cap_History_Details(state(), d, 1, 0, 3, 0);
    EXPECT_EQ(engine().CapExp_CAPEXP.History[1].Original_Val, 600);
    EXPECT_EQ(engine().CapExp_RESDEV.History[1].Original_Val, 2000);
    // No company has rows for this item, yet it still ends with one entry, holding zero amounts
    // and the -1 and "NONE" marks.
    const History_Entry& none = engine().CapExp_FUREXP.History[1];
    EXPECT_EQ(engine().CapExp_FUREXP.TOS, 1);
    EXPECT_EQ(none.Original_Val, 0);
    EXPECT_EQ(none.Years_Left, -1);
    EXPECT_FLOAT_EQ(none.Percent_Dep, -1.0f);
    EXPECT_EQ(none.Method, "NONE");
  }
}

// The base's asset is "LATHE" and the further company's is "Press" in the same asset number. The
// amounts are matched by number and slot, the histories by each company's own name.
TEST_F(CapitalStepsTest, AssetsAreSummedRenamedAndTheirHistoriesAddedUnderEachCompanysName) {
  asset_row(1, 2, 1, "LATHE", 100, 10);
  asset_row(1, 2, 2, "LATHE", 200, 20);
  asset_row(2, 2, 1, "Press", 50, 4);
  // Two rows more than an asset's history takes. Row k holds 1000 + k and lands in entry k + 1, so
  // entry 44 holds 1043.
  for (int k = 0; k < 46; ++k) asset_history_row(1, "LATHE", 1000 + k, 1);
  asset_history_row(2, "PRESS", 7, 0.5);  // found under the further company's own name, any case
  StoreSession d(db(), StoreSession::Mode::Connection);
  Load_CapWO_Details(state(), view_, d, 1, 0, 43);
  Asset_Record& a = engine().Asset_Recs[2];
  EXPECT_EQ(a.ItemName, "LATHE");
  EXPECT_EQ(a.History[44].Original_Val, 1043) << "the first 44 rows only";
  // The base's load leaves the count at 0 although the entries are filled; the count of 1 comes
  // from the consolidation step.
  EXPECT_EQ(a.TOS, 0);
  Consol_CapWO_Details(state(), d, 2, 0, 43);
  EXPECT_EQ(a.Cap_WO[43], 150);
  EXPECT_EQ(a.Cap_WO[44], 200);
  EXPECT_DOUBLE_EQ(a.Cap_DepWB[43], 14.0);
  EXPECT_DOUBLE_EQ(a.VBA_Dep[43], 7.0);
  EXPECT_EQ(a.Stat_Years_To_Dep[43], -1);
  EXPECT_EQ(a.ItemName, "ASSET2");
  EXPECT_EQ(a.Method, "NONE");
  EXPECT_FLOAT_EQ(a.VBA_Percent_Dep, -1.0f);
  EXPECT_EQ(a.TOS, 1);
  // The base's first entry, 1000, plus the further company's 7. The VBA amortisation below is 2 +
  // 1 = 3, as the helper doubles the amounts 1 and 0.5.
  EXPECT_EQ(a.History[1].Original_Val, 1007);
  EXPECT_DOUBLE_EQ(a.History[1].VBA_Amount_Amort, 3.0);
  EXPECT_EQ(a.History[1].Years_Left, -1);
  // Asset 2 takes rows 5, 6 and 7 of the grid: the write-off, then the two depreciations, labelled
  // with the new name.
  EXPECT_EQ(engine().Cap_WO_Arr(5, 43), Cell(int32_t{150}));
  EXPECT_EQ(engine().Cap_WO_Labels(5), "ASSET2");
  EXPECT_EQ(engine().Cap_WO_Labels(6), "Depreciation W/B of ASSET2");
  EXPECT_EQ(engine().Cap_WO_Labels(7), "VBA Depreciation of ASSET2");
  EXPECT_EQ(engine().Asset_Recs[1].ItemName, "ASSET 1") << "no rows: the reset name";
}

}  // namespace
}  // namespace qv::testing
