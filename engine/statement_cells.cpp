#include "statement_cells.h"

#include "number_format.h"

namespace qv {

StatementCells::StatementCells(AppState& state, Table& target, int16_t p)
    : PeriodCells(state, p), engine_(state.engine), target_(target) {}

int32_t StatementCells::AT(int r) const { return cell_to_int32(engine_.AuditArr(r, period())); }
int32_t StatementCells::E(int r) const { return cell_to_int32(engine_.ChangeEqtyArr(r, period())); }
int32_t StatementCells::VP(int r) const { return cell_to_int32(engine_.VBAPL_Arr(r, period())); }
int32_t StatementCells::own(int r) const { return cell_to_int32(target_(r, period())); }
int32_t StatementCells::own_prev(int r) const { return cell_to_int32(target_(r, period() - 1)); }

void StatementCells::put(std::initializer_list<RowAmount> rows) {
  for (const RowAmount& r : rows) target_(r.row, period()) = Cell(r.amount);
}

}  // namespace qv
