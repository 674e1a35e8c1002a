#pragma once
// The report screens as the main window's screen codes 6 to 9, both layouts:
// frmAuditTrail (6), frmPLRep (7), frmBSRep (8), frmValueReport (9).

#include "screen_registry.h"

namespace qv {

void Register_Report_Screens(ScreenRegistry& registry);

}  // namespace qv
