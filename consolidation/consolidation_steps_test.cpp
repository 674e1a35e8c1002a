// The statement steps of a consolidation: the addition rule, the adders' row
// maps, the period slots and the P&L and balance-sheet sums per layout.

#include <gtest/gtest.h>

#include <set>

#include "balance_sheet_consolidation.h"
#include "balance_sheet_maps.h"
#include "consolidation_addition.h"
#include "consolidation_test_support.h"
#include "period_slots.h"
#include "profit_loss_consolidation.h"
#include "profit_loss_maps.h"
#include "test_errors.h"

namespace qv::testing {
namespace {

using namespace consolidation;
using period_records::Layout;

// ---- The addition rule ------------------------------------------------------

struct AdditionCase {
  const char* name;
  Cell cell;
  Cell field;
  int32_t expected;  // when error is 0
  // 0 where the addition must succeed, otherwise the error code it must raise; expected is then
  // only a filler.
  int error;
};

// The stored cell is rounded to a whole number before the field is added, and a half goes to the
// even neighbour: 2.5 becomes 2 and plus 1 gives 3, while rounding the sum 3.5 would give 4. Sums
// beyond either end of the 32-bit range must raise instead of wrapping.
TEST(ConsolidationAddition, AddsAsWholeNumbersOrRaises) {
  const AdditionCase cases[] = {
      {"empty cell", Cell(), Cell(int32_t{5}), 5, 0},
      {"null field adds 0", Cell(int32_t{10}), Cell::null(), 10, 0},
      {"null cell reads 0", Cell::null(), Cell(int32_t{4}), 4, 0},
      {"half to even down", Cell(2.5), Cell(int32_t{1}), 3, 0},
      {"half to even up", Cell(3.5), Cell(int32_t{0}), 4, 0},
      {"blank of the hidden line", Cell(" "), Cell(int32_t{7}), 7, 0},
      {"numeric text", Cell("12"), Cell(int32_t{1}), 13, 0},
      {"text cell", Cell("abc"), Cell(int32_t{1}), 0, kTypeMismatch},
      {"text field", Cell(int32_t{5}), Cell("x"), 0, kTypeMismatch},
      {"past 32 bits", Cell(int32_t{INT32_MAX}), Cell(int32_t{1}), 0, kOverflow},
      {"below 32 bits", Cell(int32_t{INT32_MIN}), Cell(int32_t{-1}), 0, kOverflow},
  };
  for (const AdditionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The addition writes its result into the cell it is given, so it works on a copy of the
    // constant case.
    Cell cell = c.cell;
    if (c.error != 0) {
      EXPECT_EQ(error_of([&] { add_stored_amount(cell, c.field); }), c.error);
    } else {
      add_stored_amount(cell, c.field);
      EXPECT_EQ(cell, Cell(c.expected));
    }
  }
}

// ---- The P&L adders walk every row the base load places, once ---------------

TEST(ConsolidationAdders, CoverTheLoadedRowsOnce) {
  for (Layout layout : {Layout::Aus, Layout::Us}) {
    SCOPED_TRACE(layout == Layout::Aus ? "AUS" : "US");
    // A multiset keeps repeats, so a row named by two adders shows up as an extra entry and fails
    // the comparison; a plain set would hide it.
    std::multiset<int> added;
    for (const PLAdder& a : pl_adders(layout))
      for (const auto& f : a.fields) added.insert(f.row);
    std::multiset<int> expected;
    for (const auto& f : profit_loss::read_back_map(layout)) expected.insert(f.row);
    // The read-back map has no field for this row, but the Australian Main adder gets it inserted,
    // so it is added to the expectation by hand.
    if (layout == Layout::Aus) expected.insert(profit_loss::kOpProfitATRow);
    EXPECT_EQ(added, expected);
    // Both layouts share seven adders, and the US layout has seven more for its own sections.
    EXPECT_EQ(pl_adders(layout).size(), layout == Layout::Aus ? 7u : 14u);
  }
}

// ---- Slots --------------------------------------------------------------------

TEST_F(ConsolidationTest, BaseLoadFillsTheLastSlots) {
  struct Case {
    int16_t periods;
    int16_t first;
  };
  use_country("US");
  // The first slot is 45 less the number of periods: 45 - 5 = 40, 45 - 24 = 21 and 45 - 1 = 44.
  for (const Case c : {Case{5, 40}, Case{24, 21}, Case{1, 44}}) {
    SCOPED_TRACE(c.periods);
    const std::string name = "Co" + std::to_string(c.periods);
    const int32_t code = add_company(name, {.periods = c.periods, .seed = 1});
    StoreSession db(path(), StoreSession::Mode::Connection);
    int16_t n = 0, first = 0;
    Load_PL_Details(state(), test_writes(state()), view_, db, code, 0, n, first);
    EXPECT_EQ(n, c.periods);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(StartPosition(db, code, 0), c.first);
    for (int k = 1; k <= c.periods; ++k) {
      EXPECT_EQ(engine().StatPLArr(1, first + k - 1), Cell(fixture_heading(2001, k)));
      EXPECT_EQ(engine().StatPLArr(207, first + k - 1), Cell(fixture_amount(1, 207, k)));
    }
  }
  StoreSession db(path(), StoreSession::Mode::Connection);
  // Start values other than 0 show that a load without rows leaves both outputs alone instead of
  // clearing them.
  int16_t n = 7, first = 9;
  Load_PL_Details(state(), test_writes(state()), view_, db, 999, 0, n, first);
  EXPECT_EQ(n, 7) << "no rows: outputs kept";
  EXPECT_EQ(first, 9);
  EXPECT_EQ(StartPosition(db, 999, 0), 1);
}

TEST_F(ConsolidationTest, RowsAreMatchedBySlotNotByPeriodNumber) {
  use_country("AUS");
  const int32_t code = add_company("Gaps", {.periods = 3, .seed = 2});
  // The stored numbers become 1, 2, 4. Placing rows by number would put the third at 42 + 4 - 1 =
  // 45, past the last slot; placing them in reading order keeps it at 44.
  Database(Database::open(path())).execute("UPDATE StatBSheet SET PeriodNum = 4 WHERE CCode = ? AND PeriodNum = 3",
                                           {Cell(code)});
  StoreSession db(path(), StoreSession::Mode::Connection);
  Load_BS_Details(state(), test_writes(state()), view_, db, code, 0, 42);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(engine().BSArr(27, 41 + k), Cell(fixture_amount(2, 27, k)));
}

TEST(ConsolidationSlots, ShiftCopiesColumnsAndMarksAssetYears) {
  AppState state;
  Table t(2, 44);
  for (int j = 40; j <= 44; ++j) t(1, j) = Cell(int32_t{j});
  // Only row 1 is shifted: columns 40 to 44 go to columns 1 to 5. Row 2 is there to show that the
  // row limit holds.
  Shift_Table_Periods(t, 1, 5, 40);
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(t(1, j), Cell(int32_t{39 + j}));
  EXPECT_EQ(t(1, 44), Cell(int32_t{44})) << "sources keep their values";
  EXPECT_TRUE(t(2, 1).is_empty()) << "rows beyond Rows stay";

  state.engine.Asset_Recs[3].Cap_WO[43] = 77;
  // Asset 3 has rows 9 to 11 of this table among those that move, so row 10 belongs to the same
  // asset as the amount set above.
  state.engine.Cap_WO_Arr(10, 43) = Cell(int32_t{5});
  // Two periods from slot 43: column 43 goes to 1 and column 44 to 2. The years to depreciate are
  // set to -1 in periods 1 and 2 only, so period 3 must still read 0.
  Shift_CapWO_Periods(state, 2, 43);
  EXPECT_EQ(state.engine.Asset_Recs[3].Cap_WO[1], 77);
  EXPECT_EQ(state.engine.Cap_WO_Arr(10, 1), Cell(int32_t{5}));
  for (int a = 1; a <= 5; ++a) {
    EXPECT_EQ(state.engine.Asset_Recs[a].Stat_Years_To_Dep[2], -1);
    EXPECT_EQ(state.engine.Asset_Recs[a].VBA_Years_To_Dep[2], -1);
    EXPECT_EQ(state.engine.Asset_Recs[a].VBA_Years_To_Dep[3], 0);
  }
}

// ---- Sums per layout ----------------------------------------------------------

// Loads the base, adds the further companies and checks every row against
// the sums of the fixtures' amounts.
class ConsolidationSums : public ConsolidationTest {
 protected:
  // The first seed is the base and the others are added to it in order. All companies get the same
  // number of periods, because the P&L step refuses one whose count differs from the base's.
  void load_and_add(const std::vector<int>& seeds, int16_t periods) {
    std::vector<int32_t> codes;
    for (int seed : seeds)
      codes.push_back(add_company("Co" + std::to_string(seed), {.periods = periods, .seed = seed}));
    StoreSession db(path(), StoreSession::Mode::Connection);
    int16_t n = 0, first = 0;
    Load_PL_Details(state(), test_writes(state()), view_, db, codes[0], 0, n, first);
    // The heading check in Consol_PL_Details reads the base's period count from here, so it has to
    // be set before any company is added.
    company().NumConSolRecs[1] = n;
    // Must equal the fixtures' default year-end month, 6, or the P&L step stops at its first
    // check.
    company().CurrYearEndMonth = 6;
    Load_BS_Details(state(), test_writes(state()), view_, db, codes[0], 0, first);
    first_ = first;
    for (size_t i = 1; i < codes.size(); ++i) {
      // The flag starts false, so a true value can only come from the P&L step. For the balance
      // sheet it goes in true and must still be true afterwards.
      VbBool success = kFalse;
      Consol_PL_Details(state(), test_writes(state()), db, codes[i], 0, StartPosition(db, codes[i], 0), n, success);
      ASSERT_TRUE(success);
      success = kTrue;
      Consol_BS_Details(state(), test_writes(state()), db, codes[i], 0, StartPosition(db, codes[i], 0), success);
      ASSERT_TRUE(success);
    }
  }
  // The expected group amount: the fixture amounts of one row and period k, counted from 1, over
  // all seeds.
  int32_t sum(const std::vector<int>& seeds, int row, int k) const {
    int32_t s = 0;
    for (int seed : seeds) s += fixture_amount(seed, row, k);
    return s;
  }
  int16_t first_ = 0;
};

TEST_F(ConsolidationSums, AustralianStatementsAddEveryField) {
  use_country("AUS");
  const std::vector<int> seeds{1, 2, 3};
  load_and_add(seeds, 3);
  ASSERT_EQ(first_, 42);
  const EngineState& e = engine();
  for (int k = 1; k <= 3; ++k) {
    // Three periods start at slot 42, so period k stands in slot 41 + k.
    const int slot = 41 + k;
    SCOPED_TRACE(slot);
    for (const auto& f : profit_loss::read_back_map(Layout::Aus))
      EXPECT_EQ(e.StatPLArr(f.row, slot), Cell(sum(seeds, f.row, k))) << f.field;
    // This row is outside the read-back loop above. Each company's value is row 64 less row 65, so
    // the sum of the differences equals the difference of the sums.
    EXPECT_EQ(e.StatPLArr(67, slot), Cell(sum(seeds, 64, k) - sum(seeds, 65, k))) << "stored OpProfAT_B summed";
    EXPECT_EQ(e.StatPLArr(81, slot), Cell(sum(seeds, 78, k) + sum(seeds, 79, k)));
    EXPECT_EQ(e.StatPLArr(1, slot), Cell(fixture_heading(2001, k)));
    // The same row 62 total is expected as detailed and as automatic cost, which leaves a
    // difference of 0.
    EXPECT_EQ(e.CostRec_Arr[slot], (CostRec{sum(seeds, 62, k), sum(seeds, 62, k), 0}));
    for (auto s : balance_sheet::sections(Layout::Aus))
      for (const auto& f : balance_sheet::section_map(s, Layout::Aus))
        EXPECT_EQ(e.BSArr(f.row, slot), Cell(sum(seeds, f.row, k))) << f.field;
  }
}

TEST_F(ConsolidationSums, UsStatementsAddEveryFieldAndCopyEquity) {
  use_country("US");
  const std::vector<int> seeds{4, 5};
  load_and_add(seeds, 2);
  const EngineState& e = engine();
  for (int k = 1; k <= 2; ++k) {
    const int slot = 42 + k;
    SCOPED_TRACE(slot);
    for (const auto& f : profit_loss::read_back_map(Layout::Us))
      EXPECT_EQ(e.StatPLArr(f.row, slot), Cell(sum(seeds, f.row, k))) << f.field;
    // The addition copies the summed net income into the equity table, so both tables must show
    // the group figure and not the base's.
    EXPECT_EQ(e.ChangeEqtyArr(15, slot), e.StatPLArr(207, slot));
    EXPECT_EQ(e.CostRec_Arr[slot], (CostRec{sum(seeds, 120, k), sum(seeds, 120, k), 0}));
    for (auto s : balance_sheet::sections(Layout::Us))
      for (const auto& f : balance_sheet::section_map(s, Layout::Us))
        EXPECT_EQ(e.BSArr(f.row, slot), Cell(sum(seeds, f.row, k))) << f.field;
    // Each pair is compared between the two tables, not with a fixture sum: the balance-sheet row
    // must carry the same value as its equity row.
    for (const auto& [bs_row, eq_row] : {std::pair{150, 1}, {154, 11}, {155, 10}, {156, 24}, {163, 39}})
      EXPECT_EQ(e.BSArr(bs_row, slot), e.ChangeEqtyArr(eq_row, slot)) << bs_row;
  }
}

TEST_F(ConsolidationSums, OtherCodesTakeUsRowsWithoutTheUsOnlyParts) {
  use_country("UK");
  const std::vector<int> seeds{1, 2};
  // Read before the load, so that the later comparison shows the row still holds its reset value.
  const Cell reset_176 = engine().BSArr(176, 44);
  load_and_add(seeds, 2);
  const EngineState& e = engine();
  EXPECT_EQ(e.BSArr(31, 44), Cell(sum(seeds, 31, 2))) << "US current-asset rows";
  EXPECT_EQ(e.StatPLArr(207, 44), Cell(sum(seeds, 207, 2)));
  EXPECT_EQ(e.BSArr(176, 44), reset_176) << "no post-retirement rows";
  // Adding a company refreshes this row only when the code is exactly "US". Under "UK" it keeps
  // what the base load wrote, the amount of seed 1 for period 2, which stands in slot 44.
  EXPECT_EQ(e.ChangeEqtyArr(15, 44), Cell(fixture_amount(1, 207, 2))) << "only the base load's net income";
}

}  // namespace
}  // namespace qv::testing
