#pragma once
// The valuation screen's report: its copy of the valuation figures
// (ReportData) with one caption per row (ReportCaptions), and what the report
// grid, the share-price boxes and the summary boxes show of them. Plain C++
// over the valuation table; the screen writes the results into its widgets.
//
// ReportData has 146 rows and N = EndYearInd - StartYearInd + 2 columns:
// column k is valuation period StartYearInd + k - 1, column N the period
// after the end ("Future", where the end value sits). Rows 1 to 4 are the
// headings; one block of figures takes rows 6 to 33 (capital charge and
// spread) or 6 to 22 (free cash flow); with both blocks (report type 2) the
// statutory block follows in rows 34 to 61 or 23 to 39. A caption beginning
// with "*" is shown bold, without the "*".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "table.h"

namespace qv {

inline constexpr int kReportRows = 146;
inline constexpr int kReportCaptions = 61;

// What the report shows: the valuation method (1 capital charge, 2 spread,
// 3 free cash flow), the report type (1 value-based, 2 both, 3 statutory)
// and the valuation window.
struct ReportChoice {
  int16_t SWCMethodInd = 1;
  int16_t ReportTypeInd = 1;
  int16_t StartYearInd = 1;
  int16_t EndYearInd = 2;
};

struct ReportTable {
  Table ReportData;                        // (1..146, 1..N)
  TextTable ReportCaptions{kReportCaptions};  // 1..61
};

// N, the number of report columns; at least 1.
int Report_Columns(const ReportChoice& choice);

// Captions 14, 15 and 16 of a capital-charge or spread report: the word for
// economic value followed by " - Capital Charge" (method 1) or " - Spread",
// the word alone, and the word followed by " to include in Valuation".
std::array<std::string, 3> Economic_Value_Captions(const std::string& EcnV_Label, int16_t SWCMethodInd);

// Every caption for the method and report type, with the word for economic
// value as it is now.
void Load_Report_Labels(ReportTable& report, const ReportChoice& choice, const std::string& EcnV_Label);

// Rebuilds ReportData (emptied) and ReportCaptions from the valuation table:
// the headings of every column ("Future" heading column N), then the figures
// of the periods after the start (the start column holds only the total
// capital of a capital-charge or spread report).
void Load_Report_Grid_Data(ReportTable& report, const ReportChoice& choice, const Table& ValuationArr,
                           const std::string& EcnV_Label);

// One cell of the grid as shown.
struct GridCell {
  std::string text;
  bool bold = false;
};

// The grid as Display_Report_Grid lays it out: Rows x Cols cells from (0, 0),
// row 0 the headings and column 0 the captions (left-aligned), the period
// columns 1..Cols-1 right-aligned. Figures take the format of their row;
// rows that hold rule markers stay empty, as does a figure cell that holds
// nothing.
struct ReportGridPicture {
  int GridRowCount = 0;  // rows below the heading row
  int rows = 0;          // GridRowCount + 1
  int cols = 0;          // N + 1
  bool both_scroll_bars = false;  // from seven columns on; else the vertical one only
  std::vector<std::vector<GridCell>> cells;  // [row][col]

  const GridCell& at(int row, int col) const { return cells.at(static_cast<size_t>(row)).at(static_cast<size_t>(col)); }
};
ReportGridPicture Report_Grid_Picture(const ReportTable& report, const ReportChoice& choice);

// The six summary boxes Text1(0..5) from the second report column (the
// period after the start): opening capital, market value added, estimated
// market value, the deductions, market capitalisation and shares, each
// "###,###,##0". A free-cash-flow report has no opening capital or MVA row:
// those two are the ones a capital-charge report of the same block shows,
// read from the valuation table's summary column (StartYearInd + 1), so the
// target results always work from the opening capital. Without a second
// column every box is left as it is (nothing).
std::array<std::optional<std::string>, 6> Summary_Box_Texts(const ReportTable& report, const ReportChoice& choice,
                                                            const Table& ValuationArr);

// A share price as the report shows it: "n/a" (not available) when the
// valued period holds no shares (a count of 0 or below), whose market
// capitalisation then has no price per share; otherwise the price itself
// (an empty cell stays empty). The report data, the grid, the share-price
// boxes and the printout show it so.
inline constexpr const char* kNoSharePrice = "n/a";
inline constexpr const char* kNoSharePriceReason =
    "Not available: the number of shares is 0, so there is no share price.";
Cell Shown_Share_Price(const Cell& price, const Cell& shares);

// The share prices of the period after the start, "#,##0.00", and how they
// are shown: type 1 the value-based price alone, type 3 the statutory price
// alone (in the first box, captioned "Statutory Share Price"), type 2 both.
struct SharePriceDisplay {
  std::string price0;    // txtSharePrice(0)
  std::string caption0;  // Label1(4)
  std::string price1;    // txtSharePrice(1), shown only for type 2
  bool second_shown = false;
};
SharePriceDisplay Share_Price_Display(const Table& ValuationArr, const ReportChoice& choice);

// The number txtSharePrice(0) shows, to the cent as it shows it (halves away
// from zero), without making its text: what a solver compares with its
// target. 0 when the box shows no number ("n/a", or nothing).
double Share_Price_Figure(const Table& ValuationArr, const ReportChoice& choice);

// Widths of the grid's columns in twips, from the grid's width: the caption
// column and every period column, so that six period columns fill the
// visible grid. (Rows are as tall as their font needs: Report_Row_Height.)
struct ReportGridSizes {
  int caption_width = 0;
  int column_width = 0;
};
ReportGridSizes Report_Grid_Sizes(int grid_width);

}  // namespace qv
