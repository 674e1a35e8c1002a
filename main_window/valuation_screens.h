#pragma once
// The valuation screen frmValHist as the main window's screen of code 15
// (both layouts).

#include "main_window_view.h"
#include "screen_registry.h"

class QWidget;

namespace qv {

// Registers frmValHist; its information box shows over `info_parent`.
void Register_Valuation_Screen(ScreenRegistry& registry, MainWindowView& view, QWidget* info_parent);

}  // namespace qv
