#pragma once
// The analysis engine: per period of the open company the value-based and
// statutory NOPAT, capital on the opening, closing and average bases, the
// capital charge, the economic value (NOPAT less the charge), the economic
// return on capital (EcRoce) and the capital spread, written into the analysis
// table (EngineState::Analysis), the value report and the stored series.
//
// A recalculation runs Initialise_Arrays, Load_Details and Calculate_Details
// in that order. The statutory and value-based tables of every period must be
// final before. Rows are those of the Australian layout when CurrCountry is
// exactly "AUS", of the US layout otherwise.
//
// Amounts are read as 32-bit whole numbers (halves to even) and every sum is
// checked: a value or a sum outside the 32-bit range raises 6, as does a
// number of months outside the 16-bit range. Nothing is reported here; the
// error reaches the command that ran the recalculation.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Items of the analysis table (GraphDataRec rows).
namespace graph_item {
inline constexpr int kVBANopat = 1;
inline constexpr int kStatNopat = 3;
inline constexpr int kVBAOpenCap = 5;   // the VBA capitals: 5 opening, 6 closing, 7 average
inline constexpr int kStatOpenCap = 9;  // the statutory capitals: 9, 10, 11
inline constexpr int kCostOfCapital = 13;
inline constexpr int kVBACapChrg = 15;   // charges 15-17, statutory 19-21
inline constexpr int kVBAEcnV = 23;      // economic values 23-25, statutory 27-29
inline constexpr int kVBAEcRoce = 31;    // returns 31-33, statutory 35-37
inline constexpr int kVBASpread = 39;    // spreads 39-41, statutory 43-45
}  // namespace graph_item

// Every cell of the analysis table and of the three key-results tables, and
// every entry of the work records, := the number 0 for all 44 periods. Labels,
// stored series and ConSol are left alone.
void Initialise_Arrays(AppState& state);

// GraphData_Labels from EcnV_Label as it is now, then the three key-results
// label lists (bases 5, 6, 7). Run when a company is opened, created or
// imported.
void Load_Labels(AppState& state);

// Rows 1-13 of `labels` from GraphData_Labels for the capital base b (5
// opening, 6 closing, 7 average).
void Load_KeyResults_Labels(AppState& state, TextTable& labels, int16_t b);

// The inputs of periods 1 to NumYrs: the statutory and value-based NOPAT
// inputs, the tax balances, the capital components (also into the value
// report), then Load_Data_From_Record.
void Load_Details(AppState& state);

// Balance-sheet readers of the capital components: the other current and
// non-current assets and liabilities and the employee provisions of period p,
// liabilities negative.
int32_t Get_Other_CA(AppState& state, int16_t p);
int32_t Get_Other_NCA(AppState& state, int16_t p);
int32_t Get_Other_CL(AppState& state, int16_t p);
int32_t Get_Other_NCL(AppState& state, int16_t p);
int32_t Get_Other_Provisions(AppState& state, int16_t p);

// The per-period results of periods 1 to NumYrs. An ordinary company computes
// capital and charges and, with LoadGraphDataRec true, stores all 13 series
// from the table afterwards; a consolidated one (ConSol true) keeps the
// capital, charge and cost of capital that Load_Data_From_Record placed.
void Calculate_Details(AppState& state, VbBool LoadGraphDataRec);

// Periods 1 to NumYrs: the capital and charge items := their stored series;
// the cost of capital := CostOfCapital for a consolidated company, else the
// WACC (WACC_Arr wacc::WACC); also into the value report's cost of capital
// (value_report::aus::CostOfCapital, us::CostOfCapital).
void Load_Data_From_Record(AppState& state);

// Periods 1 to NumYrs: the 13 stored series := their items in single
// precision (a text item as the number it shows).
void Load_GraphDataRec(AppState& state);

}  // namespace qv
