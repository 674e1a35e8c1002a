#pragma once
// The adjustments load as an open runs it: the library's load telling how
// far it filled, and the rows it fills.

#include <cstdint>
#include <string>
#include <vector>

#include "table.h"

namespace qv {

// QuarvelGenFunc::Load_Adj_Details, returning the period columns the
// owner's Adjustments rows filled (0 without a row).
int16_t Load_Adjustments(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& AdjArr,
                         const std::string& CurrCountry, int16_t NumCol);

// The rows of AdjArr (true at the row's index) Load_Adjustments fills in
// every column it reaches: the additional adjustments and the leases.
std::vector<bool> Adjustments_Load_Rows(const std::string& CurrCountry);

}  // namespace qv
