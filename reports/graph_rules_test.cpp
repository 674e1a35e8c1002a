// The rules of the graph screen without its widgets: the item rule, the
// captions and texts of the results, the value axis, the number of periods
// to plot and the selection of the two graphed results.
#include <gtest/gtest.h>

#include "analysis.h"
#include "graph_items.h"
#include "graph_selection.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

// EcnV_Label is set ahead of Load_Labels because the captions expected further down, such as "VBA
// Clos. Ecn.V", carry it.
std::unique_ptr<AppState> rules_company(int16_t periods) {
  auto s = testing::make_empty_company("AUS", periods);
  s->engine.GraphSeries.EcnV_Label = "Ecn.V";
  Load_Labels(*s);
  return s;
}

TEST(GraphItems, ItemRuleByRowAndCapitalBase) {
  struct Case {
    int16_t row;
    int expected_at_b;  // item - b for base-dependent rows
    int fixed;          // the item of rows 1, 2, 5; -1 when base-dependent
  };
  // For rows 1, 2 and 5 the middle number is a filler that the check ignores, as `fixed` is not
  // negative there. Row 10 on base 3 is a worked case of the others: b = 7, so item 7 + 26 = 33.
  const Case cases[] = {{1, 0, 1},   {2, 0, 3},   {3, 0, -1},  {4, 4, -1},  {5, 0, 13},  {6, 10, -1}, {7, 14, -1},
                        {8, 18, -1}, {9, 22, -1}, {10, 26, -1}, {11, 30, -1}, {12, 34, -1}, {13, 38, -1}};
  for (int16_t base = 1; base <= 3; ++base) {
    const int b = base + 4;
    for (const Case& c : cases)
      EXPECT_EQ(Get_Item_Number(c.row, base), c.fixed >= 0 ? c.fixed : b + c.expected_at_b)
          << "row " << c.row << " base " << base;
    // Rows just outside 1 to 13, and a negative one, must give item 0, which Result_Text turns
    // into an empty text.
    for (int16_t other : {0, 14, -1}) EXPECT_EQ(Get_Item_Number(other, base), 0);
  }
  for (int16_t row = 1; row <= 13; ++row)
    EXPECT_EQ(Is_Percentage_Row(row), row == 5 || row >= 10) << row;
}

TEST(GraphItems, CaptionsAndTextsFollowTheBaseExceptRowsOneTwoAndFive) {
  auto s = rules_company(6);
  Table& g = s->engine.Analysis.GraphDataRec;
  // Every item gets its own value in period 4, so two equal texts mean the same item was read and
  // two different texts mean different items. 45 is the highest item a row can reach: b = 7 for
  // row 13, plus 38.
  for (int item = 1; item <= 45; ++item) g(item, 4) = Cell(1000.0 * item + 0.5);
  // Item 13 is what row 5 reads on any base; a small value replaces 13,000.5 so that the
  // percentage text is easy to check.
  g(13, 4) = Cell(12.5);
  for (int16_t row = 1; row <= 13; ++row) {
    const std::string open_caption = Result_Caption(*s, row, kOpeningBase);
    const std::string close_caption = Result_Caption(*s, row, kClosingBase);
    const std::string open_text = Result_Text(*s, row, kOpeningBase, 4);
    const std::string close_text = Result_Text(*s, row, kClosingBase, 4);
    if (row == 1 || row == 2 || row == 5) {
      EXPECT_EQ(open_text, close_text) << row;
      EXPECT_EQ(close_caption, "") << row;
    } else {
      // Row 8 passes the caption check through its prefix alone, "VBA Open. " against "VBA Clos.
      // ", without any label being read.
      EXPECT_NE(open_text, close_text) << row;
      EXPECT_NE(open_caption, close_caption) << row;
    }
  }
  EXPECT_EQ(Result_Caption(*s, 8, kClosingBase), "VBA Clos. ");
  EXPECT_EQ(Result_Caption(*s, 3, kClosingBase), "VBA Clos. Capital");
  EXPECT_EQ(Result_Text(*s, 5, kOpeningBase, 4), "12.50%");
  EXPECT_EQ(Result_Text(*s, 1, kOpeningBase, 4), "1,001");      // "###,###,##0"
  // Row 8 on the opening base has b = 5 and reads item 23, which holds 23,000.5.
  EXPECT_EQ(Result_Text(*s, 8, kOpeningBase, 4), "23,000.50");  // "#,##0.00"
  // Items 24 and 29 cover both label ranges: 24 - 23 + 1 = 2 picks the closing labels at row 8,
  // and 29 - 27 + 1 = 3 the average labels at row 9.
  EXPECT_EQ(Get_Item_Label(*s, 24), "VBA Clos. Ecn.V");
  EXPECT_EQ(Get_Item_Label(*s, 29), "Stat. Avrg. Ecn.V");
  EXPECT_EQ(Get_Item_Label(*s, 0), "");
}

TEST(GraphItems, AxisCoversEveryPeriodInWholeNumbers) {
  auto s = rules_company(4);
  Table& g = s->engine.Analysis.GraphDataRec;
  // Were period 1 counted, the minimum would come out as -100 instead of -3.
  g(39, 1) = Cell(-100.0);  // period 1 counts for neither limit
  g(39, 2) = Cell(10.0);
  g(39, 3) = Cell(-3.0);
  g(39, 4) = Cell(25.6);
  // The maximum goes 10, 10, 25.6 and is rounded up to 26; the minimum starts at 0 and falls to -3
  // in period 3.
  ItemRange r = Get_Item_Range(*s, 39, 4);
  EXPECT_EQ(r.minimum, -3);
  EXPECT_EQ(r.maximum, 26);
  // With only positive values the minimum keeps its starting 0, and rounding 0.4 to the nearest
  // whole number would give a maximum of 0, an axis with no height.
  for (int p = 1; p <= 4; ++p) g(40, p) = Cell(0.4);
  r = Get_Item_Range(*s, 40, 4);
  EXPECT_EQ(r.minimum, 0);
  EXPECT_EQ(r.maximum, 1);  // nothing cut off
}

TEST(GraphItems, NumberOfPeriodsToPlot) {
  struct Case {
    const char* text;
    int16_t left;
    int16_t expected;
  };
  // The rows cover text that is no number, values under 2, values over the periods left and values
  // too large for int16_t. With one period left that limit wins over the minimum of 2, so "abc"
  // gives 1.
  const Case cases[] = {{"abc", 5, 2}, {"", 5, 2},  {"1", 5, 2}, {"0", 5, 2},   {"12", 5, 5},
                        {"3", 5, 3},   {"99999999999", 5, 5}, {"1e300", 4, 4}, {"4", 1, 1}, {"abc", 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(Check_Num_Periods(c.text, c.left), c.expected) << c.text << " " << c.left;
}

// One click after another on the opening selection (rows 8 and 9).
TEST(GraphSelection, SequencesOfTickingAndUnticking) {
  GraphSelection sel;
  sel.DataTable[3] = 1;  // stale state is reset
  Initialise_DataTable(sel);
  EXPECT_EQ(sel.DataTable[8], 1);
  EXPECT_EQ(sel.DataTable[9], 2);
  EXPECT_EQ(sel.DataTable[3], 0);
  EXPECT_EQ(sel.NumItemsSelected, 2);
  EXPECT_EQ(sel.FreeGraphNum, 0);

  struct Step {
    int16_t row;
    SelectionChange change;
    int16_t position;
    int16_t free;
  };
  const Step steps[] = {
      {8, SelectionChange::Unselected, 1, 1},
      {1, SelectionChange::Selected, 1, 1},
      {3, SelectionChange::KeepTwo, 0, 1},
      {9, SelectionChange::Unselected, 2, 2},
      {1, SelectionChange::KeepLast, 1, 2},
      {12, SelectionChange::Selected, 2, 2},
  };
  // The steps share one selection, so each expectation depends on the clicks before it and the
  // order of the table matters.
  for (const Step& st : steps) {
    const SelectionOutcome o = Select_Item(sel, st.row);
    EXPECT_EQ(o.change, st.change) << st.row;
    EXPECT_EQ(o.position, st.position) << st.row;
    // FreeGraphNum keeps its value after a tick has taken the position: it is still 1 once row 1
    // is graphed there, and changes only when row 9 is unticked.
    EXPECT_EQ(sel.FreeGraphNum, st.free) << st.row;
  }
  EXPECT_EQ(Graphed_Row(sel, 1), 1);
  EXPECT_EQ(Graphed_Row(sel, 2), 12);
  EXPECT_EQ(sel.NumItemsSelected, 2);
  // A position with nothing graphed draws its default row.
  Select_Item(sel, 1);
  EXPECT_EQ(Graphed_Row(sel, 1), 0);
  // Unticking row 1 left position 1 empty, so its default row 8 is drawn, while row 12 still holds
  // position 2.
  EXPECT_EQ(Get_Graph_Item(sel, 1), 8);
  EXPECT_EQ(Get_Graph_Item(sel, 2), 12);
}

}  // namespace
}  // namespace qv
