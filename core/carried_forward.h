#pragma once
// The carried-forward totals AccumCF_Arr: 48 items whose accumulated amounts
// from before the company's first period still count in its value-based
// accounts, stored in one AccumCF_Table row per company or subsidiary. An
// item's adjustment is its accumulated amount while its switch is on, else 0;
// it is never stored.

#include <cstdint>
#include <string_view>

#include "app_state.h"
#include "database.h"

namespace qv {

// The sections of the loader, which are also the groups the recalculation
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

// Clears the entries, then reads the first row of the codes (every entry
// stays 0 without one) and clears ErrorFlag. A failure raises the database
// layer's error, its text naming the table; the entries read so far stay.
void Load_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode);

// The loader's sections, on a row of AccumCF_Table: each sets the accumulated
// amounts of its entries (a field holding no value reads 0) and their
// adjustments from the switches.
void Load_AccumCF_OthInc(AppState& state, const RecordSet& row);
void Load_AccumCF_OthCost(AppState& state, const RecordSet& row);
void Load_AccumCF_Additional(AppState& state, const RecordSet& row);
void Load_AccumCF_Capital(AppState& state, const RecordSet& row);
void Load_AccumCF_Assets(AppState& state, const RecordSet& row);

// Writes the 48 accumulated amounts (as whole numbers, halves to even) into
// the row of the codes, adding it when there is none, in one transaction, and
// clears ErrorFlag. A failure is reported as message code 46 and leaves the
// stored row as it was.
void Save_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode);

}  // namespace qv
