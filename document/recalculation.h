#pragma once
// Recalculating the open company: the recalculation chain
// (engine/recalc_driver.h) over NumYrs periods, then the statement cells it
// worked out (the period a US roll-over freed, rebuilt from the one before)
// written by the company's document, as one change it announces. The
// screens and the main window run it after a commit; a command that was
// lent the tables as a whole writes the chain's cells into them itself.

#include "app_state.h"

namespace qv {

void Recalculate_Company(AppState& state);

}  // namespace qv
