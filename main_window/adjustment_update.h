#pragma once
// Writing the open company's adjustment switches into other companies.

#include "app_state.h"

namespace qv {

// Update_All_Adjustment: every subsidiary of the current country and every
// company of the current country without subsidiaries (NumOfSub 0) takes the
// in-memory switches, in its StatPLStatus, StatBSStatus and AdjStatus rows.
// A company with subsidiaries keeps its own, and the other country's are not
// touched. Runs as one transaction on one connection: the first saver that
// fails has reported its code (48, 49 or 50) and set ErrorFlag; the loop
// stops there and nothing is written. Returns true when everything was
// written. Shows the hourglass while it runs.
bool Update_All_Adjustment(AppState& state);

}  // namespace qv
