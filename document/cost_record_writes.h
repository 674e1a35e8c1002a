#pragma once
// The moves of a period's cost-reconciliation record that the screens and
// the rules of a year column ask for by name, each the record's rule
// (cost_record.h) written by the company's document (defined with it, in
// company_document.cpp: the arithmetic headers that name them stay below it).

#include <cstdint>

#include "app_state.h"

namespace qv {

// The automatic expenses of period p when the analyst gives the operating
// profit (income): automatic := sales - operating profit, and in the
// period's record automatic := that, difference := detailed - automatic.
// Returns the automatic expenses; beyond 32 bits raises 6, nothing written.
int32_t Set_Automatic_Expenses(AppState& state, int16_t p, int32_t sales, int32_t operating_income);

}  // namespace qv
