#pragma once
// The capitalisation and asset records of a company or subsidiary in the
// working database as a whole (WO_CapExpense, History_Table, WO_Capital,
// WO_History_Table).

#include <cstdint>
#include <string>

namespace qv {

// Deletes every capitalisation and asset record of the codes (within a
// session's transaction when one is open). Database errors reach the caller.
void Clear_Capital_Rows(const std::string& CurrDB, int32_t CCode, int32_t SCode);

}  // namespace qv
