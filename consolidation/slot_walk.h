#pragma once
// Walking a company's period rows over the consolidation's slots: the k-th
// row in PeriodNum order goes to slot FirstCol + k - 1, up to slot 44.

#include <cstdint>
#include <functional>

#include "period_records.h"

namespace qv::consolidation {

// The last slot (the slots are 1 to 44).
inline constexpr int16_t kLastSlot = 44;

// Calls fill(slot) for each row while slots remain; true when the company has
// at least one row.
inline bool for_each_slot(period_records::PeriodReader& rows, int16_t FirstCol,
                          const std::function<void(int16_t slot)>& fill) {
  const int16_t slots = static_cast<int16_t>(45 - FirstCol);
  return rows.fill_columns(slots, [&](int16_t col) { fill(static_cast<int16_t>(FirstCol + col - 1)); }).any_row;
}

}  // namespace qv::consolidation
