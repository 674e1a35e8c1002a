/*
 * Copies the chosen periods of the valuation table into ReportData, gives the rows captions, and
 * turns both into grid text, share prices and summary figures. The row tables hold the layout of
 * each method, and block_rows, block_end and block_size let the same loops serve both layouts and
 * a second, statutory block. Load_Report_Grid_Data has to run before Report_Grid_Picture and
 * Summary_Box_Texts, with the same choice, because both read the rows it fills. The share price
 * functions need no load: they read the valuation table directly and apply the same
 * Shown_Share_Price rule as the grid.
 */
#include "report_table.h"

#include <cmath>
#include <optional>
#include <span>
#include <string_view>

#include "number_format.h"

namespace qv {
namespace {

constexpr std::string_view kNotWritten{};  // a row whose cells hold rule markers: never shown
constexpr std::string_view kPicPrice = kPicGroupedRate;  // "#,##0.0#"

// One row of a block: its ReportData row, caption (nullptr: built from the
// word for economic value), the value-based item it copies and its format.
struct RowDef {
  int row;
  const char* caption;
  int item;
  std::string_view picture;
};

// Capital charge and spread (methods 1 and 2).
constexpr RowDef kSWCRows[] = {
    {6, "*Total Capital", 10, kPicAmount},
    {7, "Number of shares", 13, kPicAmount},
    {8, "Cost of Capital%", 14, kPicRate},
    {9, "NOPAT", 15, kPicAmount},
    {10, "Capital Charge", 16, kPicAmount},
    {11, "EcROCE%", 17, kPicRate},
    {12, "Spread%", 18, kPicRate},
    {13, "", 19, kNotWritten},
    {14, nullptr, 20, kPicAmount},
    {15, nullptr, 21, kPicAmount},
    {16, nullptr, 22, kPicAmount},
    {17, "Present Value", 23, kPicAmount},
    {18, "", 24, kNotWritten},
    {19, "Opening Capital", 25, kPicAmount},
    {20, "Market Value Added", 26, kPicAmount},
    {21, "", 27, kNotWritten},
    {22, "*Estimated Market Value", 28, kPicAmount},
    {23, "", 29, kNotWritten},
    {24, "Less", 30, kNotWritten},
    {25, "Debt", 31, kPicAmount},
    {26, "Other Balances", 32, kPicAmount},
    {27, "Outside Equity", 33, kPicAmount},
    {28, "*Total", 34, kPicAmount},
    {29, "", 35, kNotWritten},
    {30, "Estimated Market Capitalisation", 36, kPicAmount},
    {31, "Number of Shares", 37, kPicAmount},
    {32, "", 38, kNotWritten},
    {33, "*Share Price", 39, kPicRate},
};

// Free cash flow (method 3); item 57 is never shown.
constexpr RowDef kFCFRows[] = {
    {6, "Nopat", 52, kPicAmount},
    {7, "Nopat (Nopat in perpetuity)", 53, kPicAmount},
    {8, "Nopat (EcRoce in perpetuity)", 54, kPicAmount},
    {9, "Investment", 55, kPicAmount},
    {10, "*Free Cash Flow (FCF)", 56, kPicAmount},
    {11, "FCF in valuation", 58, kPicAmount},
    {12, "PV of FCF", 59, kPicAmount},
    {13, "*Estimated Market Value", 60, kPicAmount},
    {14, "*Less", 61, kNotWritten},
    {15, "Debt", 62, kPicAmount},
    {16, "Other Balances", 63, kPicAmount},
    {17, "Outside Equity", 64, kPicAmount},
    {18, "Total", 65, kPicAmount},
    {19, "Estimated Market Capitalisation", 66, kPicAmount},
    {20, "Number of shares", 67, kPicAmount},
    {21, "", 68, kNotWritten},
    {22, "*Share Price", 69, kPicPrice},
};

// Captions 1 to 4 stand above the blocks and are not repeated for the statutory one.
constexpr const char* kHeadingCaptions[] = {"Year", "Beg. Date of Valuation", "Valuation Year No.",
                                            "End Date of Valuation"};
// Total capital, item 10, has its statutory figure in item 74; the free-cash-flow share price,
// item 69, has it in item 133.
constexpr int kStatOffset = 64;  // statutory item = value-based item + 64
constexpr int kCapitalItem = 10;
constexpr int kOpeningCapitalItem = 25;  // then 26, the market value added

// Any method other than 3 takes the capital-charge layout.
bool free_cash_flow(const ReportChoice& c) { return c.SWCMethodInd == 3; }
std::span<const RowDef> block_rows(const ReportChoice& c) {
  if (free_cash_flow(c)) return kFCFRows;
  return kSWCRows;
}
// The last row of one block (33 or 22) and the rows one block takes (28 or 17).
int block_end(const ReportChoice& c) { return free_cash_flow(c) ? 22 : 33; }
// Blocks begin at row 6, hence the 5: 33 - 5 = 28 and 22 - 5 = 17. Adding the size to a
// value-based row gives its statutory row, so the share price goes from row 33 to 61, or from 22
// to 39.
int block_size(const ReportChoice& c) { return block_end(c) - 5; }

// A cell of the valuation table; outside its columns, nothing.
Cell valuation_cell(const Table& v, int item, int col) {
  // The "Future" column is one period past EndYearInd, so a window that ends at the table's last
  // period asks for a column that is not there and gets an empty cell.
  if (col < 1 || col > v.cols() || item < 1 || item > v.rows()) return Cell();
  return v(item, col);
}

// Copies items first..last of the periods after the start into rows from
// `row` on; column 1 (the start period) receives nothing.
void Copy_Valuation_Rows(ReportTable& r, const ReportChoice& c, const Table& v, int first, int last, int row) {
  const int n = r.ReportData.cols();
  for (int i = first; i <= last; ++i) {
    // Column k is period StartYearInd + k - 1, so with a start of 2 the first column filled holds
    // period 3. ReportData must already have its size, because its column count sets the range of
    // the loop.
    for (int k = 2; k <= n; ++k) r.ReportData(row + i - first, k) = valuation_cell(v, i, c.StartYearInd + k - 1);
  }
}

constexpr const char* kStatutoryRowPrefix = "Stat. ";

std::string shown_caption(const std::string& caption, bool& bold) {
  // Sets the flag on every call, false included, so a value left from an earlier caption cannot
  // stay. The empty test comes first because front() must not be called on an empty string.
  bold = !caption.empty() && caption.front() == '*';
  return bold ? caption.substr(1) : caption;
}

// The share price rows of a block, with the row of the shares they divide
// by: the valuation items (value-based) and the report rows.
struct ReportPriceRows {
  int price_item, shares_item, price_row, shares_row;
};
// These numbers repeat the share price and share count lines of kSWCRows and kFCFRows, so a row
// moved there has to be moved here too.
ReportPriceRows report_price_rows(const ReportChoice& c) {
  if (free_cash_flow(c)) return {69, 67, 22, 20};
  return {39, 37, 33, 31};
}

}  // namespace

Cell Shown_Share_Price(const Cell& price, const Cell& shares) {
  // Tested before the shares, so a period with no price stays blank and does not turn into "n/a".
  if (price.is_empty()) return price;
  // A share count that is empty or not numeric is treated like a count of 0. The numeric test has
  // to come before the conversion.
  if (!is_numeric_cell(shares) || cell_to_double(shares) <= 0) return Cell(kNoSharePrice);
  return price;
}

int Report_Columns(const ReportChoice& choice) {
  const int n = choice.EndYearInd - choice.StartYearInd + 2;
  // Start 2 and end 4 give four columns, for periods 2 to 5. An end two or more periods before the
  // start would give 0 or less; the floor keeps column 1, which the "Future" heading is written
  // to.
  return n < 1 ? 1 : n;
}

std::array<std::string, 3> Economic_Value_Captions(const std::string& EcnV_Label, int16_t SWCMethodInd) {
  return {EcnV_Label + (SWCMethodInd == 1 ? " - Capital Charge" : " - Spread"), EcnV_Label,
          EcnV_Label + " to include in Valuation"};
}

void Load_Report_Labels(ReportTable& report, const ReportChoice& choice, const std::string& EcnV_Label) {
  TextTable& captions = report.ReportCaptions;
  captions.dimension(kReportCaptions);
  for (int i = 0; i < 4; ++i) captions(i + 1) = kHeadingCaptions[i];
  const std::array<std::string, 3> economic = Economic_Value_Captions(EcnV_Label, choice.SWCMethodInd);
  for (const RowDef& d : block_rows(choice)) {
    // Null captions stand in rows 14, 15 and 16 of kSWCRows alone, which gives the indexes 0, 1
    // and 2. A null caption in another row would index outside the array.
    captions(d.row) = d.caption ? std::string(d.caption) : economic[static_cast<size_t>(d.row - 14)];
  }
  if (choice.ReportTypeInd == 2) {
    // Runs after the first block is captioned, since it copies from it: row 6 goes to 34, or to 23
    // for free cash flow. A statutory report has a single block and keeps its captions in the
    // first position.
    for (int row = 6; row <= block_end(choice); ++row) captions(row + block_size(choice)) = captions(row);
  }
}

namespace {

// The share price of every column of each block as the report shows it.
void show_share_prices(ReportTable& report, const ReportChoice& choice) {
  Table& data = report.ReportData;
  const ReportPriceRows rows = report_price_rows(choice);
  const int blocks = choice.ReportTypeInd == 2 ? 2 : 1;
  for (int b = 0; b < blocks; ++b) {
    const int offset = b * block_size(choice);
    for (int k = 1; k <= data.cols(); ++k) {
      Cell& price = data(rows.price_row + offset, k);
      price = Shown_Share_Price(price, data(rows.shares_row + offset, k));
    }
  }
}

}  // namespace

void Load_Report_Grid_Data(ReportTable& report, const ReportChoice& choice, const Table& ValuationArr,
                           const std::string& EcnV_Label) {
  const int n = Report_Columns(choice);
  // The size is set first because Copy_Valuation_Rows and show_share_prices take their column
  // count from ReportData.
  report.ReportData.dimension(kReportRows, n);
  Load_Report_Labels(report, choice, EcnV_Label);
  Table& data = report.ReportData;
  for (int row = 1; row <= 4; ++row) {
    for (int k = 1; k <= n; ++k) data(row, k) = valuation_cell(ValuationArr, row, choice.StartYearInd + k - 1);
  }
  // Must follow the loop, which has just put the table's own heading there. Rows 2 to 4 of this
  // column keep what was copied.
  data(1, n) = Cell("Future");

  const int type = choice.ReportTypeInd;
  const int first_offset = type == 3 ? kStatOffset : 0;  // the one block of a statutory report
  if (free_cash_flow(choice)) {
    // Two runs are needed to leave out item 57: items 52 to 56 fill rows 6 to 10, and 58 to 69
    // fill rows 11 to 22. A statutory report reads 116 to 120 and 122 to 133 into the same rows.
    Copy_Valuation_Rows(report, choice, ValuationArr, 52 + first_offset, 56 + first_offset, 6);
    Copy_Valuation_Rows(report, choice, ValuationArr, 58 + first_offset, 69 + first_offset, 11);
    if (type == 2) {
      // The second block uses the same items plus 64 and the same rows plus 17, again leaving a
      // gap, here item 121.
      Copy_Valuation_Rows(report, choice, ValuationArr, 116, 120, 23);
      Copy_Valuation_Rows(report, choice, ValuationArr, 122, 133, 28);
    }
    show_share_prices(report, choice);
    return;
  }
  // Total capital is written apart from the other rows because the start period shows it too, and
  // Copy_Valuation_Rows skips column 1. It is stored as formatted text such as "10,003", not as a
  // number.
  for (int k = 1; k <= n; ++k) {
    const int col = choice.StartYearInd + k - 1;
    data(6, k) = Cell(format_cell(valuation_cell(ValuationArr, kCapitalItem + first_offset, col), kPicAmount));
    if (type == 2) data(34, k) = Cell(format_cell(valuation_cell(ValuationArr, kCapitalItem + kStatOffset, col), kPicAmount));
  }
  // Items 13 to 39 fill rows 7 to 33, and their statutory counterparts 77 to 103 fill rows 35 to
  // 61. Items 11 and 12 have no row in the report.
  Copy_Valuation_Rows(report, choice, ValuationArr, 13 + first_offset, 39 + first_offset, 7);
  if (type == 2) Copy_Valuation_Rows(report, choice, ValuationArr, 77, 103, 35);
  show_share_prices(report, choice);
}

ReportGridPicture Report_Grid_Picture(const ReportTable& report, const ReportChoice& choice) {
  const bool fcf = free_cash_flow(choice);
  const bool both = choice.ReportTypeInd == 2;
  // L is the grid row of the statutory heading. The value-based captions end two rows above it, so
  // row L - 1 stays blank.
  const int L = fcf ? 23 : 34;
  ReportGridPicture g;
  g.GridRowCount = both ? (fcf ? 44 : 66) : (fcf ? 23 : 34);
  g.rows = g.GridRowCount + 1;
  const int n = report.ReportData.cols();
  g.cols = n + 1;
  g.both_scroll_bars = g.cols > 6;
  // The cell lambda below indexes without a range check, so the grid must have its full size
  // before anything is written. Cells not written later stay empty and not bold.
  g.cells.assign(static_cast<size_t>(g.rows), std::vector<GridCell>(static_cast<size_t>(g.cols)));
  auto cell = [&g](int row, int col) -> GridCell& { return g.cells[static_cast<size_t>(row)][static_cast<size_t>(col)]; };
  const TextTable& captions = report.ReportCaptions;

  // Captions.
  for (int row = 0; row <= L - 2; ++row) {
    // In the first block report row r sits in grid row r - 1, so caption 33 is shown in row 32.
    GridCell& c = cell(row, 0);
    c.text = shown_caption(captions(row + 1), c.bold);
  }
  // Has to come after the loop, which also writes grid row 4, from caption 5.
  cell(4, 0) = {"VALUE-BASED DETAILS", true};
  const int last_caption = fcf ? 39 : 61;
  if (both) {
    cell(L, 0) = {"STATUTORY DETAILS", true};
    // The statutory block repeats the value-based captions: each says its
    // block, so a row scrolled far from the block's heading still reads.
    for (int i = L; i <= last_caption; ++i) {
      // Two rows further down than the caption's number, to pass the heading and a blank row:
      // caption 34 is shown in grid row 36. The "*" is taken off before the prefix goes on, so
      // "*Total Capital" becomes a bold "Stat. Total Capital".
      GridCell& c = cell(i + 2, 0);
      c.text = shown_caption(captions(i), c.bold);
      if (!c.text.empty()) c.text = kStatutoryRowPrefix + c.text;
    }
  }

  // Headings; the "Future" column has only its title.
  const Table& data = report.ReportData;
  for (int row = 0; row <= 3; ++row) {
    for (int k = 1; k <= n - 1; ++k) cell(row, k).text = cell_text(data(row + 1, k));
  }
  cell(0, n).text = cell_text(data(1, n));

  // Figures of each block.
  auto write_block = [&](int first_data_row, int first_grid_row) {
    for (const RowDef& d : block_rows(choice)) {
      // ReportData still holds the rule markers of these rows; skipping them here is what keeps
      // the markers off the grid.
      if (d.picture.empty()) continue;
      // d.row - 6 is the position within the block. The share price of row 33 is at position 27:
      // data row 33 and grid row 32 in the first block, data row 61 and grid row 63 in the
      // statutory one.
      const int data_row = first_data_row + d.row - 6;
      for (int k = 1; k <= n; ++k)
        cell(first_grid_row + d.row - 6, k).text = format_cell(data(data_row, k), d.picture);
    }
  };
  write_block(6, 5);
  if (both) write_block(6 + block_size(choice), L + 2);
  return g;
}

std::array<std::optional<std::string>, 6> Summary_Box_Texts(const ReportTable& report, const ReportChoice& choice,
                                                            const Table& ValuationArr) {
  std::array<std::optional<std::string>, 6> boxes;
  const Table& data = report.ReportData;
  if (data.cols() < 2) return boxes;
  auto amount = [&data](int row) { return format_cell(data(row, 2), kPicAmount); };
  if (free_cash_flow(choice)) {
    // The free-cash-flow rows have no opening capital or MVA: those of the
    // block shown come from the capital-charge summary the engine keeps.
    const int offset = choice.ReportTypeInd == 3 ? kStatOffset : 0;
    // The same period as report column 2, so these two boxes agree with the four read from
    // ReportData.
    const int col = choice.StartYearInd + 1;
    for (int i = 0; i < 2; ++i) {
      const Cell figure = valuation_cell(ValuationArr, kOpeningCapitalItem + i + offset, col);
      boxes[static_cast<size_t>(i)] = format_cell(figure, kPicAmount);
    }
    const int rows[] = {13, 18, 19, 20};
    for (int i = 0; i < 4; ++i) boxes[static_cast<size_t>(i + 2)] = amount(rows[i]);
    return boxes;
  }
  // With both blocks these rows lie in the first one, so the boxes show the value-based figures.
  const int rows[] = {19, 20, 22, 28, 30, 31};
  for (int i = 0; i < 6; ++i) boxes[static_cast<size_t>(i)] = amount(rows[i]);
  return boxes;
}

namespace {

// The share price of the period after the start as the report shows it:
// the value-based one (offset 0) or the statutory one (kStatOffset).
Cell shown_start_price(const Table& ValuationArr, const ReportChoice& choice, int offset) {
  const ReportPriceRows rows = report_price_rows(choice);
  const int col = choice.StartYearInd + 1;
  return Shown_Share_Price(valuation_cell(ValuationArr, rows.price_item + offset, col),
                           valuation_cell(ValuationArr, rows.shares_item + offset, col));
}

}  // namespace

double Share_Price_Figure(const Table& ValuationArr, const ReportChoice& choice) {
  // A report with both blocks gives the value-based price, the one Share_Price_Display puts in the
  // first box.
  const Cell price = shown_start_price(ValuationArr, choice, choice.ReportTypeInd == 3 ? kStatOffset : 0);
  double v = 0;
  if (price.is_number()) {
    v = price.number();
  } else if (price.is_text()) {
    const std::optional<double> typed = parse_numeric_text(price.text());
    if (!typed) return 0;  // "n/a" and any other words
    v = *typed;
  } else {
    return 0;  // empty
  }
  // An infinite value or NaN is not rounded; its formatted text is read back, so the result still
  // matches the box, with 0 when that text is no number.
  if (!std::isfinite(v)) return parse_numeric_text(format_number(v, kPicRate)).value_or(0);
  return round_by_picture(v, kPicRate);
}

SharePriceDisplay Share_Price_Display(const Table& ValuationArr, const ReportChoice& choice) {
  // Both prices are formatted whatever the report type; the switch below decides which of them are
  // handed out.
  auto price_text = [&](int offset) { return format_cell(shown_start_price(ValuationArr, choice, offset), kPicRate); };
  const std::string value_price = price_text(0);
  const std::string stat_price = price_text(kStatOffset);
  SharePriceDisplay d;
  switch (choice.ReportTypeInd) {
    case 3:
      d.price0 = stat_price;
      d.caption0 = "Statutory Share Price";
      break;
    case 2:
      d.price0 = value_price;
      d.caption0 = "Value-Based Share Price";
      d.price1 = stat_price;
      d.second_shown = true;
      break;
    default:
      d.price0 = value_price;
      d.caption0 = "Value-Based Share Price";
      break;
  }
  return d;
}

ReportGridSizes Report_Grid_Sizes(int grid_width) {
  auto whole = [](double v) { return static_cast<int>(round_half_even(v)); };
  ReportGridSizes s;
  s.caption_width = whole(grid_width / 3.0);
  // Uses the caption width after rounding. A grid of 6000 gives captions of 2000 and columns of
  // (6000 - 2000 - 50 - 255) / 6 = 615.83, rounded to 616.
  s.column_width = whole(((grid_width - s.caption_width - 50) - 255) / 6.0);
  return s;
}

}  // namespace qv
