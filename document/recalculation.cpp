/*
 * Runs the recalculation chain, then has the company's document write the cells it returned.
 */
#include "recalculation.h"

#include "company_document.h"
#include "recalc_driver.h"

namespace qv {

void Recalculate_Company(AppState& state) {
  const StatementCells recalculated = Run_Recalculation_Chain(state);
  company_document(state).put_cells(recalculated);
}

}  // namespace qv
