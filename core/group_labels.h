#pragma once
// The five group labels of the graphs (GRP_Labels 1-5: the names offered for
// the economic-value measure), kept with the line labels in TabLabel as the
// row "GRP", and the analysis captions built from a renamed group label.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "database.h"

namespace qv {

// GRP_Labels 1-5 := Label1-Label5 of the codes' "GRP" row; the defaults
// "CVA", "SWC", "SVC", "SVA", "Ecn.V" with no row, for a field holding no
// value, and for a company code of 0 or less (without opening the
// database). A failure raises the database layer's error, its text naming
// the table.
void Load_GRP_Labels(AppState& state, int32_t CCode, int32_t SCode);

// Writes GRP_Labels 1-5 (each trimmed and cut to 15 characters) into the
// codes' "GRP" row on the caller's open database, adding the row when there
// is none. A failure leaves the row as it was and is reported as message
// code 51 (ErrorFlag set); it is not raised.
void Save_GRP_Labels(AppState& state, Database& db, int32_t CCode, int32_t SCode);

// The economic-value analysis labels from the group label `name`:
// GraphData_Labels 23-25 "VBA Open. ", "VBA Clos. ", "VBA Avrg. " + name,
// 27-29 "Stat. Open. ", "Stat. Clos. ", "Stat. Avrg. " + name, and rows 8 and
// 9 of the opening, closing and average key-results caption lists from them.
void Set_Economic_Value_Labels(AnalysisEngine& analysis, const std::string& name);

// A group label renamed to `name` at dialog position `position` (AUS 1-5, US
// 29-33; other positions raise 5 and change nothing); `old_name` is the name
// it had. Sets the value-based and statutory economic-value analysis labels
// (GraphData_Labels 23-25, 27-29) and rows 8 and 9 of the three key-results
// caption lists from `name`, whichever group label is renamed; EcnV_Label
// := name when it equals the trimmed old name (letter case ignored); the
// group label := name. When the graphical comparison is the current screen
// (CurrScreenType 13) its name list and figures are redisplayed.
void Update_GraphData_Labels(AppState& state, std::string name, int16_t position, const std::string& old_name);

}  // namespace qv
