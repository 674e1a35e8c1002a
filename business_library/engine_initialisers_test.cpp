/*
 * Checks which cells the three reset methods write, by filling tables with a marker value, running
 * a method and looking for cells that no longer hold it. The expected counts are worked from the
 * row blocks, as the length of each run less the rows left alone, so a change to a block has to be
 * matched here. Columns 1, 2 and 44 serve as samples of the base year, the first later column and
 * the last one. The closing test drives for_each_row directly, without the engine object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "marked_table.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "row_block.h"
#include "test_errors.h"

namespace {

using qv::testing::error_of;
using qv::Cell;
using qv::Table;
using qv::testing::all_marked;
using qv::testing::changed_in;
using qv::testing::changed_rows;
using qv::testing::kMark;
using qv::testing::kZero;
using qv::testing::marked_table;

class EngineInitialisers : public ::testing::Test {
 protected:
  qv::QuarvelGenFunc gen;
};

TEST_F(EngineInitialisers, ValueBasedBalanceSheetRowsInEveryColumn) {
  struct Case {
    const char* country;
    int rows;
    size_t set;
  };
  // A US column adds up to 11 + 13 + 10 + 12 + 29 + 24 + 15 = 114 rows over its seven blocks.
  // Lower-case "aus" must give the Australian rows here, unlike in the P&L.
  for (const Case& c : {Case{"AUS", 128, 85}, Case{"US", 180, 114}, Case{"aus", 128, 85}}) {
    SCOPED_TRACE(c.country);
    Table t = marked_table(c.rows);
    gen.Initialise_VBABS_Arr(t, 1, 44, c.country);
    for (int col : {1, 2, 44}) {
      EXPECT_EQ(changed_rows(t, col).size(), c.set);
      EXPECT_EQ(t(1, col), kMark);
      EXPECT_EQ(t(c.rows, col), kMark);
    }
  }
  Table aus = marked_table(128);
  gen.Initialise_VBABS_Arr(aus, 1, 1, "AUS");
  for (int row : {4, 5, 12, 24, 26, 36, 58, 69, 71, 101, 126}) EXPECT_EQ(aus(row, 1), kMark) << row;
  for (int row : {2, 13, 27, 73, 102, 127}) EXPECT_EQ(aus(row, 1), kZero) << row;
}

TEST_F(EngineInitialisers, ValueBasedProfitAndLossBaseYearGetsOnlyItsBottomLine) {
  Table aus = marked_table(46);
  gen.Initialise_VBAPL_Arr(aus, 1, 44, "AUS");
  EXPECT_EQ(changed_rows(aus, 1), std::set<int>{45});
  // These are the 45 rows of the block less the 18 left alone. Row 45 is in the block and is also
  // written by itself, but counts once.
  EXPECT_EQ(changed_rows(aus, 2).size(), 27u);
  EXPECT_EQ(changed_rows(aus, 44).size(), 27u);
  for (int col = 1; col <= 44; ++col) EXPECT_EQ(aus(46, col), kMark);

  Table us = marked_table(117);
  gen.Initialise_VBAPL_Arr(us, 1, 44, "US");
  EXPECT_EQ(changed_rows(us, 1), std::set<int>{30});
  for (int col : {2, 44}) {
    EXPECT_EQ(changed_in(us, col, 1, 30), 20);
    EXPECT_EQ(changed_in(us, col, 33, 116), 63);
    for (int row : {31, 32, 117}) EXPECT_EQ(us(row, col), kMark);
  }

  Table one = marked_table(46);
  gen.Initialise_VBAPL_Arr(one, 1, 1, "AUS");
  EXPECT_EQ(changed_rows(one, 1), std::set<int>{45});
  for (int col = 2; col <= 44; ++col) EXPECT_TRUE(changed_rows(one, col).empty());
}

TEST_F(EngineInitialisers, ValueBasedProfitAndLossTestsAusExactly) {
  // "aus" takes the US rows, whose detail rows run past an Australian-sized table.
  Table aus_sized = marked_table(46);
  // In column 2 the US detail block starts at row 33, leaves 43, 45 and 46 alone, and so meets row
  // 47 as its first row past this 46-row table. Cells written before the error keep their new
  // value.
  EXPECT_EQ(error_of([&] { gen.Initialise_VBAPL_Arr(aus_sized, 1, 44, "aus"); }), qv::kSubscript);
  EXPECT_EQ(aus_sized(30, 1), kZero);  // column 1 went through before the failure
  EXPECT_EQ(aus_sized(44, 2), kZero);  // the last detail row that fits
}

TEST_F(EngineInitialisers, AdjustmentTrailRowsPerColumn) {
  struct Case {
    const char* country;
    int rows;
    size_t first_col;
    size_t later_col;
  };
  // A later US column has 126 rows from the period-to-period blocks, 37 from the US-only ones and
  // 165 from those worked in every column: 328. "UK" goes without the 37, which leaves 291.
  for (const Case& c : {Case{"AUS", 376, 165, 198}, Case{"US", 634, 239, 328}, Case{"aus", 376, 165, 198},
                        Case{"UK", 634, 239, 328 - 7 - 20 - 10}}) {
    SCOPED_TRACE(c.country);
    Table t = marked_table(c.rows);
    gen.Initialise_AuditArr(t, 1, 44, c.country);
    EXPECT_EQ(changed_rows(t, 1).size(), c.first_col);
    EXPECT_EQ(changed_rows(t, 2).size(), c.later_col);
    EXPECT_EQ(changed_rows(t, 44).size(), c.later_col);
    EXPECT_EQ(t(c.rows, 1), kMark);
  }
}

TEST_F(EngineInitialisers, AustralianOpeningExtraordinaryItemsRow) {
  Table t = marked_table(376);
  gen.Initialise_AuditArr(t, 1, 44, "AUS");
  EXPECT_EQ(t(182, 1), kZero);
  for (int col = 2; col <= 44; ++col) EXPECT_EQ(t(182, col), Cell(" "));
  // Base-year block only in column 1, period-to-period blocks only after it.
  EXPECT_EQ(t(114, 1), kZero);
  EXPECT_EQ(t(114, 2), kMark);
  EXPECT_EQ(t(1, 1), kMark);
  EXPECT_EQ(t(1, 2), kZero);
}

TEST_F(EngineInitialisers, UsBlocksNoStepCoversKeepTheirFigures) {
  Table t = marked_table(634);
  gen.Initialise_AuditArr(t, 1, 44, "US");
  for (int col : {1, 2, 44}) {
    EXPECT_EQ(changed_in(t, col, 316, 355), 0);
    EXPECT_EQ(changed_in(t, col, 415, 441), 0);
    // Rows 551 to 560 lie inside the CLAdj block but are on its list of rows left alone, while the
    // two ranges above fall between blocks.
    EXPECT_EQ(changed_in(t, col, 551, 560), 0);
    EXPECT_EQ(t(633, col), kMark);
  }
}

TEST_F(EngineInitialisers, UkKeepsTheUsOnlyBlocks) {
  Table t = marked_table(634);
  gen.Initialise_AuditArr(t, 1, 44, "UK");
  EXPECT_EQ(changed_in(t, 2, 31, 38), 0);    // variable expenses
  EXPECT_EQ(changed_in(t, 2, 84, 111), 0);   // pension and retirement costs
  EXPECT_EQ(changed_in(t, 2, 188, 202), 0);  // discontinued operations
  EXPECT_EQ(changed_in(t, 2, 165, 177), 12);
}

// The three engine tables of one layout, every cell marked.
struct EngineTables {
  // Each table is longer than the last block row of its layout, for example 376 rows for a trail
  // ending at row 375, so a full reset fits and leaves at least one marked row below.
  Table audit, pl, bs;
  explicit EngineTables(bool aus)
      : audit(marked_table(aus ? 376 : 634)), pl(marked_table(aus ? 46 : 117)), bs(marked_table(aus ? 128 : 180)) {}
  void reset(qv::QuarvelGenFunc& gen, int16_t start, int16_t end, const char* country) {
    gen.Initialise_AuditArr(audit, start, end, country);
    gen.Initialise_VBAPL_Arr(pl, start, end, country);
    gen.Initialise_VBABS_Arr(bs, start, end, country);
  }
};

TEST_F(EngineInitialisers, LaterColumnsLeaveTheBaseYearAlone) {
  EngineTables t(true);
  t.reset(gen, 2, 44, "AUS");
  for (const Table* table : {&t.audit, &t.pl, &t.bs}) {
    EXPECT_TRUE(changed_rows(*table, 1).empty());
    EXPECT_FALSE(changed_rows(*table, 2).empty());
  }
}

TEST_F(EngineInitialisers, EmptyRangeAndColumnsOutsideTheTable) {
  EngineTables t(false);
  t.reset(gen, 44, 43, "US");
  // This check has to come before the failing calls below, since a call may write cells before it
  // raises.
  EXPECT_TRUE(all_marked(t.audit) && all_marked(t.pl) && all_marked(t.bs));
  EXPECT_EQ(error_of([&] { gen.Initialise_AuditArr(t.audit, 0, 1, "US"); }), qv::kSubscript);
  EXPECT_EQ(error_of([&] { gen.Initialise_VBABS_Arr(t.bs, 44, 45, "US"); }), qv::kSubscript);
  // A US code on an Australian-sized trail fails at its first row beyond the table.
  Table small = marked_table(376);
  // Column 1 first resets rows 236 to 314, which fit in 376 rows; the next step starts at row 500
  // and raises.
  EXPECT_EQ(error_of([&] { gen.Initialise_AuditArr(small, 1, 1, "US"); }), qv::kSubscript);
}

}  // namespace

namespace {

// The rows a block visits, whatever order its list of rows left alone is
// written in: ascending, out of order, or with an unused entry between.
TEST(RowBlockRows, EveryRowOfTheRunButThoseLeftAlone) {
  struct Case {
    const char* name;
    qv::RowBlock block;
  };
  const Table table(12, 1);
  const std::vector<int> want = {2, 4, 6, 7, 9, 10};
  // Naming rows 1 and 11 changes nothing, because they lie outside the run of 2 to 10, and the 0
  // entry stands for no row and must not end the list early.
  for (const Case& c :
       {Case{"ascending", qv::RowBlock{2, 10, {3, 5, 8}}}, Case{"out of order", qv::RowBlock{2, 10, {8, 3, 5}}},
        Case{"unused entry between", qv::RowBlock{2, 10, {3, 0, 5, 8}}},
        Case{"rows outside the run", qv::RowBlock{2, 10, {1, 3, 5, 8, 11}}}}) {
    SCOPED_TRACE(c.name);
    std::vector<int> got;
    qv::for_each_row(c.block, table, [&](int row) { got.push_back(row); });
    EXPECT_EQ(got, want);
  }
  std::vector<int> to_last;
  // The run ends at the table's own last row, 12 here, so leaving 11 alone gives 10 and 12.
  qv::for_each_row(qv::RowBlock{10, qv::RowBlock::kToLastRow, {11}}, table, [&](int row) { to_last.push_back(row); });
  EXPECT_EQ(to_last, (std::vector<int>{10, 12}));
}

}  // namespace
