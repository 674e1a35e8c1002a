#pragma once
// The main window's Edit menu (edititem 0 to 14; 3, 5, 8, 10 and 13 are
// separators): the group commands with the report refresh, the adjustment
// table, the lock, the update of every stored company's switches, adding and
// deleting the last period and the renaming of line labels. The hourglass
// shows while an item runs.

#include "adjustment_host.h"

namespace qv {

inline constexpr int kEditLockItem = 6;
inline constexpr int kEditUnlockItem = 7;
inline constexpr int kEditAddPeriodItem = 11;
inline constexpr int kEditDeletePeriodItem = 12;
inline constexpr int kFileShiftLeftItem = 8;

void edititem_Click(AppState& state, AdjustmentHost& host, int Index);

// The lock command of Edit items 6 and 7 and of the toolbar's lock button:
// unless the navigation guard refuses, the lock dialog.
void Process_Lock_Cmd(AdjustmentHost& host);

}  // namespace qv
