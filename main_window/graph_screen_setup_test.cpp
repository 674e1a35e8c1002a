/*
 * Loads the graph screen's state from small hand-made companies and checks what Initialisation
 * leaves in it and in the company. company() supplies the period numbers, each test sets
 * GraphOption only where the mode matters, and the log keeps the names and order of the list calls
 * made during the load.
 */
#include "graph_screen_setup.h"

#include <gtest/gtest.h>

#include <memory>

#include "stand_in_log.h"

namespace qv {
namespace {

using testing::StandInLog;

// GraphOption keeps its default here, so a test that wants the combined graph must set it to 1
// before the load.
std::unique_ptr<AppState> company(int16_t periods, int16_t first, int16_t shown) {
  auto s = std::make_unique<AppState>();
  s->company.NumYrs = periods;
  s->company.FirstDispPeriod = first;
  s->company.NumDispPeriods = shown;
  return s;
}

TEST(GraphScreenSetUp, FirstOpeningDrawsBothEconomicValuesAsTwoBarGraphs) {
  auto s = company(8, 3, 6);
  GraphScreenState screen;
  screen.DataTable[1] = {2, 1};  // a previous selection
  StandInLog log;
  Initialisation(*s, screen);
  for (int row = 1; row <= kKeyResultRows; ++row) {
    const DataTableEntry expected = row == 8 ? DataTableEntry{1, 1} : row == 9 ? DataTableEntry{2, 2} : DataTableEntry{};
    EXPECT_EQ(screen.DataTable[row], expected) << row;
  }
  EXPECT_EQ(screen.NumYears, 8);
  // The box takes NumDispPeriods, 6, and not the company's 8 periods.
  EXPECT_EQ(screen.txtNumYrs, "6");
  EXPECT_EQ(screen.CurrDataYear, 3);
  EXPECT_EQ(screen.CurrGraphYear, 3);
  EXPECT_EQ(screen.CapitalBase, 1);
  EXPECT_TRUE(screen.optOpen);
  EXPECT_TRUE(screen.optBar);
  EXPECT_FALSE(screen.optLine);
  EXPECT_TRUE(screen.optTwo);
  EXPECT_FALSE(screen.optOne);
  EXPECT_TRUE(screen.Graph1Visible && screen.Graph2Visible && screen.Graph3Visible);
  EXPECT_EQ(screen.NumSelected, 2);
  EXPECT_EQ(screen.FreeSlot, 0);
  EXPECT_TRUE(screen.SpinnerEnabled);
  EXPECT_EQ(screen.SpinnerMin, 2);
  // With 8 periods the last one the spinner reaches is 8 - 1 = 7.
  EXPECT_EQ(screen.SpinnerMax, 7);
  EXPECT_EQ(s->company.GraphOption, 2);
  EXPECT_TRUE(is_true(s->company.Analysis_Shown));
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Display_Name_List", "Display_Year_On_YearLists"}));
}

TEST(GraphScreenSetUp, CombinedModeIsKeptWhileTheScreenIsOpenAndDroppedWhenItCloses) {
  auto s = company(8, 1, 6);
  s->company.GraphOption = 1;
  GraphScreenState combined;
  Initialisation(*s, combined);
  EXPECT_TRUE(combined.optOne);
  EXPECT_FALSE(combined.optTwo);
  // The combined mode skips the period-count box, so it still holds the empty text of a new
  // GraphScreenState.
  EXPECT_EQ(combined.txtNumYrs, "");
  EXPECT_FALSE(combined.Graph1Visible);
  EXPECT_TRUE(combined.Graph3Visible);
  EXPECT_EQ(s->company.GraphOption, 1);

  s->company.GraphOption = 0;  // as the screen's unload leaves it
  GraphScreenState reopened;
  // A GraphOption of 0 is not 1, so the load picks two graphs and writes 2 back.
  Initialisation(*s, reopened);
  EXPECT_TRUE(reopened.optTwo);
  EXPECT_FALSE(reopened.optOne);
  EXPECT_EQ(s->company.GraphOption, 2);
}

TEST(GraphScreenSetUp, SpinnerIsDisabledWithoutAPeriodToMoveTo) {
  // The upper end would be -1, 0 or 1, below the first spinner period 2; SpinnerMax then falls
  // back to 2, which keeps the range in order.
  for (int16_t periods : {0, 1, 2}) {
    auto s = company(periods, 1, periods);
    GraphScreenState screen;
    Initialisation(*s, screen);
    EXPECT_FALSE(screen.SpinnerEnabled) << periods;
    EXPECT_LE(screen.SpinnerMin, screen.SpinnerMax);
  }
  // Three periods are the smallest case that enables the spinner: its range is the single period
  // 2.
  auto s = company(3, 1, 3);
  GraphScreenState screen;
  Initialisation(*s, screen);
  EXPECT_TRUE(screen.SpinnerEnabled);
  EXPECT_EQ(screen.SpinnerMax, 2);
}

}  // namespace
}  // namespace qv
