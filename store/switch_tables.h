#pragma once
// The adjustment switches of a company or subsidiary in the working database:
// one row each in StatPLStatus, StatBSStatus and AdjStatus. Which fields a call
// handles depends on CurrCountry: the common ones always, the US ones when the
// country is "US" (any letter case).
//
// A loader reads the first row of the codes into the switches and clears
// ErrorFlag; with no row it says so (critical box) and leaves the switches as
// they were. A saver writes the switches into the first row, adding it when
// there is none, in one transaction (a savepoint of the company save's when
// that holds the database), and clears ErrorFlag. A failure is
// reported by message code (read 19, 20, 21; update 48, 49, 50), which sets
// ErrorFlag; a failed save leaves the stored row as it was.
//
// The adjustment lock writes the switches of the locked set into the same
// rows (Write_Locked_Switch_Row).

#include <cstdint>

#include "app_state.h"

namespace qv {

void Load_StatPLStatus_Table(AppState& state, int32_t CCode, int32_t SCode);
void Load_StatBSStatus_Table(AppState& state, int32_t CCode, int32_t SCode);
void Load_AdjStatus_Table(AppState& state, int32_t CCode, int32_t SCode);

void Save_StatPLStatus_Table(AppState& state, int32_t CCode, int32_t SCode);
void Save_StatBSStatus_Table(AppState& state, int32_t CCode, int32_t SCode);
void Save_AdjStatus_Table(AppState& state, int32_t CCode, int32_t SCode);

// Writes entries first..last of the company's Locked_Status_Arr into the
// codes' row of `table` (each entry into its switch's field), adding the row
// when there is none, in one transaction (a savepoint of a session's). A
// failure is reported as message `failure_code`, which sets ErrorFlag, and
// leaves the row as it was. True when the row was written.
bool Write_Locked_Switch_Row(CompanyState& company, const char* table, int16_t failure_code, int first, int last,
                             int32_t ComCode, int32_t SubCode);

}  // namespace qv
