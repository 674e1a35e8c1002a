#pragma once
// The screen a tab belongs to, for the files that hold a tab's handlers and
// run the screen's own steps (its lists, its redisplay, the other tabs'
// public methods). The tab classes' own files see the screen only as a
// ValuationShell, so the screen's header includes them without a loop.

#include "valuation_screen.h"
#include "valuation_shell.h"

namespace qv {

inline frmValHist& Screen_Of(ValuationShell& shell) { return static_cast<frmValHist&>(shell); }

}  // namespace qv
