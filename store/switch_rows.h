#pragma once
// The adjustment switches of the locked set written into a company's status
// rows (StatPLStatus, StatBSStatus, AdjStatus) of the working database.

#include <cstdint>

#include "company_state.h"

namespace qv {

// Writes entries first..last of the company's Locked_Status_Arr into the
// codes' row of `table` (each entry into its switch's field), adding the row
// when there is none, in one transaction (a savepoint of a session's). A
// failure is reported as message `failure_code`, which sets ErrorFlag, and
// leaves the row as it was. True when the row was written.
bool Write_Locked_Switch_Row(CompanyState& company, const char* table, int16_t failure_code, int first, int last,
                             int32_t ComCode, int32_t SubCode);

}  // namespace qv
