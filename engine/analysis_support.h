#pragma once
// What the analysis engine's steps share: the layout choice, amounts read
// through single precision and the pairing of the stored series with the
// items of the analysis table.

#include <cstdint>

#include "app_state.h"
#include "country_code.h"
#include "number_format.h"
#include "period_cells.h"

namespace qv::analysis {

// The analysis takes the Australian rows for "AUS" exactly, the US rows for
// every other code (codes are upper case where they enter the program).
class LayoutRows {
 public:
  explicit LayoutRows(const CompanyState& company) : aus_(is_aus_exact(company.CurrCountry)) {}
  bool aus() const { return aus_; }
  int operator()(int aus_row, int us_row) const { return aus_ ? aus_row : us_row; }

 private:
  bool aus_;
};

// A cell converted to single precision and then to a 32-bit whole number, so
// amounts beyond 2^24 keep 24 significant bits.
inline int32_t single_amount(const Cell& c) { return whole_amount(cell_to_single(c)); }

// The analysis item that row 1-13 of the key-results table of capital base b
// (5 opening, 6 closing, 7 average) carries: the two NOPATs, the two capitals,
// the cost of capital, then charge, economic value, return and spread, each
// pair value-based first.
inline int key_results_item(int row, int b) {
  switch (row) {
    case 1: return 1;
    case 2: return 3;
    case 3: return b;
    case 4: return b + 4;
    case 5: return 13;
    default: return b + 10 + 4 * (row - 6);
  }
}

// A stored series and the analysis item it mirrors.
struct SeriesItem {
  int item;
  PeriodArray<float> GraphData_Series::*series;
};
inline constexpr SeriesItem kCapitalSeries[] = {
    {5, &GraphData_Series::VBAOpenCap},       {6, &GraphData_Series::VBACloseCap},
    {7, &GraphData_Series::VBAAvgCap},        {9, &GraphData_Series::StatOpenCap},
    {10, &GraphData_Series::StatCloseCap},    {11, &GraphData_Series::StatAvgCap},
    {15, &GraphData_Series::VBAOpenCapChrg},  {16, &GraphData_Series::VBACloseCapChrg},
    {17, &GraphData_Series::VBAAvgCapChrg},   {19, &GraphData_Series::StatOpenCapChrg},
    {20, &GraphData_Series::StatCloseCapChrg}, {21, &GraphData_Series::StatAvgCapChrg},
};
inline constexpr SeriesItem kCostOfCapitalSeries{13, &GraphData_Series::CostOfCapital};

}  // namespace qv::analysis
