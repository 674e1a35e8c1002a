/*
 * Checks the report's data rows, grid, summary boxes and share prices against a made-up valuation
 * table. Each figure of that table is built from its own item and period, so an expected value
 * such as 15003.5 tells which cell it must have come from. The grid and summary tests load a
 * report and then read it with the same choice, while the share price boxes are checked straight
 * from the table. A grid row is the report row minus 1 in the first block and plus 2 in the
 * statutory block.
 */
#include "report_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "number_format.h"

namespace qv {
namespace {

// A valuation table whose figure in (item, period) is item x 1000 + period
// + 0.5, with headings in items 1 to 4 and the engine's rule markers and
// blank cells where the engine keeps them.
Table fixture() {
  Table v(146, 45);
  // Item 15 in period 3 holds 15003.5. The added half makes rounding visible: 10002.5 must be
  // shown as 10,003, which rounding halves to even would not give.
  for (int item = 5; item <= 146; ++item)
    for (int p = 1; p <= 45; ++p) v(item, p) = Cell(item * 1000.0 + p + 0.5);
  for (int p = 1; p <= 45; ++p) {
    v(1, p) = Cell("Dec - " + std::to_string(2000 + p));
    v(2, p) = Cell(std::string());
    // Periods 2, 3 and 4 get the numbers 0, 1 and 2; the others get 0.
    v(3, p) = Cell(static_cast<int16_t>(p >= 2 && p <= 4 ? p - 2 : 0));
    v(4, p) = Cell(std::string());
    // Replaces figures set by the first loop, so it has to come after it. The statutory
    // counterparts of these items keep their numbers, which lets the grid test show that marker
    // rows are left blank by their row definition and not by what they contain.
    for (int item : {9, 27, 68}) v(item, p) = Cell("________");
    for (int item : {11, 24, 29, 35, 40}) v(item, p) = Cell("========");
    for (int item : {5, 12, 19, 30, 38, 57}) v(item, p) = Cell(std::string());
  }
  v(2, 2) = Cell("Jan - 2003");
  v(4, 4) = Cell("Dec - 2004");
  return v;
}

// Start after period 2, end at period 4: columns 2, 3, 4 and "Future" (5).
ReportChoice choice(int16_t method, int16_t type) { return {method, type, 2, 4}; }

// Loads and draws with one and the same choice, as Report_Grid_Picture needs, since it takes its
// row numbers from the choice.
ReportGridPicture picture(int16_t method, int16_t type, const std::string& label = "Ecn.V") {
  ReportTable report;
  Load_Report_Grid_Data(report, choice(method, type), fixture(), label);
  return Report_Grid_Picture(report, choice(method, type));
}

TEST(ReportTable, HoldsHeadingsInEveryColumnAndFiguresAfterTheStart) {
  ReportTable report;
  Load_Report_Grid_Data(report, choice(1, 1), fixture(), "Ecn.V");
  const Table& d = report.ReportData;
  ASSERT_EQ(d.rows(), 146);
  // Periods 2, 3 and 4 plus the one under "Future": 4 - 2 + 2 = 4.
  ASSERT_EQ(d.cols(), 4);
  EXPECT_EQ(d(1, 1), Cell("Dec - 2002"));
  EXPECT_EQ(d(1, 3), Cell("Dec - 2004"));
  EXPECT_EQ(d(1, 4), Cell("Future"));  // the other heading rows keep the engine's values
  EXPECT_EQ(d(3, 4), Cell(int16_t{0}));
  // Item 10 in period 2 is 10002.5, held here as text, unlike the raw numbers of the other rows.
  EXPECT_EQ(d(6, 1), Cell("10,003"));  // the total capital, already formatted, also in the start column
  EXPECT_TRUE(d(9, 1).is_empty());     // no other figure in the start column
  EXPECT_EQ(d(9, 2), Cell(15003.5));   // NOPAT of period 3, raw
  EXPECT_EQ(report.ReportCaptions(14), "Ecn.V - Capital Charge");
  EXPECT_EQ(report.ReportCaptions(33), "*Share Price");
}

TEST(ReportTable, CopiesTheBlocksOfEachReportType) {
  struct Case {
    int16_t method, type;
    int row;      // ReportData row
    double item;  // the valuation item it holds in column 2 (period 3)
  };
  // The rows lie mostly at the ends of the copied runs, where a wrong offset would show. Rows 10
  // and 11 of method 3 stand on either side of the skipped item 57, holding items 56 and 58; rows
  // 27 and 28 do the same in the statutory block with 120 and 122.
  const Case cases[] = {
      {1, 1, 7, 13},  {1, 1, 33, 39},  {1, 3, 7, 77},   {1, 3, 33, 103}, {2, 2, 33, 39},  {2, 2, 35, 77},
      {2, 2, 61, 103}, {3, 1, 10, 56}, {3, 1, 11, 58},  {3, 1, 22, 69},  {3, 3, 6, 116},  {3, 3, 22, 133},
      {3, 2, 23, 116}, {3, 2, 27, 120}, {3, 2, 28, 122}, {3, 2, 39, 133},
  };
  for (const Case& c : cases) {
    ReportTable report;
    Load_Report_Grid_Data(report, choice(c.method, c.type), fixture(), "Ecn.V");
    // The expected value is rebuilt from the item number: item 56 in period 3 must read 56003.5.
    EXPECT_EQ(report.ReportData(c.row, 2), Cell(c.item * 1000 + 3.5))
        << "method " << c.method << " type " << c.type << " row " << c.row;
  }
  ReportTable both;
  Load_Report_Grid_Data(both, choice(1, 2), fixture(), "Ecn.V");
  EXPECT_EQ(both.ReportData(34, 1), Cell("74,003"));  // the statutory total capital
  // Caption 14 is repeated 28 rows further down, at 42, and caption 33 at 61.
  EXPECT_EQ(both.ReportCaptions(42), "Ecn.V - Capital Charge");
  EXPECT_EQ(both.ReportCaptions(61), "*Share Price");
}

// Per report type and method: the grid's shape, its captions with their
// weight, its formats, the rows that are never written and the "Future"
// column.
TEST(ReportGrid, GoldenCellsOfEveryTypeAndMethod) {
  struct Cellv {
    int row, col;
    std::string text;
    bool bold;
  };
  struct Case {
    int16_t method, type;
    int rows;
    std::vector<Cellv> cells;
  };
  // Checked for every case, because grid rows 0 to 4 do not depend on the method or the report
  // type.
  const std::vector<Cellv> headings = {{0, 0, "Year", false},
                                       {0, 1, "Dec - 2002", false},
                                       {0, 4, "Future", false},
                                       {1, 0, "Beg. Date of Valuation", false},
                                       {1, 1, "Jan - 2003", false},
                                       {1, 2, "", false},
                                       {1, 4, "", false},
                                       {2, 1, "0", false},
                                       {2, 3, "2", false},
                                       {3, 3, "Dec - 2004", false},
                                       {4, 0, "VALUE-BASED DETAILS", true}};
  // A figure can be traced back from its place: grid row 8 is report row 9, item 15, and column 2
  // is period 3, so 15003.5 is shown as 15,004. The share price has two decimals for methods 1 and
  // 2 but may drop the last one for method 3, hence 39,003.50 beside 69,003.5. A blank text marks
  // either a rule row, a spacer row or a start-column cell without a figure.
  const Case cases[] = {
      {1, 1, 35, {{5, 0, "Total Capital", true},  {5, 1, "10,003", false},     {7, 0, "Cost of Capital%", false},
                  {7, 1, "", false},              {7, 2, "14,003.50", false},  {8, 2, "15,004", false},
                  {12, 0, "", false},             {12, 2, "", false},          {13, 0, "Ecn.V - Capital Charge", false},
                  {14, 4, "21,006", false},       {16, 4, "23,006", false},    {17, 2, "", false},
                  {21, 0, "Estimated Market Value", true}, {23, 0, "Less", false}, {23, 2, "", false},
                  {28, 2, "", false},             {32, 0, "Share Price", true}, {32, 2, "39,003.50", false},
                  {33, 0, "", false}}},
      {2, 1, 35, {{13, 0, "Ecn.V - Spread", false}, {14, 0, "Ecn.V", false}, {15, 0, "Ecn.V to include in Valuation", false}}},
      {1, 3, 35, {{4, 0, "VALUE-BASED DETAILS", true}, {5, 1, "74,003", false}, {8, 2, "79,004", false},
                  {32, 2, "103,003.50", false}, {23, 2, "", false}}},
      {1, 2, 67, {{32, 2, "39,003.50", false}, {33, 0, "", false}, {34, 0, "STATUTORY DETAILS", true},
                  {35, 0, "", false},          {36, 0, "Stat. Total Capital", true}, {36, 1, "74,003", false},
                  {39, 2, "79,004", false},    {63, 0, "Stat. Share Price", true},   {63, 2, "103,003.50", false},
                  {64, 0, "", false}}},
      {3, 1, 24, {{5, 0, "Nopat", false},       {5, 1, "", false},          {5, 2, "52,004", false},
                  {9, 0, "Free Cash Flow (FCF)", true}, {10, 0, "FCF in valuation", false}, {10, 4, "58,006", false},
                  {13, 0, "Less", true},         {13, 2, "", false},         {20, 2, "", false},
                  {21, 0, "Share Price", true},  {21, 2, "69,003.5", false}, {22, 0, "", false}}},
      {3, 3, 24, {{5, 2, "116,004", false}, {21, 2, "133,003.5", false}}},
      {3, 2, 45, {{21, 2, "69,003.5", false}, {22, 0, "", false}, {23, 0, "STATUTORY DETAILS", true},
                  {24, 0, "", false},         {25, 0, "Stat. Nopat", false}, {25, 2, "116,004", false},
                  {41, 0, "Stat. Share Price", true}, {41, 2, "133,003.5", false}, {42, 0, "", false}}},
  };
  for (const Case& c : cases) {
    const ReportGridPicture g = picture(c.method, c.type);
    const std::string what = "method " + std::to_string(c.method) + " type " + std::to_string(c.type);
    EXPECT_EQ(g.rows, c.rows) << what;
    // One caption column and four report columns.
    EXPECT_EQ(g.cols, 5) << what;
    std::vector<Cellv> all = headings;
    all.insert(all.end(), c.cells.begin(), c.cells.end());
    for (const Cellv& cell : all) {
      EXPECT_EQ(g.at(cell.row, cell.col).text, cell.text) << what << " at " << cell.row << "," << cell.col;
      EXPECT_EQ(g.at(cell.row, cell.col).bold, cell.bold) << what << " at " << cell.row << "," << cell.col;
    }
  }
}

TEST(ReportGrid, BothScrollBarsFromSevenColumns) {
  const Table v = fixture();
  // End 5 gives six grid columns, the widest grid with the vertical bar alone; end 6 gives seven,
  // the first with both bars.
  for (int16_t end : {5, 6}) {
    ReportTable report;
    const ReportChoice c{1, 1, 2, end};
    Load_Report_Grid_Data(report, c, v, "Ecn.V");
    const ReportGridPicture g = Report_Grid_Picture(report, c);
    EXPECT_EQ(g.cols, end + 1);
    EXPECT_EQ(g.both_scroll_bars, g.cols >= 7) << "end " << end;
  }
}

TEST(ReportGrid, CaptionsFollowTheTitleOfTheRebuild) {
  // A report with both blocks is used so that the changed word is seen in the value-based captions
  // and in their statutory copies.
  const ReportGridPicture g = picture(1, 2, "SVA");
  EXPECT_EQ(g.at(13, 0).text, "SVA - Capital Charge");
  EXPECT_EQ(g.at(15, 0).text, "SVA to include in Valuation");
  EXPECT_EQ(g.at(44, 0).text, "Stat. SVA - Capital Charge");  // the statutory copy, marked
}

TEST(ReportSummary, BoxesFromThePeriodAfterTheStart) {
  const Table v = fixture();
  ReportTable report;
  Load_Report_Grid_Data(report, choice(1, 1), v, "Ecn.V");
  const auto swc = Summary_Box_Texts(report, choice(1, 1), v);
  // Items 25, 26, 28, 34, 36 and 37 in period 3, the second report column: 25003.5 is shown as
  // 25,004.
  const std::vector<std::string> expected = {"25,004", "26,004", "28,004", "34,004", "36,004", "37,004"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(swc[i].value_or("absent"), expected[i]) << i;

  // Free cash flow: the opening capital and MVA of the block shown, as the
  // capital-charge report shows them; the rest from the free-cash-flow rows.
  struct Case {
    int16_t type;
    std::vector<std::string> boxes;
  };
  // Type 3 reads items 64 higher, so 25 becomes 89 and 60 becomes 124. Type 2 expects the same as
  // type 1, because the boxes follow the value-based block when both are present.
  const Case cases[] = {
      {1, {"25,004", "26,004", "60,004", "65,004", "66,004", "67,004"}},
      {2, {"25,004", "26,004", "60,004", "65,004", "66,004", "67,004"}},
      {3, {"89,004", "90,004", "124,004", "129,004", "130,004", "131,004"}},
  };
  for (const Case& c : cases) {
    Load_Report_Grid_Data(report, choice(3, c.type), v, "Ecn.V");
    const auto fcf = Summary_Box_Texts(report, choice(3, c.type), v);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(fcf[i].value_or("absent"), c.boxes[i]) << "type " << c.type << " box " << i;
    // Loads the same report object again with method 1; the first two boxes must come out the same
    // under either method.
    Load_Report_Grid_Data(report, choice(1, c.type), v, "Ecn.V");
    const auto charge = Summary_Box_Texts(report, choice(1, c.type), v);
    EXPECT_EQ(fcf[0], charge[0]) << c.type;
    EXPECT_EQ(fcf[1], charge[1]) << c.type;
  }

  // A single column has no period after the start: every box stays.
  for (int16_t method : {1, 3}) {
    // An end before the start: 0 - 1 + 2 = 1 column.
    const ReportChoice one{method, 1, 1, 0};
    Load_Report_Grid_Data(report, one, v, "Ecn.V");
    EXPECT_EQ(report.ReportData.cols(), 1);
    for (const auto& box : Summary_Box_Texts(report, one, v)) EXPECT_FALSE(box.has_value());
  }
}

TEST(ReportSummary, SharePricesOfEachReportType) {
  const Table v = fixture();
  struct Case {
    int16_t method, type;
    std::string price0, caption0, price1;
    bool second;
  };
  // The boxes show two decimals for every method, so method 3 gives 69,003.50 here although its
  // grid row shows 69,003.5.
  const Case cases[] = {
      {1, 1, "39,003.50", "Value-Based Share Price", "", false},
      {1, 3, "103,003.50", "Statutory Share Price", "", false},
      {1, 2, "39,003.50", "Value-Based Share Price", "103,003.50", true},
      {3, 2, "69,003.50", "Value-Based Share Price", "133,003.50", true},
  };
  for (const Case& c : cases) {
    const SharePriceDisplay d = Share_Price_Display(v, choice(c.method, c.type));
    EXPECT_EQ(d.price0, c.price0);
    EXPECT_EQ(d.caption0, c.caption0);
    EXPECT_EQ(d.price1, c.price1);
    EXPECT_EQ(d.second_shown, c.second);
  }
}

// A period valued without shares has no share price: "n/a" in the boxes and
// in the grid's price row of each block, of every method and report type.
TEST(ReportSummary, NoSharesShowNoSharePrice) {
  Table v = fixture();
  // Clears the share counts of both methods and both blocks: items 37, 101, 67 and 131. Just
  // period 3 is changed, so that column 3 of the grid, period 4, still has a price to compare
  // with.
  for (int item : {37, 37 + 64, 67, 67 + 64}) v(item, 3) = Cell(0.0);  // the summary column
  struct Case {
    int16_t method, type;
    std::vector<int> price_rows;  // grid rows of the share price
  };
  const Case cases[] = {{1, 1, {32}}, {1, 3, {32}}, {1, 2, {32, 63}}, {3, 1, {21}}, {3, 2, {21, 41}}};
  for (const Case& c : cases) {
    const std::string what = "method " + std::to_string(c.method) + " type " + std::to_string(c.type);
    const SharePriceDisplay d = Share_Price_Display(v, choice(c.method, c.type));
    EXPECT_EQ(d.price0, "n/a") << what;
    // The second price is filled for type 2 alone; for the other types it must stay empty and not
    // read "n/a".
    EXPECT_EQ(d.price1, c.type == 2 ? "n/a" : "") << what;
    ReportTable report;
    Load_Report_Grid_Data(report, choice(c.method, c.type), v, "Ecn.V");
    const ReportGridPicture g = Report_Grid_Picture(report, choice(c.method, c.type));
    for (int row : c.price_rows) {
      EXPECT_EQ(g.at(row, 2).text, "n/a") << what << " row " << row;
      EXPECT_NE(g.at(row, 3).text, "n/a") << what << " row " << row;  // a period with shares
    }
  }
  // A negative count is treated like 0, and an empty price stays empty even when there are no
  // shares.
  EXPECT_EQ(Shown_Share_Price(Cell(2.5), Cell(-10.0)), Cell("n/a"));
  EXPECT_EQ(Shown_Share_Price(Cell(2.5), Cell(1.0)), Cell(2.5));
  EXPECT_TRUE(Shown_Share_Price(Cell(), Cell(0.0)).is_empty());
}

// The price a solver compares is the number the first price box shows, to
// the cent: the reading of that box's text, for prices of every kind a
// valuation leaves (halves, negatives, words, text figures, none).
TEST(ReportSummary, SharePriceFigureIsTheShownPrice) {
  // Prices such as 2.345 and 2.355 have no exact binary form, so rounding the number and
  // formatting its text could part ways there. The NaN and the infinity go through the branch that
  // reads the formatted text back, and "12.345" is text that still counts as a number.
  const Cell prices[] = {Cell(2.345),   Cell(2.355),      Cell(-0.005),       Cell(1234567.891), Cell(0.0),
                         Cell(1e-9),    Cell(float{3.14159f}), Cell("12.345"), Cell("n/a"),       Cell(),
                         Cell(int32_t{7}), Cell(-1e15),   Cell(std::nan("")), Cell(1.0 / 0.0)};
  for (int16_t type : {1, 2, 3}) {
    for (const Cell& price : prices) {
      Table v = fixture();
      // Replaces the price of the block that the first box shows; the share count beside it stays
      // positive, so the price is not turned into "n/a".
      v(type == 3 ? 39 + 64 : 39, 3) = price;
      const ReportChoice c = choice(1, type);
      const std::string shown = Share_Price_Display(v, c).price0;
      // The expected number is read from the box's own text, not written out here, so the two
      // functions are held to each other. Text that is no number counts as 0.
      EXPECT_EQ(Share_Price_Figure(v, c), parse_numeric_text(shown).value_or(0))
          << "type " << type << " shown " << shown;
    }
    Table v = fixture();
    v(type == 3 ? 37 + 64 : 37, 3) = Cell(0.0);  // no shares: "n/a"
    EXPECT_EQ(Share_Price_Figure(v, choice(1, type)), 0) << "type " << type;
  }
}

TEST(ReportGrid, SizesLetSixPeriodsFill) {
  // Six columns of 949 take 5694; with the caption's 3000 and the 50 and 255 set aside that makes
  // 8999, just within the 9000.
  const ReportGridSizes s = Report_Grid_Sizes(9000);
  EXPECT_EQ(s.caption_width, 3000);
  EXPECT_EQ(s.column_width, 949);   // ((9000 - 3000 - 50) - 255) / 6 = 949.17
}

}  // namespace
}  // namespace qv
