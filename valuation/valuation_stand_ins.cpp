// STAND-INs for the valuation screen's handlers that belong to the graphs,
// the end values, the projections, the price sensitivity and the target
// price. Each keeps the signature the screen calls and does nothing yet; a
// handler moves out of this file when its part is built.

#include "valuation_screen.h"

namespace qv {

// Graphs: the graph controls keep what they show.
void frmValHist::Update_Graph() {}
void frmValHist::cboGraphType_Click() {}
void frmValHist::cboGraphStyle_Click() {}

// End values and the perpetuity WACC: the boxes keep their texts.
void frmValHist::Display_End_Values() {}
void frmValHist::optPerpetuity_Click(int) {}
void frmValHist::chkOverwriteWACC_Click() {}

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
