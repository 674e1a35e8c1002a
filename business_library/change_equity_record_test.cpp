/*
 * Tests the changes-in-equity records against a real database file, going through the public load
 * and store calls. Amounts are stored from an equity table and compared with the rows written, or
 * rows are inserted directly and loaded back into an equity table and a balance sheet. Tables
 * mostly start filled with a mark, so a cell that a load should leave alone can be told from one
 * it filled. The last tests follow what remains after a store fails, alone and inside a larger
 * transaction.
 */
#include <gtest/gtest.h>

#include "balance_sheet_maps.h"
#include "period_record_fixture.h"
#include "qv_error.h"
#include "shared_connections.h"
#include "test_errors.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::period_records::RowField;
using qv::testing::error_of;
using qv::testing::kBS;
using qv::testing::kMark;
using qv::testing::marked_table;

constexpr const char* kCE = "ChangeSHEqty";

// Loading goes through the balance-sheet load, which fills both tables in one call, so each test
// inserts a balance-sheet row before calling load. Storing needs the profit and loss table as
// well, because the period details are taken from it.
class ChangeEquityRecordTest : public qv::testing::PeriodRecordTest {
 protected:
  // The changes in equity with distinct amounts in every item of columns 1..cols.
  static Table filled_equity(int cols) {
    // Each amount is row * 1000 + column, so row 39 in column 2 holds 39002 and a value stored
    // under the wrong field or period shows up. Rows outside the item map keep the mark.
    Table t = marked_table(kEquityRows);
    for (const RowField& f : qv::change_equity::item_map())
      for (int c = 1; c <= cols; ++c) t(f.row, c) = Cell(static_cast<int32_t>(f.row * 1000 + c));
    return t;
  }

  void store(int32_t ccode, int32_t scode, Table& equity, int16_t periods) {
    Table pl = stat_pl();
    gen_.Update_ChangeSHEqty_Details(path_, ccode, scode, pl, equity, periods);
  }

  // Loads a US company that has a balance-sheet row.
  void load(int32_t ccode, int32_t scode, Table& bs, Table& equity, int16_t cols) {
    gen_.Load_StatBS_Details(path_, ccode, scode, bs, equity, "US", cols);
  }
};

TEST_F(ChangeEquityRecordTest, RoundTripOfTheTwentyFiveFieldsAndTheMirroredBalanceSheetRows) {
  Table equity = filled_equity(2);
  equity(15, 1) = Cell("net income is no field");  // never stored
  store(kUs, 0, equity, 2);
  const auto stored = rows(kCE, kUs, 0);
  ASSERT_EQ(stored.size(), 2u);
  for (const RowField& f : qv::change_equity::item_map())
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(stored[k - 1][f.field], equity(f.row, k)) << f.field;
  EXPECT_EQ(stored[1]["YearNum"], Cell("2002"));

  insert_row(kBS, kUs, 0, Cell(int32_t{1}));
  Table bs = marked_table(kUsRows), loaded = marked_table(kEquityRows);
  load(kUs, 0, bs, loaded, 44);
  for (int row = 1; row <= kEquityRows; ++row)
    for (int col = 1; col <= 3; ++col) {
      // Row 15, rows without a field and column 3 must still carry the mark: only two periods are
      // stored, although the load allows 44 columns.
      const bool item = row != 15 && col <= 2 && !(equity(row, col) == kMark);
      EXPECT_EQ(loaded(row, col), item ? equity(row, col) : kMark) << row << "," << col;
    }
  for (const RowField& f : qv::change_equity::balance_sheet_mirror()) {
    // The two maps share field names but not row numbers, so the item row is looked up by name. A
    // mirrored field missing from the item map would give row 0, which the table rejects as out of
    // bounds.
    const int item = [&] {
      for (const RowField& i : qv::change_equity::item_map())
        if (std::string(i.field) == f.field) return static_cast<int>(i.row);
      return 0;
    }();
    EXPECT_EQ(bs(f.row, 2), equity(item, 2)) << f.field;
  }
}

// The two fields stand in opposite order in the two tables: For_Cur is item row 11 and
// balance-sheet row 154, while Oth_Res is item row 10 and balance-sheet row 155. Distinct amounts
// reveal a swap.
TEST_F(ChangeEquityRecordTest, ForeignCurrencyAndOtherReservesCrossOverInTheBalanceSheet) {
  insert_row(kBS, kUs, 0, Cell(int32_t{1}));
  insert_row(kCE, kUs, 0, Cell(int32_t{1}), {{"For_Cur", Cell(int32_t{700})}, {"Oth_Res", Cell(int32_t{300})}});
  Table bs = marked_table(kUsRows), equity = marked_table(kEquityRows);
  load(kUs, 0, bs, equity, 1);
  EXPECT_EQ(equity(11, 1), Cell(int32_t{700}));
  EXPECT_EQ(bs(154, 1), Cell(int32_t{700}));
  EXPECT_EQ(equity(10, 1), Cell(int32_t{300}));
  EXPECT_EQ(bs(155, 1), Cell(int32_t{300}));
  EXPECT_EQ(bs(150, 1), Cell(int32_t{0}));  // empty fields load as 0
}

TEST_F(ChangeEquityRecordTest, RowsFillColumnsByTheirPositionInPeriodOrder) {
  struct Case {
    std::vector<int> stored;
    int16_t num_col;
    int filled;
  };
  // Stored periods 1, 2 and 4 fill columns 1 to 3 without a gap, so column 3 holds the record of
  // period 4. Five records with a limit of 3 fill three columns, and three records with a limit of
  // 5 leave columns 4 and 5 alone.
  const Case cases[] = {{{1, 2, 4}, 44, 3}, {{1, 2, 3, 4, 5}, 3, 3}, {{1, 2, 3}, 5, 3}};
  int32_t sub = 50;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored.size()) + " rows, NumCol " + std::to_string(c.num_col));
    // A fresh subsidiary code for each case keeps the records of earlier cases out of the load.
    ++sub;
    insert_row(kBS, kUs, sub, Cell(int32_t{1}));
    for (int p : c.stored) insert_row(kCE, kUs, sub, Cell(int32_t{p}), {{"CommonShares", Cell(int32_t{p})}});
    Table bs = marked_table(kUsRows), equity = marked_table(kEquityRows);
    load(kUs, sub, bs, equity, c.num_col);
    for (int col = 1; col <= 6; ++col) {
      // Each record carries its own period number as the amount, so the value in a column tells
      // which record landed there.
      const Cell want = col <= c.filled ? Cell(int32_t{c.stored[col - 1]}) : kMark;
      EXPECT_EQ(equity(1, col), want) << col;
      EXPECT_EQ(bs(150, col), want) << col;
    }
  }
}

TEST_F(ChangeEquityRecordTest, StoreEditsTheFirstRowsAndDeletesTheRest) {
  std::vector<long long> ids;
  // Inserting in the order 4, 1, 3, 2 makes row ids disagree with period order. The ids then show
  // that the rows of periods 1 and 2 were edited in place, not deleted and inserted again.
  for (int p : {4, 1, 3, 2}) ids.push_back(insert_row(kCE, kUs, 0, Cell(int32_t{p}), all_values(kCE, Cell(int32_t{p}))));
  Table equity = filled_equity(2);
  store(kUs, 0, equity, 2);
  const auto after = rows(kCE, kUs, 0);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].rowid, ids[1]);  // the row of period 1
  EXPECT_EQ(after[1].rowid, ids[3]);  // the row of period 2
  EXPECT_EQ(after[0]["PeriodNum"], Cell(int32_t{1}));
  EXPECT_EQ(after[1]["PeriodNum"], Cell(int32_t{2}));
  EXPECT_EQ(after[1]["MinPensionLiab"], equity(39, 2));
}

TEST_F(ChangeEquityRecordTest, WithoutEquityRowsTheInitialZerosStayAndNoBoxIsShown) {
  insert_row(kBS, kUs, 0, Cell(int32_t{1}), {{"TCA", Cell(int32_t{5})}});
  Table bs(kUsRows, kCols), equity(kEquityRows, kCols);
  // The zeros are 16-bit, while an empty field loads as a 32-bit 0. As equality compares kinds,
  // the checks below also prove that the load did not write zeros of its own.
  bs.fill(Cell(int16_t{0}));
  equity.fill(Cell(int16_t{0}));
  equity(15, 1) = Cell(int32_t{1234});
  load(kUs, 0, bs, equity, 3);
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(bs(31, 1), Cell(int32_t{5}));
  for (int row : {150, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163}) EXPECT_EQ(bs(row, 1), Cell(int16_t{0}));
  for (int row = 1; row <= kEquityRows; ++row)
    EXPECT_EQ(equity(row, 1), row == 15 ? Cell(int32_t{1234}) : Cell(int16_t{0})) << row;
}

TEST_F(ChangeEquityRecordTest, AFailedStoreKeepsEveryRow) {
  struct Case {
    Cell cell;
    int error;
  };
  // Text that is no number, a number one above the largest 32-bit integer, and null each raise a
  // different error.
  const Case cases[] = {{Cell("abc"), qv::kTypeMismatch}, {Cell(2147483648.0), qv::kOverflow},
                        {Cell::null(), qv::kInvalidUseOfNull}};
  for (int p = 1; p <= 3; ++p) insert_row(kCE, kUs, 0, Cell(int32_t{p}), all_values(kCE, Cell(int32_t{p})));
  const auto before = all_rows(kCE);
  for (const Case& c : cases) {
    Table equity = filled_equity(5);
    equity(24, 3) = c.cell;  // period 3 of 5
    Table pl = stat_pl();
    EXPECT_EQ(error_of([&] { gen_.Update_ChangeSHEqty_Details(path_, kUs, 0, pl, equity, 5); }), c.error);
    const auto after = all_rows(kCE);
    ASSERT_EQ(after.size(), before.size());
    // With three rows stored and five periods given, a completed store would edit three rows and
    // add two. The same count and fields as before show that nothing from the periods ahead of the
    // bad one was kept.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].fields, before[i].fields);
  }
  // One row short of the minimum the item map needs, so the store fails on the table bounds rather
  // than on a value.
  Table small(qv::change_equity::kMinRows - 1, kCols);
  Table pl = stat_pl();
  EXPECT_EQ(error_of([&] { gen_.Update_ChangeSHEqty_Details(path_, kUs, 0, pl, small, 1); }), qv::kSubscript);
  EXPECT_EQ(all_rows(kCE).size(), before.size());
}

// The save of a whole company: one shared connection, one transaction, each
// store a savepoint inside it.
TEST_F(ChangeEquityRecordTest, CompanySaveIsOneTransactionOverTheSharedConnection) {
  insert_row(kBS, kUs, 0, Cell(int32_t{1}), {{"TCA", Cell(int32_t{1})}});
  insert_row(kCE, kUs, 0, Cell(int32_t{1}), {{"CommonShares", Cell(int32_t{1})}});
  Table bs = marked_table(kUsRows);
  for (int row : {31, 79}) bs(row, 1) = Cell(int32_t{99});
  for (int row = 1; row <= kUsRows; ++row)
    if (bs(row, 1) == kMark) bs(row, 1) = Cell();
  Table pl = stat_pl();
  Table good = filled_equity(1), bad = filled_equity(2);
  bad(1, 2) = Cell("abc");  // fails in period 2, after period 1 is written
  for (int row = 1; row <= kEquityRows; ++row) {
    if (good(row, 1) == kMark) good(row, 1) = Cell();
    for (int col : {1, 2})
      if (bad(row, col) == kMark) bad(row, col) = Cell();
  }

  // A failed store undoes only itself; the save goes on and commits the rest.
  {
    qv::SharedConnection shared(path_);
    // Declared after the shared connection and therefore destroyed before it, so the transaction
    // ends while its connection is still open.
    qv::Transaction save(shared.database());
    gen_.Update_StatBS_Details(path_, kUs, 0, bs, pl, "US", 1);
    EXPECT_EQ(error_of([&] { gen_.Update_ChangeSHEqty_Details(path_, kUs, 0, pl, bad, 2); }), qv::kTypeMismatch);
    save.commit();
  }
  EXPECT_EQ(rows(kBS, kUs, 0).at(0)["TCA"], Cell(int32_t{99}));
  ASSERT_EQ(rows(kCE, kUs, 0).size(), 1u);
  // Still 1, not the 1001 that `bad` holds for period 1: the failed store takes back its finished
  // period too, while the balance sheet stored before it is committed.
  EXPECT_EQ(rows(kCE, kUs, 0).at(0)["CommonShares"], Cell(int32_t{1}));

  // A save that is not committed keeps nothing of its stores.
  bs(31, 1) = Cell(int32_t{123});
  {
    qv::SharedConnection shared(path_);
    qv::Transaction save(shared.database());
    gen_.Update_StatBS_Details(path_, kUs, 0, bs, pl, "US", 1);
    gen_.Update_ChangeSHEqty_Details(path_, kUs, 0, pl, good, 1);
  }
  // The block ended without a commit, so TCA stays 99 instead of 123 although both stores
  // succeeded.
  EXPECT_EQ(rows(kBS, kUs, 0).at(0)["TCA"], Cell(int32_t{99}));
  EXPECT_EQ(rows(kCE, kUs, 0).at(0)["CommonShares"], Cell(int32_t{1}));

  // Without a shared connection each store commits on its own.
  gen_.Update_StatBS_Details(path_, kUs, 0, bs, pl, "US", 1);
  EXPECT_EQ(error_of([&] { gen_.Update_ChangeSHEqty_Details(path_, kUs, 0, pl, bad, 2); }), qv::kTypeMismatch);
  // Now 123, because the balance-sheet store had already committed by itself when the equity store
  // failed.
  EXPECT_EQ(rows(kBS, kUs, 0).at(0)["TCA"], Cell(int32_t{123}));
  EXPECT_EQ(rows(kCE, kUs, 0).at(0)["CommonShares"], Cell(int32_t{1}));
}

}  // namespace
