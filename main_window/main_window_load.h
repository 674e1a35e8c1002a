#pragma once
// What the main window does when it loads and when a period arrow is
// clicked, apart from its widgets: the window calls these with itself as the
// view.

#include <cstdint>
#include <functional>

#include "app_state.h"
#include "main_window_view.h"

namespace qv {

// The load after the window's own set-up, in this order: the last country
// from the configuration file (ticked, with its help file), the reset of the
// state and of every table for that country, the adjustment lock file, the
// commands that need a company off, the window maximised, and the main menu
// screen shown with its buttons off. A lock file that cannot be read ends
// the program (End_Program) before the commands are touched.
void Load_Main_Window(AppState& state, MainWindowView& view);

// A click on period arrow `index` (0 to 3): the shown columns of the open
// entry screen are stored (by `save` when given), the page moves, the open
// screen is redisplayed (by `refresh` when given).
void bttnArrow_Click(AppState& state, MainWindowView& view, int16_t index,
                     const std::function<void()>& refresh = {}, const std::function<void()>& save = {});

// Stores the shown columns of the open entry screen into the statement
// tables, by CurrScreenType: 1 the Australian statutory P&L, 4 the
// additional adjustments, 5 the operating leases (the US statutory P&L and
// changes in equity store through the window's own store, `save`); any
// other screen stores nothing. No recalculation; DataChanged and FileChanged
// stay as they are.
void Save_Current_Page_Data(AppState& state);

}  // namespace qv
