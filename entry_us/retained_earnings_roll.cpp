/*
 * Writes the rolled retained earnings through the company's document in one batch, either at once
 * or only if the company's flags call for it.
 */
#include "retained_earnings_roll.h"

#include "company_document.h"

namespace qv {

void Roll_Retained_Earnings_Forward(AppState& state, std::optional<int32_t> first_opening) {
  company_document(state).put_cells(Retained_Earnings_Rolled(state.engine, state.company.NumYrs, first_opening));
}

void CalcOffScreenRetEarn(AppState& state, std::optional<int32_t> first_opening) {
  const CompanyState& c = state.company;
  // Either condition alone is enough to roll.
  if (c.DataChanged != 1 && !is_true(c.RolledOver)) return;
  Roll_Retained_Earnings_Forward(state, first_opening);
}

}  // namespace qv
