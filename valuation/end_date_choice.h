#pragma once
// The valuation's end date chosen from the Settings tab's list of end dates:
// which entry counts, and the end it sets. The tab's list and the price
// run's numbers (the session's copy of that list) take it from here.

#include <optional>
#include <string_view>

#include "app_state.h"
#include "valuation_session.h"

namespace qv {

// The entry of a list of `count` end dates the valuation ends at, with
// `chosen` the entry chosen: the last in a sensitivity run. None when it
// lies short of position 1 (the end must lie at least two periods after the
// start) or beyond the list.
std::optional<int> End_Date_Position(const AppState& state, int count, int chosen);

// The valuation ends at the period the entry heads (blanks around it left
// out): the session's EndYearInd and the projection's EndYear.
void Set_End_Date(AppState& state, ValuationSession& session, std::string_view entry);

}  // namespace qv
