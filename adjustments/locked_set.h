#pragma once
// Bringing the open company's adjustment switches into line with the locked
// set before it is saved. While the adjustments are locked, Save, Save As,
// the roll-over and the external link call Process_Adjustment_Details right
// after committing the open screen; a false result abandons the command.
//
// Two switch values are the same when both are 0 or both are not 0 (a switch
// loaded from its yes/no field holds -1 where the lock file holds 1; an
// allocation code is only ever tested against 0). Entries 44 and 46 are not
// compared: they are neither packed nor copied back.
//
// The rewrite puts the locked set into the company's three status rows, all
// three in one transaction: a row that cannot be written is reported by its
// table's update code (48, 49 or 50), nothing is kept and the switches stay
// as they were.

#include <cstdint>

#include "app_state.h"
#include "switch_set.h"

namespace qv {

// success := true when the caller may go on with its save: the adjustments
// are not locked, the switches mean what the locked set means, or the
// analyst agreed to the rewrite and it was stored. false when the analyst
// declined or the rewrite failed.
void Process_Adjustment_Details(AppState& state, VbBool& success);

// True when entries 1 to NumAdjItems of the two arrays mean the same,
// entries 44 and 46 left out.
VbBool isMatched(const StatusArray& Adj_Arr, const StatusArray& DBase_Arr, int16_t NumAdjItems);

// Finds the codes of the open subsidiary (when CurrSubName is set) or of the
// open company, rewrites its three status rows from the locked set and copies
// the locked set into the switches. Not found: says so, writes nothing.
void Update_New_Adj_details(AppState& state, VbBool& success);

// One status row from the locked set: StatPLStatus entries 1-36 (all of them,
// whatever the layout), StatBSStatus entries 37-80, AdjStatus entries 81-97
// (93-97 into Asset1 to Asset5); the row is added when missing. Runs as a
// savepoint when a transaction holds the database. Returns false when the
// row could not be stored (reported by the table's update code).
bool Update_New_StatPL_Status(AppState& state, int32_t ComCode, int32_t SubCode);
bool Update_New_StatBS_Status(AppState& state, int32_t ComCode, int32_t SubCode);
bool Update_New_Adj_Status(AppState& state, int32_t ComCode, int32_t SubCode);

}  // namespace qv
