#pragma once
// The additional adjustments and operating leases of a consolidation (AdjArr,
// table Adjustments): the base's rows loaded as the company load puts them,
// each further company's added slot by slot. Manual adjustments, lease
// payments and present values are summed; the consolidated schedule keeps no
// rate (discount rate -1, rate used and lease outstanding 0) and the base's
// discount factors; the interest charges are summed, each old charge rounded
// to a whole number first.

#include <cstdint>

#include "app_state.h"
#include "store_session.h"
#include "company_rows.h"
#include "main_window_view.h"
#include "period_records.h"

namespace qv::consolidation {

// Loads the base's rows from slot FirstCol (at most 44); no row loads nothing
// and says nothing. Advances the progress bar by 5 per cent.
void Load_Adj_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                      int16_t FirstCol);

// Adds a further company's rows from slot FirstCol. Without a row: "Error.
// Additional Adjustment records not found." ("Consolidation Error",
// critical) and Success false, which stops the run.
void Consol_Adj_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol,
                        VbBool& Success);

// The row the reader stands on, added into slot i.
void Add_Manual_Adjust(AppState& state, const period_records::PeriodReader& Rs, int16_t i);
void Add_OpLease(AppState& state, const period_records::PeriodReader& Rs, int16_t i);

}  // namespace qv::consolidation
