/*
 * Checks the in-memory table, the 16-bit and 32-bit counters and the cell type through their
 * public calls. The table tests cover bounds, emptying and filling; the counter test sits on the
 * edges of the integer ranges; the cell tests cover kinds, ownership of text and storing figures.
 * Failures are read with error_of, which turns a raised error into the number compared here. Cell
 * equality compares the kind as well as the value, so an expected cell also fixes the width of the
 * number held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "int16.h"
#include "table.h"
#include "test_errors.h"

namespace {

using qv::testing::error_of;

TEST(Table, OneBasedWithinBounds) {
  qv::Table t(3, 44);
  t(1, 1) = qv::Cell(int32_t{5});
  t(3, 44) = qv::Cell("x");
  EXPECT_EQ(t(1, 1), qv::Cell(int32_t{5}));
  EXPECT_EQ(t.at(3, 44).text(), "x");
  EXPECT_TRUE(t(2, 2).is_empty());
  EXPECT_EQ(t.rows(), 3);
  EXPECT_EQ(t.cols(), 44);
}

TEST(Table, OnePastEachBoundRaisesSubscript) {
  qv::Table t(3, 44);
  // For a table of 3 by 44: row 0 and row 4, column 0 and column 45, then both indexes negative.
  // Each pair is tried as a read and as the target of an assignment, since both go through the
  // same element access.
  const std::pair<int, int> outside[] = {{0, 1}, {4, 1}, {1, 0}, {1, 45}, {-1, -1}};
  for (auto [r, c] : outside) {
    EXPECT_EQ(error_of([&] { (void)t(r, c); }), qv::kSubscript) << r << "," << c;
    EXPECT_EQ(error_of([&] { t(r, c) = qv::Cell(1.0); }), qv::kSubscript) << r << "," << c;
  }
  qv::TextTable labels(96);
  EXPECT_EQ(error_of([&] { (void)labels(0); }), qv::kSubscript);
  EXPECT_EQ(error_of([&] { labels(97) = "x"; }), qv::kSubscript);
  labels(96) = "last";
  EXPECT_EQ(labels(96), "last");
}

TEST(Table, DimensionEmptiesAndFillSets) {
  qv::Table t(2, 2);
  t.fill(qv::Cell(" "));
  EXPECT_EQ(t(2, 2).text(), " ");
  // The new size is larger both ways, and the cell checked lies outside the old 2 by 2 bounds.
  t.dimension(4, 3);
  EXPECT_TRUE(t(4, 3).is_empty());
}

TEST(Table, FillRowSetsOneRunOfOneRow) {
  struct Case {
    int row, first, last;
  };
  // The last case runs from 9 to 8: a run that ends before it starts is legal and changes no cell.
  // {1, 25, 44} covers the end of a row, where a run one cell too long would spill past column 44.
  const Case cases[] = {{2, 1, 44}, {1, 25, 44}, {3, 7, 7}, {2, 9, 8}};
  for (const Case& k : cases) {
    qv::Table t(3, 44);
    t.fill(qv::Cell(int16_t{7}));
    t.fill_row(k.row, k.first, k.last, qv::Cell("x"));
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 44; ++c) {
        const bool in_run = r == k.row && c >= k.first && c <= k.last;
        EXPECT_EQ(t(r, c), in_run ? qv::Cell("x") : qv::Cell(int16_t{7})) << k.row << ": " << r << "," << c;
      }
  }
  qv::Table t(3, 44);
  EXPECT_EQ(error_of([&] { t.fill_row(4, 1, 2, qv::Cell(1.0)); }), qv::kSubscript);
  EXPECT_EQ(error_of([&] { t.fill_row(1, 0, 2, qv::Cell(1.0)); }), qv::kSubscript);
  // Starting inside the row is not enough: 40 is a valid column, but the run ends at 45, one past
  // the last.
  EXPECT_EQ(error_of([&] { t.fill_row(1, 40, 45, qv::Cell(1.0)); }), qv::kSubscript);
}

TEST(Counters, SixteenBitOverflowRaises6) {
  // 32767 and -32768 are the ends of the 16-bit range. Reaching an end is allowed; only the step
  // beyond it raises an error instead of wrapping round.
  EXPECT_EQ(qv::add16(32766, 1), 32767);
  EXPECT_EQ(error_of([] { qv::add16(32767, 1); }), qv::kOverflow);
  EXPECT_EQ(error_of([] { qv::sub16(-32768, 1); }), qv::kOverflow);
  EXPECT_EQ(qv::sub16(-32767, 1), -32768);
  EXPECT_EQ(error_of([] { qv::add32(INT32_MAX, 1); }), qv::kOverflow);
}

TEST(Cell, KindsAndValues) {
  EXPECT_TRUE(qv::Cell().is_empty());
  EXPECT_TRUE(qv::Cell::null().is_null());
  EXPECT_EQ(qv::Cell(true).number(), -1);
  EXPECT_TRUE(qv::Cell(1.5f).is_number());
  EXPECT_FALSE(qv::Cell("1").is_number());
  EXPECT_NE(qv::Cell(int16_t{1}), qv::Cell(int32_t{1}));  // kinds differ
}

// Copies and moves between text and number cells in every direction keep the
// kind and value of the source and leave no text behind in a number cell.
TEST(Cell, CopiesAndMovesAcrossKinds) {
  // Short and long strings are both here, because a 40-character text normally needs a buffer of
  // its own. NaN is left out, as it would fail every equality check below; it has its own check
  // after the loops.
  const qv::Cell sources[] = {qv::Cell(),          qv::Cell::null(),   qv::Cell(int16_t{-3}),
                              qv::Cell(int32_t{70000}), qv::Cell(2.5f), qv::Cell(-0.125),
                              qv::Cell(true),      qv::Cell("1,250"),
                              qv::Cell(std::string(40, 'x'))};
  for (const qv::Cell& from : sources) {
    for (const qv::Cell& into : sources) {
      // The target is built from another source first, so the assignment has to replace an
      // existing value. The nine sources give 81 pairs, among them text over text, text over
      // number and number over text.
      qv::Cell copied = into;
      copied = from;
      EXPECT_EQ(copied, from);
      EXPECT_EQ(copied.text(), from.is_text() ? from.text() : "");
      qv::Cell source = from;
      qv::Cell moved = into;
      moved = std::move(source);
      // Compared with `from`, not with `source`, whose text has been given up by the move.
      EXPECT_EQ(moved, from);
      EXPECT_EQ(moved.kind(), from.kind());
      EXPECT_EQ(moved.number(), from.number());
    }
  }
  qv::Cell nan(std::nan(""));
  EXPECT_NE(nan, nan);
  EXPECT_EQ(qv::Cell("a"), qv::Cell(std::string("a")));
  EXPECT_NE(qv::Cell("a"), qv::Cell("b"));
}

// A figure stored over a number cell that already holds it, in whatever
// kind, leaves the cell as it was; another figure, text, a Boolean or an
// empty cell takes the value as given.
TEST(Cell, StoreFigureKeepsTheSameFigureAsHeld) {
  struct Case {
    qv::Cell held, value, want;
  };
  // 2.5 is exact in single and double precision, so the held single stays. 0.1f widened to double
  // differs from 0.1, so the new value is stored. A Boolean true reads as -1 and an empty cell as
  // 0, yet neither counts as a figure, so both are replaced even though the numbers agree.
  const Case cases[] = {
      {qv::Cell(int32_t{624000}), qv::Cell(624000.0), qv::Cell(int32_t{624000})},
      {qv::Cell(624000.0), qv::Cell(int32_t{624000}), qv::Cell(624000.0)},
      {qv::Cell(int16_t{0}), qv::Cell(0.0), qv::Cell(int16_t{0})},
      {qv::Cell(2.5f), qv::Cell(2.5), qv::Cell(2.5f)},
      {qv::Cell(int32_t{624000}), qv::Cell(624001.0), qv::Cell(624001.0)},
      {qv::Cell(0.1f), qv::Cell(0.1), qv::Cell(0.1)},
      {qv::Cell("624000"), qv::Cell(624000.0), qv::Cell(624000.0)},
      {qv::Cell(int32_t{624000}), qv::Cell("624000"), qv::Cell("624000")},
      {qv::Cell(true), qv::Cell(-1.0), qv::Cell(-1.0)},
      {qv::Cell(), qv::Cell(0.0), qv::Cell(0.0)},
      {qv::Cell::null(), qv::Cell(int32_t{0}), qv::Cell(int32_t{0})},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    qv::Cell cell = cases[i].held;
    qv::store_figure(cell, cases[i].value);
    EXPECT_EQ(cell, cases[i].want) << "case " << i;
  }
}

}  // namespace
