/*
 * Runs the starting-value rules on tables whose cells hold a mark, so a row that was written shows
 * as changed and one left alone still holds the mark. The single-rule tests pin, per country code,
 * how many rows are written, which ones, and which retained profit is carried or copied. Two
 * further tests bring equal copies of the tables to their starting values by two routes and
 * compare them cell by cell. Row numbers and counts are literals, so a change to the row
 * catalogues has to be matched here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "adjustments_record.h"
#include "aus_rows.h"
#include "balance_sheet_record.h"
#include "cost_of_capital_record.h"
#include "country_code.h"
#include "marked_table.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "statement_cells.h"
#include "statement_initialisers.h"
#include "test_errors.h"
#include "us_rows.h"

namespace {

using qv::testing::error_of;
using qv::Cell;
using qv::Table;
using qv::testing::changed_in;
using qv::testing::changed_rows;
using qv::testing::kMark;
using qv::testing::kZero;
using qv::testing::marked_table;

// Statement tables of one layout, every cell marked.
struct Statements {
  Table pl, bs, ce, adj, wacc;
  // Pass false for a code such as "aus" too: the P&L and the adjustments test the code exactly and
  // then write US rows, which need the US sizes.
  explicit Statements(bool aus)
      : pl(marked_table(aus ? qv::aus::pl::kTableRows : qv::us::pl::kTableRows)),
        bs(marked_table(aus ? qv::aus::bs::kTableRows : qv::us::bs::kTableRows)),
        ce(marked_table(40)),
        adj(marked_table(aus ? 47 : 50)),
        wacc(marked_table(15)) {}

  // Retained profit in the P&L and the changes in equity of every column,
  // so the balance-sheet rows copied from them show as changed.
  void enter_retained(int32_t v) {
    for (int col = 1; col <= 44; ++col) {
      // The Australian balance sheet copies row 92 of the P&L, the US one row 24 of the changes in
      // equity; filling both serves either layout.
      if (pl.rows() >= 92) pl(92, col) = Cell(v);
      ce(24, col) = Cell(v);
    }
  }
};

class StatementInitialisers : public ::testing::Test {
 protected:
  qv::QuarvelGenFunc gen;
};

TEST_F(StatementInitialisers, ProfitAndLossRowsPerLayout) {
  struct Case {
    const char* country;
    int rows;
    size_t set;
    std::set<int> must_set;
    std::set<int> must_keep;
  };
  const Case cases[] = {
      {"AUS", 96, 57, {1, 2, 3, 67, 79, 81, 92}, {4, 12, 14, 16, 17, 18, 80, 93, 96}},
      {"US", 208, 134, {1, 2, 5, 92, 207}, {3, 4, 15, 79, 81, 83, 206, 208}},
      // Letter case counts for the P&L: "aus" takes the US rows.
      {"aus", 208, 134, {1, 2, 92}, {3, 79, 208}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    Table pl = marked_table(c.rows);
    gen.Initialise_StatPLArr(pl, 1, 44, c.country);
    // Column 1 gets the twelve months and no carry, column 2 is the first the Australian carry
    // reaches, and 44 is the last. The carry writes rows 79 and 92, which the block holds anyway,
    // so the count is the same in all three.
    for (int col : {1, 2, 44}) {
      const std::set<int> set = changed_rows(pl, col);
      EXPECT_EQ(set.size(), c.set) << "column " << col;
      for (int r : c.must_set) EXPECT_TRUE(set.count(r)) << "row " << r;
      for (int r : c.must_keep) EXPECT_FALSE(set.count(r)) << "row " << r;
    }
    // Months of the first period only.
    EXPECT_EQ(pl(2, 1), Cell(int16_t{12}));
    for (int col = 2; col <= 44; ++col) EXPECT_EQ(pl(2, col), kZero);
    for (int col = 1; col <= 44; ++col) EXPECT_EQ(pl(1, col), kZero);
  }
}

TEST_F(StatementInitialisers, ProfitAndLossExtraRowsOfALargerTableAreSet) {
  Table pl = marked_table(100);
  gen.Initialise_StatPLArr(pl, 1, 1, "AUS");
  // A table of 96 rows has 57 of them set. The block runs on to the table's last row, so rows 97
  // to 100 are added here: 61 in all.
  EXPECT_EQ(changed_rows(pl, 1).size(), 57u + 4u);
}

TEST_F(StatementInitialisers, AustralianFullResetClearsRetainedProfit) {
  Statements s(true);
  s.pl(92, 3) = Cell(int32_t{700});
  // Until the pass over row 92, the carry spreads the old mark of column 1. In that pass column 1
  // becomes 0 first, and each later column then takes the 0 of the column before it into rows 79
  // and 92, so neither the mark nor the 700 is left.
  gen.Initialise_StatPLArr(s.pl, 1, 44, "AUS");
  for (int col = 1; col <= 44; ++col) {
    EXPECT_EQ(s.pl(79, col), kZero) << col;
    EXPECT_EQ(s.pl(92, col), kZero) << col;
  }
}

TEST_F(StatementInitialisers, AustralianPartialResetCarriesRetainedProfit) {
  Statements s(true);
  s.pl(92, 5) = Cell(int32_t{5000});
  // Column 5 lies before the range, so its 5000 is read from the table. Column 6 takes it, column
  // 7 takes it from column 6, and so on to 44; the 0 that the pass over row 92 gives a column is
  // replaced by the carry straight after.
  gen.Initialise_StatPLArr(s.pl, 6, 44, "AUS");
  for (int col = 6; col <= 44; ++col) {
    EXPECT_EQ(s.pl(79, col), Cell(int32_t{5000})) << col;
    EXPECT_EQ(s.pl(92, col), Cell(int32_t{5000})) << col;
    EXPECT_EQ(s.pl(2, col), kZero);
  }
  // Nothing before the start column is written: the one changed row in column 5 is the 5000
  // entered above.
  for (int col = 1; col <= 5; ++col) EXPECT_EQ(changed_rows(s.pl, col).size(), col == 5 ? 1u : 0u);

  gen.Initialise_BSArr(s.bs, s.pl, s.ce, "AUS", 6, 44);
  for (int col = 6; col <= 44; ++col) {
    // The balance sheet is worked out from the P&L after its reset was written, so these rows show
    // the carried 5000. Run before it, they would have copied the mark.
    for (int row : {150, 152, 155}) EXPECT_EQ(s.bs(row, col), Cell(int32_t{5000})) << row;
    EXPECT_EQ(s.bs(151, col), kMark);
  }
}

TEST_F(StatementInitialisers, UsPartialResetCarriesNothing) {
  Statements s(false);
  s.pl(92, 5) = Cell(int32_t{5000});
  gen.Initialise_StatPLArr(s.pl, 6, 44, "US");
  for (int col = 6; col <= 44; ++col) {
    // Row 79 is no figure row in the US layout and keeps its mark, while row 92 is an ordinary one
    // there and gets 0 with no carry.
    EXPECT_EQ(s.pl(79, col), kMark);
    EXPECT_EQ(s.pl(92, col), kZero);
  }
}

TEST_F(StatementInitialisers, EmptyColumnRangeChangesNothing) {
  for (const char* country : {"AUS", "US"}) {
    // The code is compared as a std::string, since == between two char pointers would compare
    // addresses.
    Statements s(std::string(country) == "AUS");
    // A start one past the end is a valid empty range: the column loops do not run, and no
    // subscript error is raised.
    gen.Initialise_StatPLArr(s.pl, 5, 4, country);
    gen.Initialise_BSArr(s.bs, s.pl, s.ce, country, 5, 4);
    gen.Initialise_ChangeSHEqty_Arr(s.ce, 5, 4);
    gen.Initialise_AdjArr(s.adj, country, 5, 4);
    gen.Initialise_WACC_Arr(s.wacc, 5, 4);
    for (const Table* t : {&s.pl, &s.bs, &s.ce, &s.adj, &s.wacc}) EXPECT_TRUE(qv::testing::all_marked(*t));
  }
}

TEST_F(StatementInitialisers, BalanceSheetBlocks) {
  struct Block {
    int first, last, set;
  };
  struct Layout {
    const char* country;
    std::vector<Block> blocks;
    size_t set;
    std::vector<int> untouched;
    std::vector<int> must_set;
  };
  // The block counts add up to the layout's total, 19 + 31 + 20 + 20 + 14 = 104 and 24 + 33 + 28 +
  // 26 + 18 + 14 = 143, so a row written outside the blocks breaks the total even if it is not
  // listed as untouched.
  const Layout layouts[] = {
      {"AUS",
       {{2, 27, 19}, {30, 84, 31}, {87, 112, 20}, {115, 140, 20}, {143, 160, 14}},
       104,
       {1, 28, 29, 85, 86, 113, 114, 141, 142, 161},
       {150, 152, 155}},
      // The US equity block includes the rows filled from the changes in
      // equity on loading; the post-retirement schedule comes last.
      {"US",
       {{2, 31, 24}, {34, 79, 33}, {83, 114, 28}, {117, 147, 26}, {150, 173, 18}, {176, 195, 14}},
       143,
       {1, 32, 33, 80, 81, 82, 115, 116, 148, 149, 174, 175, 196},
       {150, 151, 152, 153, 154, 155, 156, 157, 161, 162, 163}},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.country);
    const bool aus = std::string(l.country) == "AUS";
    Statements s(aus);
    // This also sets row 24 of the changes in equity, which is the one changed row the Australian
    // case finds there at the end. The US reset zeroes 26 rows, row 24 among them.
    s.enter_retained(1);
    gen.Initialise_BSArr(s.bs, s.pl, s.ce, l.country, 1, 44);
    for (int col : {1, 44}) {
      const std::set<int> set = changed_rows(s.bs, col);
      for (const Block& b : l.blocks) EXPECT_EQ(changed_in(s.bs, col, b.first, b.last), b.set) << b.first;
      EXPECT_EQ(set.size(), l.set);
      for (int row : l.untouched) EXPECT_FALSE(set.count(row)) << row;
      for (int row : l.must_set) EXPECT_TRUE(set.count(row)) << row;
    }
    // The changes in equity are reset for the code "US" only.
    EXPECT_EQ(changed_rows(s.ce, 1).size(), aus ? 1u : 26u);
  }
}

TEST_F(StatementInitialisers, UsBalanceSheetCopiesRetainedEarningsBeforeResettingChangesInEquity) {
  Statements s(false);
  s.ce(24, 3) = Cell(int32_t{870});
  // The whole list of cells is worked out before the first is written, and the changes in equity
  // come last in it. So the 870 reaches the balance sheet although its source ends as 0.
  gen.Initialise_BSArr(s.bs, s.pl, s.ce, "US", 1, 44);
  for (int row : {156, 165, 167}) {
    EXPECT_EQ(s.bs(row, 3), Cell(int32_t{870}));
    EXPECT_EQ(s.bs(row, 4), kMark);  // copied from the marked changes in equity
  }
  EXPECT_EQ(s.ce(24, 3), kZero);
  EXPECT_EQ(changed_rows(s.ce, 3).size(), 26u);
}

TEST_F(StatementInitialisers, FullResetInCallersOrderLeavesZeroRetainedEarnings) {
  Statements s(false);
  s.ce(24, 3) = Cell(int32_t{870});
  // With the changes in equity reset first, the balance sheet copies their 0. In the other order
  // the 870 would stay in column 3, as in the test before.
  gen.Initialise_ChangeSHEqty_Arr(s.ce, 1, 44);
  gen.Initialise_StatPLArr(s.pl, 1, 44, "US");
  gen.Initialise_BSArr(s.bs, s.pl, s.ce, "US", 1, 44);
  for (int col = 1; col <= 44; ++col)
    for (int row : {156, 165, 167}) EXPECT_EQ(s.bs(row, col), kZero);
}

TEST_F(StatementInitialisers, CountryCodesOtherThanExactlyAusOrUs) {
  // "aus": Australian balance-sheet blocks (retained profit from the P&L),
  // no post-retirement rows, no changes in equity.
  Statements low(false);
  gen.Initialise_StatPLArr(low.pl, 1, 44, "aus");
  // Entered after the P&L reset, which would have zeroed it: row 92 is a figure row of the US rows
  // that "aus" takes there. The balance sheet ignores letter case and copies the row as Australian
  // retained profit.
  low.pl(92, 2) = Cell(int32_t{40});
  gen.Initialise_BSArr(low.bs, low.pl, low.ce, "aus", 1, 44);
  EXPECT_EQ(changed_rows(low.bs, 2).size(), 104u);
  EXPECT_EQ(low.bs(150, 2), Cell(int32_t{40}));
  EXPECT_EQ(changed_in(low.bs, 2, 176, 195), 0);
  EXPECT_TRUE(qv::testing::all_marked(low.ce));
  gen.Initialise_AdjArr(low.adj, "aus", 1, 44);
  // The adjustments test the code exactly, so these are the 31 US rows and not the 28 Australian
  // ones.
  EXPECT_EQ(changed_rows(low.adj, 1).size(), 31u);

  // "UK": US rows, but neither post-retirement rows nor changes in equity.
  Statements uk(false);
  uk.enter_retained(3);
  gen.Initialise_BSArr(uk.bs, uk.pl, uk.ce, "UK", 1, 44);
  // The 14 rows taken off are the post-retirement block, which only the exact code "US" brings.
  EXPECT_EQ(changed_rows(uk.bs, 1).size(), 143u - 14u);
  EXPECT_EQ(uk.bs(156, 1), Cell(int32_t{3}));
  EXPECT_EQ(changed_in(uk.bs, 1, 176, 195), 0);
  EXPECT_EQ(changed_rows(uk.ce, 1), std::set<int>{24});  // only the retained earnings entered above
  gen.Initialise_StatPLArr(uk.pl, 1, 44, "UK");
  EXPECT_EQ(changed_rows(uk.pl, 1).size(), 134u);
}

// The reset written straight into the tables leaves them as the cell lists
// written in the order the open's reset takes: changes in equity (US
// layouts), P&L, balance sheet.
TEST_F(StatementInitialisers, TablesResetInPlaceAsByTheirCells) {
  struct Case {
    const char* country;
    int16_t first, last;
  };
  // "us" resets the changes in equity in the first step but not again with the balance sheet,
  // which asks for the exact code. "AUS" from 5 to 30 makes both routes carry the 61 of column 4.
  // The range 9 to 8 must leave the tables as they were.
  const Case cases[] = {{"US", 1, 44}, {"AUS", 1, 44}, {"us", 1, 44},  {"aus", 1, 44},
                        {"UK", 1, 44}, {"AUS", 5, 30}, {"US", 25, 44}, {"US", 9, 8}};
  for (const Case& k : cases) {
    const bool aus = std::string(k.country) == "AUS";
    Statements by_cells(aus);
    by_cells.enter_retained(61);
    for (int col = 1; col <= 44; ++col) by_cells.pl(1, col) = Cell(int32_t{col});
    Statements in_place = by_cells;
    Table none;
    if (qv::is_us_any_case(k.country))
      qv::Put_Statement_Cells(none, none, by_cells.ce, qv::Changes_In_Equity_Initial(by_cells.ce, k.first, k.last));
    // Each list is written before the next is worked out, because the balance sheet reads the
    // retained profit or earnings that the earlier steps leave.
    qv::Put_Statement_Cells(by_cells.pl, none, none, qv::Profit_Loss_Initial(by_cells.pl, k.first, k.last, k.country));
    qv::Put_Statement_Cells(by_cells.pl, by_cells.bs, by_cells.ce,
                            qv::Balance_Sheet_Initial(by_cells.pl, by_cells.ce, k.country, k.first, k.last));
    // Here the tables change while the rules still read them. That gives the same result because
    // the P&L rule keeps track of the closing retained profit it has given, instead of relying on
    // the table.
    qv::Reset_Statement_Tables(in_place.pl, in_place.bs, in_place.ce, k.country, k.first, k.last);
    const std::pair<const Table*, const Table*> tables[] = {
        {&by_cells.pl, &in_place.pl}, {&by_cells.bs, &in_place.bs}, {&by_cells.ce, &in_place.ce}};
    for (const auto& [a, b] : tables)
      for (int row = 1; row <= a->rows(); ++row)
        for (int col = 1; col <= 44; ++col)
          ASSERT_EQ((*a)(row, col), (*b)(row, col))
              << k.country << " " << k.first << "-" << k.last << ": " << row << "," << col;
  }
}

// The reset of an open leaves the rows its loads fill to them and completes
// them after: over any former contents, loads of any reach give the tables
// cell for cell (value and kind) as the whole reset and the same loads do.
TEST_F(StatementInitialisers, AResetAroundTheLoadsEqualsTheWholeResetAndTheLoads) {
  // The period columns each load reaches.
  struct Reach {
    int16_t pl, bs, equity, adj, wacc;
  };
  // With a reach of 0 the completion starts at column 1, with 7 at column 8, and with 44 it has
  // nothing to do. The uneven sets catch a completion that uses another table's reach.
  const Reach reaches[] = {{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1},  {7, 7, 7, 7, 7},   {44, 44, 44, 44, 44},
                           {7, 3, 5, 2, 9}, {2, 9, 0, 44, 0}, {44, 0, 12, 0, 3}, {0, 44, 44, 9, 44}};
  // For "aus" and "UK" the three statements get the whole reset before the loads, and
  // Reset_Rows_After_Load returns at once. The adjustments and the cost of capital are split
  // around their loads for these codes as well.
  for (const char* country : {"AUS", "US", "aus", "UK"}) {
    const bool aus = std::string(country) == "AUS";
    // The loaded rows: the balance sheet's, the changes in equity's, the
    // adjustments' and the cost of capital's as their loads fill them, in the
    // P&L the months, the retained profit and every third row.
    qv::StatementLoadRows loading{std::vector<bool>(200, false),        qv::Balance_Sheet_Load_Rows(country),
                                  qv::Change_Equity_Load_Rows(country), qv::Balance_Sheet_Mirror_Load_Rows(country),
                                  qv::Adjustments_Load_Rows(country),   qv::Cost_Of_Capital_Load_Rows()};
    // Rows 1, 4, 7 and so on to 199, whether the reset writes them or not: row 4 is not a figure
    // row in either layout. Rows from 200 on lie beyond the list and count as not loaded.
    for (int row = 1; row < 200; row += 3) loading.pl[row] = true;
    // Row 2 is the P&L row whose starting value is not 0 throughout, so with a reach of 0 the
    // completion has to give period 1 its 12. The other two are the rows the whole reset carries
    // from column to column.
    for (int row : {2, int{qv::aus::pl::Ret_Prof_BYr}, int{qv::aus::pl::Ret_Prof_EYr}}) loading.pl[row] = true;
    if (std::string(country) == "US") {
      // Were these lists empty, no such row would be left to a load, and the comparison below
      // would pass without trying them.
      EXPECT_EQ(std::count(loading.mirror.begin(), loading.mirror.end(), true), 11);
      EXPECT_EQ(std::count(loading.equity.begin(), loading.equity.end(), true), 25);
    }
    for (const Reach& r : reaches) {
      SCOPED_TRACE(std::string(country) + " " + std::to_string(r.pl) + " " + std::to_string(r.bs) + " " +
                   std::to_string(r.equity) + " " + std::to_string(r.adj) + " " + std::to_string(r.wacc));
      // Loaded cells hold a text, which equals no starting value, so a completion that overwrites
      // a loaded column shows up.
      auto load = [](Table& t, const std::vector<bool>& rows, int16_t filled, const char* what) {
        for (int row = 1; row <= t.rows(); ++row)
          if (static_cast<size_t>(row) < rows.size() && rows[row])
            for (int col = 1; col <= filled; ++col) t(row, col) = Cell(what);
      };
      // The loads in the open's order; the changes in equity's fills its
      // mirror rows of the balance sheet.
      auto load_all = [&](Statements& s, const std::function<void()>& after_pl, const std::function<void()>& after_bs) {
        load(s.pl, loading.pl, r.pl, "pl");
        after_pl();
        load(s.bs, loading.bs, r.bs, "bs");
        load(s.ce, loading.equity, r.equity, "ce");
        load(s.bs, loading.mirror, r.equity, "ce");
        after_bs();
        load(s.adj, loading.adj, r.adj, "adj");
        load(s.wacc, loading.wacc, r.wacc, "wacc");
      };
      Statements whole(aus);
      // For "AUS" and "US" the old 61 must not reach the balance sheet: the whole reset zeroes its
      // source before copying, and the split reset writes 0 without reading the source.
      whole.enter_retained(61);
      Statements around = whole;
      qv::Reset_Statement_Tables(whole.pl, whole.bs, whole.ce, country, 1, 44);
      gen.Initialise_AdjArr(whole.adj, country, 1, 44);
      gen.Initialise_WACC_Arr(whole.wacc, 1, 44);
      load_all(
          whole, [] {}, [] {});
      qv::Reset_Statement_Tables_For_Load(around.pl, around.bs, around.ce, country, loading, 44);
      qv::Reset_Adjustments_For_Load(around.adj, country, loading.adj, 44);
      qv::Reset_Cost_Of_Capital_For_Load(around.wacc, loading.wacc, 44);
      load_all(
          around,
          [&] { qv::Reset_Rows_After_Load(around.pl, qv::Statement::ProfitLoss, country, loading.pl, r.pl, 44); },
          [&] {
            qv::Reset_Rows_After_Load(around.bs, qv::Statement::BalanceSheet, country, loading.bs, r.bs, 44);
            qv::Reset_Rows_After_Load(around.ce, qv::Statement::ChangesInEquity, country, loading.equity, r.equity, 44);
            // The balance sheet is completed twice because two loads fill it. With reaches of 3
            // and 5, its own rows start at column 4 and the mirror rows at column 6.
            qv::Reset_Rows_After_Load(around.bs, qv::Statement::BalanceSheet, country, loading.mirror, r.equity, 44);
          });
      qv::Reset_Adjustments_After_Load(around.adj, country, loading.adj, r.adj, 44);
      qv::Reset_Cost_Of_Capital_After_Load(around.wacc, loading.wacc, r.wacc, 44);
      const std::pair<const Table*, const Table*> tables[] = {{&whole.pl, &around.pl},
                                                              {&whole.bs, &around.bs},
                                                              {&whole.ce, &around.ce},
                                                              {&whole.adj, &around.adj},
                                                              {&whole.wacc, &around.wacc}};
      for (const auto& [a, b] : tables)
        for (int row = 1; row <= a->rows(); ++row)
          for (int col = 1; col <= 44; ++col) ASSERT_EQ((*a)(row, col), (*b)(row, col)) << row << "," << col;
    }
  }
}

TEST_F(StatementInitialisers, ChangesInEquityRows) {
  Table ce = marked_table(40);
  gen.Initialise_ChangeSHEqty_Arr(ce, 1, 44);
  for (int col : {1, 44}) {
    const std::set<int> set = changed_rows(ce, col);
    EXPECT_EQ(set.size(), 26u);
    EXPECT_TRUE(set.count(15));
    for (int row : {4, 5, 9, 12, 13, 18, 20, 23, 25, 26, 30, 34, 36, 40}) EXPECT_FALSE(set.count(row)) << row;
  }
  Table short_ce = marked_table(38);
  // Row 40 is not written in the full-sized table, so it is row 39 that a table of 38 rows lacks.
  EXPECT_EQ(error_of([&] { gen.Initialise_ChangeSHEqty_Arr(short_ce, 1, 44); }), qv::kSubscript);
}

TEST_F(StatementInitialisers, AdjustmentRowsPerLayout) {
  Table aus = marked_table(47);
  gen.Initialise_AdjArr(aus, "AUS", 1, 44);
  EXPECT_EQ(changed_rows(aus, 44).size(), 28u);
  EXPECT_EQ(aus(1, 1), kMark);
  EXPECT_EQ(aus(47, 1), kMark);
  EXPECT_EQ(aus(42, 1), kZero);

  Table us = marked_table(50);
  gen.Initialise_AdjArr(us, "US", 1, 44);
  EXPECT_EQ(changed_rows(us, 44).size(), 31u);
  EXPECT_EQ(us(46, 1), kZero);

  // The exact test for "AUS": US rows do not fit an Australian-sized table.
  Table small = marked_table(47);
  // The US rows reach past row 47, so the size that holds the Australian rows raises the subscript
  // error.
  EXPECT_EQ(error_of([&] { gen.Initialise_AdjArr(small, "aus", 1, 44); }), qv::kSubscript);
}

TEST_F(StatementInitialisers, CostOfCapitalStartValues) {
  Table wacc = marked_table(15);
  gen.Initialise_WACC_Arr(wacc, 3, 44);
  for (int col = 3; col <= 44; ++col) {
    for (int row : {1, 2, 3, 5, 7, 10, 12, 14}) EXPECT_EQ(wacc(row, col), kZero);
    // This row starts at 36 in every column of the range, unlike the months of the P&L, which
    // differ in period 1 only.
    EXPECT_EQ(wacc(8, col), Cell(int16_t{36}));
    for (int row : {4, 6, 9, 11, 13, 15}) EXPECT_EQ(wacc(row, col), kMark);
  }
  EXPECT_TRUE(changed_rows(wacc, 2).empty());

  Table short_wacc = marked_table(13);
  // A table of 13 rows lacks row 14. The cost of capital is written straight into the table with
  // no list of cells, so the rows before the failing one keep their new values.
  EXPECT_EQ(error_of([&] { gen.Initialise_WACC_Arr(short_wacc, 1, 1); }), qv::kSubscript);
  EXPECT_EQ(short_wacc(12, 1), kZero);  // written before the failing row
}

TEST_F(StatementInitialisers, ColumnsOutsideTheTableFail) {
  Statements s(true);
  EXPECT_EQ(error_of([&] { gen.Initialise_BSArr(s.bs, s.pl, s.ce, "AUS", 0, 44); }), qv::kSubscript);
  EXPECT_EQ(error_of([&] { gen.Initialise_AdjArr(s.adj, "AUS", 1, 45); }), qv::kSubscript);
  // The carry begins at column 2, so nothing is read for columns 0 and 1, and the error comes when
  // a listed cell of column 0 is written.
  EXPECT_EQ(error_of([&] { gen.Initialise_StatPLArr(s.pl, 0, 1, "AUS"); }), qv::kSubscript);
}

}  // namespace
