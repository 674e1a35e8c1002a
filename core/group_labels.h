#pragma once
// The five group labels of the graphs (GRP_Labels), kept with the company's
// line labels in TabLabel. Reading and writing the table comes with the line
// labels; until then loading puts the default labels in place and saving
// writes nothing.

#include <cstdint>

#include "app_state.h"
#include "database.h"

namespace qv {

// GRP_Labels 1-5 := "CVA", "SWC", "SVC", "SVA", "Ecn.V".
void Load_GRP_Labels(AppState& state, int32_t CCode, int32_t SCode);

// Writes the group labels of the codes on the caller's open database.
void Save_GRP_Labels(AppState& state, Database& db, int32_t CCode, int32_t SCode);

}  // namespace qv
