/*
 * Sets up a schedule over one profit and loss section, its lines bound to the Australian items.
 */
#include "aus_pl_schedule.h"

#include <utility>

namespace qv {

AusPLSchedule::AusPLSchedule(AppState& state, SectionLines lines, std::vector<GridRow> rows, QWidget* over)
    : YearColumnDialog(state, std::move(rows), CloseSequence::Plain, over),
      section_(Statement::ProfitLoss, lines, aus::pl::kItems) {}

}  // namespace qv
