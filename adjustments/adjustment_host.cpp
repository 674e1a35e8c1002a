/*
 * Runs the recalculation chain in a command boundary; an override reaches this body only by
 * qualified name.
 */
#include "adjustment_host.h"

#include "recalc_driver.h"

namespace qv {

void AdjustmentHost::Recalculate(AppState& state) {
  Run_At_Command_Boundary([&state] { Run_Recalculation_Chain(state); });
}

}  // namespace qv
