#pragma once
// The thirteen results of the graph screen frmAnalysis and what it draws of
// them: row k of the screen (1-13, also the row of the key-results tables)
// reads one item of the analysis table on the chosen capital base, shown as
// an amount or a percentage, captioned from the analysis labels; the value
// axis of an item over the company's periods; the number of periods to plot.
// Plain functions over the program state, no widgets.

#include <cstdint>
#include <string>

#include "app_state.h"

namespace qv {

inline constexpr int kKeyResultRows = 13;

// Capital bases (CapitalBase).
inline constexpr int16_t kOpeningBase = 1;
inline constexpr int16_t kClosingBase = 2;
inline constexpr int16_t kAverageBase = 3;

// The analysis item of row k on the capital base: 1 -> 1, 2 -> 3, 3 -> b,
// 4 -> b+4, 5 -> 13, 6 -> b+10, 7 -> b+14, 8 -> b+18, 9 -> b+22, 10 -> b+26,
// 11 -> b+30, 12 -> b+34, 13 -> b+38 with b = base + 4; any other row 0.
int16_t Get_Item_Number(int16_t row, int16_t CapitalBase);

// Rows 5 and 10-13 hold percentages (shown as item / 100, "##0.00%").
bool Is_Percentage_Row(int16_t row);

// The caption of an analysis item in chart titles and legends: items 23-25
// row 8 and items 27-29 row 9 of the opening, closing and average
// key-results labels; any other item its analysis label; "" for no item.
std::string Get_Item_Label(const AppState& state, int16_t item);

// "VBA Open. ", "VBA Clos. " or "VBA Avrg. ": the caption of row 8 before
// the name list.
std::string Value_Based_Prefix(int16_t CapitalBase);

// The caption beside row k (3, 4, 6-13; row 8 is the prefix only); rows 1, 2
// and 5 have fixed captions and give "".
std::string Result_Caption(const AppState& state, int16_t row, int16_t CapitalBase);

// The text of row k's result box for a period: amounts "###,###,##0",
// economic values (8, 9) "#,##0.00", percentages the item / 100 as
// "##0.00%".
std::string Result_Text(const AppState& state, int16_t row, int16_t CapitalBase, int16_t period);

// The value of an analysis item in a period as plotted (0 for a cell that is
// not a number).
double Item_Value(const AppState& state, int16_t item, int16_t period);

// The value axis of an item: the maximum is the largest value over periods
// 2 to NumYrs (from period 2's value), the minimum the smallest over periods
// 2 to `periods` starting from 0; the maximum is rounded up and the minimum
// down to whole numbers, so no value is cut off.
struct ItemRange {
  double minimum = 0;
  double maximum = 0;
};
ItemRange Get_Item_Range(const AppState& state, int16_t item, int16_t periods);

// The number of periods to plot from the number box's text: 2 when it is no
// number or below 2, then at most `periods_left` (the periods from the first
// plotted one to the last), at least 1. A number of any size is read.
int16_t Check_Num_Periods(const std::string& text, int16_t periods_left);

}  // namespace qv
