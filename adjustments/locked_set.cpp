/*
 * Compares the switches in memory with the locked set and, if the analyst agrees, makes the
 * company follow the locked set. Process_Adjustment_Details decides and asks;
 * Update_New_Adj_details finds the company's codes, has three writers store one status row each
 * inside a single write session, and refreshes the switches only after the commit. Each outcome
 * goes back through the success argument.
 */
#include "locked_set.h"

#include <optional>
#include <utility>

#include "adjustment_commands.h"
#include "kept_connection.h"
#include "open_company_codes.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "store_session.h"
#include "switch_tables.h"

namespace qv {
namespace {

constexpr int kHelpTopic = 34;

bool same_meaning(int16_t a, int16_t b) { return (a != 0) == (b != 0); }

bool write_status_row(AppState& state, const char* table, int16_t update_code, int first, int last,
                      int32_t ComCode, int32_t SubCode) {
  return Write_Locked_Switch_Row(state.company, table, update_code, first, last, ComCode, SubCode);
}

}  // namespace

// Entries count from 1, so element 0 is never looked at. The first difference ends the comparison;
// with NumAdjItems 0 the arrays match.
VbBool isMatched(const StatusArray& Adj_Arr, const StatusArray& DBase_Arr, int16_t NumAdjItems) {
  for (int k = 1; k <= NumAdjItems; ++k) {
    if (is_unpacked_entry(k)) continue;
    if (!same_meaning(Adj_Arr[k], DBase_Arr[k])) return kFalse;
  }
  return kTrue;
}

bool Update_New_StatPL_Status(AppState& state, int32_t ComCode, int32_t SubCode) {
  return write_status_row(state, "StatPLStatus", 48, 1, 36, ComCode, SubCode);
}

bool Update_New_StatBS_Status(AppState& state, int32_t ComCode, int32_t SubCode) {
  return write_status_row(state, "StatBSStatus", 49, 37, 80, ComCode, SubCode);
}

bool Update_New_Adj_Status(AppState& state, int32_t ComCode, int32_t SubCode) {
  return write_status_row(state, "AdjStatus", 50, 81, 97, ComCode, SubCode);
}

void Update_New_Adj_details(AppState& state, VbBool& success) {
  CompanyState& c = state.company;
  // One connection for the look-ups and the rewrite.
  keep_working_connection(state.working_database, c.CurrDB);
  StoreSession shared(c.CurrDB, StoreSession::Mode::Connection);
  QuarvelGenFunc genFunc;
  const auto codes = Open_Company_Codes(c, genFunc);
  if (!codes) {
    message_box("An error has occurred. This file cannot be found, or has been corrupted.", MsgButtons::Ok,
                MsgIcon::Critical, "Update Adjustment Details", c.HelpFileName, kHelpTopic);
    success = kFalse;
    return;
  }
  const auto [ComCode, SubCode] = *codes;
  {
    StoreSession rewrite(c.CurrDB, StoreSession::Mode::Write);
    // Each writer has reported its own failure; the rewrite is then undone.
    if (!Update_New_StatPL_Status(state, ComCode, SubCode) || !Update_New_StatBS_Status(state, ComCode, SubCode) ||
        !Update_New_Adj_Status(state, ComCode, SubCode)) {
      success = kFalse;
      return;
    }
    rewrite.commit();
  }
  // Comes after the commit, so a failed rewrite returns above with the switches in memory
  // unchanged.
  Load_Status_Details_Into_Records(state);
  success = kTrue;
}

void Process_Adjustment_Details(AppState& state, VbBool& success) {
  StatusArray DBase_Arr{};
  Initialise_Status_Array(DBase_Arr, kSwitchSetSize);
  // Despite its name, DBase_Arr receives the switches held in memory, not the stored rows.
  Load_Status_Details_Into_Arr(state, DBase_Arr);
  if (!is_true(Is_Adjustment_Locked(state.company)) ||
      is_true(isMatched(state.company.Locked_Status_Arr, DBase_Arr, kSwitchSetSize))) {
    success = kTrue;
    return;
  }
  const MsgAnswer answer = message_box(
      "Adjustment details in current file is inconsistent with the Locked file. Do you wish to update the current "
      "file to the Locked file details?",
      MsgButtons::YesNo, MsgIcon::Question, "", state.company.HelpFileName, kHelpTopic);
  // An answer other than Yes counts as declining, and the false result makes the caller give up
  // its save.
  if (answer != MsgAnswer::Yes) {
    success = kFalse;
    return;
  }
  Update_New_Adj_details(state, success);
}

}  // namespace qv
