/*
 * Checks the asset reset, the history reset and the adjustment switch against a freshly made
 * AppState or history array. The tests plant marker values first, so that a cell or switch the
 * code failed to write, or wrote when it should not, shows up as a difference.
 */
#include "asset_records.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

TEST(AssetGrid, SeparatorsRuleAndZeros) {
  auto s = std::make_unique<AppState>();
  Table& grid = s->engine.Cap_WO_Arr;
  // With "x" in every cell, a row or period the reset skipped would still hold text and fail
  // below.
  for (int p = 1; p <= kPeriodCols; ++p)
    for (int row = 1; row <= kCapWORows; ++row) grid(row, p) = Cell("x");
  Initialise_Asset_Records(*s);
  for (int p = 1; p <= kPeriodCols; ++p) {
    for (int row = 1; row <= kCapWORows; ++row) {
      const Cell& c = grid(row, p);
      if (row == 20) {
        EXPECT_EQ(c, Cell("========")) << p;
      } else if (row == 4 || row == 8 || row == 12 || row == 16) {
        EXPECT_EQ(c, Cell(" ")) << row << " " << p;
      } else {
        EXPECT_TRUE(c.is_number() && c.number() == 0) << row << " " << p;
      }
    }
  }
}

TEST(HistoryReset, EntriesOneToFortyFourOnly) {
  HistoryArray h{};
  // The 9 in entry 0 would be lost if the clearing loop started at 0; entry 44 below catches a
  // loop that stops one short.
  h[0].Original_Val = 9;
  h[1] = {.Original_Val = 1, .Method = "DIM", .count = 3};
  h[44] = {.Original_Val = 44, .VBA_count = 2};
  Clear_History_Stack(h);
  EXPECT_EQ(h[0].Original_Val, 9);
  for (int b = 1; b <= kHistoryEntries; ++b) EXPECT_EQ(h[b], History_Entry{}) << b;
}

struct StatusCase {
  int16_t dep_exp_oc;
  const char* method;
  int16_t roll_over;
  int16_t expected;  // AssetAdjOn afterwards, starting from 7
};

// The "none" row proves the letter case is ignored, and the -1 row that any nonzero DepExp_OC
// counts as on.
TEST(AssetAdjustmentStatus, FollowsDepreciationUnlessRolledOverWithAMethod) {
  const StatusCase cases[] = {
      {1, "NONE", 0, 0}, {1, "NONE", -1, 0}, {1, "none", -1, 0}, {1, "SL", 0, 0}, {1, "SL", -1, 7},
      {0, "NONE", 0, 1}, {0, "NONE", -1, 1}, {0, "SL", 0, 1},    {0, "SL", -1, 7}, {-1, "DIM", 0, 0},
  };
  for (const StatusCase& c : cases) {
    auto s = std::make_unique<AppState>();
    s->engine.Switches.DepExp_OC = c.dep_exp_oc;
    for (Asset_Record& a : s->engine.Asset_Recs) {
      a.Method = c.method;
      a.RollOver = c.roll_over;
      // The switch is only ever set to 0 or 1, so a 7 afterwards means the asset was left alone.
      a.AssetAdjOn = 7;
    }
    Set_Asset_Adjustment_Status(*s);
    for (int n = 1; n <= kNumAssets; ++n)
      EXPECT_EQ(s->engine.Asset_Recs[n].AssetAdjOn, c.expected)
          << "DepExp_OC " << c.dep_exp_oc << " " << c.method << " RollOver " << c.roll_over;
  }
}

TEST(AssetAdjustmentStatus, EachAssetOnItsOwn) {
  auto s = std::make_unique<AppState>();
  s->engine.Switches.DepExp_OC = 1;
  Asset_Record& kept = s->engine.Asset_Recs[3];
  kept.Method = "DIM";
  kept.RollOver = -1;
  // Starting at 1 while the status is 0 makes a wrongly overwritten asset 3 visible.
  kept.AssetAdjOn = 1;
  Set_Asset_Adjustment_Status(*s);
  for (int n = 1; n <= kNumAssets; ++n) EXPECT_EQ(s->engine.Asset_Recs[n].AssetAdjOn, n == 3 ? 1 : 0) << n;
}

}  // namespace
}  // namespace qv
