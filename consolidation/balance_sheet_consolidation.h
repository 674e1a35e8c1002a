#pragma once
// The balance-sheet step of a consolidation: the base company's StatBSheet
// rows loaded into BSArr from its first period slot, and each further
// company's rows added into the same cells section by section. Every mapped
// field is added as stored, totals and differences included; no row is
// recomputed. The layout is the Australian one for "AUS" (any letter case),
// the US one otherwise; the post-retirement section only for exactly "US".
// In the US layout the equity section does not add rows 150-157 and 161-163:
// it copies them from ChangeEqtyArr of the same slot. BSArr is the one the
// document lent the command that runs the consolidation.

#include <cstdint>

#include "app_state.h"
#include "company_rows.h"
#include "main_window_view.h"
#include "statement_writes.h"
#include "store_session.h"

namespace qv::consolidation {

// The StatBSheet rows of the codes in PeriodNum order.
StoredRows StatBS_Rows(StoreSession& db, int32_t CCode, int32_t SCode);

// Loads the base's rows into slots FirstCol, FirstCol + 1, ... (at most 44);
// no row loads nothing and says nothing. Advances the progress bar by 5 per
// cent in every case.
void Load_BS_Details(AppState& state, const StatementWrites& tables, MainWindowView& view, StoreSession& db,
                     int32_t CCode, int32_t SCode, int16_t FirstCol);

// Adds a further company's rows from slot FirstCol. Without a row it shows
// "Error. Statutory B/Sheet records not found." ("Consolidation Error",
// critical) and sets Success false, which stops the run; otherwise Success
// is left as it is.
void Consol_BS_Details(AppState& state, const StatementWrites& tables, StoreSession& db, int32_t CCode, int32_t SCode,
                       int16_t FirstCol, VbBool& Success);

}  // namespace qv::consolidation
