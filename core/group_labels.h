#pragma once
// The five group labels of the graphs (GRP_Labels 1-5: the names offered for
// the economic-value measure), kept with the line labels in TabLabel as the
// row "GRP", and the analysis captions built from a renamed group label.

#include <cstdint>
#include <string>

#include "app_state.h"

namespace qv {

// The number of group labels (GRP_Labels 1-5).
inline constexpr int kGroupLabels = 5;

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
