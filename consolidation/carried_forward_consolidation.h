#pragma once
// The carried-forward totals of a consolidation (AccumCF_Arr, table
// AccumCF_Table): the accumulated amounts of all 48 entries, as the company
// loader and saver number them, loaded from the base and summed over the
// further companies. The adjustment members are the recalculation's.

#include <cstdint>

#include "app_state.h"
#include "store_session.h"
#include "company_rows.h"
#include "main_window_view.h"

namespace qv::consolidation {

// Each accumulated amount := the base's field (none: 0); no row changes
// nothing and says nothing. Advances the progress bar by 1 per cent.
void Load_AccumCF_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode);

// Each accumulated amount += the further company's field. Without a row:
// "Error. Accum. Carry-Forward Adjustment record not found." ("Consolidation
// Error", critical), nothing added and Success false, which stops the run.
void Consol_AccumCF_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, VbBool& Success);

}  // namespace qv::consolidation
