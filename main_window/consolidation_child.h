#pragma once
// The consolidation screen frmConSol as the main window's screen code 11.

#include <functional>

#include "app_state.h"
#include "main_window_view.h"
#include "screen_registry.h"

namespace qv {

class ConsolidationScreen;

// The save dialog a completed consolidation run offers (frmSaveAs). It saves
// the result under a company name; after a save the main window closes the
// company and the screen. Empty: the run stays unsaved.
using ConsolidationSaveDialog = std::function<void(AppState& state, ConsolidationScreen& screen)>;

// Registers frmConSol for both layouts. Its unload is the screen's own; its
// redisplay (after a company was deleted) fills the company tree again.
// `close_company` is the main window's routine for a company that has gone,
// run by "&Close" when a run's result is in the tables.
void Register_Consolidation_Screen(ScreenRegistry& registry, MainWindowView& view,
                                   ConsolidationSaveDialog save_dialog, std::function<void()> close_company);

}  // namespace qv
