/*
 * Stores a grid screen's typed data and guards its closing; each function stops at a refusal,
 * before it sets its own flags.
 */
#include "grid_screen_commit.h"

#include "busy_cursor.h"
#include "command_boundary.h"
#include "vb_bool.h"

namespace qv {

bool Commit_Grid_Screen(AppState& state, const std::function<bool()>& refuses_bad_cell,
                        const std::function<void()>& save, const std::function<void(AppState&)>& recalculate) {
  if (refuses_bad_cell()) return false;
  HourglassGuard hourglass;
  save();
  Run_At_Command_Boundary([&] { recalculate(state); });
  // Cleared last, so an exception in the save or the chain leaves the data marked as not stored.
  state.company.DataChanged = 0;
  state.company.FileChanged = 1;
  return true;
}

bool Unload_Grid_Screen(AppState& state, const std::function<bool()>& commit) {
  if (state.company.DataChanged == 1 && !commit()) return false;
  state.company.FormUnloaded = kTrue;
  return true;
}

}  // namespace qv
