/*
 * Checks the P&L schedule steps on single cells, without a file or database. A test sizes the
 * tables for a country, puts text on template lines, runs the steps for period 2 and reads
 * StatPLArr back. Cell comparison tells text from numbers, so an expected Cell("300") means the
 * cell was copied and Cell(300.0) that it was worked out. FromOwnExport stays 0, the template
 * case, except in the last test.
 */
#include "import_steps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "number_format.h"
#include "statement_table_test_support.h"

namespace qv {
namespace {

using exchange::Writer;

class TemplateImport : public ::testing::Test {
 protected:
  // A template of the country: every cell empty text until set.
  void use(const std::string& country) {
    state_.company.CurrCountry = country;
    writable(state_.engine.StatPLArr).dimension(country == "AUS" ? 96 : 208, 44);
    import_.dimension(country == "AUS" ? 276 : 441, 3);
    // Blank text reads as 0, so lines a case does not set add nothing to its totals. Refilling
    // also removes the previous case's cells, but FromOwnExport and TemplateNetInt in steps_ carry
    // over.
    import_.fill(Cell(""));
  }
  // The default period here must match those of row and import_all, or a test would read a column
  // that no step had filled.
  void set(int line, const std::string& text, int j = 2) { import_(line, j) = Cell(text); }
  const Cell& row(int r, int j = 2) { return state_.engine.StatPLArr(r, j); }

  // Runs every P&L schedule importer on period j.
  void import_all(int16_t j = 2) {
    // Follows the order Import_StatPL_Data uses, but leaves out its headings, overall totals and
    // cost reconciliation.
    steps_.Import_StatPL_Sales_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_OthInc_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_COGS_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_Interest_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_NonOpCost_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_VarExp_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_FixExp_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_OthCost_Data(state_, test_writes(state_), import_, j);
    steps_.Import_StatPL_ExtItems_Data(state_, test_writes(state_), import_, j);
  }

  AppState state_;
  Table import_;
  ExchangeImportSteps steps_;
};

TEST_F(TemplateImport, TotalsAreWorkedOutFromTheDetails) {
  struct Case {
    std::string country;
    std::vector<std::pair<int, std::string>> cells;  // template line, text
    std::vector<std::pair<int, Cell>> rows;          // StatPLArr row, value
  };
  const Case cases[] = {
      {"US", {{164, "500"}, {165, "200"}, {167, "100"}, {168, "40"}, {127, "999"}},
       {{186, Cell(500.0)}, {188, Cell(300.0)}, {192, Cell(60.0)}, {194, Cell(360.0)}}},
      {"US", {{173, "90"}, {174, "30"}, {175, "20"}}, {{201, Cell(40.0)}}},
      {"AUS", {{9, "1000"}, {11, "1"}, {12, "2"}, {13, "3"}, {14, "4"}, {15, "5"}, {16, "6"}, {17, "7"}},
       {{3, Cell("1000")}, {5, Cell(1.0)}, {11, Cell(7.0)}, {13, Cell(28.0)}, {15, Cell(1028.0)}}},
      {"US", {{63, "100"}, {64, "100"}, {65, "100"}, {66, "100"}, {67, "100"}, {69, "300"}},
       {{71, Cell(500.0)}, {72, Cell("300")}, {74, Cell(200.0)}}},
      {"AUS", {{35, "500"}, {37, "120"}, {38, "80"}}, {{41, Cell(300.0)}}},
      {"AUS", {{35, "100"}, {37, "120"}, {38, "80"}}, {{41, Cell(-100.0)}}},
      {"US", {{73, "abc"}, {74, "12abc"}}, {{77, Cell("abc")}, {78, Cell("12abc")}, {80, Cell(12.0)}}},
      {"AUS", {{23, "1 000"}, {24, "1,000"}, {25, "abc"}}, {{19, Cell(1000.0)}, {20, Cell(1.0)}, {21, Cell(0.0)},
                                                          {23, Cell(1001.0)}}},
      {"US", {{37, "x"}, {38, "5"}}, {{36, Cell("x")}, {37, Cell("5")}, {39, Cell(5.0)}}},
      {"US", {{97, "1"}, {98, "2"}, {99, "3"}, {103, "10"}, {106, "20"}},
       {{104, Cell("1")}, {108, Cell(6.0)}, {116, Cell(30.0)}, {118, Cell(36.0)}}},
      {"AUS", {{59, "1000"}, {60, "300"}, {64, "50"}, {65, "20"}},
       {{64, Cell(1000.0)}, {65, Cell(300.0)}, {67, Cell(700.0)}, {72, Cell(30.0)}}},
  };
  for (const Case& c : cases) {
    use(c.country);
    for (const auto& [line, text] : c.cells) set(line, text);
    import_all();
    for (const auto& [r, value] : c.rows) EXPECT_EQ(row(r), value) << c.country << " row " << r;
  }
}

TEST_F(TemplateImport, NetInterestIsKeptForTheTotals) {
  use("AUS");
  for (auto [line, text] : {std::pair{28, "10"}, {29, "20"}, {30, "30"}, {32, "15"}}) set(line, text);
  import_all();
  EXPECT_EQ(row(33), Cell(45.0));
  // 10 + 20 + 30 less 15 capitalised. The US run below reuses the same steps_, so 55 there also
  // shows that the value is replaced and not added to.
  EXPECT_EQ(steps_.TemplateNetInt, 45.0);

  use("US");
  for (auto [line, text] : {std::pair{127, "10"}, {128, "20"}, {129, "30"}, {131, "5"}, {133, "100"}}) set(line, text);
  import_all();
  EXPECT_EQ(row(146), Cell(55.0));
  EXPECT_EQ(steps_.TemplateNetInt, 55.0);
  EXPECT_EQ(row(149), Cell(-45.0));  // interest received beyond net interest paid
}

TEST_F(TemplateImport, APeriodChangesOnlyItsColumnAndItsRows) {
  for (const std::string country : {"AUS", "US"}) {
    use(country);
    for (int line = 1; line <= import_.rows(); ++line)
      for (int j = 1; j <= 3; ++j) import_(line, j) = Cell(std::to_string(line * 10 + j));
    writable(state_.engine.StatPLArr).fill(Cell("before"));
    import_all(2);
    std::set<int> listed;
    for (const auto& t : exchange::template_pl_lines(exchange::exchange_layout(country))) {
      // The totals come with the whole P&L; the other statements' rows are not the P&L's.
      if (t.writer != Writer::StatPL && t.target == exchange::Target::StatPLArr) listed.insert(t.row);
    }
    for (int r = 1; r <= state_.engine.StatPLArr.rows(); ++r) {
      for (int j = 1; j <= 44; ++j) {
        const bool changed = row(r, j) != Cell("before");
        // Checks both directions: a listed row left unfilled in column 2 fails, and so does a
        // write to an unlisted row or another column.
        EXPECT_EQ(changed, j == 2 && listed.count(r) == 1) << country << " row " << r << " col " << j;
      }
    }
  }
}

TEST_F(TemplateImport, OwnFileCellsAreCopiedUnchanged) {
  use("US");
  import_.dimension(333, 3);
  import_.fill(Cell("7"));
  import_(127, 2) = Cell("12abc");
  steps_.FromOwnExport = -1;
  steps_.TemplateNetInt = 3;
  import_all();
  EXPECT_EQ(row(194), Cell("12abc"));
  EXPECT_EQ(row(5), Cell("7"));
  // The starting 3 survives because net interest is worked out for templates alone; the own file
  // brings its totals with it.
  EXPECT_EQ(steps_.TemplateNetInt, 3);
}

}  // namespace
}  // namespace qv
