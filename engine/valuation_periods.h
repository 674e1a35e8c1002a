#pragma once
// The period columns of the valuation table: labels and months of the actual
// and projected periods, the list of valuation dates, and the valuation
// window (start column s, end column e, s < e) marked in items 2 to 4.
//
// Labels are period headings ("Dec - 2003") and are compared as text without
// regard to letter case; month abbreviations are English whatever the locale.

#include <cstdint>

#include "app_state.h"

namespace qv {

// The step of the recalculation chain after the actual periods are loaded:
// follows a change of the company's shape (valuation_shape.h), copies the
// start and end dates into CurrStartYear and CurrEndYear, sets
// NumValPeriods, labels the projected columns, rebuilds Valuation_Dates,
// marks the window, clears the projected columns from item 6 on and runs the
// projection chosen by ProjectionMethod. Does nothing without actual periods.
void Calc_Projected_Periods(AppState& state);

// Its last steps alone: the projected columns cleared from item 6 on and the
// projection chosen by ProjectionMethod run, the periods, their labels, the
// valuation dates and the window standing as the last Calc_Projected_Periods
// left them (only the projection's rates changed since). Does nothing
// without actual periods.
void Calc_Projected_Figures(AppState& state);

// Item 1 (label) and item 146 (months) of every actual column from the
// period headings and months of StatPLArr.
void Load_Valuation_Years(AppState& state);

// Months and labels of the columns NumYrs + 1 .. NumYrs + count: each has the
// months of the last actual period and the label that many months on. A count
// that does not fit the company (Proj_Years_Fit) writes nothing.
void Set_Projected_Periods(AppState& state, int16_t count);

// Valuation_Dates := count rows: column 1 the label of valuation column i,
// column 2 (all rows but the last) the label of the month that follows it.
void Load_Valuation_Dates(AppState& state, int16_t count);

// Validates the start and end dates and marks the window. Dates that are not
// labels of columns 1..NumValPeriods, or an end before the start, fall back
// to the first and the last actual period, and StartYear and EndYear are
// changed to match. An end equal to the start, or past NumValPeriods, leaves
// items 2-4 as they were. Otherwise items 2 and 4 := "" and item 3 := 0 in
// columns 1..NumValPeriods, then the start column gets the beginning date,
// the end column the end date, and columns s..e their count from s.
void Set_Valuation_Window(AppState& state, Cell& start, Cell& end);

// The first column 1..45 whose label is `label`; 0 when none.
int16_t Get_Period_Index(const AppState& state, const Cell& label);

// True when one of columns 1..NumValPeriods carries the label.
bool Is_Valuation_Label(const AppState& state, const Cell& label);

// The first row of Valuation_Dates, the last row excepted, whose cell in
// column `col` (1 or 2) is `label`; 1 when none.
int16_t Get_Date_Index(const AppState& state, const Cell& label, int16_t col);

}  // namespace qv
