#pragma once
// For tests and benchmarks: a company of the given country and number of
// periods, its tables dimensioned, every period of 12 months (or the months
// given, period by period) and 0 months after its last period.

#include <memory>
#include <string>
#include <vector>

#include "app_state.h"
#include "dimension_arrays.h"
#include "statement_table_test_support.h"

namespace qv::testing {

inline std::unique_ptr<AppState> company_of(int16_t num_yrs, const std::vector<int16_t>& months_of = {},
                                            const std::string& country = "AUS") {
  auto s = std::make_unique<AppState>();
  s->company.CurrCountry = country;
  Dimension_Arrays(*s, test_writes(*s));
  s->company.NumYrs = num_yrs;
  for (int p = 1; p <= kPeriodCols; ++p) {
    const int16_t months = p <= static_cast<int>(months_of.size()) ? months_of[p - 1] : p <= num_yrs ? 12 : 0;
    writable(s->engine.StatPLArr)(2, p) = Cell(months);
  }
  return s;
}

}  // namespace qv::testing
