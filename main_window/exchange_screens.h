#pragma once
// The exchange-file screens that the main window shows by screen code: the
// transfer screen frmTransfer (code 12, both layouts).

#include "main_window_view.h"
#include "screen_registry.h"

namespace qv {

void Register_Exchange_Screens(ScreenRegistry& registry, MainWindowView& view);

}  // namespace qv
