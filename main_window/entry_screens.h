#pragma once
// The statement entry screens that the main window shows by screen code. Each
// is registered with an adapter that hands the main window's hooks to the
// screen's own procedures.

#include "main_window_view.h"
#include "screen_registry.h"

namespace qv {

// Registers the entry screens under their codes: the
// statutory P&L (code 1, StatPLFrm / frmStatPL_US), the Australian balance
// sheet (code 2, StatBSFrm), the US changes in shareholders' equity (code 3,
// frmChangeSHEqty), the additional adjustments (code 4, frmManAdj /
// frmManAdj_US) and the operating leases (code 5, frmOpLeases).
void Register_Entry_Screens(ScreenRegistry& registry, MainWindowView& view);

}  // namespace qv
