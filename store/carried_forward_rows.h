#pragma once
// The row of the carried-forward totals AccumCF_Arr in AccumCF_Table, one per
// company or subsidiary: its loader (in sections, by the groups the
// recalculation applies the switches by) and its writer.

#include <cstdint>

#include "carried_forward.h"

namespace qv {

class RecordSet;

// Clears the entries, then reads the first row of the codes (every entry
// stays 0 without one) and clears ErrorFlag. A failure raises the database
// layer's error, its text naming the table; the entries read so far stay.
void Load_AccumCF_Table(AppState& state, int32_t CCode, int32_t SCode);

// The loader's sections, the store's own steps on a row of AccumCF_Table it
// read: each sets the accumulated amounts of its entries (a field holding no
// value reads 0) and their adjustments from the switches.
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
