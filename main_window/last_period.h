#pragma once
// Adding a period after the last one and deleting the last period of the
// open company (the Edit menu's "Add Last Period" and "Delete Last Period").
// Neither recalculates: the new period holds only its months, the retained
// earnings carried into it and the defaults of a cleared column; no earlier
// period depends on a deleted one.

#include "app_state.h"
#include "main_window_view.h"
#include "screen_host.h"

namespace qv {

// Up to 24 periods ("The maximum number of periods is 24." otherwise): the
// open entry, graph or valuation screen closes first (committing what it
// shows); the new period takes the last one's months and its closing
// retained earnings; headings and the page (the last one) follow; the
// valuation screen gives way to the statutory balance sheet, the main menu
// shows the new count, any other screen is shown for the new number of
// periods; FileChanged := 1.
void Add_Last_Period(AppState& state, ScreenHost& screens, MainWindowView& view);

// Down to one period ("Minimum number of years is 1. Cannot delete the last
// year." otherwise): the open entry or graph screen closes first (committing
// what it shows), a shown last page stays the last page, the removed column
// is cleared, the page controls and the valuation dates follow, the open
// screen is shown for the new number of periods (the valuation screen, left
// with one period, gives way to the main menu, the status bar saying why);
// FileChanged := 1. When any
// step fails, the program state is put back exactly as it was before the
// command and the error reaches the caller.
void Delete_Last_Period(AppState& state, ScreenHost& screens, MainWindowView& view);

}  // namespace qv
