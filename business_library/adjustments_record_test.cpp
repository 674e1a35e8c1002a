/*
 * Tests the load and store of the adjustments record against a real database table, in both
 * layouts. The helpers derive a cell, its stored form and its loaded form from each map entry, so
 * a field added to a map joins the round trip by itself. Tables start out filled with a marker,
 * which shows afterwards which cells a load wrote. Tests that run several cases empty the
 * Adjustments table between them when a case inserts or stores rows of its own.
 */
#include <gtest/gtest.h>

#include <set>

#include "adjustments_maps.h"
#include "number_format.h"
#include "period_record_fixture.h"
#include "qv_error.h"
#include "test_errors.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::adjustments::AdjField;
using qv::adjustments::Layout;
using qv::adjustments::Value;
using qv::testing::error_of;
using qv::testing::kMark;
using qv::testing::marked_table;

constexpr const char* kAdj = "Adjustments";

// The Australian table has 47 rows although its last mapped row is 46, so it ends in a row that
// neither a load nor a store may touch.
int adjustment_rows_of(Layout layout) {
  return layout == Layout::Aus ? qv::adjustments::kRowsAus : qv::adjustments::kRowsUs;
}

std::vector<AdjField> adjustment_fields(Layout layout) {
  std::vector<AdjField> out;
  for (auto map : {qv::adjustments::additional_map(layout), qv::adjustments::lease_map(layout)})
    out.insert(out.end(), map.begin(), map.end());
  return out;
}

// Gives 0, which is no valid item row, when the layout lacks the field; the test of the other
// layout's fields relies on that.
int adjustment_row_of(const std::string& field, Layout layout) {
  for (const AdjField& f : adjustment_fields(layout))
    if (field == f.field) return f.row;
  return 0;
}

// A distinct value for every mapped cell: an amount, or a rate, factor or
// charge as the entry screens leave them (text) with its stored and loaded forms.
struct FilledCell {
  // What the table holds before a store, what the database row then reads as, and what a load puts
  // back.
  Cell cell, stored, loaded;
};
// Derives all three forms from the row, the column and the kind, so an expected value can be
// recomputed anywhere instead of being kept.
FilledCell distinct(const AdjField& f, int col) {
  // A picture's text, stored as the single or double of that text.
  auto through = [](const std::string& text, bool single) {
    const double v = std::stod(text);
    return single ? Cell(static_cast<float>(v)) : Cell(v);
  };
  switch (f.value) {
    case Value::Amount: {
      // Row 22 in column 3 gives 22003, so a value that lands in the wrong row or column shows up.
      const Cell c(static_cast<int32_t>(f.row * 1000 + col));
      return {c, c, c};
    }
    case Value::Rate: {
      // Row 7 in column 3 would give "7.23". Columns must stay below 10, or the text would have
      // more decimals than the picture keeps.
      const std::string text = std::to_string(f.row) + ".2" + std::to_string(col);
      return {Cell(text), through(text, true), Cell(text)};
    }
    case Value::Factor: {
      // Column 1 gives 0.90104, which the picture turns into "0.901"; the store therefore has to
      // round, not just copy.
      const double v = 0.9 + col / 1000.0 + 0.00004;  // five decimals: the picture keeps four
      const std::string text = qv::format_number(v, qv::kPicFactor);
      return {Cell(v), through(text, true), Cell(text)};
    }
    case Value::Charge: {
      // Beyond the 16,777,216 a single holds exactly: the file keeps the
      // double, which the load gives back; read as the Single column it is,
      // it shows the float.
      const std::string text = std::to_string(20000000 + col) + ".25";
      // In column 1 the cell is 20000001.25, the Single column reads as 20000002, and the load
      // still has to give "20000001.25".
      return {Cell(std::stod(text)), through(text, true), Cell(text)};
    }
  }
  // Every kind returns above; this line is only for the compiler.
  return {};
}

class AdjustmentsRecordTest : public qv::testing::PeriodRecordTest {
 protected:
  // Unmapped rows, and columns beyond cols, keep the marker.
  static Table filled_adj(Layout layout, int cols) {
    Table t = marked_table(adjustment_rows_of(layout));
    for (const AdjField& f : adjustment_fields(layout))
      for (int c = 1; c <= cols; ++c) t(f.row, c) = distinct(f, c).cell;
    return t;
  }

  // This helper and the load below address the owner with sub-code 0, so rows inserted under
  // another sub-code belong to someone else.
  void store(int32_t ccode, Table& adj, const std::string& country, int16_t periods) {
    Table pl = stat_pl();
    gen_.Update_Adj_Details(path_, ccode, 0, adj, pl, country, periods);
  }

  void load(int32_t ccode, Table& adj, const std::string& country, int16_t cols) {
    gen_.Load_Adj_Details(path_, ccode, 0, adj, country, cols);
  }
};

TEST_F(AdjustmentsRecordTest, LoadGivesAmountsAsStoredAndRatesFactorsAndChargeAsTheirPictureText) {
  struct Case {
    const char* field;
    Cell stored, loaded;
  };
  // Factors round to four decimals (0.95346 gives "0.9535") and rates to two. Empty fields load as
  // zero in the form of their kind: text for rates, factors and the charge, an integer for
  // amounts.
  const Case cases[] = {
      {"Disc_Rate", Cell(7.5), Cell("7.5")},
      {"DF_1", Cell(0.9535), Cell("0.9535")},
      {"Int_Chrge", Cell(1234.5), Cell("1234.5")},
      {"OPL_1", Cell(int32_t{1000}), Cell(int32_t{1000})},
      {"Int_Rate", Cell(12.25), Cell("12.25")},
      {"Disc_Rate", Cell(0.0), Cell("0.0")},
      {"DF_5", Cell(1.0), Cell("1.0")},
      {"DF_1to2", Cell(0.95346), Cell("0.9535")},
      {"Int_Rate", Cell(2.675), Cell("2.68")},  // the single's 2.675, not the 2.6749999 it holds
      {"Int_Chrge", Cell(20000001.25), Cell("20000001.25")},
      {"Int_Chrge", Cell(-3.5), Cell("-3.5")},
      // Empty fields.
      {"Disc_Rate", Cell::null(), Cell("0.0")},
      {"DF_2to5", Cell::null(), Cell("0.0")},
      {"Int_Chrge", Cell::null(), Cell("0.0")},
      {"Tot_PV_L", Cell::null(), Cell(int32_t{0})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + qv::cell_text(c.stored));
    insert_row(kAdj, kAus, 0, Cell(int32_t{1}), {{c.field, c.stored}});
    Table adj = marked_table(qv::adjustments::kRowsAus);
    load(kAus, adj, "AUS", 44);
    EXPECT_EQ(adj(adjustment_row_of(c.field, Layout::Aus), 1), c.loaded);
    // One period is stored, so column 2 must keep its marker although the load may fill 44
    // columns.
    EXPECT_EQ(adj(adjustment_row_of(c.field, Layout::Aus), 2), kMark);
    // The next case inserts period 1 for the same owner again and must find no other row.
    qv::Database::open(path_).execute("DELETE FROM Adjustments");
  }
  // Each load found a row, so none may have shown the box for a missing record.
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(AdjustmentsRecordTest, StoreConvertsEachKindOfCellAndAFailureKeepsTheRows) {
  struct Case {
    const char* field;
    Cell cell, stored;
    int error;
  };
  // An empty cell and a null differ: the first is stored as zero, the second raises an error.
  // Amounts round halves to the even number, and 2147483648 is one more than a 32-bit integer
  // holds.
  const Case cases[] = {
      {"Disc_Rate", Cell(7.456), Cell(7.46f), 0},
      {"Disc_Rate", Cell("7.456"), Cell(7.46f), 0},
      {"Int_Rate", Cell(7.455f), Cell(7.46f), 0},  // a single by the decimals it shows
      {"Int_Rate", Cell(), Cell(0.0f), 0},
      {"DF_1", Cell(0.95346), Cell(0.9535f), 0},
      {"DF_1", Cell("1"), Cell(1.0f), 0},
      {"Int_Chrge", Cell("1,234.567"), Cell(1234.57f), 0},
      {"OPL_1", Cell("1,234"), Cell(int32_t{1234}), 0},
      {"OPL_1", Cell(2.5), Cell(int32_t{2}), 0},
      {"OPL_1", Cell(3.5), Cell(int32_t{4}), 0},
      {"Lease", Cell(), Cell(int32_t{0}), 0},
      {"Disc_Rate", Cell::null(), Cell(), qv::kInvalidUseOfNull},
      {"DF_5", Cell("abc"), Cell(), qv::kTypeMismatch},
      {"Int_Chrge", Cell("________"), Cell(), qv::kTypeMismatch},
      {"PV_1", Cell(2147483648.0), Cell(), qv::kOverflow},
      {"LifoRes", Cell::null(), Cell(), qv::kInvalidUseOfNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + qv::cell_text(c.cell));
    // Two stored rows, three periods; the cell sits in period 3.
    for (int p = 1; p <= 2; ++p) insert_row(kAdj, kAus, 0, Cell(int32_t{p}), all_values(kAdj, Cell(int32_t{p})));
    const auto before = all_rows(kAdj);
    Table adj = filled_adj(Layout::Aus, 3);
    // Periods 1 and 2 stay convertible, so a bad cell is met only after two good periods.
    adj(adjustment_row_of(c.field, Layout::Aus), 3) = c.cell;
    EXPECT_EQ(error_of([&] { store(kAus, adj, "AUS", 3); }), c.error);
    if (c.error == 0) {
      // Two rows were edited and one was added; index 2 below is period 3.
      ASSERT_EQ(all_rows(kAdj).size(), 3u);
      EXPECT_EQ(rows(kAdj, kAus, 0)[2][c.field], c.stored);
    } else {
      // Not even the two good periods may have changed their rows.
      expect_same_rows(all_rows(kAdj), before);
    }
    qv::Database::open(path_).execute("DELETE FROM Adjustments");
  }
}

// Stores three periods, checks the database form of each field, then loads into a fresh table and
// compares every cell, mapped or not.
TEST_F(AdjustmentsRecordTest, EveryMappedCellMakesTheRoundTripAndUnmappedRowsAreLeftAlone) {
  struct Case {
    const char* country;
    Layout layout;
    int32_t ccode;
  };
  const Case cases[] = {{"AUS", Layout::Aus, kAus}, {"US", Layout::Us, kUs}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    Table adj = filled_adj(c.layout, 3);  // unmapped rows hold text no store could convert
    store(c.ccode, adj, c.country, 3);
    const auto stored = rows(kAdj, c.ccode, 0);
    ASSERT_EQ(stored.size(), 3u);
    for (const AdjField& f : adjustment_fields(c.layout)) {
      for (int k = 1; k <= 3; ++k) EXPECT_EQ(stored[k - 1][f.field], distinct(f, k).stored) << f.field << " " << k;
    }
    Table loaded = marked_table(adj.rows());
    load(c.ccode, loaded, c.country, 44);
    // Starts from markers and sets only the mapped cells, so a load that writes anywhere else
    // fails the comparison.
    Table expected = marked_table(adj.rows());
    for (const AdjField& f : adjustment_fields(c.layout))
      for (int col = 1; col <= 3; ++col) expected(f.row, col) = distinct(f, col).loaded;
    // Column 4 lies past the three stored periods and must still hold the marker.
    for (int row = 1; row <= adj.rows(); ++row)
      for (int col = 1; col <= 4; ++col) EXPECT_EQ(loaded(row, col), expected(row, col)) << row << "," << col;
  }
}

TEST_F(AdjustmentsRecordTest, MapsFollowTheCountryCodeWithoutLetterCase) {
  struct Case {
    const char* country;
    Layout layout;
  };
  // A code that is not the Australian one, such as "UK", gets the US layout.
  const Case cases[] = {
      {"AUS", Layout::Aus}, {"aus", Layout::Aus}, {"US", Layout::Us}, {"us", Layout::Us}, {"UK", Layout::Us}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    // Every row r of the table holds r, so the stored IncrBank tells the row it came from.
    Table adj(50, kCols);
    for (int r = 1; r <= 50; ++r)
      for (int col = 1; col <= kCols; ++col) adj(r, col) = Cell(int32_t{r});
    // The owner stays the same in all cases, so only the country code can decide which map is
    // used.
    store(kUs, adj, c.country, 1);
    EXPECT_EQ(rows(kAdj, kUs, 0).at(0)["IncrBank"], Cell(int32_t{adjustment_row_of("IncrBank", c.layout)}));

    // The load must put the number back on the row it came from, which fails if load and store
    // choose different layouts.
    Table loaded = marked_table(50);
    load(kUs, loaded, c.country, 1);
    EXPECT_EQ(loaded(adjustment_row_of("IncrBank", c.layout), 1),
              Cell(int32_t{adjustment_row_of("IncrBank", c.layout)}));
    qv::Database::open(path_).execute("DELETE FROM Adjustments");
  }
}

TEST_F(AdjustmentsRecordTest, TheOtherLayoutsFieldsAreKeptOnEditedRowsAndEmptyOnAddedOnes) {
  struct Case {
    const char* country;
    Layout layout;
    std::vector<std::string> foreign;
  };
  const Case cases[] = {
      {"US", Layout::Us, {"IncrOthDebtor", "IncrOthCred"}},
      {"AUS", Layout::Aus,
       {"DecrESOPCompExp_Var", "DecrESOPCompExp_Fix", "DecrPlanAssetPlan", "IncrOthRecv", "IncrOthAccPay"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    // Row 0 confirms that the field really is absent from this layout's maps.
    for (const std::string& f : c.foreign) EXPECT_EQ(adjustment_row_of(f, c.layout), 0) << f;
    // Only period 1 exists beforehand, so storing two periods edits one row and adds another.
    insert_row(kAdj, kUs, 0, Cell(int32_t{1}), all_values(kAdj, Cell(int32_t{55})));
    Table adj = filled_adj(c.layout, 2);
    store(kUs, adj, c.country, 2);
    const auto after = rows(kAdj, kUs, 0);
    ASSERT_EQ(after.size(), 2u);
    for (const std::string& f : c.foreign) {
      // The edited row keeps its 55 because the store names only its own layout's fields; the
      // added row never had a value for them.
      EXPECT_EQ(after[0][f], Cell(int32_t{55})) << f;
      EXPECT_TRUE(after[1][f].is_null()) << f;
    }
    qv::Database::open(path_).execute("DELETE FROM Adjustments");
  }
}

TEST_F(AdjustmentsRecordTest, NoStoredRowShowsTheBoxOncePerLoadAndLeavesTheTable) {
  insert_row(kAdj, kUs, kSub, Cell(int32_t{1}), {{"OPL_1", Cell(int32_t{5})}});  // another owner's row
  Table adj = marked_table(qv::adjustments::kRowsUs);
  // A missing record raises no error, and the second call shows that the box isn't limited to the
  // first load.
  for (int call = 1; call <= 2; ++call) EXPECT_EQ(error_of([&] { load(kUs, adj, "US", 44); }), 0);
  ASSERT_EQ(boxes_.shown.size(), 2u);
  for (const auto& box : boxes_.shown) {
    EXPECT_EQ(box.text, "Error. Adjustments Record not found");
    EXPECT_EQ(box.title, "Quarvel");
    EXPECT_EQ(box.icon, qv::MsgIcon::Critical);
    EXPECT_EQ(box.buttons, qv::MsgButtons::Ok);
  }
  EXPECT_TRUE(qv::testing::all_marked(adj));
}

TEST_F(AdjustmentsRecordTest, RowsFillColumnsInPeriodOrderUpToNumCol) {
  // Inserted out of order and with period 3 missing. Columns follow period order without a gap, so
  // period 4 lands in column 3.
  for (int p : {4, 1, 2}) insert_row(kAdj, kAus, 0, Cell(int32_t{p}), {{"OPL_1", Cell(int32_t{p * 10})}});
  struct Case {
    int16_t num_col;
    std::vector<Cell> columns;  // row 22 of columns 1 to 4
  };
  // With a limit of 2, the row of period 4 is left out and column 3 keeps its marker.
  const Case cases[] = {
      {44, {Cell(int32_t{10}), Cell(int32_t{20}), Cell(int32_t{40}), kMark}},
      {2, {Cell(int32_t{10}), Cell(int32_t{20}), kMark, kMark}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num_col);
    Table adj = marked_table(qv::adjustments::kRowsAus);
    load(kAus, adj, "AUS", c.num_col);
    for (int col = 1; col <= 4; ++col) EXPECT_EQ(adj(22, col), c.columns[col - 1]) << col;
  }
}

TEST_F(AdjustmentsRecordTest, MapsReachTheLayoutsLastRowAndMatchTheInitialisedRows) {
  struct Case {
    const char* country;
    Layout layout;
  };
  for (const Case& c : {Case{"AUS", Layout::Aus}, Case{"US", Layout::Us}}) {
    SCOPED_TRACE(c.country);
    std::set<int> mapped;
    for (const AdjField& f : adjustment_fields(c.layout)) mapped.insert(f.row);
    // A set drops repeats, so equal sizes prove that no row is mapped twice.
    EXPECT_EQ(mapped.size(), adjustment_fields(c.layout).size());
    Table reset = marked_table(adjustment_rows_of(c.layout));
    gen_.Initialise_AdjArr(reset, c.country, 1, 1);
    // The initialiser must reset exactly the mapped rows: one missing or one extra fails.
    EXPECT_EQ(qv::testing::changed_rows(reset, 1), mapped);

    // A table one row short of the last mapped row fails both ways.
    Table small(*mapped.rbegin() - 1, kCols);
    Table pl = stat_pl();
    // The last lease row is out of reach, so the store must fail with a subscript error and leave
    // no row behind.
    EXPECT_EQ(error_of([&] { gen_.Update_Adj_Details(path_, kAus, 0, small, pl, c.country, 1); }), qv::kSubscript);
    EXPECT_TRUE(rows(kAdj, kAus, 0).empty());
    // Without a stored row the load would show its box and never touch the short table.
    insert_row(kAdj, kAus, 0, Cell(int32_t{1}));
    EXPECT_EQ(error_of([&] { load(kAus, small, c.country, 1); }), qv::kSubscript);
    qv::Database::open(path_).execute("DELETE FROM Adjustments");
  }
}

}  // namespace
