#pragma once
// A valuation table for the valuation tests: `actual` actual periods of
// `months` months each, every cell at its reset value, NumValPeriods =
// actual + projected.

#include <memory>

#include "app_state.h"
#include "dimension_arrays.h"
#include "number_format.h"
#include "statement_table_test_support.h"
#include "valuation_table.h"

namespace qv::testing {

// A cell of the valuation table as a number.
inline double at(const AppState& s, int item, int col) { return cell_to_double(s.engine.ValuationArr(item, col)); }

inline std::unique_ptr<AppState> valuation_company(int16_t actual, int16_t projected = 0, int16_t months = 12) {
  auto s = std::make_unique<AppState>();
  s->company.NumYrs = actual;
  Dimension_Arrays(*s, test_writes(*s));
  Clear_Valuation_Array(*s, 1, 1, kValuationCols, kTrue);
  s->engine.ProjectionSettings.numprojyears = projected;
  s->engine.NumValPeriods = static_cast<int16_t>(actual + projected);
  for (int p = 1; p <= kValuationCols; ++p) s->engine.ValuationArr(146, p) = Cell(months);
  return s;
}

}  // namespace qv::testing
