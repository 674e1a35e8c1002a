#pragma once
// The stored analysis series of a consolidation (table GraphData): the base's
// twelve capital and capital-charge series and its series label loaded, each
// further company's series added in single precision, and the cost of capital
// of every slot derived from the summed value-based closing capital and
// closing capital charge. The result is marked as a consolidation (ConSol),
// so the analysis takes these series as they are.

#include <cstdint>

#include "app_state.h"
#include "store_session.h"
#include "company_rows.h"
#include "main_window_view.h"

namespace qv::consolidation {

// Loads the base's series from slot FirstCol (at most 44) and EcnV_Label from
// DataType (a row without one leaves the label); CostOfCapital and ConSol
// stay as reset. Advances the progress bar by 1 per cent.
void Load_GraphData_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                            int16_t FirstCol);

// Re-initialises WACC_Arr (all 44 columns), then adds a further company's
// series from slot FirstCol; for every slot it reaches, the rate closing
// charge / closing capital x 100 (0 for a capital of 0), to two decimals,
// goes into CostOfCapital and WACC_Arr rows 1 and 14. ConSol := -1 when the
// company has a row. A company without rows changes nothing else and says
// nothing.
void Consol_GraphData_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol);

}  // namespace qv::consolidation
