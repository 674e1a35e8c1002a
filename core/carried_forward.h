#pragma once
// The carried-forward totals AccumCF_Arr: 48 items whose accumulated amounts
// from before the company's first period still count in its value-based
// accounts, stored in one AccumCF_Table row per company or subsidiary. An
// item's adjustment is its accumulated amount while its switch is on, else 0;
// it is never stored. The store reads and writes the row
// (carried_forward_rows.h).

#include <cstdint>
#include <string_view>

#include "app_state.h"

namespace qv {

// The sections of the store's loader, which are also the groups the recalculation
// applies the switches by.
enum class AccumCF_Group { OtherIncome, OtherCosts, Additional, Capitalisation, Assets };

struct AccumCF_Def {
  std::string_view field;  // the field of AccumCF_Table
  const SwitchDef* sw;     // the switch that turns the item's adjustment on
  AccumCF_Group group;
};

// The definition of entry 1..48; other numbers raise 9.
const AccumCF_Def& AccumCF_Entry_Def(int entry);

// Both members of all 48 entries := 0.
void Clear_AccumCF_Arr(AppState& state);

}  // namespace qv
