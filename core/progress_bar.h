#pragma once
// The progress bar of the main window's status panel. A long operation sets
// ProgressTotal, calls Reset_Progress_Bar and then Advance_Progress_Bar with
// its steps; the bar shows the percentage done and hides itself when the
// steps reach the total.

#include "company_state.h"
#include "main_window_view.h"

namespace qv {

// ProgressValue := 0; the bar at 0 and shown.
void Reset_Progress_Bar(CompanyState& company, MainWindowView& view);

// Adds the step (with `scaled` true, a step in percent of ProgressTotal) to
// ProgressValue. While it is below ProgressTotal the bar shows the whole
// percentage reached, repainted at once; from the total on, the bar is
// hidden. A ProgressTotal of 0 or less hides the bar.
void Advance_Progress_Bar(CompanyState& company, MainWindowView& view, float step, VbBool scaled);

}  // namespace qv
