#pragma once
// The graph data rows (GraphData) of a company or subsidiary rewritten as a
// whole from the open company's tables.

#include <cstdint>

#include "app_state.h"

namespace qv {

// Exactly one GraphData row per period 1 to NumYrs: the stored rows in order
// rewritten, the missing added, the surplus deleted; the series names are not
// written. Database errors reach the caller.
void Rewrite_GraphData_Rows(AppState& state, int32_t CCode, int32_t SCode);

}  // namespace qv
