#pragma once
// The working tables of the amortisation and depreciation schedules: the two
// (origin period, period) matrices and their straight-line fill, the clearing
// of the capitalisation grid and records and of the stored graph series, and
// the totals of a capitalisation history.

#include <cstdint>

#include "app_state.h"

namespace qv {

// How the first, part-year period of an amount is placed and how the life is
// counted. The capitalisation rule places a part-year of 1 to 12 months at the
// start column and counts the life from after it; the asset rule places only
// a part-year of fewer than 12 months and counts the full life from the start
// period, the part-year's months included (never more than the amount).
// While the capitalisation or asset dialog is loaded its flags decide instead,
// so a recompute elsewhere gives what the dialog's own compute gives.
enum class ScheduleRule { Capitalisation, Asset };

// Spreads `amount` of period `origin` over `years` years straight-line into row
// `origin` of the matrix, from period `start` on: an optional part-year of
// `months` months (rounded to a whole amount), then each later period its
// months' share of the yearly amount until the life is used up, zeros after.
// Writes NumYrs periods from the start period (the part-year the first of
// them), never past period 44; does nothing when years is below 1.
void Fill_SL_Dep_Schedule(AppState& state, DepMatrix& M, int32_t amount, int32_t years, double months, int16_t origin,
                          int16_t start, ScheduleRule rule);

// Every cell of the matrix := 0.
void Clear_VBA_Dep_Matrix(AppState& state);
void Clear_Stat_Dep_Matrix(AppState& state);

// The capitalisation grid's amount, months and amortisation rows := 0 and the
// three capitalised-expense records reset (method "NONE", allocation "FC",
// amounts, rates, TOS and RollOver 0, history cleared).
void Clear_Capital_Details(AppState& state);

// ConSol := 0, the 13 series := 0, EcnV_Label := "Ecn.V".
void Clear_GraphData_Series(AppState& state);

// Adds the original values, amounts amortised and opening written-down values
// of history entries 1 to TOS to the three totals (not cleared first). A TOS
// above 44 raises 9 before anything is added; a value total beyond 32 bits 6.
void Sum_Capital_History(const CapExp_Record& record, int32_t& value_total, double& amortised_total,
                         double& opening_total);

}  // namespace qv
