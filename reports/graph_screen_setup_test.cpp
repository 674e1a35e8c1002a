#include "graph_screen_setup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Sets only the three period counts that Initialisation copies or derives from; GraphOption keeps
// its default unless a test sets it.
std::unique_ptr<AppState> company(int16_t periods, int16_t first, int16_t shown) {
  auto s = std::make_unique<AppState>();
  s->company.NumYrs = periods;
  s->company.FirstDispPeriod = first;
  s->company.NumDispPeriods = shown;
  return s;
}

// Records the calls of the set-up and what the state held at the lists.
struct Lists : GraphScreenLists {
  std::vector<std::string> calls;
  void Show_Options() override { calls.emplace_back("Show_Options"); }
  void Display_Name_List() override { calls.emplace_back("Display_Name_List"); }
  void Display_Year_On_YearLists() override { calls.emplace_back("Display_Year_On_YearLists"); }
};

TEST(GraphScreenSetUp, FirstOpeningDrawsBothEconomicValuesAsTwoBarGraphs) {
  auto s = company(8, 3, 6);
  GraphScreenState screen;
  screen.Selection.DataTable[1] = 2;  // a previous selection
  Lists lists;
  Initialisation(*s, screen, lists);
  // Also proves that the earlier mark on row 1 is gone: rows other than 8 and 9 must read 0.
  for (int row = 1; row <= kKeyResultRows; ++row)
    EXPECT_EQ(screen.Selection.DataTable[row], row == 8 ? 1 : row == 9 ? 2 : 0) << row;
  EXPECT_EQ(screen.Selection.NumItemsSelected, 2);
  EXPECT_EQ(screen.Selection.FreeGraphNum, 0);
  EXPECT_EQ(screen.NumAnalysisYrs, 8);
  EXPECT_EQ(screen.txtNumYrs, "6");
  EXPECT_EQ(screen.CurrDataYear, 3);
  EXPECT_EQ(screen.CurrGraphYear, 3);
  EXPECT_EQ(screen.CapitalBase, 1);
  EXPECT_TRUE(screen.optBar);
  EXPECT_FALSE(screen.optLine);
  EXPECT_TRUE(screen.optTwo);
  EXPECT_FALSE(screen.optOne);
  EXPECT_TRUE(screen.Graph1Visible && screen.Graph2Visible);
  EXPECT_TRUE(screen.Graph3Visible);  // in either layout
  EXPECT_TRUE(screen.SpinnerEnabled);
  EXPECT_EQ(screen.SpinnerMin, 2);
  // NumYrs - 1 = 7: the last period is left out of the spinner's range.
  EXPECT_EQ(screen.SpinnerMax, 7);
  EXPECT_EQ(s->company.GraphOption, 2);
  EXPECT_TRUE(is_true(s->company.Analysis_Loaded));
  // The order is part of the contract: the options must be shown before the name and period lists
  // are filled, because selections in those lists draw the results and charts.
  EXPECT_EQ(lists.calls, (std::vector<std::string>{"Show_Options", "Display_Name_List", "Display_Year_On_YearLists"}));
}

TEST(GraphScreenSetUp, CombinedModeIsKeptWhileTheScreenIsOpenAndDroppedWhenItCloses) {
  auto s = company(8, 1, 6);
  s->company.GraphOption = 1;
  GraphScreenState combined;
  Lists lists;
  Initialisation(*s, combined, lists);
  EXPECT_TRUE(combined.optOne);
  EXPECT_FALSE(combined.optTwo);
  // The number box is filled only when GraphOption is not the combined layout on entry, so it
  // keeps the empty text of a new state.
  EXPECT_EQ(combined.txtNumYrs, "");
  EXPECT_FALSE(combined.Graph1Visible);
  EXPECT_FALSE(combined.Graph2Visible);
  EXPECT_TRUE(combined.Graph3Visible);
  EXPECT_EQ(s->company.GraphOption, 1);

  // A value that is neither 1 nor 2 falls back to two graphs, and Initialisation then records 2.
  s->company.GraphOption = 0;  // as the screen's unload leaves it
  GraphScreenState reopened;
  Initialisation(*s, reopened, lists);
  EXPECT_TRUE(reopened.optTwo);
  EXPECT_FALSE(reopened.optOne);
  EXPECT_TRUE(reopened.Graph1Visible && reopened.Graph2Visible && reopened.Graph3Visible);
  EXPECT_EQ(s->company.GraphOption, 2);
}

TEST(GraphScreenSetUp, SpinnerIsDisabledWithoutAPeriodToMoveTo) {
  Lists lists;
  for (int16_t periods : {0, 1, 2}) {
    auto s = company(periods, 1, periods);
    GraphScreenState screen;
    Initialisation(*s, screen, lists);
    EXPECT_FALSE(screen.SpinnerEnabled) << periods;
    // Even when disabled the spinner needs a valid range, so both ends are set to 2 instead of a
    // maximum of -1, 0 or 1.
    EXPECT_LE(screen.SpinnerMin, screen.SpinnerMax);
  }
  // Three periods are the smallest enabled case: the range is 2 to 2.
  auto s = company(3, 1, 3);
  GraphScreenState screen;
  Initialisation(*s, screen, lists);
  EXPECT_TRUE(screen.SpinnerEnabled);
  EXPECT_EQ(screen.SpinnerMax, 2);
}

}  // namespace
}  // namespace qv
