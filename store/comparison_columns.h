#pragma once
// The comparison of companies as a table: the eighteen items the search
// reads for each company, the grid's columns with their headings and number
// pictures, the text and the number of a cell, and the order of the rows
// when sorted by one column. No widgets.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cell.h"
#include "table.h"

namespace qv {

// Items of CompareArr (rows 1 to 18).
namespace compare_item {
inline constexpr int kName = 1;              // Companies.CName
inline constexpr int kMarketPrice = 2;       // Projection_Table.tgprice
inline constexpr int kCapital = 3;           // Specific_Projection_Table.VBAActualCapital
inline constexpr int kExistingMVA = 4;       // Projection_Table.exmva
inline constexpr int kRequiredMVA = 5;       // Projection_Table.MVA
inline constexpr int kVFG = 6;               // Projection_Table.vfg
inline constexpr int kMVAGrowthPremium = 7;  // Projection_Table.vfgpercent
inline constexpr int kNopatIndicator = 8;    // Projection_Table.nopatinc
inline constexpr int kGrowthRate = 9;        // Projection_Table.GrowthRate
inline constexpr int kProjectedPeriods = 10; // Projection_Table.NumProjYears
inline constexpr int kMonths = 11;           // CostOfEqty.Month
inline constexpr int kLastNopat = 12;        // Projection_Table.actualvbanopat
inline constexpr int kLastEcRoce = 13;       // Projection_Table.openenroce
inline constexpr int kWACC = 14;             // Specific_Projection_Table.WACC
inline constexpr int kEcnSpread = 15;        // Projection_Table.opencapspread
inline constexpr int kEcnVA = 16;            // Projection_Table.ecnva
inline constexpr int kMarketValue = 17;      // Projection_Table.MarketValue
inline constexpr int kCapGrowthPremium = 18; // Projection_Table.capgrprempercent
inline constexpr int kCount = 18;
}  // namespace compare_item

// The grid's heading format: the headings separated by "|", each padded with
// blanks to its column's width.
inline constexpr std::string_view kCompareGridFormat =
    "Company                   |Market Price|       Capital  | Existing MVA | Req'd MVA   |Market Value|VFG       "
    "   |Cap Gr Prem%|NOPAT Ind |MVA Gr Prem%|Gr % Perp|No Periods|No Months|Last Act Nopat|Last Act EcRoce|WACC|"
    "Ecn Spread|EcnVA         ";
inline constexpr int kCompareColumns = 18;

// One column of the grid: its heading as the format pads it, the item it
// shows and its number picture ("" shows the item's text as stored).
struct CompareColumn {
  std::string padded_heading;
  int item = 0;
  std::string_view picture;
  // The heading without its padding.
  std::string heading() const;
};

// The eighteen columns, left to right (column 0 first).
const std::vector<CompareColumn>& Compare_Columns();

// The text of company `company`'s cell in grid column `column` (0 to 17):
// its item through the column's picture, or the item's text; "" when the
// item is empty.
std::string Compare_Cell_Text(const Table& compare_arr, int company, int column);

// The number behind the cell, for sorting: the item's number, or the number
// its text reads as; nothing for an empty item or text that is no number.
std::optional<double> Compare_Cell_Number(const Table& compare_arr, int company, int column);

// The sort choices of the comparison window and their columns.
enum class CompareSortBy { None, CapitalGrowth, Nopat, MvaGrowth };
// Column 7 (Cap Gr Prem%), 8 (NOPAT Ind) or 9 (MVA Gr Prem%); -1 for None.
int Compare_Sort_Column(CompareSortBy by);

// The order of the rows sorted by their numbers: positions into `keys`,
// ascending or descending, equal numbers keeping their order, rows without a
// number last in both directions (in their order).
std::vector<int> Compare_Sort_Order(const std::vector<std::optional<double>>& keys, bool ascending);

}  // namespace qv
