#pragma once
// How the additional-adjustment and lease screens store what the analyst
// typed and how they close.

#include <functional>

#include "app_state.h"

namespace qv {

// A refused cell stops it (false). Otherwise, under the hourglass: the
// screen's `save`, the recalculation chain (`recalculate`) at the command boundary,
// DataChanged := 0 and FileChanged := 1 (true).
bool Commit_Grid_Screen(AppState& state, const std::function<bool()>& refuses_bad_cell,
                        const std::function<void()>& save, const std::function<void(AppState&)>& recalculate);

// Closing: data not yet stored are stored first by `commit` (false: refused,
// the screen stays); then FormUnloaded.
bool Unload_Grid_Screen(AppState& state, const std::function<bool()>& commit);

}  // namespace qv
