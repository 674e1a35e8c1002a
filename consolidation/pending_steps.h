#pragma once
// STAND-INs for the steps of a consolidation that are not in this build yet:
// capitalisation, asset write-offs and the capital-history sums. Each keeps the signature the
// driver calls it with and only reports its call to the stand-in observer
// (main_window/stand_ins.h); the allocation check answers "consistent".
// A stand-in is removed from here when its step is built.

#include <cstdint>

#include "app_state.h"
#include "database.h"
#include "main_window_view.h"

namespace qv::consolidation {

// The base's loads, from slot FirstCol.
void Load_Capital_Details(AppState& state, MainWindowView& view, Database& db, int32_t CCode, int32_t SCode,
                          int16_t FirstCol);
void Load_CapWO_Details(AppState& state, MainWindowView& view, Database& db, int32_t CCode, int32_t SCode,
                        int16_t FirstCol);

// The further company's additions, from its slot FirstCol.
void Consol_Cap_Details(AppState& state, Database& db, int32_t CCode, int32_t SCode, int16_t FirstCol);
void Consol_Cap_History_Details(AppState& state, Database& db, int32_t BaseCCode, int32_t BaseSCode, int32_t CCode,
                                int32_t SCode);
void Consol_CapWO_Details(AppState& state, Database& db, int32_t CCode, int32_t SCode, int16_t FirstCol);

// Resets the capital-history sums of the consolidation.
void Initialise_History_Sum(AppState& state);

}  // namespace qv::consolidation
