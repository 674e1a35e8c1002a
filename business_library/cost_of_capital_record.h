#pragma once
// The cost-of-capital load as an open runs it: the library's load telling
// how far it filled, and the rows it fills.

#include <cstdint>
#include <string>
#include <vector>

#include "table.h"

namespace qv {

// QuarvelGenFunc::Load_WACC_Details, returning the period columns the
// owner's CostOfEqty rows filled (0 without a row).
int16_t Load_Cost_Of_Capital(const std::string& CurrDB, int32_t ComCode, int32_t SubCode, Table& WACC_Arr,
                             int16_t NumCol);

// The rows of WACC_Arr (true at the row's index) Load_Cost_Of_Capital fills
// in every column it reaches: those of its rates.
std::vector<bool> Cost_Of_Capital_Load_Rows();

}  // namespace qv
