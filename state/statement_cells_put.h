#pragma once
// Writes cells a rule worked out into the open company's statement tables:
// what a command that replaces the tables as a whole (a load, a new or
// closed company, a period added or removed, a roll-over, a consolidation)
// does with them, with the key the document hands it. An edit of the figures
// goes through the company's document instead.

#include "engine_state.h"
#include "statement_cells.h"
#include "statement_table.h"

namespace qv {

inline void Put_Statement_Cells(EngineState& e, const FigureKey& key, const StatementCells& cells) {
  Put_Statement_Cells(e.StatPLArr.write(key), e.BSArr.write(key), e.ChangeEqtyArr.write(key), cells);
}

}  // namespace qv
