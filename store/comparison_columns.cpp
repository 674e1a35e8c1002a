/*
 * Describes the grid that compares companies: which stored item each column shows, through which
 * number picture and under which heading. One table of sources drives it all: the column list is
 * built from it once, and a cell's text and sort number are looked up through it by column index.
 * To sort, a caller turns the choice into a column, collects that column's numbers as keys and
 * gets back row positions, so the data itself is not moved.
 */
#include "comparison_columns.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"
#include "text_case.h"

namespace qv {
namespace {

// Item and picture of each column, left to right; the headings come from the
// format.
struct ColumnSource {
  int item;
  std::string_view picture;
};

// The array index is the grid column, which differs from the item number: column 5 shows item 17
// and column 7 item 18. Entries must stay in the order of the headings in kCompareGridFormat,
// since build_columns pairs the two by position alone.
constexpr ColumnSource kColumnSources[kCompareColumns] = {
    {compare_item::kName, ""},
    {compare_item::kMarketPrice, kPicRate},
    {compare_item::kCapital, kPicAmount},
    {compare_item::kExistingMVA, kPicAmount},
    {compare_item::kRequiredMVA, kPicAmount},
    {compare_item::kMarketValue, kPicAmount},
    {compare_item::kVFG, kPicAmount},
    {compare_item::kCapGrowthPremium, kPicRate},
    {compare_item::kNopatIndicator, kPicFixedTwo},
    {compare_item::kMVAGrowthPremium, ""},
    {compare_item::kGrowthRate, ""},
    {compare_item::kProjectedPeriods, ""},
    {compare_item::kMonths, kPicAmount},
    {compare_item::kLastNopat, kPicAmount},
    {compare_item::kLastEcRoce, ""},
    {compare_item::kWACC, kPicRate},
    {compare_item::kEcnSpread, kPicRate},
    {compare_item::kEcnVA, kPicAmount},
};

std::vector<CompareColumn> build_columns() {
  std::vector<CompareColumn> columns;
  std::string_view rest = kCompareGridFormat;
  for (const ColumnSource& source : kColumnSources) {
    const size_t bar = rest.find('|');
    columns.push_back({std::string(rest.substr(0, bar)), source.item, source.picture});
    // The last heading has no bar after it: substr up to npos takes the whole remainder, and the
    // rest becomes empty.
    rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
  }
  return columns;
}

const Cell& item_of(const Table& compare_arr, int company, int column) {
  // Only the column is checked here; the company index goes to the table as given.
  if (column < 0 || column >= kCompareColumns) raise(kSubscript);
  return compare_arr(kColumnSources[column].item, company);
}

}  // namespace

std::string CompareColumn::heading() const { return std::string(trim_blanks(padded_heading)); }

const std::vector<CompareColumn>& Compare_Columns() {
  static const std::vector<CompareColumn> columns = build_columns();
  return columns;
}

std::string Compare_Cell_Text(const Table& compare_arr, int company, int column) {
  const Cell& item = item_of(compare_arr, company, column);
  const std::string_view picture = kColumnSources[column].picture;
  return picture.empty() ? cell_text(item) : format_cell(item, picture);
}

std::optional<double> Compare_Cell_Number(const Table& compare_arr, int company, int column) {
  const Cell& item = item_of(compare_arr, company, column);
  std::optional<double> n;
  if (item.is_number())
    n = item.number();
  else if (item.is_text())
    n = parse_numeric_text(item.text());
  // NaN compares false with everything, so it would seem equal to every number and break the
  // ordering std::stable_sort requires.
  if (n && std::isnan(*n)) return std::nullopt;  // no place in an order
  return n;
}

int Compare_Sort_Column(CompareSortBy by) {
  switch (by) {
    // These are positions in kColumnSources and must change with it if columns are moved.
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
  // Descending swaps the operands instead of negating the result, so equal keys stay equal and
  // keep their order. Keys 3, none, 1, 3 give positions 2, 0, 3, 1 ascending and 0, 3, 2, 1
  // descending.
  std::stable_sort(order.begin(), order.end(), [&keys, ascending](int a, int b) {
    const std::optional<double>& x = keys[static_cast<size_t>(a)];
    const std::optional<double>& y = keys[static_cast<size_t>(b)];
    if (!x || !y) return x.has_value() && !y.has_value();
    return ascending ? *x < *y : *y < *x;
  });
  return order;
}

}  // namespace qv
