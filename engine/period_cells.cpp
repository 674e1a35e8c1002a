#include "period_cells.h"

#include "number_format.h"

namespace qv {

PeriodCells::PeriodCells(AppState& state, int16_t p)
    : engine_(state.engine), p_(p), aus_(uses_aus_rows(state.company)) {}

int32_t PeriodCells::P(int r) const { return cell_to_int32(engine_.StatPLArr(r, p_)); }
int32_t PeriodCells::S(int r) const { return cell_to_int32(engine_.BSArr(r, p_)); }
int32_t PeriodCells::S_prev(int r) const { return cell_to_int32(engine_.BSArr(r, p_ - 1)); }
int32_t PeriodCells::fall(int r) const { return sub32(S_prev(r), S(r)); }
int32_t PeriodCells::rise(int r) const { return sub32(S(r), S_prev(r)); }
double PeriodCells::V(int r) const { return cell_leading_number(engine_.AdjArr(r, p_)); }
int32_t PeriodCells::A(int r) const { return whole_amount(V(r)); }
int32_t PeriodCells::N(int r) const { return cell_to_int32(engine_.AdjArr(r, p_)); }

int32_t whole_amount(double v) { return cell_to_int32(Cell(v)); }

}  // namespace qv
