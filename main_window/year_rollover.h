#pragma once
// The year roll-over of a 24-period company: every period table and
// per-period record moves one period to the left, the oldest period goes
// into the capitalisation and asset histories, the freed period 24 starts
// as a new period continuing from period 23, and the company is
// recalculated and revalued.
//
// Everything the roll-over changes is copied before the first change: when
// any later step fails, the company is put back exactly as it was
// (RolledOver included) and the error goes on to the command boundary.

#include <cstdint>

#include "app_state.h"
#include "main_window_view.h"
#include "statement_writes.h"

namespace qv {

// The periods a company holds to be rolled over; the roll-over frees the
// last of them.
inline constexpr int16_t kRollOverPeriods = 24;

// The roll-over itself, on a company of 24 periods whose open screen is
// closed: the carried-forward totals, the shifts, period 24 reset as a new
// period, the headings, the recalculation and the valuation dates. Sets
// RolledOver once the periods have moved. On any failure the company is put
// back as it was and the error goes on. The statement tables and the
// cost-reconciliation records are those the document lent the
// command.
void Roll_Over_Company(AppState& state, const StatementWrites& tables, MainWindowView& view);

// The cost-reconciliation records 2 to NumYrs move one period back (detailed
// and automatic expenses); the last becomes 0, 0, 0. Under 2 periods
// nothing.
void ShiftLeft_StatPL_Records(AppState& state, const StatementWrites& tables);

// The dropped period (its heading given) into the histories, then the
// capitalised-expense and asset records and their grid rows one period to
// the left, records using "SL" or "DIM" marked rolled over, and every
// period's amortisation and depreciation worked out again.
void ShiftLeft_Capital(AppState& state, const Cell& heading);

// Entries 2 to 44 of the 13 stored graph series move one entry back; entry
// 44 := 0.
void ShiftLeft_GraphData(AppState& state);

// The valuation steps run again for n periods, following the company's new
// shape (valuation_shape.h): a valuation that started at the dropped period
// (`heading`) starts at the new period 1, and ends at period 2 when it then
// would end where it starts; a start or end at the last period stays at the
// last period.
void Adjust_Valuation_Dates_After_ShiftLeft(AppState& state, const Cell& heading, int16_t n);

}  // namespace qv
