/*
 * Tests the layout writers on a small made-up layout, then checks the program's real row tables
 * for form. The writer tests cover the choice of captions by loader name, the choice of cells by
 * period, and refusal without partial writes. The last test only reads the layouts, so it needs no
 * application state.
 */
#include "layout_rows.h"

#include <gtest/gtest.h>

#include "adjustments_layout.h"
#include "audit_trail_layout.h"
#include "capital_layout.h"
#include "equity_layout.h"
#include "layout_test_support.h"
#include "statbs_layout.h"
#include "statpl_layout.h"
#include "value_report_layout.h"
#include "vbabs_layout.h"
#include "vbapl_layout.h"
#include "wacc_layout.h"

namespace qv::layout {
namespace {

using qv::testing::expect_error;

constexpr std::string_view kMine = "Load_Mine";
constexpr std::string_view kOther = "Load_Other";

// Covers every caption kind, cell kind and period choice. Items 2 and 3 share a loader name but
// differ in kind, and item 8 carries both a caption and a cell.
constexpr Row kRows[] = {
    text(1, "*Heading", kMine),
    by(2, kOther),
    text(3, "Other's", kOther),
    none(4),
    rule(5, kSingleRule),
    rule(6, kDoubleRule, Periods::First),
    rule(7, kSingleRule, Periods::FromSecond),
    text(8, " ", kMine).with_cell(" "),
    by(9, kOther).with_number(0),
    prefixed(10, "Statutory ", 2, kMine),
};
constexpr Layout kLayout{10, kRows};

TEST(LayoutWriter, CaptionsOfTheNamedLoaderOnly) {
  TextTable labels(10);
  // The source list need not have the layout's size; it only has to contain item 2, which row 10
  // reads.
  TextTable source(3);
  source(2) = "Sale1";
  labels(2) = "kept";
  labels(4) = "kept";
  write_captions(kLayout, kMine, labels, &source);
  EXPECT_EQ(labels(1), "*Heading");
  EXPECT_EQ(labels(2), "kept");
  // Item 3 is a Text row under the other loader's name, so this call leaves it empty.
  EXPECT_EQ(labels(3), "");
  EXPECT_EQ(labels(4), "kept");
  EXPECT_EQ(labels(8), " ");
  EXPECT_EQ(labels(10), "Statutory Sale1");

  // No source is passed: the only Prefixed row belongs to kMine, so the null pointer is never
  // needed.
  write_captions(kLayout, kOther, labels);
  EXPECT_EQ(labels(3), "Other's");
  EXPECT_EQ(labels(2), "kept");  // filled by the other loader itself, not by the writer
}

TEST(LayoutWriter, CellsByPeriods) {
  // One column more than the 44 periods, which the shape check accepts because it sets only a
  // minimum.
  Table table(10, 45);
  write_cells(kLayout, table);
  for (int p = 1; p <= 44; ++p) {
    EXPECT_EQ(table(5, p), Cell("________"));
    EXPECT_EQ(table(6, p), p == 1 ? Cell("========") : Cell());
    EXPECT_EQ(table(7, p), p == 1 ? Cell() : Cell("________"));
    EXPECT_EQ(table(8, p), Cell(" "));
    EXPECT_EQ(table(9, p), Cell(int16_t{0}));
    // Pins the stored kind as well as the value, since the row's number must stay 16-bit.
    EXPECT_EQ(table(9, p).kind(), Cell::Kind::Int16);
    for (int item : {1, 2, 3, 4, 10}) EXPECT_TRUE(table(item, p).is_empty());
  }
  EXPECT_TRUE(table(5, 45).is_empty());  // a 45th column is never written
}

TEST(LayoutWriter, OnePeriodColumn) {
  Table table(10, 44);
  write_period_cells(kLayout, table, 1);
  EXPECT_EQ(table(6, 1), Cell("========"));
  EXPECT_TRUE(table(7, 1).is_empty());
  // Item 5 has its rule in all periods, so an empty column 2 shows that only the requested column
  // was written.
  EXPECT_TRUE(table(5, 2).is_empty());
  write_period_cells(kLayout, table, 2);
  EXPECT_EQ(table(7, 2), Cell("________"));
  EXPECT_TRUE(table(6, 2).is_empty());
  // 0 and 45 lie just outside the valid range of 1 to 44.
  expect_error(kSubscript, [&] { write_period_cells(kLayout, table, 0); });
  expect_error(kSubscript, [&] { write_period_cells(kLayout, table, 45); });
}

// A list or table of another size than the layout's, or a prefixed caption
// without its source list, is refused before anything is written.
TEST(LayoutWriter, WrongShapeWritesNothing) {
  // One item short, one too many, and an empty list. The source is missing as well, but the shape
  // check comes first, so the error is 9 and not 5.
  for (int size : {9, 11, 0}) {
    TextTable labels(size);
    expect_error(kSubscript, [&] { write_captions(kLayout, kMine, labels); });
    EXPECT_TRUE(qv::testing::captioned_items(labels).empty());
  }
  // Rows must match exactly, so 9 and 11 both fail; 43 columns is one below the minimum.
  for (auto [rows, cols] : {std::pair{9, 44}, {11, 44}, {10, 43}, {0, 0}}) {
    Table table(rows, cols);
    expect_error(kSubscript, [&] { write_cells(kLayout, table); });
    expect_error(kSubscript, [&] { write_period_cells(kLayout, table, 1); });
    EXPECT_TRUE(qv::testing::all_empty(table));
  }
  TextTable labels(10);
  // The shape is right this time, so the missing source is what raises. Items 1 and 8 could have
  // been written, yet they stay empty because row 10 fails in the checking pass.
  expect_error(kInvalidCall, [&] { write_captions(kLayout, kMine, labels); });
  // Row 10 reads source item 2, which a list of one item does not have.
  TextTable short_source(1);
  expect_error(kSubscript, [&] { write_captions(kLayout, kMine, labels, &short_source); });
  EXPECT_TRUE(qv::testing::captioned_items(labels).empty());
}

// Every row table lists items inside its layout, each once and in order, and
// every captioned row names the loader that writes it.
TEST(LayoutTables, RowsAreWellFormed) {
  const Layout* layouts[] = {&StatPL_Layout(true), &StatPL_Layout(false), &StatBS_Layout(true),
                             &StatBS_Layout(false), &Adj_Layout(true),    &Adj_Layout(false),
                             &ChangeSHEqty_Layout(), &WACC_Layout(),       &Capital_Layout(),
                             &CapWO_Layout(),       &VBAPL_Layout(true),  &VBAPL_Layout(false),
                             &VBABS_Layout(true),   &VBABS_Layout(false), &ValRes_Layout(true),
                             &ValRes_Layout(false), &Valuation_Layout(),  &AT_Layout(true),
                             &AT_Layout(false)};
  for (const Layout* layout : layouts) {
    // Starting from 0 makes the first item at least 1, and the strict comparison rejects repeats:
    // items 3, 3 fail at the second one.
    int last = 0;
    for (const Row& r : layout->rows) {
      EXPECT_GT(r.item, last);
      EXPECT_LE(r.item, layout->items);
      last = r.item;
      // Applies to Loader rows too, while separator and blank rows have no caption and need no
      // name.
      if (r.caption_kind != CaptionKind::None) {
        EXPECT_TRUE(r.loader.starts_with("Load_")) << "item " << r.item;
      }
      if (r.caption_kind == CaptionKind::Text) {
        // A single blank passes, as in text(8, " ", kMine); only a zero-length caption fails.
        EXPECT_FALSE(r.caption.empty()) << "item " << r.item;
      }
    }
  }
}

}  // namespace
}  // namespace qv::layout
