#pragma once
// For tests of the transfer file: the statement tables of one company in
// either layout's shape, a fixed clock, and the value and label tables the
// transfer screen owns.

#include <string>

#include "aus_rows.h"
#include "local_clock.h"
#include "table.h"
#include "us_rows.h"

namespace qv::testing {

struct TransferSources {
  // The tables' row counts in the Australian and the US layout.
  explicit TransferSources(bool aus_shape, int cols = 44)
      : StatPLArr(aus_shape ? aus::pl::kTableRows : us::pl::kTableRows, cols),
        BSArr(aus_shape ? aus::bs::kTableRows : us::bs::kTableRows, cols),
        AuditArr(aus_shape ? 376 : 634, cols),
        VBAPL_Arr(aus_shape ? 46 : 117, cols),
        VBABS_Arr(aus_shape ? 128 : 180, cols),
        WACC_Arr(15, cols) {}

  // Period headings "Jun - <first year + k>" and 12 months in periods 1 to n.
  void set_periods(int n, int first_year) {
    for (int j = 1; j <= n; ++j) {
      StatPLArr(1, j) = Cell("Jun - " + std::to_string(first_year + j - 1));
      StatPLArr(2, j) = Cell(int16_t{12});
    }
  }

  Table StatPLArr, BSArr, AuditArr, VBAPL_Arr, VBABS_Arr, WACC_Arr;
};

// 5 March 2024, 09:05:07.
inline LocalDateTime fixed_time() { return {2024, 3, 5, 9, 5, 7}; }

inline Table transfer_labels() { return Table(70, 2); }
inline Table transfer_values(int cols = 44) { return Table(70, cols); }

}  // namespace qv::testing
