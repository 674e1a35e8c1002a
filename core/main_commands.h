#pragma once
// The command state of the main window: the toolbar buttons and menu items
// that need an open company are switched off when none is open and on when
// one has been opened, created or imported. Items neither routine names keep
// their state; the Country, Help and Tool menus and "E&xit" are never touched.

#include "app_state.h"
#include "main_window_view.h"

namespace qv {

// The state with no company open.
void Disable_Main_Commands(AppState& state, MainWindowView& view);

// The state with a company open: the company's commands on, "Print" and
// "Save" and the File items "&Save", "Save &As", "&Print" and "Data &Base"
// among them. "S/H Equity" is enabled for the code "US" (any letter case)
// and otherwise kept as it is; the changes-in-equity GoTo item is enabled for
// any code but "AUS" (any letter case). "Audit Trail" and "S&hift Left" keep
// their state.
void Enable_Main_Commands(AppState& state, MainWindowView& view);

// Enables the nine buttons of the main menu screen.
void Enable_MainMenu_Buttons(MainWindowView& view);

}  // namespace qv
