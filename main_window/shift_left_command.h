#pragma once
// File "S&hift Left" after its pre-checks: the roll-over of the open
// company, asked for and refused as the command requires.

#include "app_state.h"
#include "main_window_view.h"
#include "screen_host.h"

namespace qv {

// ShiftLeft_All_Details: asks "Shift Left this Company ?"; refuses anything
// but exactly 24 periods, a history without room for the dropped period and
// an open screen that does not close; then rolls the company over
// (Roll_Over_Company), shows the main menu screen and sets FileChanged.
void ShiftLeft_All_Details(AppState& state, ScreenHost& screens, MainWindowView& view);

}  // namespace qv
