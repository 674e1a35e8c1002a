/*
 * Stores a WACC table into CostOfEqty rows and loads it back, checking the rounding, the number
 * types, how rows are matched to periods, and the errors. Tables start out filled with kMark, so a
 * cell that still holds it shows that a load left it alone. Some tests insert rows directly to get
 * values and period numbers that a store would not write. The last test ties the rate map to the
 * schema and to the reset step.
 */
#include <gtest/gtest.h>

#include <set>

#include "cost_of_capital_map.h"
#include "number_format.h"
#include "period_record_fixture.h"
#include "qv_error.h"
#include "test_errors.h"

namespace {

using qv::Cell;
using qv::Table;
using qv::cost_of_capital::Column;
using qv::cost_of_capital::RateField;
using qv::testing::error_of;
using qv::testing::kMark;
using qv::testing::marked_table;

constexpr const char* kCoE = "CostOfEqty";
constexpr int kWaccRows = qv::cost_of_capital::kRows;

class CostOfCapitalRecordTest : public qv::testing::PeriodRecordTest {
 protected:
  // Every rate of columns 1..cols set to row + column / 100.
  static Table filled_wacc(int cols) {
    // Row and column can be read back from the value: row 14 of column 2 holds 14.02. Rows outside
    // the map keep the mark.
    Table t = marked_table(kWaccRows);
    for (const RateField& f : qv::cost_of_capital::rate_map())
      for (int c = 1; c <= cols; ++c) t(f.row, c) = Cell(f.row + c / 100.0);
    return t;
  }

  void store(int32_t ccode, int32_t scode, Table& wacc, int16_t periods, Table pl = stat_pl()) {
    gen_.Update_WACC_Details(path_, ccode, scode, wacc, pl, periods);
  }
  void load(int32_t ccode, int32_t scode, Table& wacc, int16_t cols) {
    gen_.Load_WACC_Details(path_, ccode, scode, wacc, cols);
  }
};

TEST_F(CostOfCapitalRecordTest, EachRateGoesThroughItsPicturesAndNumberTypes) {
  struct Case {
    int row;
    Cell cell;
    Cell stored;  // as the column holds it
    Cell loaded;  // number type of the load
  };
  // Row 8 stores 30.5 as 30 and row 12 stores 33.5 as 34, because a half goes to the even number.
  // Row 10 keeps 7.1 as a single, and the load's picture brings it back as the double 7.1 rather
  // than the widened single.
  const Case cases[] = {
      {1, Cell(5.126), Cell(5.13f), Cell(5.13f)},
      {2, Cell(), Cell(0.0f), Cell(0.0f)},
      {3, Cell("1"), Cell(1.0f), Cell(1.0f)},
      {5, Cell(12.3456), Cell(12.35f), Cell(12.35)},
      {7, Cell("1,234.567"), Cell(1234.57f), Cell(1234.57f)},
      {8, Cell(30.5), Cell(int32_t{30}), Cell(30.0f)},
      {10, Cell("7.1"), Cell(7.1f), Cell(7.1)},
      {12, Cell(33.5), Cell(int32_t{34}), Cell(34.0f)},
      {12, Cell(33.499), Cell(int32_t{34}), Cell(34.0f)},  // 33.50 after the picture
      {14, Cell(9.999), Cell(10.0f), Cell(10.0)},
      {14, Cell(int16_t{-4}), Cell(-4.0f), Cell(-4.0)},
  };
  for (const Case& c : cases) {
    const RateField* f = nullptr;
    // The pointer outlives the loop because the map is a span over a constant array, not a copy.
    for (const RateField& g : qv::cost_of_capital::rate_map())
      if (g.row == c.row) f = &g;
    ASSERT_NE(f, nullptr);
    SCOPED_TRACE(std::string(f->field) + " " + qv::cell_text(c.cell));
    Table wacc = filled_wacc(1);
    wacc(c.row, 1) = c.cell;
    store(kAus, 0, wacc, 1);
    EXPECT_EQ(rows(kCoE, kAus, 0).at(0)[f->field], c.stored);
    Table loaded = marked_table(kWaccRows);
    load(kAus, 0, loaded, 44);
    EXPECT_EQ(loaded(c.row, 1), c.loaded);
    EXPECT_EQ(loaded(c.row, 2), kMark);
  }
}

TEST_F(CostOfCapitalRecordTest, StoredValuesWithMoreDecimalsAndEmptyFieldsLoadThroughThePictures) {
  // Inserted without the store's rounding, so the load's own picture has to cut 5.126 to 5.13.
  insert_row(kCoE, kUs, 0, Cell(int32_t{1}),
             {{"RF_Rate", Cell(5.126)}, {"C_Eqty", Cell(2.675)}, {"WACC", Cell(8.004)}});
  Table wacc = marked_table(kWaccRows);
  load(kUs, 0, wacc, 1);
  EXPECT_EQ(wacc(1, 1), Cell(5.13f));
  EXPECT_EQ(wacc(5, 1), Cell(2.68));  // the single's 2.675
  EXPECT_EQ(wacc(14, 1), Cell(8.0));
  // Empty fields load as 0 of their type.
  EXPECT_EQ(wacc(2, 1), Cell(0.0f));
  // The zero takes the load type of its row: a double for C_Debt, a single for Tgt_Debt.
  EXPECT_EQ(wacc(10, 1), Cell(0.0));
  EXPECT_EQ(wacc(12, 1), Cell(0.0f));
  for (int row : {4, 6, 9, 11, 13, 15}) EXPECT_EQ(wacc(row, 1), kMark) << row;
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(CostOfCapitalRecordTest, CellsThatGiveNoNumberFailTheStoreAndKeepTheRows) {
  struct Case {
    int row;
    Cell cell;
    int error;
  };
  // Null and "abc" give no number at all, while 3e9 and -3e9 do but lie beyond the 32-bit integer
  // a whole-number rate is stored as.
  const Case cases[] = {
      {1, Cell::null(), qv::kInvalidUseOfNull},
      {7, Cell("abc"), qv::kTypeMismatch},
      {12, Cell(3e9), qv::kOverflow},
      {8, Cell(-3e9), qv::kOverflow},
  };
  insert_row(kCoE, kAus, 0, Cell(int32_t{1}), {{"RF_Rate", Cell(4.0f)}});
  const auto before = all_rows(kCoE);
  for (const Case& c : cases) {
    SCOPED_TRACE(qv::cell_text(c.cell));
    // Period 1 is good and the bad cell sits in period 2, so unchanged rows show that a failing
    // store keeps no part of its work.
    Table wacc = filled_wacc(2);
    wacc(c.row, 2) = c.cell;
    EXPECT_EQ(error_of([&] { store(kAus, 0, wacc, 2); }), c.error);
    expect_same_rows(all_rows(kCoE), before);
  }
}

TEST_F(CostOfCapitalRecordTest, NoStoredRowChangesNothingAndShowsNothing) {
  insert_row(kCoE, kUs, kSub, Cell(int32_t{1}), {{"RF_Rate", Cell(4.0f)}});  // the subsidiary's
  Table wacc = marked_table(kWaccRows);
  // The load asks for subsidiary code 0, so the row with the same company code but code kSub must
  // not match.
  EXPECT_EQ(error_of([&] { load(kUs, 0, wacc, 44); }), 0);
  EXPECT_TRUE(qv::testing::all_marked(wacc));
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(CostOfCapitalRecordTest, RowsFillColumnsInPeriodOrderAndStoresReconcile) {
  // Inserted out of order and with a gap: the load goes by ascending period and closes up, so
  // period 5 lands in column 3.
  for (int p : {5, 1, 2}) insert_row(kCoE, kAus, 0, Cell(int32_t{p}), {{"WACC", Cell(static_cast<float>(p))}});
  Table wacc = marked_table(kWaccRows);
  load(kAus, 0, wacc, 44);
  EXPECT_EQ(wacc(14, 1), Cell(1.0));
  EXPECT_EQ(wacc(14, 2), Cell(2.0));
  EXPECT_EQ(wacc(14, 3), Cell(5.0));
  EXPECT_EQ(wacc(14, 4), kMark);
  Table two = marked_table(kWaccRows);
  // Three rows are stored, but the column limit of 2 stops the load.
  load(kAus, 0, two, 2);
  EXPECT_EQ(two(14, 3), kMark);

  // 2 periods over 4 stored rows: the first two rewritten, the others deleted.
  insert_row(kCoE, kAus, 0, Cell(int32_t{9}));
  const auto before = rows(kCoE, kAus, 0);
  ASSERT_EQ(before.size(), 4u);
  Table pl = stat_pl();
  pl(1, 2) = Cell("Jun 2002");
  pl(2, 2) = Cell(int16_t{6});
  Table filled = filled_wacc(2);
  store(kAus, 0, filled, 2, pl);
  const auto after = rows(kCoE, kAus, 0);
  ASSERT_EQ(after.size(), 2u);
  for (int k = 1; k <= 2; ++k) {
    // The same rowids show that the rows are updated in place, not deleted and inserted anew.
    EXPECT_EQ(after[k - 1].rowid, before[k - 1].rowid);
    EXPECT_EQ(after[k - 1]["PeriodNum"], Cell(int32_t{k}));
  }
  EXPECT_EQ(after[1]["YearNum"], Cell("Jun 2002"));
  EXPECT_EQ(after[1]["Month"], Cell(int32_t{6}));
  EXPECT_EQ(after[1]["WACC"], Cell(14.02f));
}

TEST_F(CostOfCapitalRecordTest, LargeCodesAndA32BitMonthAreStoredHereButTheMonthFailsTheOtherStores) {
  constexpr int32_t kBig = 70000;
  Table pl = stat_pl();
  // 40000 is beyond a 16-bit integer's 32767 and, like the 70000 used for the codes, needs 32
  // bits.
  pl(2, 1) = Cell(int32_t{40000});
  Table wacc = filled_wacc(1);
  store(kBig, kBig + 1, wacc, 1, pl);
  const auto stored = rows(kCoE, kBig, kBig + 1);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0]["CCode"], Cell(kBig));
  EXPECT_EQ(stored[0]["SCode"], Cell(kBig + 1));
  EXPECT_EQ(stored[0]["Month"], Cell(int32_t{40000}));

  Table adj = marked_table(47);
  gen_.Initialise_AdjArr(adj, "AUS", 1, 44);
  EXPECT_EQ(error_of([&] { gen_.Update_Adj_Details(path_, kBig, 0, adj, pl, "AUS", 1); }), qv::kOverflow);
  Table equity(kEquityRows, kCols);
  EXPECT_EQ(error_of([&] { gen_.Update_ChangeSHEqty_Details(path_, kBig, 0, pl, equity, 1); }), qv::kOverflow);
  EXPECT_TRUE(rows("Adjustments", kBig, 0).empty());
}

TEST_F(CostOfCapitalRecordTest, MapAgreesWithTheSchemaAndTheInitialisedRows) {
  const qv::working_db::TableDef* table = qv::working_db::find_table(kCoE);
  ASSERT_NE(table, nullptr);
  std::set<std::string> mapped;
  std::set<int> rows;
  for (const RateField& f : qv::cost_of_capital::rate_map()) {
    const auto* def = table->find_field(f.field);
    ASSERT_NE(def, nullptr) << f.field;
    mapped.insert(def->name);
    rows.insert(f.row);
    EXPECT_EQ(f.column == Column::WholeNumber, def->type == qv::working_db::FieldType::Integer) << f.field;
    if (f.column == Column::Single) {
      EXPECT_EQ(def->type, qv::working_db::FieldType::Single) << f.field;
    }
  }
  // A set drops repeats, so nine names prove that no field is mapped twice; the count of value
  // fields then shows that none is left out.
  EXPECT_EQ(mapped.size(), 9u);
  EXPECT_EQ(mapped.size(), value_fields(kCoE).size());
  Table reset = marked_table(kWaccRows);
  gen_.Initialise_WACC_Arr(reset, 1, 1);
  // The reset has to touch just the rows the map names; a rate added to one of them alone fails
  // here.
  EXPECT_EQ(qv::testing::changed_rows(reset, 1), rows);
}

}  // namespace
