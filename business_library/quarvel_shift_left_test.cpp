/*
 * Checks the shift in two stages. The first tests compare the row lists with hand-written sets of
 * kept rows and with the database maps, so a row that is lost or added shows up. The later tests
 * run the members on tables whose cell values tell their origin, then compare each cell with a
 * copy taken before the call. The expected rows come from the same lists the members use, so the
 * second stage relies on the first for the lists being right.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "adjustments_maps.h"
#include "aus_rows.h"
#include "balance_sheet_maps.h"
#include "cost_of_capital_map.h"
#include "profit_loss_maps.h"
#include "quarvel_shift_left.h"
#include "qv_error.h"
#include "shift_left_rows.h"
#include "test_errors.h"
#include "us_rows.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::testing::error_of;
using RowSet = std::set<int>;

// ---- Row sets ----------------------------------------------------------------

RowSet rows_of(const qv::shift_left::RowList& list) { return {list.rows().begin(), list.rows().end()}; }

// Union of two row sets. A row named by two lists counts once, which fits the shift: repeating a
// copy within the same step changes nothing.
RowSet operator+(RowSet a, const RowSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Rebuilds the row choice of ShiftLeft_StatPL by hand; a list added to or dropped from that member
// must be changed here too.
RowSet pl_moved(bool aus) {
  namespace sl = qv::shift_left;
  RowSet rows = rows_of(aus ? sl::pl_heading().aus : sl::pl_heading().us);
  for (const auto& s : sl::pl_sections()) rows = rows + rows_of(aus ? s.aus : s.us);
  rows = rows + rows_of(aus ? sl::pl_totals().aus : sl::pl_totals().us);
  if (!aus) rows = rows + rows_of(sl::pl_discontinued_operations().us);
  return rows;
}

// Two flags, because the layout and the extra US block depend on different tests of the code: "UK"
// means false, false and "US" means false, true. The equity rows are left out, as they belong to
// another table.
RowSet bs_moved(bool aus, bool us_schedules) {
  namespace sl = qv::shift_left;
  RowSet rows;
  for (const auto& s : sl::bs_sections()) rows = rows + rows_of(aus ? s.aus : s.us);
  if (us_schedules) rows = rows + rows_of(sl::bs_post_retirement().us);
  return rows;
}

// The rows each statement leaves where they are: separators, captions,
// headings and blanks, and the Australian P&L's derived row 81.
const RowSet kPlKeptAus{12, 14, 16, 22, 24, 29, 32, 34, 40, 42, 44, 46, 57, 59, 61, 63, 66, 71, 73, 77,
                        80, 82, 89, 91, 93, 4,  17, 18, 25, 35, 37, 68, 75, 83, 85, 94, 95, 96, 81};
const RowSet kPlKeptUs{15,  17,  32,  34,  38,  40,  49,  51,  61,  63,  70,  73,  75,  79,  81,
                       91,  93,  99,  101, 107, 109, 115, 117, 119, 121, 135, 137, 142, 145, 148,
                       150, 153, 155, 165, 167, 178, 180, 182, 193, 195, 200, 202, 206, 208, 3,
                       4,   18,  19,  35,  41,  52,  64,  76,  82,  83,  94,  96,  102, 103, 110,
                       123, 124, 125, 138, 156, 157, 161, 168, 172, 176, 184, 185, 189, 196};
const RowSet kBsKeptAus{4,   6,   18,  21,  23,  26,  28,  32,  34,  38,  40,  44,  46,  50,  52,  56,  58,  66,  68,
                        72,  74,  81,  83,  85,  105, 107, 111, 113, 130, 135, 137, 139, 141, 151, 154, 156, 158, 161,
                        1,   13,  29,  86,  99,  114, 124, 142, 35,  41,  47,  53,  59,  61,  69,  75,  98,  108, 132};
// Holds for exactly "US". For other codes with the US layout the post-retirement rows stay in
// place as well, so this list is then not complete.
const RowSet kBsKeptUs{20,  23,  25,  30,  32,  60,  62,  76,  78, 80, 108, 110, 113, 115, 137, 139, 144, 146,
                       148, 158, 160, 164, 166, 168, 170, 180, 187, 189, 191, 193, 196, 1,   15,  33,  56,  81,
                       82,  97,  116, 129, 175, 182, 5,   37,  41, 45, 49,  53,  55,  64,  68,  174};
const RowSet kEquityKept{18, 20, 23, 25, 34, 36, 5, 13, 26, 4, 9, 12, 30, 40};

RowSet all_rows(int n) {
  RowSet rows;
  for (int r = 1; r <= n; ++r) rows.insert(r);
  return rows;
}

// The moved and the kept rows together name every row of the table once.
void expect_partition(const RowSet& moved, const RowSet& kept, int table_rows, size_t moved_count) {
  // The three checks work together: the sizes adding up to the table's rows, with a union of 1 to
  // table_rows, leaves no room for a row in both sets. For the Australian P&L that is 57 + 39 =
  // 96.
  EXPECT_EQ(moved.size(), moved_count);
  EXPECT_EQ(moved.size() + kept.size(), static_cast<size_t>(table_rows));
  EXPECT_EQ(moved + kept, all_rows(table_rows));
}

TEST(ShiftLeftRows, MovedAndKeptRowsCoverEveryRowOnce) {
  expect_partition(pl_moved(true), kPlKeptAus, 96, 57);
  expect_partition(pl_moved(false), kPlKeptUs, 208, 134);
  expect_partition(bs_moved(true, false), kBsKeptAus, 161, 104);
  expect_partition(bs_moved(false, true), kBsKeptUs, 196, 144);
  // Without the post-retirement block 130 rows move, so the block adds 14 rows that no section
  // list names: 144 - 130.
  EXPECT_EQ(bs_moved(false, false).size(), 130u);
  expect_partition(rows_of(qv::shift_left::change_equity().us), kEquityKept, 40, 26);
}

// Reduces a map to its row numbers; fields that share a row collapse into one entry.
RowSet map_rows(qv::period_records::RowMap map) {
  RowSet rows;
  for (const auto& f : map) rows.insert(f.row);
  return rows;
}

// The moved rows are the rows the database stores, plus the few unstored
// rows that travel with their section.
TEST(ShiftLeftRows, MovedRowsAreTheStoredRows) {
  using qv::period_records::Layout;
  EXPECT_EQ(pl_moved(true), map_rows(qv::profit_loss::read_back_map(Layout::Aus)) + RowSet({1, 2, 47, 67}));
  EXPECT_EQ(pl_moved(false), map_rows(qv::profit_loss::read_back_map(Layout::Us)) + RowSet({1, 2}));

  for (Layout layout : {Layout::Aus, Layout::Us}) {
    RowSet stored;
    for (auto section : qv::balance_sheet::sections(layout))
      stored = stored + map_rows(qv::balance_sheet::section_map(section, layout));
    if (layout == Layout::Aus) {
      EXPECT_EQ(bs_moved(true, false), stored);
    } else {
      // The US balance sheet also moves the rows that mirror the changes in equity, plus row 149,
      // which is added by hand here.
      EXPECT_EQ(bs_moved(false, true), stored + map_rows(qv::change_equity::balance_sheet_mirror()) + RowSet({149}));
    }
  }
  EXPECT_EQ(rows_of(qv::shift_left::change_equity().us), map_rows(qv::change_equity::item_map()) + RowSet({15}));

  for (Layout layout : {Layout::Aus, Layout::Us}) {
    const bool aus = layout == Layout::Aus;
    RowSet additional, leases;
    for (const auto& f : qv::adjustments::additional_map(layout)) additional.insert(f.row);
    for (const auto& f : qv::adjustments::lease_map(layout)) leases.insert(f.row);
    const auto& adj = qv::shift_left::additional_adjustments();
    const auto& ops = qv::shift_left::operating_leases();
    EXPECT_EQ(rows_of(aus ? adj.aus : adj.us), additional);
    EXPECT_EQ(rows_of(aus ? ops.aus : ops.us), leases);
  }
  RowSet rates;
  for (const auto& f : qv::cost_of_capital::rate_map()) rates.insert(f.row);
  EXPECT_EQ(rows_of(qv::shift_left::cost_of_capital()), rates);
  // Pins the numbers themselves, since the comparison above would still pass if the list and the
  // map changed together.
  EXPECT_EQ(rates, (RowSet{1, 2, 3, 5, 7, 8, 10, 12, 14}));
}

// ---- The shift ---------------------------------------------------------------

// Every cell distinct: mostly numbers, some texts, some empty cells.
Table marked(int rows, int cols = 44) {
  // The default of 44 columns goes well past the 24 periods used below, so a write beyond the last
  // period is noticed.
  Table t(rows, cols);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= cols; ++c) {
      // Row 5, column 3 holds 5003 and row 7, column 2 holds "r7c2". Row 11 alternates between
      // empty cells and numbers, so a shift there is still visible. Row 77 fits both tests and
      // gets texts, as this one comes first.
      if (r % 7 == 0)
        t(r, c) = Cell("r" + std::to_string(r) + "c" + std::to_string(c));
      else if (r % 11 == 0 && c % 2 == 1)
        t(r, c) = Cell();
      else
        t(r, c) = Cell(int32_t{1000 * r + c});
    }
  return t;
}

// After a shift of n periods: the moved rows hold the next column's old
// value in columns 1 to n - 1; every other cell is as before.
void expect_shifted(const Table& before, const Table& after, const RowSet& moved, int n) {
  // A failed ASSERT leaves this helper only; the calling test carries on with its next check.
  ASSERT_EQ(after.rows(), before.rows());
  for (int r = 1; r <= before.rows(); ++r)
    for (int c = 1; c <= before.cols(); ++c) {
      // With n = 24, column 1 expects old column 2 and column 23 expects old column 24, while
      // column 24 keeps its own value. With n below 2 the whole table must be unchanged.
      const bool shifted = n >= 2 && moved.count(r) && c < n;
      ASSERT_EQ(after(r, c), before(r, shifted ? c + 1 : c)) << "row " << r << " column " << c;
    }
}

// Row counts of the P&L, balance-sheet and adjustment tables in one layout.
struct Shape {
  int pl, bs, adj;
};
constexpr Shape kAusShape{qv::aus::pl::kTableRows, qv::aus::bs::kTableRows, 47};
constexpr Shape kUsShape{qv::us::pl::kTableRows, qv::us::bs::kTableRows, 50};

TEST(QuarvelShiftLeft, EachMemberShiftsItsRowsForEveryCode) {
  struct Code {
    const char* code;
    bool aus_exact;   // the P&L, adjustment and lease lists
    bool aus_layout;  // the balance-sheet lists and the tables' shape
    bool us_exact;    // changes in equity and post-retirement block
  };
  // "aus" is the mixed case: the balance sheet accepts it as Australian, but the P&L, adjustments
  // and leases use their US rows. "us" and "UK" take US rows throughout, without the equity and
  // post-retirement schedules.
  const Code codes[] = {{"AUS", true, true, false},
                        {"aus", false, true, false},
                        {"US", false, false, true},
                        {"us", false, false, false},
                        {"UK", false, false, false}};
  qv::QuarvelShiftLeft sl;
  // Each code runs with period counts that change nothing (0, 1, -1), the smallest real shift (2)
  // and a long one (24).
  for (const Code& code : codes)
    for (int n : {0, 1, -1, 2, 24}) {
      SCOPED_TRACE(std::string(code.code) + " " + std::to_string(n));
      const Shape shape = code.aus_layout ? kAusShape : kUsShape;
      const auto years = static_cast<int16_t>(n);

      // The P&L on the table its list fits (exact "AUS" for the Australian rows).
      const Table pl = marked(code.aus_exact ? kAusShape.pl : kUsShape.pl);
      Table pl_after = pl;
      sl.ShiftLeft_StatPL(pl_after, years, code.code);
      expect_shifted(pl, pl_after, pl_moved(code.aus_exact), n);

      const Table bs = marked(shape.bs), equity = marked(40);
      Table bs_after = bs, equity_after = equity;
      // Passed as the equity table for codes other than "US", where the member must not touch it.
      Table undimensioned;
      sl.ShiftLeft_StatBS(bs_after, code.us_exact ? equity_after : undimensioned, years, code.code);
      expect_shifted(bs, bs_after, bs_moved(code.aus_layout, code.us_exact), n);
      if (code.us_exact) expect_shifted(equity, equity_after, rows_of(qv::shift_left::change_equity().us), n);

      const int adj_rows = code.aus_exact ? kAusShape.adj : kUsShape.adj;
      const Table adj = marked(adj_rows);
      // Leases and adjustments share one table, so both call orders start from the same copy and
      // must end alike.
      Table leases_first = adj, adjustments_first = adj;
      sl.ShiftLeft_OpLeases(leases_first, years, code.code);
      sl.ShiftLeft_ManAdj(leases_first, years, code.code);
      sl.ShiftLeft_ManAdj(adjustments_first, years, code.code);
      // Copied between the two calls, so the adjustment rows are checked alone, with the lease
      // rows still unmoved.
      Table manual_only = adjustments_first;
      sl.ShiftLeft_OpLeases(adjustments_first, years, code.code);
      const auto& ma = qv::shift_left::additional_adjustments();
      const auto& ol = qv::shift_left::operating_leases();
      expect_shifted(adj, manual_only, rows_of(code.aus_exact ? ma.aus : ma.us), n);
      // A row in both lists would move twice: with n = 24 its column 1 would hold old column 3,
      // and this check would fail.
      expect_shifted(adj, adjustments_first,
                     rows_of(code.aus_exact ? ma.aus : ma.us) + rows_of(code.aus_exact ? ol.aus : ol.us), n);
      for (int r = 1; r <= adj_rows; ++r)
        for (int c = 1; c <= 44; ++c) ASSERT_EQ(leases_first(r, c), adjustments_first(r, c));

      // Has one row more than the highest listed row, 14, so row 15 must stay as it is.
      const Table wacc = marked(15);
      Table wacc_after = wacc;
      sl.ShiftLeft_WACC(wacc_after, years);
      expect_shifted(wacc, wacc_after, {1, 2, 3, 5, 7, 8, 10, 12, 14}, n);
    }
}

TEST(QuarvelShiftLeft, HeadingsAndTheUnmovedRowsOfARollOver) {
  qv::QuarvelShiftLeft sl;
  Table pl = marked(96);
  // Replaces the marked heading cells with "Jun - 2001" to "Jun - 2024", one per period.
  for (int c = 1; c <= 24; ++c) pl(1, c) = Cell("Jun - " + std::to_string(2000 + c));
  sl.ShiftLeft_StatPL(pl, 24, "AUS");
  EXPECT_EQ(pl(1, 1), Cell("Jun - 2002"));
  EXPECT_EQ(pl(1, 23), Cell("Jun - 2024"));
  // Columns 23 and 24 now show the same heading, because the last period is copied but not
  // cleared.
  EXPECT_EQ(pl(1, 24), Cell("Jun - 2024"));
  // The value gives the origin: 81001 is row 81, column 1, so it did not move, while 47002 below
  // came from column 2.
  EXPECT_EQ(pl(81, 1), Cell(int32_t{81001}));  // the derived subtotal stays
  EXPECT_EQ(pl(47, 1), Cell(int32_t{47002}));       // the heading row travels

  Table bs = marked(qv::us::bs::kTableRows), equity = marked(40);
  sl.ShiftLeft_StatBS(bs, equity, 24, "US");
  EXPECT_EQ(bs(149, 1), Cell(int32_t{149002}));
  // Column 5 now holds what column 6 held, 1000 * 169 + 6.
  EXPECT_EQ(bs(169, 5), Cell(int32_t{169006}));  // the difference moves as it is
  EXPECT_EQ(equity(15, 1), Cell(int32_t{15002}));
  EXPECT_EQ(bs(158, 1), Cell(int32_t{158001}));  // separators are never written
  EXPECT_EQ(equity(25, 1), Cell(int32_t{25001}));
}

TEST(QuarvelShiftLeft, TooSmallTablesRaiseNineAndKeepEarlierMoves) {
  qv::QuarvelShiftLeft sl;
  const Table before = marked(96);
  Table pl = before;
  // The US rows run past this 96-row table, so the error comes in the first step, i = 2.
  EXPECT_EQ(error_of([&] { sl.ShiftLeft_StatPL(pl, 24, "US"); }), qv::kSubscript);
  // Step 2 moved the heading, months and sales before reaching row 126.
  const RowSet moved{1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
  // Only column 1 can differ, since no step after i = 2 was reached; rows later in the lists than
  // the failing one are unmoved even there.
  for (int r = 1; r <= 96; ++r)
    for (int c = 1; c <= 44; ++c) {
      const bool shifted = moved.count(r) && c == 1;
      ASSERT_EQ(pl(r, c), before(r, shifted ? 2 : c)) << r << "," << c;
    }

  // An Australian-sized table of 161 rows with the US lists, which go on to rows such as 169.
  Table bs = marked(161), equity = marked(40);
  EXPECT_EQ(error_of([&] { sl.ShiftLeft_StatBS(bs, equity, 24, "US"); }), qv::kSubscript);
  // Here the columns run out, not the rows: steps 2 to 10 succeed and step 11 needs a column that
  // a 10-column table does not have.
  Table narrow = marked(15, 10);
  EXPECT_EQ(error_of([&] { sl.ShiftLeft_WACC(narrow, 24); }), qv::kSubscript);
  // Column 9 took old column 10, 1000 * 1 + 10, in the last step that succeeded, and the error did
  // not undo it.
  EXPECT_EQ(narrow(1, 9), Cell(int32_t{1010}));
}

}  // namespace
