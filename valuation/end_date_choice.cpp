/*
 * Works out which entry of the list of end dates counts, and records an entry's period as the end
 * in both the session and the projection settings.
 */
#include "end_date_choice.h"

#include <string>

#include "cell.h"
#include "text_case.h"
#include "vb_bool.h"
#include "valuation_periods.h"

namespace qv {

std::optional<int> End_Date_Position(const AppState& state, int count, int chosen) {
  // With 5 dates a sensitivity run gives 4; with one it gives 0, so none.
  const int e = is_true(state.engine.RunFlags.SensitivityRun) ? count - 1 : chosen;
  if (e < 1 || e >= count) return std::nullopt;
  return e;
}

void Set_End_Date(AppState& state, ValuationSession& session, std::string_view entry) {
  const Cell label(std::string(trim_blanks(entry)));
  session.EndYearInd = Get_Period_Index(state, label);
  state.engine.ProjectionSettings.EndYear = label;
}

}  // namespace qv
