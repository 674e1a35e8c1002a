#pragma once
// The balance-sheet load as an open runs it: the library's load telling how
// far it filled, and the rows it fills.

#include <cstdint>
#include <string>
#include <vector>

#include "table.h"

namespace qv {

// QuarvelGenFunc::Load_StatBS_Details, returning the period columns the
// owner's StatBSheet rows filled (0 without a row).
int16_t Load_Balance_Sheet(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& BSArr,
                           Table& ChangeEqtyArr, const std::string& CurrCountry, int16_t NumCol);

// The rows of BSArr (true at the row's index) that Load_Balance_Sheet fills
// in every column its StatBSheet rows reach, and no other part of it writes:
// the rows of its blocks, less (code "US") the rows the changes in equity
// mirror into, which that part fills for its own periods.
std::vector<bool> Balance_Sheet_Load_Rows(const std::string& CurrCountry);

}  // namespace qv
