#pragma once
// What the main window does when it loads and when a period arrow is
// clicked, apart from its widgets: the window calls these with itself as the
// view.

#include <cstdint>
#include <functional>

#include "app_state.h"
#include "main_window_view.h"
#include "statement_writes.h"

namespace qv {

// The load after the window's own set-up, in this order: the last country
// from the configuration file (ticked, with its help file), the reset of the
// state and of every table for that country, the adjustment lock file, the
// commands that need a company off, the window maximised, and the main menu
// screen shown with its buttons off. A lock file that cannot be read ends
// the program (End_Program) before the commands are touched. The statement
// tables are written into `tables`.
void Load_Main_Window(AppState& state, const StatementWrites& tables, MainWindowView& view);

// A click on period arrow `index` (0 to 3): `save` stores the shown columns
// of the open entry screen (the window's Save_Current_Page_Data), the page
// moves, `refresh` redisplays the open screen (its Refresh_Current_Screen_
// Data).
void bttnArrow_Click(AppState& state, MainWindowView& view, int16_t index, const std::function<void()>& refresh,
                     const std::function<void()>& save);

}  // namespace qv
