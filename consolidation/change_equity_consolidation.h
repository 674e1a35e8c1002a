#pragma once
// The changes in shareholders' equity of a consolidation (code exactly "US"):
// ChangeEqtyArr rows of the 25 ChangeSHEqty fields. us::ce::NetIncome is the
// P&L step's. The steps write the tables the document lent the command
// that runs the consolidation.

#include <cstdint>

#include "app_state.h"
#include "company_rows.h"
#include "statement_writes.h"
#include "store_session.h"

namespace qv::consolidation {

// Loads the base's rows, in PeriodNum order, into ChangeEqtyArr from slot
// FirstCol (at most 44): the 25 fields by item row, each as stored (a field
// holding no value reads 0). Unlike the company load it writes nothing into
// BSArr. No row: nothing changes and nothing is said.
void Load_ChangeSHEqty_Details(AppState& state, const StatementWrites& tables, StoreSession& db, int32_t CCode,
                               int32_t SCode, int16_t FirstCol);

// Adds a further company's rows from slot FirstCol by the addition rule.
// Without a row: "Error. Statement of Changes in Shareholders Equity records
// not found." ("Consolidation Error", critical) and Success false, which
// stops the run.
void Consol_ChangeSHEqty_Details(AppState& state, const StatementWrites& tables, StoreSession& db, int32_t CCode,
                                 int32_t SCode, int16_t FirstCol, VbBool& Success);

}  // namespace qv::consolidation
