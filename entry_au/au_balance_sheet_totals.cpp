/*
 * Writes net assets less total equity back into the table; a first period past NumYrs changes
 * nothing.
 */
#include "au_balance_sheet_totals.h"

#include "aus_rows.h"
#include "number_format.h"

namespace qv {

void Update_BS_Differences(AppState& state, int first) {
  Table& bs = state.engine.BSArr;
  for (int p = first; p <= state.company.NumYrs; ++p)
    bs(aus::bs::Diff, p) = Cell(cell_leading_number(bs(aus::bs::TNA, p)) - cell_leading_number(bs(aus::bs::TSE, p)));
}

}  // namespace qv
