/*
 * Turns a screen row and a capital base into one item of the analysis table, then formats that
 * item's cell, looks up its caption or finds the limits of its axis. Get_Item_Number is the shared
 * key: Result_Caption and Result_Text both go through it, while Item_Value reduces cells to plain
 * numbers for the texts and the axis alike. The functions only read the program state.
 */
#include "graph_items.h"

#include <algorithm>
#include <cmath>

#include "number_format.h"

namespace qv {
namespace {

constexpr int16_t kValueBasedEconomicValue = 23;  // 23-25 by base
constexpr int16_t kStatutoryEconomicValue = 27;   // 27-29 by base

// Null for a base outside 1 to 3. Get_Item_Label uses the result unchecked, which holds because
// its two range tests yield only 1 to 3.
const TextTable* key_results_labels(const AnalysisEngine& a, int16_t base) {
  switch (base) {
    case kOpeningBase: return &a.OpenBal_Labels;
    case kClosingBase: return &a.CloseBal_Labels;
    case kAverageBase: return &a.AvrgBal_Labels;
    default: return nullptr;
  }
}

}  // namespace

int16_t Get_Item_Number(int16_t row, int16_t CapitalBase) {
  const auto b = static_cast<int16_t>(CapitalBase + 4);
  switch (row) {
    case 1: return 1;
    case 2: return 3;
    case 5: return 13;
    case 3: return b;
    case 4: return static_cast<int16_t>(b + 4);
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
      // Each row from 6 on moves four items further and the base picks one of three neighbours:
      // row 8 on the closing base has b = 6, so 6 + 10 + 2 x 4 = 24.
      return static_cast<int16_t>(b + 10 + (row - 6) * 4);
    default: return 0;
  }
}

bool Is_Percentage_Row(int16_t row) { return row == 5 || (row >= 10 && row <= kKeyResultRows); }

std::string Get_Item_Label(const AppState& state, int16_t item) {
  const AnalysisEngine& a = state.engine.Analysis;
  if (item >= kValueBasedEconomicValue && item <= kValueBasedEconomicValue + 2)
    return key_results_labels(a, static_cast<int16_t>(item - kValueBasedEconomicValue + 1))->at(8);
  if (item >= kStatutoryEconomicValue && item <= kStatutoryEconomicValue + 2)
    return key_results_labels(a, static_cast<int16_t>(item - kStatutoryEconomicValue + 1))->at(9);
  if (item < 1 || item > a.GraphData_Labels.size()) return {};
  return a.GraphData_Labels(item);
}

std::string Value_Based_Prefix(int16_t CapitalBase) {
  switch (CapitalBase) {
    case kClosingBase: return "VBA Clos. ";
    case kAverageBase: return "VBA Avrg. ";
    default: return "VBA Open. ";
  }
}

std::string Result_Caption(const AppState& state, int16_t row, int16_t CapitalBase) {
  if (row == 8) return Value_Based_Prefix(CapitalBase);
  if (row <= 2 || row == 5 || row > kKeyResultRows) return {};
  const int16_t item = Get_Item_Number(row, CapitalBase);
  return state.engine.Analysis.GraphData_Labels(item);
}

double Item_Value(const AppState& state, int16_t item, int16_t period) {
  const Cell& c = state.engine.Analysis.GraphDataRec(item, period);
  return is_numeric_cell(c) ? cell_to_double(c) : 0;
}

std::string Result_Text(const AppState& state, int16_t row, int16_t CapitalBase, int16_t period) {
  const int16_t item = Get_Item_Number(row, CapitalBase);
  if (item == 0) return {};
  const double v = Item_Value(state, item, period);
  // The percentage picture shows the item / 100 times 100: the item itself.
  if (Is_Percentage_Row(row)) return format_number(v, "##0.00") + "%";
  if (row == 8 || row == 9) return format_number(v, "#,##0.00");
  return format_number(v, "###,###,##0");
}

ItemRange Get_Item_Range(const AppState& state, int16_t item, int16_t periods) {
  ItemRange r;
  // Starting from a real value instead of 0 lets the maximum of an all-negative item stay below
  // zero: -5.2 and -7 give -5 after rounding up. Period 2 is read whatever NumYrs is.
  r.maximum = Item_Value(state, item, 2);
  for (int16_t p = 3; p <= state.company.NumYrs; ++p) r.maximum = std::max(r.maximum, Item_Value(state, item, p));
  for (int16_t p = 2; p <= periods; ++p) r.minimum = std::min(r.minimum, Item_Value(state, item, p));
  r.maximum = std::ceil(r.maximum);
  r.minimum = std::floor(r.minimum);
  return r;
}

int16_t Check_Num_Periods(const std::string& text, int16_t periods_left) {
  const std::optional<double> typed = parse_numeric_text(text);
  double n = typed ? std::round(*typed) : 2;
  if (!(n >= 2)) n = 2;  // also catches a NaN
  const double left = std::max<int16_t>(periods_left, 1);
  // Both limits are applied while n is still a double, since converting a value such as 1e300
  // straight to int16_t would be undefined.
  return static_cast<int16_t>(std::min(n, left));
}

}  // namespace qv
