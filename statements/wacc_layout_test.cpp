/*
 * Checks that the fixed captions and cells of the cost-of-capital and capitalisation tables land
 * on the right items. The tests first fill tables with leftovers such as "old" or 1.5, then
 * initialise, so an item that was skipped or wrongly overwritten shows up. The parameterised tests
 * repeat this for three countries with the same expected result, and the last test runs the
 * caption loaders alone to see exactly which items they write.
 */
#include "wacc_layout.h"

#include <gtest/gtest.h>

#include "capital_layout.h"
#include "clear_label.h"
#include "layout_test_support.h"

namespace qv {
namespace {

using testing::captioned_items;
using testing::dimensioned_state;
using testing::expect_error;
using testing::item_set;

// Items whose caption is a single blank.
std::set<int> blank_items(const TextTable& labels) {
  std::set<int> out;
  for (int i = 1; i <= labels.size(); ++i) {
    if (labels(i) == " ") out.insert(i);
  }
  return out;
}

TEST(ClearLabel, BlanksItemsUpToTheHighest) {
  TextTable labels(20);
  // A highest item of 0 or below clears nothing, not even item 1.
  for (int16_t highest : {0, -1}) {
    Clear_Label(labels, highest);
    EXPECT_TRUE(captioned_items(labels).empty()) << highest;
  }
  // Item 20 lies above the limit of 5, so it shows that clearing stops there; the call with 20
  // then includes it.
  labels(20) = "kept";
  Clear_Label(labels, 5);
  EXPECT_EQ(blank_items(labels), item_set("1-5"));
  EXPECT_EQ(labels(20), "kept");
  Clear_Label(labels, 20);
  EXPECT_EQ(blank_items(labels), item_set("1-20"));

  // Beyond the list: error 9 and nothing cleared.
  TextTable other(20);
  other(1) = "kept";
  expect_error(kSubscript, [&] { Clear_Label(other, 21); });
  EXPECT_EQ(other(1), "kept");
  EXPECT_EQ(captioned_items(other), item_set("1"));
}

// The same layout whatever the country.
class FixedLayouts : public ::testing::TestWithParam<const char*> {};

TEST_P(FixedLayouts, WaccCaptionsAndCells) {
  auto s = dimensioned_state(GetParam(), 1);
  EngineState& e = s->engine;
  // Rates and leftovers of an earlier company: the rate cells keep theirs.
  for (int i = 1; i <= kWACCRows; ++i) {
    e.WACC_Labels(i) = "old";
    for (int p = 1; p <= kPeriodCols; ++p) e.WACC_Arr(i, p) = Cell(1.5);
  }
  Initialise_WACC_Details(*s);

  // Item 15 holds the double rule in its cells but has no caption, so its label stays blank like
  // those of the spacer items.
  EXPECT_EQ(blank_items(e.WACC_Labels), item_set("4, 6, 9, 11, 13, 15"));
  EXPECT_EQ(e.WACC_Labels(1), "RiskFree Rate %");
  EXPECT_EQ(e.WACC_Labels(5), "COST OF EQUITY");
  EXPECT_EQ(e.WACC_Labels(10), "COST OF DEBT");
  EXPECT_EQ(e.WACC_Labels(14), "*WACC");
  int captions = 0;
  for (int i = 1; i <= kWACCRows; ++i) {
    // No leftover may survive: each of the 15 labels is either one of the nine captions or the
    // blank from Clear_Label.
    EXPECT_NE(e.WACC_Labels(i), "old") << i;
    if (e.WACC_Labels(i) != " ") ++captions;
  }
  EXPECT_EQ(captions, 9);

  const std::set<int> blanks = item_set("4, 6, 9, 11, 13");
  for (int i = 1; i <= kWACCRows; ++i) {
    // Spacer items expect a blank, item 15 the double rule, and the nine rate items the 1.5 put in
    // beforehand, in all periods.
    const Cell want = blanks.count(i) ? Cell(" ") : i == 15 ? Cell("========") : Cell(1.5);
    for (int p = 1; p <= kPeriodCols; ++p) ASSERT_EQ(e.WACC_Arr(i, p), want) << i << "/" << p;
  }
}

TEST_P(FixedLayouts, CapitalisationCaptions) {
  auto s = dimensioned_state(GetParam());
  EngineState& e = s->engine;
  for (int i = 1; i <= kCapRows; ++i) e.Cap_Labels(i) = e.Cap_WO_Labels(i) = "old";
  Initialise_Capital_Details(*s);

  EXPECT_EQ(blank_items(e.Cap_Labels), item_set("3, 5-7, 10, 12-14, 17, 19, 20"));
  // The three capitalised items repeat the same month caption seven rows apart.
  for (int i : {2, 9, 16}) EXPECT_EQ(e.Cap_Labels(i), "Months to End-Of_Year");
  EXPECT_EQ(e.Cap_Labels(1), "W/O Research & Dev.");
  EXPECT_EQ(e.Cap_Labels(11), "*VBA Amortisation of Cap.Exp");
  EXPECT_EQ(e.Cap_Labels(18), "*VBA Amortisation");

  EXPECT_EQ(blank_items(e.Cap_WO_Labels), item_set("4, 8, 12, 16, 20"));
  // Each asset owns four rows: asset 2 has captions on 5, 6 and 7, while row 8 stays blank.
  for (int n = 1; n <= kNumAssets; ++n) {
    const std::string asset = "Asset" + std::to_string(n);
    EXPECT_EQ(e.Cap_WO_Labels(4 * n - 3), "Write Back of " + asset);
    EXPECT_EQ(e.Cap_WO_Labels(4 * n - 2), "Depreciation W/B of " + asset);
    EXPECT_EQ(e.Cap_WO_Labels(4 * n - 1), "*VBA Depreciation of " + asset);
  }
}

INSTANTIATE_TEST_SUITE_P(Countries, FixedLayouts, ::testing::Values("AUS", "US", "UK"));

// After the captions the capitalisation and asset records are reset.
TEST(CapitalLayout, ResetsTheRecordsAfterTheCaptions) {
  auto s = dimensioned_state("AUS");
  EngineState& e = s->engine;
  // Values unlike the reset ones are set first, so the checks below fail if the reset is left out.
  e.CapExp_RESDEV.Method = "SL";
  e.Asset_Recs[2].ItemName = "Plant";
  e.Asset_Recs[2].Method = "DIM";
  Initialise_Capital_Details(*s);
  EXPECT_EQ(e.Cap_Labels(1), "W/O Research & Dev.");
  EXPECT_EQ(e.Cap_WO_Labels(19), "*VBA Depreciation of Asset5");
  EXPECT_EQ(e.CapExp_RESDEV.Method, "NONE");
  EXPECT_EQ(e.Asset_Recs[2].ItemName, "ASSET 2");
  EXPECT_EQ(e.Asset_Recs[2].Method, "NONE");
  EXPECT_EQ(e.Cap_WO_Arr(20, 1).text(), "========");
}

TEST(CapitalLayout, LoadersWriteOnlyTheirCaptions) {
  auto s = dimensioned_state("US");
  EngineState& e = s->engine;
  // The loaders are called without Clear_Label, so only the items they caption themselves are
  // reported.
  EXPECT_EQ(testing::items_written_by(*s, e.Cap_Labels, Load_Capital_Labels), item_set("1, 2, 4, 8, 9, 11, 15, 16, 18"));
  EXPECT_EQ(testing::items_written_by(*s, e.Cap_WO_Labels, Load_CapWO_Labels),
            item_set("1-3, 5-7, 9-11, 13-15, 17-19"));
  EXPECT_EQ(testing::items_written_by(*s, e.WACC_Labels, Load_WACC_Labels), item_set("1-3, 5, 7, 8, 10, 12, 14"));
  // Loading captions must leave the figures of WACC_Arr untouched.
  EXPECT_TRUE(testing::all_empty(e.WACC_Arr));
}

}  // namespace
}  // namespace qv
