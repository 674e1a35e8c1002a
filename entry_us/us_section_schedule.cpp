/*
 * Ties an income schedule on StatPLArr to one section of the P&L.
 */
#include "us_section_schedule.h"

#include <utility>

namespace qv {

// section_ is made after the base, so nothing that uses it may run in the base's constructor.
USSectionSchedule::USSectionSchedule(AppState& state, SectionLines lines, std::vector<GridRow> rows,
                                     CloseSequence sequence, QWidget* over, Showing showing, StatPLUSParent& parent)
    : USIncomeSchedule(state, std::move(rows), sequence, state.engine.StatPLArr, over, showing, &parent),
      section_(Statement::ProfitLoss, lines, us::pl::kItems) {}

}  // namespace qv
