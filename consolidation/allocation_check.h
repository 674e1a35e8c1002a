#pragma once
// The allocation check of a consolidation: the sixteen allocation settings of
// the base (Alloc_Flags row 1) and of each further company (row 2) are read
// from the status tables and the capitalisation and asset records; a further
// company whose settings differ from the base's stops the run; the result
// takes the base's settings.
//
// Settings, in the order compared: DiscontOperAlloc, PenRetAlloc,
// DefCompAlloc, AccumEffAlloc (StatPLStatus, code exactly "US"); the marks of
// 'RESDEV', 'CAPEXP', 'FUREXP' (WO_CapExpense, allocation not "FC");
// TreasuryAlloc, PrepaidAlloc_Stat, EmpCompAlloc_Stat (StatBSStatus, code
// exactly "US"); ProvIncTax_OthFund (StatBSStatus); the marks of assets 1 to
// 5 (WO_Capital). A setting not read keeps its value; row 2 is not cleared
// between further companies.

#include <cstdint>
#include <string>

#include "app_state.h"
#include "store_session.h"
#include "company_rows.h"
#include "main_window_view.h"

namespace qv::consolidation {

inline constexpr int kAllocSettings = 16;

// Both rows := 0.
void Clear_Allocation_Flags(AppState& state);

// Reads the company's settings into the row (1 or 2). A missing StatPLStatus
// (code "US") or StatBSStatus row is said ("Statutory P/Loss allocation
// details not found." / "Statutory B/Sheet allocation details not found.",
// "Quarvex", critical) and the run goes on. Advances the progress bar by 5
// per cent.
void Load_Allocation_Flags(AppState& state, MainWindowView& view, StoreSession& db, int32_t CCode, int32_t SCode,
                           int16_t Row);

// True when row 2 equals row 1; otherwise says which setting differs
// ("Consolidation Terminated", critical) and gives false.
VbBool isAllocationConsistent(AppState& state);

// The allocation switches and the allocations of the capitalised items and
// assets take the base's settings ("FCOS" for a set mark, "FC" otherwise).
void Restore_Base_Allocations(AppState& state);

}  // namespace qv::consolidation
