#pragma once
// The balance-sheet load as an open runs it: the library's load telling how
// far it filled, and the rows it fills.

#include <cstdint>
#include <string>
#include <vector>

#include "table.h"

namespace qv {

// The period columns a balance-sheet load filled: from the owner's
// StatBSheet rows, and (code "US") from its ChangeSHEqty rows; 0 without a row.
struct BalanceSheetFill {
  int16_t columns = 0;
  int16_t equity = 0;
};

// QuarvelGenFunc::Load_StatBS_Details, telling how far it filled.
BalanceSheetFill Load_Balance_Sheet(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& BSArr,
                                    Table& ChangeEqtyArr, const std::string& CurrCountry, int16_t NumCol);

// The rows of BSArr (true at the row's index) that Load_Balance_Sheet fills
// in every column its StatBSheet rows reach, and no other part of it writes:
// the rows of its blocks, less (code "US") the rows the changes in equity
// mirror into, which that part fills for its own periods.
std::vector<bool> Balance_Sheet_Load_Rows(const std::string& CurrCountry);

// Code "US": the rows of ChangeEqtyArr the changes in equity fill in every
// column their rows reach; none for another code.
std::vector<bool> Change_Equity_Load_Rows(const std::string& CurrCountry);

// Code "US": the rows of BSArr only the changes in equity fill, in every
// column their rows reach; none for another code.
std::vector<bool> Balance_Sheet_Mirror_Load_Rows(const std::string& CurrCountry);

}  // namespace qv
