/*
 * Checks the clearing of the valuation table, the projection defaults and the limit on projected
 * periods. The clearing tests start from a table filled with a marker, so a cell that was skipped
 * can be told from one set to 0 or to the empty text. The expected row classes are written out as
 * item numbers for both blocks, independent of the offset arithmetic under test.
 */
#include "valuation_table.h"

#include <gtest/gtest.h>

#include <set>

#include "dimension_arrays.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

// Eight value-based items followed by their twins: 9 gives 73 and 40 gives 104.
const std::set<int> kRuleItems = {9, 11, 24, 27, 29, 35, 38, 40, 73, 75, 88, 91, 93, 99, 102, 104};
// The second line holds the twins of 12 to 68. The twin of 5 would be 69, which is absent because
// that row ends as 0.
const std::set<int> kBlankItems = {5,  12, 19, 30, 45, 50, 51, 57, 61, 68,
                                   76, 83, 94, 109, 114, 115, 121, 125, 132};

// A state whose valuation table holds a marker in every cell.
std::unique_ptr<AppState> marked_state() {
  auto s = std::make_unique<AppState>();
  Dimension_Arrays(*s, test_writes(*s));
  s->engine.ValuationArr.fill(Cell("marker"));
  return s;
}

TEST(ClearValuationArray, FullClearByRowClass) {
  auto s = marked_state();
  s->engine.ProjectionSettings.ProjectionMethod = 2;
  // The last cell of the array is changed, so the reset has to reach its far corner.
  s->engine.ProjectionSettings.SpecificProjArr(12, 21) = Cell(9.5f);
  Clear_Valuation_Array(*s, 1, 1, 45, kTrue);
  const Table& v = s->engine.ValuationArr;
  for (int col = 1; col <= kValuationCols; ++col) {
    for (int item = 1; item <= kValuationRows; ++item) {
      Cell expected = Cell(int16_t{0});
      if (kRuleItems.count(item) || item == 146) expected = Cell("marker");
      if (kBlankItems.count(item)) expected = Cell("");
      ASSERT_EQ(v(item, col), expected) << "item " << item << " column " << col;
    }
  }
  // Item 69, the twin of blank item 5, is a numeric row of its own.
  EXPECT_EQ(v(69, 3), Cell(int16_t{0}));
  EXPECT_EQ(s->engine.ProjectionSettings.ProjectionMethod, 1);
  EXPECT_EQ(s->engine.ProjectionSettings.SpecificProjArr(12, 21), Cell(int16_t{0}));
}

TEST(ClearValuationArray, FromItemSixInSomeColumnsWithoutReset) {
  auto s = marked_state();
  s->engine.ProjectionSettings.numprojyears = 4;
  // Both settings differ from their defaults, so an unwanted reset would show.
  s->engine.ProjectionSettings.StartYear = Cell("Dec - 2003");
  Clear_Valuation_Array(*s, 6, 4, 6, kFalse);
  const Table& v = s->engine.ValuationArr;
  for (int item = 1; item <= kValuationRows; ++item) {
    // Columns 3 and 7 lie just outside the cleared range 4 to 6, and 4 and 6 are its edges.
    for (int col : {3, 4, 6, 7}) {
      // Items 1-5 keep the marker, yet 65-69 are cleared because the loop also reaches them in
      // their own right.
      const bool cleared = col >= 4 && col <= 6 && item >= 6 && item <= 145 && !kRuleItems.count(item);
      const Cell expected = !cleared ? Cell("marker") : kBlankItems.count(item) ? Cell("") : Cell(int16_t{0});
      ASSERT_EQ(v(item, col), expected) << "item " << item << " column " << col;
    }
  }
  EXPECT_EQ(s->engine.ProjectionSettings.numprojyears, 4);
  EXPECT_EQ(s->engine.ProjectionSettings.StartYear, Cell("Dec - 2003"));
}

TEST(SetProjectionDefaults, EveryField) {
  AppState s;
  Projection_Settings& ps = s.engine.ProjectionSettings;
  // The values are given by position and differ from the defaults checked below; the 1 x 1 table
  // shows that the array also gets its size back.
  ps = Projection_Settings{Cell("Jun - 2001"), Cell("Jun - 2004"), 1, 4, 2, 2, 7, 1, 2, 3, 4, 5, 6, 3,
                           Table(1, 1), kTrue, 8.5f, 2.5f};
  Set_Projection_Defaults(s);
  EXPECT_EQ(ps.StartYear, Cell(int16_t{0}));
  EXPECT_EQ(ps.EndYear, Cell(int16_t{0}));
  EXPECT_EQ(ps.ValuationMethod, 3);
  EXPECT_EQ(ps.EndValueMethod, 1);
  EXPECT_EQ(ps.ProjectData, 1);
  EXPECT_EQ(ps.ProjectionMethod, 1);
  EXPECT_EQ(ps.numprojyears, 0);
  for (double d : {ps.Nopat, ps.Capital, ps.VBANomSWC, ps.StatNomSWC, ps.VBACurrRealEndVal, ps.StatCurrRealEndVal})
    EXPECT_EQ(d, 0);
  EXPECT_EQ(ps.ReportType, 1);
  EXPECT_EQ(ps.OverwriteDefaultWACC, kFalse);
  EXPECT_EQ(ps.NominatedWacc, 0);
  EXPECT_EQ(ps.GrowthRate, 0);
  ASSERT_EQ(ps.SpecificProjArr.rows(), 12);
  ASSERT_EQ(ps.SpecificProjArr.cols(), 21);
  for (int i = 1; i <= 12; ++i)
    for (int k = 1; k <= 21; ++k) EXPECT_EQ(ps.SpecificProjArr(i, k), Cell(int16_t{0}));
}

TEST(SetNumProjYears, FitsTheCompany) {
  struct Case {
    int16_t NumYrs;
    int n;
    bool fits;
  };
  // The cases sit on both limits: 5 + 21 is refused for exceeding 20 projected periods, 24 + 20
  // just reaches 44, and 30 + 15 = 45 is one too many.
  const Case cases[] = {{5, 0, true},   {5, 20, true},  {5, 21, false}, {5, -1, false},
                        {24, 20, true}, {30, 14, true}, {30, 15, false}, {44, 0, true}};
  for (const Case& c : cases) {
    AppState s;
    s.company.NumYrs = c.NumYrs;
    // Starting from 3 shows that a refused number is replaced by 0 and does not leave the old
    // value standing.
    s.engine.ProjectionSettings.numprojyears = 3;
    EXPECT_EQ(Set_NumProjYears(s, c.n), c.fits) << c.NumYrs << " " << c.n;
    EXPECT_EQ(s.engine.ProjectionSettings.numprojyears, c.fits ? c.n : 0) << c.NumYrs << " " << c.n;
  }
}

}  // namespace
}  // namespace qv
