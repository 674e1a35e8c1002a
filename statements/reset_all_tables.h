#pragma once
// The reset of all tables: puts the program into the state without an open
// company for the current country.

#include "app_state.h"
#include "company_state.h"
#include "main_window_view.h"
#include "quarvel_gen_func.h"
#include "statement_writes.h"

namespace qv {

// No company open any more: the change flags and ErrorFlag clear, the
// company and subsidiary names empty, the number of periods, the last
// period's year and months and the year-end month 0, the valuation's start
// and end the number 0 (16-bit, as the projection settings start), no
// target results of the former company and no roll-over step pending for its
// balance sheet (RolledOver). The state's other values, the tables
// and the window are left as they are.
void Clear_Current_Company(CompanyState& company);

// Clears the current-company state (Clear_Current_Company) and the change flags, resets the company
// panel, the period arrows and the progress bar, sets the new-company
// allocation defaults, gives every table the shape of CurrCountry, writes
// every statement layout, sets every figure to its starting value and loads
// the default graph-series names. It asks nothing: unsaved changes are
// discarded, so a command that runs it asks about them first. The statement
// tables and the cost-reconciliation records are written into `tables`.
//
// Left alone: CurrCountry, the paths, CurrScreenType, FormUnloaded,
// NumDispPeriods, the adjustment lock and the adjustment switches other than
// the allocation defaults.
//
// A country code for which the table shapes and the layouts would choose
// different layouts (such as "aus") raises error 5 before anything changes.
// Any other error ends the reset at the step that raised it; running the reset
// again gives the state of one full reset.
void Initialisation(AppState& state, const StatementWrites& tables, MainWindowView& view);

// The adjustment trail and the value report in the period columns after
// `periods` as Initialisation leaves them, so that nothing a company of more
// periods worked out there stays.
void Reset_Columns_After(AppState& state, IQuarvelGenFunc& lib, int16_t periods);

}  // namespace qv
