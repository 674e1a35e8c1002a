/*
 * Checks the snapshot comparison at two levels. The first test compares pairs of cells directly;
 * the second takes a snapshot of a full company, makes one change and asks whether the snapshot
 * still matches. Both run from tables of cases, so a newly stored value is covered by adding a row
 * with its change and whether it counts.
 */
#include "stored_figures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "number_format.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// A number compares by value whatever holds it; text as it stands.
TEST(StoredFigures, CellsCompareAsTheDatabaseKeepsThem) {
  struct Case {
    Cell a, b;
    bool same;
  };
  // The pair 10.26 and 10.2600001 guards the precision rule: both round to the same float, yet
  // they must differ because neither cell is of single precision. The last three rows keep an
  // empty cell apart from 0 and from an empty text, but equal to another empty cell.
  const Case cases[] = {
      {Cell("1000"), Cell(1000.0), true},
      {Cell(" 1000 "), Cell(int32_t{1000}), true},
      {Cell(int16_t{12}), Cell("12"), true},
      {Cell(10.26f), Cell(static_cast<double>(10.26f)), true},
      {Cell(10.26f), Cell(10.26), true},  // kept at single precision
      {Cell(10.26), Cell(10.2600001), false},
      {Cell(int32_t{20000001}), Cell(int32_t{20000002}), false},
      {Cell("Dec - 2024"), Cell("Dec - 2024"), true},
      {Cell("Dec - 2024"), Cell("Jun - 2024"), false},
      {Cell("12a"), Cell(12.0), false},
      {Cell(), Cell(int32_t{0}), false},
      {Cell(), Cell(""), false},
      {Cell(), Cell(), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Same_Stored_Value(c.a, c.b), c.same) << cell_text(c.a) << " / " << cell_text(c.b);
    // The pair is also tried the other way round, since the precision and kind rules look at both
    // cells and must not depend on which comes first.
    EXPECT_EQ(Same_Stored_Value(c.b, c.a), c.same) << cell_text(c.b) << " / " << cell_text(c.a);
  }
}

// Every part of what a save keeps counts; what it does not keep does not.
TEST(StoredFigures, AnyStoredChangeCountsAndNothingElse) {
  // `counts` is true when the change must make the snapshot differ, false when it must go
  // unnoticed.
  struct Case {
    const char* what;
    std::function<void(AppState&)> change;
    bool counts;
  };
  // Most changes are relative to what the company holds, such as adding 1 or flipping a switch, so
  // they do not rely on its figures. The rows marked false cover the same value in another form
  // and values a save leaves out.
  const Case cases[] = {
      {"a P&L figure",
       [](AppState& s) {
         // Adding 1 to the number already there makes a real change whatever the cell held.
         writable(s.engine.StatPLArr)(5, 3) = Cell(cell_leading_number(s.engine.StatPLArr(5, 3)) + 1);
       },
       true},
      {"a P&L figure written as text",
       [](AppState& s) { writable(s.engine.StatPLArr)(5, 3) = Cell(cell_text(s.engine.StatPLArr(5, 3))); }, false},
      {"a balance-sheet figure", [](AppState& s) { writable(s.engine.BSArr)(7, 1) = Cell(-1.0); }, true},
      {"a US equity figure", [](AppState& s) { writable(s.engine.ChangeEqtyArr)(14, 2) = Cell(123.0); }, true},
      {"an adjustment", [](AppState& s) { s.engine.AdjArr(4, 2) = Cell(99.0); }, true},
      {"a cost-of-capital rate", [](AppState& s) { s.engine.WACC_Arr(8, 1) = Cell(35.5); }, true},
      {"a P&L label", [](AppState& s) { s.engine.StatPL_Labels(10) = "Renamed"; }, true},
      {"a group label", [](AppState& s) { s.engine.GRP_Labels(2) = "XYZ"; }, true},
      {"a switch", [](AppState& s) { s.engine.Switches.ProfAsset = s.engine.Switches.ProfAsset == 0 ? 1 : 0; }, true},
      {"a switch on, as another number",
       [](AppState& s) { s.engine.Switches.ProfAsset = s.engine.Switches.ProfAsset == 0 ? 0 : -1; }, false},
      {"an allocation code",
       [](AppState& s) { s.engine.Switches.PenRetAlloc = s.engine.Switches.PenRetAlloc == 2 ? 3 : 2; }, true},
      {"an asset switch",
       [](AppState& s) { s.engine.Asset_Recs[3].AssetAdjOn = s.engine.Asset_Recs[3].AssetAdjOn == 0 ? 1 : 0; }, true},
      {"a capitalised amount", [](AppState& s) { s.engine.CapExp_CAPEXP.WO_CapExp[2] += 1; }, true},
      {"an asset's method", [](AppState& s) { s.engine.Asset_Recs[2].Method = "NONE"; }, true},
      {"a carried-forward total", [](AppState& s) { s.engine.AccumCF_Arr[3].Amount += 0.5; }, true},
      {"a graph series", [](AppState& s) { s.engine.GraphSeries.CostOfCapital[2] += 1; }, true},
      {"the projection", [](AppState& s) { s.engine.ProjectionSettings.NominatedWacc += 1; }, true},
      {"the valuation start", [](AppState& s) { s.engine.ProjectionSettings.StartYear = Cell("Jun - 2003"); }, true},
      {"a target result", [](AppState& s) { s.company.ValResults.tgprice = 4.5; }, true},
      {"the year-end month", [](AppState& s) { s.company.CurrYearEndMonth = 3; }, true},
      {"the number of periods", [](AppState& s) { --s.company.NumYrs; }, true},
      {"the trail", [](AppState& s) { s.engine.AuditArr(5, 2) = Cell(77.0); }, false},
      {"the report shown", [](AppState& s) { s.engine.ProjectionSettings.ReportType = 2; }, false},
      {"the end value shown", [](AppState& s) { s.engine.ProjectionSettings.VBACurrRealEndVal = 3015594.5; }, false},
      {"the open screen", [](AppState& s) { s.company.CurrScreenType = ScreenCode::ValueReport; }, false},
  };
  // Each layout is tried, as the two keep their statements in different rows.
  for (const char* country : {"AUS", "US"}) {
    for (const Case& c : cases) {
      // The equity statement belongs to the US layout, so its case is left out for the Australian
      // company.
      if (std::string(country) == "AUS" && std::string(c.what) == "a US equity figure") continue;
      SCOPED_TRACE(std::string(country) + ": " + c.what);
      // A new company for each case keeps one change from hiding or causing the result of the
      // next.
      auto state = testing::make_full_company(country, 4);
      const StoredFigures before(*state);
      // The untouched state has to match first; without this check, a snapshot that never matched
      // would pass every case that counts.
      EXPECT_TRUE(before.Same_As(*state));
      c.change(*state);
      // A change that counts must make Same_As false, hence the negation.
      EXPECT_EQ(before.Same_As(*state), !c.counts);
    }
  }
}

}  // namespace
}  // namespace qv
