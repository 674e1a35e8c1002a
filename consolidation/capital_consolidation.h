#pragma once
// The capitalised expenditure, the asset write-offs and their histories in a
// consolidation. A consolidated record carries no schedule of its own: method
// "NONE", allocation "FC" (the driver puts the base's allocations back
// afterwards), -1 in its years to depreciate and its rates, and per period
// the sums of the companies' stored amounts and value-based amortisation or
// depreciation; its history is one summary entry.
//
// Rows are read in PeriodNum order into the company's slots (FirstCol on, up
// to slot 44); a field holding no value reads 0; a sum outside the 32-bit
// range raises 6. Every name and code goes into the queries as a bound
// parameter.

#include <cstdint>
#include <optional>
#include <string>

#include "app_state.h"
#include "store_session.h"
#include "company_rows.h"
#include "main_window_view.h"

namespace qv::consolidation {

// The base's capitalised items: per slot the amount, 12 months, the stored
// value-based amortisation and years -1, into the record and its Cap_Arr rows
// (b, b + 1, b + 3 for b = 1, 8, 15); rate -1. An item without rows keeps its
// reset state. Advances the progress bar by 2 per cent.
void Load_Capital_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                          int16_t FirstCol);

// A further company's capitalised items added slot by slot: the amount by the
// addition rule, months 0, the value-based amortisation as the text of the
// field plus the old cell in single precision ("##0.0#"). An item without
// rows is left as it is.
void Consol_Cap_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol);

// Adds the company's History_Table rows of each item (at most 44 per item)
// to the run's history totals.
void Load_Capital_History(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode);

// Adds the base's histories (first further company only) and the further
// company's to the totals, then makes each item's history the one summary
// entry of the totals (count 1).
void Consol_Cap_History_Details(AppState& state, StoreSession& db, int32_t BaseCCode, int32_t BaseSCode, int32_t CCode,
                                int32_t SCode);

// Clears the run's history totals.
void Initialise_History_Sum(AppState& state);

// The base's assets: per slot the write-off and both depreciations as
// stored, the name of the first row, and the history rows under that name.
// An asset without rows keeps its reset state. Advances the progress bar by 2
// per cent.
void Load_CapWO_Details(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                        int16_t FirstCol);
void Load_CapWO_Hist_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, const std::string& name,
                             int16_t asset);

// A further company's assets added slot by slot, each slot copied into the
// report grid; an asset with rows becomes "ASSET<n>" with method "NONE",
// allocation "FC", rates -1 and history count 1. Its history rows, found
// under its own name in that company, are added entry by entry.
void Consol_CapWO_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode, int16_t FirstCol);
void Consol_CapWO_History_Details(AppState& state, StoreSession& db, int32_t CCode, int32_t SCode,
                                  const std::optional<std::string>& name, int16_t asset);

}  // namespace qv::consolidation
