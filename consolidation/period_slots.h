#pragma once
// The period slots of a consolidation. While it runs, a company of n periods
// occupies slots 45 - n to 44 of every table (right alignment); at the end
// the driver moves the base's slots s to s + n - 1 into columns 1 to n and
// resets the columns after n.

#include <cstdint>

#include "app_state.h"
#include "company_rows.h"
#include "statement_writes.h"
#include "store_session.h"

namespace qv::consolidation {

// The first slot of a company: 45 less its number of StatPL rows, 1 when it
// has none.
int16_t StartPosition(StoreSession& db, int32_t CCode, int32_t SCode);

// Rows 1 to Rows, j = 1 to n: cell (row, j) := cell (row, s + j - 1). The
// source cells keep their values.
void Shift_Table_Periods(Table& table, int16_t Rows, int16_t n, int16_t s);

// The 13 stored graph series and WACC_Arr rows 1 and 14.
void Shift_GraphData_Periods(AppState& state, int16_t n, int16_t s);

// Cap_Arr rows 1, 2, 4, 8, 9, 11, 15, 16, 18 and, in the three capitalised
// items, the period amount, months, value-based amortisation and years to
// depreciate.
void Shift_Capital_Periods(AppState& state, int16_t n, int16_t s);

// Each asset's write-off and depreciation amounts and its three rows of
// Cap_WO_Arr; its statutory and value-based years to depreciate of periods 1
// to n become -1.
void Shift_CapWO_Periods(AppState& state, int16_t n, int16_t s);

// Resets columns n + 1 to 44 of StatPLArr, BSArr, AdjArr, WACC_Arr and (code
// exactly "US") ChangeEqtyArr, then puts 0 into StatPLArr aus::pl::Ret_Prof_BYr
// and Ret_Prof_EYr and BSArr aus::bs::Ret_Prof_EYr_BS, RetainedRule and TSE of
// those columns (Australian layout), BSArr us::bs::RetEarnEYrAfterAdj, TSE and
// TLSE (US layout). The statement tables are written into `tables`.
void Initialise_Unused_Periods(AppState& state, const StatementWrites& tables, int16_t n);

}  // namespace qv::consolidation
