/*
 * Defines the comparison's columns in one list and derives the rest from it: headings, the
 * search's reads, and the text and number of a cell. A cell is found by going from grid column to
 * item and from there into the table, with the company as second index. The sort order is worked
 * out from the numbers alone, without the table.
 */
#include "comparison_columns.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "text_case.h"

namespace qv {
namespace {

// The columns, left to right: item, heading padded to the column's width,
// picture, source row and field.
std::vector<CompareColumn> comparison_column_entries() {
  using S = CompareSource;
  namespace ci = compare_item;
  // The position in this list is the grid column. kCompareColumns and the 7, 8 and 9 in
  // Compare_Sort_Column rely on it, so adding or moving an entry means changing them too.
  std::vector<CompareColumn> columns = {
      {ci::kName, "Company                   ", "", S::Company, "CName"},
      {ci::kMarketPrice, "Market Price", kPicRate, S::Projection, "tgprice", true},
      {ci::kCapital, "       Capital  ", kPicAmount, S::Specific, "VBAActualCapital"},
      {ci::kExistingMVA, " Existing MVA ", kPicAmount, S::Projection, "exmva"},
      {ci::kRequiredMVA, " Req'd MVA   ", kPicAmount, S::Projection, "MVA"},
      {ci::kMarketValue, "Market Value", kPicAmount, S::Projection, "MarketValue"},
      {ci::kVFG, "VFG          ", kPicAmount, S::Projection, "vfg"},
      {ci::kCapGrowthPremium, "Cap Gr Prem%", kPicRate, S::Projection, "capgrprempercent"},
      {ci::kNopatIndicator, "NOPAT Ind ", kPicFixedTwo, S::Projection, "nopatinc"},
      {ci::kMVAGrowthPremium, "MVA Gr Prem%", "", S::Projection, "vfgpercent"},
      {ci::kGrowthRate, "Gr % Perp", "", S::Projection, "GrowthRate"},
      {ci::kProjectedPeriods, "No Periods", "", S::Projection, "NumProjYears"},
      {ci::kMonths, "No Months", kPicAmount, S::CostOfCapital, "Month"},
      {ci::kLastNopat, "Last Act Nopat", kPicAmount, S::Projection, "actualvbanopat"},
      {ci::kLastEcRoce, "Last Act EcRoce", "", S::Projection, "openenroce"},
      {ci::kWACC, "WACC", kPicRate, S::Specific, "WACC"},
      {ci::kEcnSpread, "Ecn Spread", kPicRate, S::Projection, "opencapspread"},
      {ci::kEcnVA, "EcnVA         ", kPicAmount, S::Projection, "ecnva"},
  };
  return columns;
}

// Raises a subscript error for a column outside 0 to 17. The result refers into compare_arr and is
// valid only as long as that cell is.
const Cell& item_of(const Table& compare_arr, int company, int column) {
  if (column < 0 || column >= kCompareColumns) raise(kSubscript);
  return compare_arr(Compare_Columns()[static_cast<size_t>(column)].item, company);
}

}  // namespace

std::string CompareColumn::heading() const { return std::string(trim_blanks(padded_heading)); }

const std::vector<CompareColumn>& Compare_Columns() {
  // Built once, on the first call, and kept to the end of the program, so references to it stay
  // valid.
  static const std::vector<CompareColumn> columns = comparison_column_entries();
  return columns;
}

const std::vector<CompareRead>& Compare_Reads() {
  static const std::vector<CompareRead> reads = [] {
    std::vector<CompareRead> list;
    // Only the market price passes its picture on to the search; the other columns give an empty
    // one, even where they have a picture for display.
    for (const CompareColumn& c : Compare_Columns())
      list.push_back({c.item, c.source, c.field, c.searched_as_text ? c.picture : std::string_view()});
    return list;
  }();
  return reads;
}

std::string Compare_Cell_Text(const Table& compare_arr, int company, int column) {
  const Cell& item = item_of(compare_arr, company, column);
  const std::string_view picture = Compare_Columns()[static_cast<size_t>(column)].picture;
  return picture.empty() ? cell_text(item) : format_cell(item, picture);
}

std::optional<double> Compare_Cell_Number(const Table& compare_arr, int company, int column) {
  const Cell& item = item_of(compare_arr, company, column);
  // Text is parsed because an item can be stored formatted: "1,234.50" must sort as 1234.5.
  std::optional<double> n;
  if (item.is_number())
    n = item.number();
  else if (item.is_text())
    n = parse_numeric_text(item.text());
  // NaN compares false with every number and would break the consistent ordering that stable_sort
  // requires.
  if (n && std::isnan(*n)) return std::nullopt;  // no place in an order
  return n;
}

int Compare_Sort_Column(CompareSortBy by) {
  switch (by) {
    case CompareSortBy::CapitalGrowth: return 7;
    case CompareSortBy::Nopat: return 8;
    case CompareSortBy::MvaGrowth: return 9;
    case CompareSortBy::None: break;
  }
  return -1;
}

std::vector<int> Compare_Sort_Order(const std::vector<std::optional<double>>& keys, bool ascending) {
  std::vector<int> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::stable_sort(order.begin(), order.end(), [&keys, ascending](int a, int b) {
    const std::optional<double>& x = keys[static_cast<size_t>(a)];
    const std::optional<double>& y = keys[static_cast<size_t>(b)];
    // Decided before the direction is looked at, so rows without a number come last both ways; two
    // such rows count as equal.
    if (!x || !y) return x.has_value() && !y.has_value();
    // Descending swaps the operands instead of reversing the result, so equal numbers stay in
    // order: keys 5, none, 9, 5 give 0, 3, 2, 1 ascending and 2, 0, 3, 1 descending.
    return ascending ? *x < *y : *y < *x;
  });
  return order;
}

}  // namespace qv
