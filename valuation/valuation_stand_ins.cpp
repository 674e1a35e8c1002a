// STAND-INs for the valuation screen's handlers that belong to the
// projections, the price sensitivity and the target price. Each keeps the signature the screen calls and does nothing yet; a
// handler moves out of this file when its part is built.

#include "valuation_screen.h"

namespace qv {

// Projections.
void frmValHist::optProjection_Click(int) {}
void frmValHist::cmdProject_Click() {}

// Target price: the stored target results are not shown yet.
void frmValHist::Load_Projection_Table(int32_t) {}

// The number-of-periods boxes of the Sensitivity and Target tabs: every key
// is kept as typed.
void frmValHist::txtNumberOfYears_KeyPress(int16_t&) {}
void frmValHist::txtTargetNumberOfYears_KeyPress(int16_t&) {}

}  // namespace qv
