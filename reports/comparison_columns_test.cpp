/*
 * Tests the comparison's columns without a window: headings, cell texts, the numbers used for
 * sorting and the order they give. Most cases fill a small table by hand. The last test instead
 * runs the real search over stored results, so that it also proves the link from each column's
 * source and field to the cell shown.
 */
#include "comparison_columns.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "search_fixture.h"

namespace qv {
namespace {

// The grid's heading format: the headings separated by "|", each padded with
// blanks to its column's width.
constexpr std::string_view kCompareGridFormat =
    "Company                   |Market Price|       Capital  | Existing MVA | Req'd MVA   |Market Value|VFG       "
    "   |Cap Gr Prem%|NOPAT Ind |MVA Gr Prem%|Gr % Perp|No Periods|No Months|Last Act Nopat|Last Act EcRoce|WACC|"
    "Ecn Spread|EcnVA         ";

TEST(ComparisonColumns, HeadingsComeFromTheFormat) {
  const std::vector<CompareColumn>& columns = Compare_Columns();
  ASSERT_EQ(columns.size(), 18u);
  std::string joined;
  std::vector<std::string> headings;
  for (const CompareColumn& c : columns) {
    // Joining the padded headings rebuilds the whole format string, so a lost blank or a swapped
    // column fails here, while the trimmed headings are compared separately.
    joined += (joined.empty() ? "" : "|") + c.padded_heading;
    headings.push_back(c.heading());
  }
  EXPECT_EQ(joined, kCompareGridFormat);
  const std::vector<std::string> expected = {
      "Company",    "Market Price", "Capital",      "Existing MVA", "Req'd MVA", "Market Value",
      "VFG",        "Cap Gr Prem%", "NOPAT Ind",    "MVA Gr Prem%", "Gr % Perp", "No Periods",
      "No Months",  "Last Act Nopat", "Last Act EcRoce", "WACC",    "Ecn Spread", "EcnVA"};
  EXPECT_EQ(headings, expected);
}

// The market price appears both as a number and as formatted text and must look the same. 12345 in
// column 8 shows no thousands separator, unlike 1234.5 in column 1, and an empty item stays ""
// although its column has a picture.
TEST(ComparisonColumns, EachCellShowsItsItemThroughItsColumnsPicture) {
  struct Case {
    int item;
    Cell value;
    int column;
    const char* text;
  } cases[] = {
      {compare_item::kName, Cell("O'Neil Ltd"), 0, "O'Neil Ltd"},
      {compare_item::kMarketPrice, Cell(1234.5), 1, "1,234.50"},
      {compare_item::kMarketPrice, Cell("1,234.50"), 1, "1,234.50"},
      {compare_item::kCapital, Cell(1234567.0), 2, "1,234,567"},
      {compare_item::kMarketValue, Cell(-2500.4), 5, "-2,500"},
      {compare_item::kCapGrowthPremium, Cell(4.756), 7, "4.76"},
      {compare_item::kNopatIndicator, Cell(3.14159), 8, "3.14"},
      {compare_item::kNopatIndicator, Cell(12345.0), 8, "12345.00"},
      {compare_item::kMVAGrowthPremium, Cell(12.5), 9, "12.5"},
      {compare_item::kGrowthRate, Cell(2.1f), 10, "2.1"},
      {compare_item::kProjectedPeriods, Cell(int32_t{8}), 11, "8"},
      {compare_item::kMonths, Cell(int32_t{12}), 12, "12"},
      {compare_item::kLastEcRoce, Cell(7.25), 14, "7.25"},
      {compare_item::kWACC, Cell(9.5f), 15, "9.50"},
      {compare_item::kEcnVA, Cell(), 17, ""},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, so no value is left over from the one before.
    Table arr(compare_item::kCount, 1);
    arr(c.item, 1) = c.value;
    EXPECT_EQ(Compare_Cell_Text(arr, 1, c.column), c.text) << "column " << c.column;
  }
}

// Formatted text counts as its number, while "n/a" and the item of column 7, which is never set,
// both give no number.
TEST(ComparisonColumns, TheNumberBehindACell) {
  Table arr(compare_item::kCount, 1);
  arr(compare_item::kMarketPrice, 1) = Cell("10,000.00");
  arr(compare_item::kNopatIndicator, 1) = Cell(3.5);
  arr(compare_item::kMVAGrowthPremium, 1) = Cell("n/a");
  EXPECT_EQ(Compare_Cell_Number(arr, 1, 1), 10000.0);
  EXPECT_EQ(Compare_Cell_Number(arr, 1, 8), 3.5);
  EXPECT_EQ(Compare_Cell_Number(arr, 1, 9), std::nullopt);
  EXPECT_EQ(Compare_Cell_Number(arr, 1, 7), std::nullopt);
}

TEST(ComparisonColumns, SortChoicesAndOrder) {
  EXPECT_EQ(Compare_Sort_Column(CompareSortBy::CapitalGrowth), 7);
  EXPECT_EQ(Compare_Sort_Column(CompareSortBy::Nopat), 8);
  EXPECT_EQ(Compare_Sort_Column(CompareSortBy::MvaGrowth), 9);
  EXPECT_EQ(Compare_Sort_Column(CompareSortBy::None), -1);
  // 10,000.00 / 987.00 / blank / 1,234.00 / 987.00 again.
  const std::vector<std::optional<double>> keys = {10000.0, 987.0, std::nullopt, 1234.0, 987.0};
  // The two 987s, at positions 1 and 4, come first in their own order, then 1,234 at 3 and 10,000
  // at 0; the blank at 2 ends the list.
  EXPECT_EQ(Compare_Sort_Order(keys, true), (std::vector<int>{1, 4, 3, 0, 2}));
  // Not the mirror image of the ascending order: 1 still stands before 4, and the blank is still
  // last.
  EXPECT_EQ(Compare_Sort_Order(keys, false), (std::vector<int>{0, 3, 1, 4, 2}));
  EXPECT_TRUE(Compare_Sort_Order({}, true).empty());
}

// Each column's source and field are ones the search reads: a company's
// stored results show in the columns the grid gives them.
class ComparisonColumnReads : public testing::SearchFixture {};

TEST_F(ComparisonColumnReads, EachColumnShowsTheFieldItNames) {
  set_stored_results(testing::kDingo);
  // Supplies the capital and the WACC, which come from another source than the projection fields;
  // they are expected as "1,234,567" and "9.50".
  add_specific(testing::kDingo, 0, "2", 1234567, 9.5f);
  // An ASSERT, because the cells read below mean something only if the search filled CompareArr.
  ASSERT_EQ(Select_By_Codes(company(), {testing::kDingo}, Compare_Reads()), SearchOutcome::Compared);
  const std::vector<std::string> expected = {
      "Dingo Group", "40.00", "1,234,567", "100", "200", "600", "300", "4.75", "3.14",
      "12.5",        "2.5",   "8",         "6",   "400", "7.25", "9.50", "1.50", "500"};
  std::vector<std::string> shown;
  for (int col = 0; col < kCompareColumns; ++col) shown.push_back(Compare_Cell_Text(company().CompareArr, 1, col));
  EXPECT_EQ(shown, expected);
  // The field search keeps the market price as the grid shows it.
  ASSERT_EQ(Search_By_Fields(company(), {.industry = "Mining"}, Compare_Reads()).outcome, SearchOutcome::Compared);
  // The expected cell is text with its comma, not the number 1234.5, because this column is marked
  // searched_as_text.
  EXPECT_EQ(company().CompareArr(compare_item::kMarketPrice, 1), Cell("1,234.50"));
}

}  // namespace
}  // namespace qv
