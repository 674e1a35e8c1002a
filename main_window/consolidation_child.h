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
// screen, and leaving the screen closes the company. Empty while the dialog
// is not part of the program: the run then stays unsaved.
using ConsolidationSaveDialog = std::function<void(AppState& state, ConsolidationScreen& screen)>;

// Registers frmConSol for both layouts. Its unload is the screen's own; its
// redisplay (after a company was deleted) fills the company tree again.
void Register_Consolidation_Screen(ScreenRegistry& registry, MainWindowView& view,
                                   ConsolidationSaveDialog save_dialog);

}  // namespace qv
