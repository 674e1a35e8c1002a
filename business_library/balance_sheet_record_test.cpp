/*
 * Runs the balance-sheet store and load against the fixture's database file and compares whole
 * rows and whole tables afterwards. A test usually inserts raw rows, calls the store or load
 * helper, then reads the rows back or inspects the table. Tables start out filled with kMark, so a
 * cell that was written by mistake shows up, and amounts come from distinct(row, column), so a
 * swapped row or period shows up too. Tests that loop over cases either take a new company code
 * for each case or empty the table at its end; without that, rows of one case would count in the
 * next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "balance_sheet_maps.h"
#include "number_format.h"
#include "period_record_fixture.h"
#include "qv_error.h"
#include "test_errors.h"
#include "test_lower_case.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::balance_sheet::Layout;
using qv::balance_sheet::Section;
using qv::period_records::RowField;
using qv::testing::distinct;
using qv::testing::error_of;
using qv::testing::kBS;
using qv::testing::kMark;
using qv::testing::lower;
using qv::testing::marked_table;
using qv::testing::StoredRow;

// The fields of a layout's blocks; the post-retirement block when asked.
std::vector<RowField> layout_fields(Layout layout, bool post_retirement = true) {
  std::vector<RowField> out;
  for (Section s : qv::balance_sheet::sections(layout))
    if (s != Section::PostRetirement || post_retirement)
      for (const RowField& f : qv::balance_sheet::section_map(s, layout)) out.push_back(f);
  return out;
}

// The schema's spelling of a field named by a map.
std::string schema_name(const std::string& field) {
  // The result of the lookup is used unchecked, so the field must be one the schema knows. The
  // maps test establishes that for every mapped field.
  return qv::working_db::find_table(kBS)->find_field(field)->name;
}

// Fields of the other layout only: in `other` but not in `own`.
std::vector<std::string> only_in(Layout other, Layout own) {
  // Compares in lower case, because the two layouts need not spell a shared field alike, and
  // returns the schema's spelling for reading stored rows.
  std::set<std::string> mine;
  for (const RowField& f : layout_fields(own)) mine.insert(lower(f.field));
  std::vector<std::string> out;
  for (const RowField& f : layout_fields(other))
    if (!mine.count(lower(f.field))) out.push_back(schema_name(f.field));
  return out;
}

class BalanceSheetRecordTest : public qv::testing::PeriodRecordTest {
 protected:
  // A balance-sheet table of the layout's size, every cell marked, the
  // layout's mapped cells of columns 1..cols holding distinct amounts.
  Table filled_bs(Layout layout, int cols, bool post_retirement = true) const {
    Table t = marked_table(layout == Layout::Aus ? kAusRows : kUsRows);
    for (const RowField& f : layout_fields(layout, post_retirement))
      for (int c = 1; c <= cols; ++c) t(f.row, c) = distinct(f.row, c);
    return t;
  }

  void store(int32_t ccode, int32_t scode, Table& bs, const std::string& country, int16_t periods) {
    // Headings and months come from a fresh default table on each call. Tests that need other
    // headings, or that expect an error, call gen_ directly with their own table.
    Table pl = stat_pl();
    gen_.Update_StatBS_Details(path_, ccode, scode, bs, pl, country, periods);
  }

  void load(int32_t ccode, int32_t scode, Table& bs, Table& equity, const std::string& country, int16_t cols) {
    gen_.Load_StatBS_Details(path_, ccode, scode, bs, equity, country, cols);
  }
};

TEST_F(BalanceSheetRecordTest, StoreReconcilesTheStoredRowsWithThePeriods) {
  struct Case {
    const char* name;
    std::vector<int> stored;  // PeriodNum of each stored row, in the order added
    int16_t periods;
  };
  const Case cases[] = {
      {"3 rows, 5 periods: 3 edited, 2 added", {1, 2, 3}, 5},
      {"6 rows, 4 periods: the last 2 deleted", {1, 2, 3, 4, 5, 6}, 4},
      {"periods 2, 5, 9 become 1 to 3", {9, 2, 5}, 3},
      {"equal periods keep the order stored", {1, 1, 2}, 3},
      {"as many rows as periods", {1, 2}, 2},
      {"0 periods delete every row", {1, 2}, 0},
      {"negative periods delete every row", {3}, -1},
      {"0 periods on no row add none", {}, 0},
      {"no row: every period added", {}, 3},
  };
  int32_t ccode = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++ccode;
    // The old Cash amount is negative, -p, so an edited row that kept its amount can't pass for
    // one that was rewritten.
    for (int p : c.stored) insert_row(kBS, ccode, 0, Cell(int32_t{p}), {{"Cash", Cell(int32_t{-p})}});
    const std::vector<StoredRow> before = rows(kBS, ccode, 0);
    Table bs = filled_bs(Layout::Aus, c.periods);
    store(ccode, 0, bs, "AUS", c.periods);

    const std::vector<StoredRow> after = rows(kBS, ccode, 0);
    // A negative number of periods counts as 0: with -1 the one stored row must be gone and
    // nothing added.
    const int n = std::max<int>(c.periods, 0);
    ASSERT_EQ(static_cast<int>(after.size()), n);
    // The row ids tell an edit from a delete followed by an insert. With 3 rows and 5 periods,
    // positions 1 to 3 must keep their ids, while 4 and 5 must have ids not seen before.
    std::set<long long> old_ids;
    for (const StoredRow& r : before) old_ids.insert(r.rowid);
    for (int k = 1; k <= n; ++k) {
      const StoredRow& r = after[k - 1];
      EXPECT_EQ(r["PeriodNum"], Cell(int32_t{k}));
      EXPECT_EQ(r["Cash"], distinct(12, k));  // column k in the k-th row
      if (k <= static_cast<int>(before.size()))
        EXPECT_EQ(r.rowid, before[k - 1].rowid) << "period " << k << " is edited in place";
      else
        EXPECT_FALSE(old_ids.count(r.rowid)) << "period " << k << " is added";
    }
  }
}

TEST_F(BalanceSheetRecordTest, LoadFillsOneColumnPerRowUpToNumCol) {
  struct Case {
    int stored;
    int16_t num_col;
    int filled;
  };
  // The number filled is the smaller of the other two: 5 rows with NumCol 3 fill 3 columns, and 2
  // rows with NumCol 5 fill 2.
  const Case cases[] = {{5, 3, 3}, {2, 5, 2}, {3, 3, 3}, {2, 0, 0}};
  int32_t ccode = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + " rows, NumCol " + std::to_string(c.num_col));
    ++ccode;
    for (int p = 1; p <= c.stored; ++p) insert_row(kBS, ccode, 0, Cell(int32_t{p}), {{"Cash", Cell(int32_t{p * 10})}});
    Table bs = marked_table(kAusRows), equity = marked_table(kEquityRows);
    load(ccode, 0, bs, equity, "AUS", c.num_col);
    // Runs to column 6, one past the largest number of stored rows, to catch a load that writes
    // too far.
    for (int col = 1; col <= 6; ++col)
      EXPECT_EQ(bs(12, col), col <= c.filled ? Cell(int32_t{col * 10}) : kMark) << "column " << col;
    // Holds for NumCol 0 as well: the box depends on whether the owner has a row, not on how many
    // columns were filled.
    EXPECT_TRUE(boxes_.shown.empty());
  }
}

TEST_F(BalanceSheetRecordTest, StoreAndLoadTouchOnlyTheRowsOfTheirCompanyOrSubsidiary) {
  // Company 12 itself: CCode = 12 And SCode = 0. Rows of its subsidiary, of
  // other companies and of codes that read alike stay as they are.
  const std::vector<std::pair<int32_t, int32_t>> others = {{kUs, kSub}, {120, 0}, {1, 0}, {-12, 0}, {1, 12}, {kUs, -3}};
  for (const auto& [cc, sc] : others) insert_row(kBS, cc, sc, Cell(int32_t{1}), {{"TCA", Cell(int32_t{-1})}});
  for (int p = 1; p <= 3; ++p) insert_row(kBS, kUs, 0, Cell(int32_t{p}), {{"TCA", Cell(int32_t{p})}});
  // Reads the whole table and drops the owner's rows, so a row added under a wrong code would also
  // change the result.
  auto not_12_0 = [&] {
    std::vector<StoredRow> out;
    for (const StoredRow& r : all_rows(kBS))
      if (!(r["CCode"] == Cell(kUs) && r["SCode"] == Cell(int32_t{0}))) out.push_back(r);
    return out;
  };
  const auto others_before = not_12_0();

  Table bs = filled_bs(Layout::Us, 2);
  // Two periods over three stored rows make the store both edit and delete, so both statements
  // have to keep to the owner. "UK" takes the Us layout without the parts reserved for "US".
  store(kUs, 0, bs, "UK", 2);
  EXPECT_EQ(rows(kBS, kUs, 0).size(), 2u);
  const auto others_after = not_12_0();
  ASSERT_EQ(others_after.size(), others_before.size());
  for (size_t i = 0; i < others_after.size(); ++i) {
    EXPECT_EQ(others_after[i].rowid, others_before[i].rowid);
    EXPECT_EQ(others_after[i].fields, others_before[i].fields);
  }

  Table loaded = marked_table(kUsRows), equity = marked_table(kEquityRows);
  load(kUs, 0, loaded, equity, "UK", 44);
  EXPECT_EQ(loaded(31, 1), distinct(31, 1));
  EXPECT_EQ(loaded(31, 2), distinct(31, 2));
  // Only two rows are left after the store, so column 3 stays marked although NumCol allows 44.
  EXPECT_EQ(loaded(31, 3), kMark);
}

TEST_F(BalanceSheetRecordTest, RowHeaderComesFromTheProfitAndLossTable) {
  struct Case {
    Cell heading, month;
    Cell stored_heading, stored_month;
    int error;
  };
  // Halves round to the even neighbour, so 12.5 and 11.5 both become 12. An empty month becomes 0,
  // but a null one is an error. 40000 overflows because it is past the 16-bit limit of 32767. A
  // numeric heading is stored as text.
  const Case cases[] = {
      {Cell("Jun 1999"), Cell(12.5), Cell("Jun 1999"), Cell(int32_t{12}), 0},
      {Cell("2000"), Cell(11.5), Cell("2000"), Cell(int32_t{12}), 0},
      {Cell(int32_t{2001}), Cell(), Cell("2001"), Cell(int32_t{0}), 0},
      {Cell("2002"), Cell("6"), Cell("2002"), Cell(int32_t{6}), 0},
      {Cell("2003"), Cell(int32_t{40000}), Cell(), Cell(), qv::kOverflow},
      {Cell("2004"), Cell::null(), Cell(), Cell(), qv::kInvalidUseOfNull},
      {Cell("2005"), Cell("six"), Cell(), Cell(), qv::kTypeMismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qv::cell_text(c.heading) + " / " + qv::cell_text(c.month));
    // An edited row whose header says otherwise, and a second period to add.
    insert_row(kBS, kAus, 0, Cell(int32_t{7}), {{"YearNum", Cell("old")}, {"Month", Cell(int32_t{3})}});
    const auto before = all_rows(kBS);
    Table pl = stat_pl();
    // Row 1 holds the heading and row 2 the month. Only column 2 is changed, so period 1 keeps the
    // default header and the case decides the header of the added row.
    pl(1, 2) = c.heading;
    pl(2, 2) = c.month;
    Table bs = filled_bs(Layout::Aus, 2);
    EXPECT_EQ(error_of([&] { gen_.Update_StatBS_Details(path_, kAus, 0, bs, pl, "AUS", 2); }), c.error);
    const auto after = rows(kBS, kAus, 0);
    if (c.error != 0) {
      // The bad month belongs to period 2, so period 1, which is valid, must not stay edited
      // either: its old heading and month have to be there still.
      const auto unchanged = all_rows(kBS);
      ASSERT_EQ(unchanged.size(), before.size());
      for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(unchanged[i].fields, before[i].fields);
    } else {
      ASSERT_EQ(after.size(), 2u);
      EXPECT_EQ(after[0]["YearNum"], Cell("2001"));
      EXPECT_EQ(after[0]["Month"], Cell(int32_t{12}));
      EXPECT_EQ(after[1]["YearNum"], c.stored_heading);
      EXPECT_EQ(after[1]["Month"], c.stored_month);
      EXPECT_EQ(after[1]["CCode"], Cell(kAus));
      EXPECT_EQ(after[1]["SCode"], Cell(int32_t{0}));
    }
    // Each case uses the same company, so a row left behind would turn the next case's added
    // period into an edited one.
    qv::Database::open(path_).execute("DELETE FROM StatBSheet");
  }
}

TEST_F(BalanceSheetRecordTest, AmountsAreStoredAsWholeNumbersAndAFailedStoreKeepsEveryRow) {
  struct Case {
    Cell cell;
    Cell stored;
    int error;
  };
  // Amounts round like months, half to even: 1234.5 gives 1234 and 1235.5 gives 1236. They have
  // the 32-bit range, so 2147483647 is the last that fits and one more overflows. An empty cell
  // becomes 0, text is accepted when it reads as a number, and null is refused.
  const Case cases[] = {
      {Cell(1234.5), Cell(int32_t{1234}), 0},
      {Cell(1235.5), Cell(int32_t{1236}), 0},
      {Cell(-2.5), Cell(int32_t{-2}), 0},
      {Cell(), Cell(int32_t{0}), 0},
      {Cell("1500"), Cell(int32_t{1500}), 0},
      {Cell("1,500"), Cell(int32_t{1500}), 0},
      {Cell(int16_t{-7}), Cell(int32_t{-7}), 0},
      {Cell(2147483647.0), Cell(int32_t{2147483647}), 0},
      {Cell(2147483648.0), Cell(), qv::kOverflow},
      {Cell("abc"), Cell(), qv::kTypeMismatch},
      {Cell::null(), Cell(), qv::kInvalidUseOfNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qv::cell_text(c.cell));
    // Three stored rows and five periods; the cell sits in period 3 of 5.
    for (int p = 1; p <= 3; ++p) insert_row(kBS, kAus, 0, Cell(int32_t{p}), all_values(kBS, Cell(int32_t{p})));
    const auto before = all_rows(kBS);
    Table bs = filled_bs(Layout::Aus, 5);
    // Period 3 is the last edited row, with two valid periods before it and two additions after
    // it. On an error the edits of periods 1 and 2 must not survive, and no row may be added.
    bs(27, 3) = c.cell;  // TCA
    Table pl = stat_pl();
    EXPECT_EQ(error_of([&] { gen_.Update_StatBS_Details(path_, kAus, 0, bs, pl, "AUS", 5); }), c.error);
    const auto after = all_rows(kBS);
    if (c.error != 0) {
      ASSERT_EQ(after.size(), before.size());
      for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].rowid, before[i].rowid);
        EXPECT_EQ(after[i].fields, before[i].fields);
      }
    } else {
      ASSERT_EQ(after.size(), 5u);
      EXPECT_EQ(rows(kBS, kAus, 0)[2]["TCA"], c.stored);
    }
    qv::Database::open(path_).execute("DELETE FROM StatBSheet");
  }
}

TEST_F(BalanceSheetRecordTest, EveryMappedCellMakesTheRoundTripAndUnmappedRowsAreLeftAlone) {
  struct Case {
    const char* country;
    Layout layout;
    int32_t ccode;
  };
  const Case cases[] = {{"AUS", Layout::Aus, kAus}, {"US", Layout::Us, kUs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    // Unmapped cells hold text that no store could convert.
    Table bs = filled_bs(c.layout, 3);
    store(c.ccode, 0, bs, c.country, 3);
    const auto stored = rows(kBS, c.ccode, 0);
    ASSERT_EQ(stored.size(), 3u);
    for (const RowField& f : layout_fields(c.layout))
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(stored[k - 1][schema_name(f.field)], distinct(f.row, k)) << f.field << " period " << k;

    // Starts marked, so that an unmapped row compares equal to the source table only if neither
    // store nor load touched it. For example, row 4 is unmapped for "AUS" and must still hold the
    // mark in all columns.
    Table loaded = marked_table(bs.rows()), equity = marked_table(kEquityRows);
    load(c.ccode, 0, loaded, equity, c.country, 44);
    for (int row = 1; row <= bs.rows(); ++row)
      for (int col = 1; col <= 4; ++col)
        EXPECT_EQ(loaded(row, col), col <= 3 ? bs(row, col) : kMark) << "row " << row << " column " << col;
    // For "US" the load also looks for changes in equity. None are stored here, so neither this
    // table nor the mirrored rows of the balance sheet may change.
    EXPECT_TRUE(qv::testing::all_marked(equity));
  }
}

TEST_F(BalanceSheetRecordTest, AddedRowsLeaveTheOtherLayoutsFieldsEmptyAndEditedRowsKeepThem) {
  struct Case {
    const char* country;
    Layout layout, other;
    int32_t ccode;
  };
  const Case cases[] = {{"AUS", Layout::Aus, Layout::Us, kAus}, {"US", Layout::Us, Layout::Aus, kUs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    const std::vector<std::string> foreign = only_in(c.other, c.layout);
    // The examples the layouts name.
    const std::vector<std::string> named =
        c.layout == Layout::Aus
            ? std::vector<std::string>{"AccntRecvble", "Total_SE", "TLSE", "OthLiab", "AllowDbtfulLoan", "TOA",
                                       "AccntPayable_CL", "EmpCompBen"}
            : std::vector<std::string>{"Debtors", "Iss_Cap", "TNA", "FITB", "TNCA", "Tr_Cred", "TOF"};
    // Makes sure the list holds known one-sided fields; were it empty, the loop over it below
    // would pass without checking anything.
    for (const std::string& f : named) EXPECT_NE(std::find(foreign.begin(), foreign.end(), f), foreign.end()) << f;

    // With one stored row and two periods, the store edits period 1 and adds period 2. The 55 in
    // every field shows which fields the edit left alone.
    insert_row(kBS, c.ccode, 0, Cell(int32_t{1}), all_values(kBS, Cell(int32_t{55})));
    Table bs = filled_bs(c.layout, 2);
    store(c.ccode, 0, bs, c.country, 2);
    const auto after = rows(kBS, c.ccode, 0);
    ASSERT_EQ(after.size(), 2u);
    for (const std::string& f : foreign) {
      EXPECT_EQ(after[0][f], Cell(int32_t{55})) << f << " kept on the edited row";
      // Null, not 0: the insert names only the fields of its own layout.
      EXPECT_TRUE(after[1][f].is_null()) << f << " empty on the added row";
    }
  }
}

TEST_F(BalanceSheetRecordTest, CountryCodeDecidesMapsPostRetirementAndChangesInEquity) {
  struct Case {
    const char* country;
    Layout layout;
    bool loads_post_retirement, stores_post_retirement, loads_equity;
  };
  // The load tests for "US" exactly, the store for the same letters in any case. So "us" and "Us"
  // store the post-retirement block but don't load it, and the changes in equity load for "US"
  // alone. "UK" shares the layout but has neither part.
  const Case cases[] = {
      {"US", Layout::Us, true, true, true},    {"us", Layout::Us, false, true, false},
      {"Us", Layout::Us, false, true, false},  {"UK", Layout::Us, false, false, false},
      {"aus", Layout::Aus, false, false, false}, {"AUS", Layout::Aus, false, false, false},
  };
  const auto post_retirement = qv::balance_sheet::section_map(Section::PostRetirement, Layout::Us);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    // Stored: one balance-sheet row with every field 9, one changes-in-equity row with every field 8.
    insert_row(kBS, kUs, 0, Cell(int32_t{1}), all_values(kBS, Cell(int32_t{9})));
    insert_row("ChangeSHEqty", kUs, 0, Cell(int32_t{1}), all_values("ChangeSHEqty", Cell(int32_t{8})));

    Table bs = marked_table(kUsRows), equity = marked_table(kEquityRows);
    load(kUs, 0, bs, equity, c.country, 1);
    for (const RowField& f : layout_fields(c.layout, false)) EXPECT_EQ(bs(f.row, 1), Cell(int32_t{9})) << f.field;
    for (const RowField& f : post_retirement)
      EXPECT_EQ(bs(f.row, 1), c.loads_post_retirement ? Cell(int32_t{9}) : kMark) << f.field;
    // Row 154 receives For_Cur through the mirror and no block maps it, so it shows whether the
    // changes in equity ran.
    EXPECT_EQ(bs(154, 1), c.loads_equity ? Cell(int32_t{8}) : kMark);
    EXPECT_EQ(equity(1, 1), c.loads_equity ? Cell(int32_t{8}) : kMark);

    // The stored row still holds 9 throughout. Writing 6 to the other blocks and 4 to the
    // post-retirement block makes it plain whether that block was stored (4) or skipped (9).
    Table values = marked_table(kUsRows);
    for (const RowField& f : layout_fields(c.layout, false)) values(f.row, 1) = Cell(int32_t{6});
    for (const RowField& f : post_retirement) values(f.row, 1) = Cell(int32_t{4});
    store(kUs, 0, values, c.country, 1);
    const auto row = rows(kBS, kUs, 0).at(0);
    for (const RowField& f : post_retirement)
      EXPECT_EQ(row[f.field], Cell(int32_t{c.stores_post_retirement ? 4 : 9})) << f.field;
    EXPECT_EQ(rows("ChangeSHEqty", kUs, 0).at(0)["For_Cur"], Cell(int32_t{8}));  // never written here
    qv::Database::open(path_).execute("DELETE FROM StatBSheet");
    qv::Database::open(path_).execute("DELETE FROM ChangeSHEqty");
  }
}

TEST_F(BalanceSheetRecordTest, NoBalanceSheetRowShowsTheBoxAndStillLoadsTheUsChangesInEquity) {
  struct Case {
    const char* country;
    bool equity_rows, loads_equity;
  };
  const Case cases[] = {
      {"US", true, true}, {"US", false, false}, {"us", true, false}, {"UK", true, false}, {"AUS", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + (c.equity_rows ? " with" : " without") + " equity rows");
    // The recorder keeps boxes from earlier cases, and the count below must cover this load only.
    boxes_.shown.clear();
    if (c.equity_rows) {
      insert_row("ChangeSHEqty", kUs, kSub, Cell(int32_t{1}), all_values("ChangeSHEqty", Cell(int32_t{8})));
      // The second row sets a single field, so its other amounts are empty and show how an empty
      // field loads.
      insert_row("ChangeSHEqty", kUs, kSub, Cell(int32_t{2}), {{"For_Cur", Cell(int32_t{700})}});
    }
    Table bs = marked_table(kUsRows), equity = marked_table(kEquityRows);
    EXPECT_EQ(error_of([&] { load(kUs, kSub, bs, equity, c.country, 44); }), 0);
    // Exactly one box, also for "US" without equity rows: missing changes in equity are not
    // reported separately.
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "Error. Statutory B/Sheet Record not found.");
    EXPECT_EQ(boxes_.shown[0].title, "Quarvel");
    EXPECT_EQ(boxes_.shown[0].icon, qv::MsgIcon::Critical);
    EXPECT_EQ(boxes_.shown[0].buttons, qv::MsgButtons::Ok);

    // The rows the mirror writes. When it runs, two stored rows fill columns 1 and 2 of these
    // rows; every other cell, column 3 included, must keep its mark.
    const std::set<int> mirrored = {150, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163};
    for (int row = 1; row <= kUsRows; ++row)
      for (int col = 1; col <= 3; ++col)
        if (!(c.loads_equity && mirrored.count(row) && col <= 2)) {
          EXPECT_EQ(bs(row, col), kMark) << row;
        }
    if (c.loads_equity) {
      EXPECT_EQ(bs(150, 1), Cell(int32_t{8}));
      EXPECT_EQ(bs(154, 2), Cell(int32_t{700}));
      EXPECT_EQ(bs(155, 2), Cell(int32_t{0}));  // an empty field loads as 0
      EXPECT_EQ(equity(11, 2), Cell(int32_t{700}));
      // No field of the record maps to row 15, so the load passes over it even when the row has
      // every field set.
      EXPECT_EQ(equity(15, 1), kMark);
    } else {
      EXPECT_TRUE(qv::testing::all_marked(equity));
    }
    qv::Database::open(path_).execute("DELETE FROM ChangeSHEqty");
  }
}

TEST_F(BalanceSheetRecordTest, AnEmptyAmountFieldLoadsAsZeroAndStoresBackAsZero) {
  insert_row(kBS, kAus, 0, Cell(int32_t{1}), {{"Cash", Cell(int32_t{5})}});  // TCA and the rest empty
  Table bs = marked_table(kAusRows), equity = marked_table(kEquityRows);
  load(kAus, 0, bs, equity, "AUS", 1);
  EXPECT_EQ(bs(27, 1), Cell(int32_t{0}));
  EXPECT_EQ(bs(12, 1), Cell(int32_t{5}));
  for (int row = 1; row <= kAusRows; ++row)
    if (bs(row, 1) == kMark) bs(row, 1) = Cell();  // unmapped rows as the statement layout leaves them
  // Loading and saving unchanged is not neutral for an empty field: null is read as 0, and the 0
  // is then written to the file.
  store(kAus, 0, bs, "AUS", 1);
  EXPECT_EQ(rows(kBS, kAus, 0).at(0)["TCA"], Cell(int32_t{0}));
}

TEST_F(BalanceSheetRecordTest, AFileWithoutAFieldOfTheRecordLoadsItEmptyAndItsSaveAddsTheColumn) {
  const RowField taken = qv::balance_sheet::section_map(Section::CurrentAssets, Layout::Us).back();
  const RowField kept = qv::balance_sheet::section_map(Section::CurrentAssets, Layout::Us).front();
  // Noted before the column is dropped, to compare with the type the save gives it. An empty
  // string means that the column does not exist.
  const std::string type = column_type(kBS, taken.field);
  ASSERT_FALSE(type.empty());
  Table bs = filled_bs(Layout::Us, 2);
  store(kUs, 0, bs, "US", 2);
  drop_column(kBS, taken.field);

  Table loaded = marked_table(kUsRows), equity = marked_table(kEquityRows);
  // The load must not add the column; it reads the absent field as 0 and leaves the other fields
  // of the block as stored.
  load(kUs, 0, loaded, equity, "US", 2);
  EXPECT_EQ(loaded(taken.row, 2), Cell(int32_t{0}));
  EXPECT_EQ(loaded(kept.row, 2), distinct(kept.row, 2));
  EXPECT_TRUE(boxes_.shown.empty());

  // A save that fails adds no column either: both stand or fall together.
  const auto before = all_rows(kBS);
  Table pl = stat_pl();
  // One above the 32-bit limit, in period 2. The store adds missing columns before it writes
  // amounts, so by the time this fails the column has been added inside the transaction and must
  // vanish with it.
  bs(kept.row, 2) = Cell(2147483648.0);
  EXPECT_EQ(error_of([&] { gen_.Update_StatBS_Details(path_, kUs, 0, bs, pl, "US", 2); }), qv::kOverflow);
  EXPECT_EQ(column_type(kBS, taken.field), "");
  expect_same_rows(all_rows(kBS), before);

  bs(kept.row, 2) = distinct(kept.row, 2);
  store(kUs, 0, bs, "US", 2);
  // Now the save succeeds, and the column comes back with the type it had before, holding the
  // amounts just stored.
  EXPECT_EQ(column_type(kBS, taken.field), type);
  EXPECT_EQ(rows(kBS, kUs, 0).at(1)[schema_name(taken.field)], distinct(taken.row, 2));
  load(kUs, 0, loaded, equity, "US", 2);
  EXPECT_EQ(loaded(taken.row, 2), distinct(taken.row, 2));
}

TEST_F(BalanceSheetRecordTest, TablesTooSmallFailWithSubscriptErrorAndLeaveTheFile) {
  struct Case {
    const char* country;
    Layout layout;
    int rows;
    int error;
  };
  // Each pair tries one row too few and then the exact minimum. "US" needs more rows than "UK" in
  // the same layout, because its post-retirement block reaches further down.
  const Case cases[] = {
      {"AUS", Layout::Aus, qv::balance_sheet::kMinRowsAus - 1, qv::kSubscript},
      {"AUS", Layout::Aus, qv::balance_sheet::kMinRowsAus, 0},
      {"US", Layout::Us, qv::balance_sheet::kMinRowsUsPostRetirement - 1, qv::kSubscript},
      {"US", Layout::Us, qv::balance_sheet::kMinRowsUsPostRetirement, 0},
      {"UK", Layout::Us, qv::balance_sheet::kMinRowsUs - 1, qv::kSubscript},
      {"UK", Layout::Us, qv::balance_sheet::kMinRowsUs, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.rows) + " rows");
    insert_row(kBS, kUs, 0, Cell(int32_t{1}), all_values(kBS, Cell(int32_t{3})));
    const auto before = all_rows(kBS);
    Table full = filled_bs(c.layout, 2);
    // Copies the first c.rows rows of a full table, so the amounts are valid and only the missing
    // last row can cause the error.
    Table bs(c.rows, kCols);
    for (int row = 1; row <= c.rows; ++row)
      for (int col = 1; col <= kCols; ++col) bs(row, col) = full(row, col);
    Table pl = stat_pl();
    EXPECT_EQ(error_of([&] { gen_.Update_StatBS_Details(path_, kUs, 0, bs, pl, c.country, 2); }), c.error);
    if (c.error != 0) {
      const auto after = all_rows(kBS);
      ASSERT_EQ(after.size(), before.size());
      EXPECT_EQ(after[0].fields, before[0].fields);
    } else {
      EXPECT_EQ(rows(kBS, kUs, 0).size(), 2u);
    }
    // The equity table has exactly the rows its map needs, so a subscript error in the load can
    // come only from the balance-sheet table.
    Table loaded(c.rows, kCols), equity(qv::change_equity::kMinRows, kCols);
    EXPECT_EQ(error_of([&] { load(kUs, 0, loaded, equity, c.country, 2); }), c.error);
    qv::Database::open(path_).execute("DELETE FROM StatBSheet");
  }
}

}  // namespace
