#pragma once
// The amortisation of a capitalised-expense item and the statutory and
// value-based depreciation of an adjusted asset, period by period. Each
// schedule is built in one of the two matrices, one row per amount or history
// entry (row 1 the diminishing-value pool, rows 2..TOS the straight-line
// history entries, row TOS + d the amount of period d), and a period's result
// is its column total over every row. Every cell written here and every
// result is kept to two decimals ("###0.##" read back); the straight-line
// spread of the period amounts keeps its own rounding.

#include <cstdint>

#include "app_state.h"
#include "number_format.h"

namespace qv {

// The value formatted with "###0.##" and read back.
double two_decimals(double value);

// The rate of a diminishing-value schedule: the record's own rate (per cent)
// when above 0, else the pooled rate of its history entry 1, which the
// roll-over keeps as a fraction (a stored rate above 1 is read as per cent).
float pooled_rate(float own_percent, float entry_rate);

// Recomputes the record's VBA_Amort for periods 1 to 44 from its amounts,
// method and history, using VBA_Dep_Matrix.
void Calc_Capital_Amortisation(AppState& state, CapExp_Record& record);

// Recomputes the asset's Cap_DepWB (statutory) and VBA_Dep (value-based) for
// periods 1 to 44, using Stat_Dep_Matrix and VBA_Dep_Matrix.
void Calc_Asset_Depreciation(AppState& state, Asset_Record& asset);

// Row 1 of the matrix: the diminishing-value pool of a capitalised item,
// starting from its history entry 1; a new amount is charged its WO_Month
// months in its own period.
void Calc_DIM_Capital_Schedule(AppState& state, const CapExp_Record& record, float rate, DepMatrix& M);

// Row `entry` of the matrix: a straight-line history entry from period 1 on.
// In its final year (years_left 1) the final-year fraction of the written-down
// value (all of it when the fraction is 0); otherwise the yearly amount for
// years_left periods, the last one cut to the fraction when it is not 0.
// Nothing for years_left 0 or below; nothing is written past period 44.
void Calc_SL_History_Schedule(DepMatrix& M, double amount, double written_down, int16_t years_left,
                              int16_t life, float final_fraction, int16_t entry);

// The asset's straight-line history entries and its diminishing-value pool
// (a new amount charged for its whole period) into Stat_Dep_Matrix, and the
// same from the value-based fields into VBA_Dep_Matrix.
void Calc_Asset_Stat_History_Schedule(AppState& state, const Asset_Record& asset, float rate);
void Calc_Asset_VBA_History_Schedule(AppState& state, const Asset_Record& asset, float rate);

}  // namespace qv
