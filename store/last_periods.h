#pragma once
// The last stored period of a company's period records in the working
// database: the last profit and loss period, as the Open Files screen shows
// it, and the last cost-of-capital period, where the valuation's ranges
// start. Codes go into the queries as bound parameters; database errors
// reach the caller.

#include <cstdint>
#include <optional>
#include <string>

#include "cell.h"

namespace qv {

struct StoredPeriodRow {
  Cell YearNum;  // the period's heading
  Cell Month;    // the months it covers
};

// The heading and months of the company's or subsidiary's last StatPL period
// (the largest PeriodNum, of equal ones the last written); nothing when it
// has no StatPL row.
std::optional<StoredPeriodRow> Read_Last_StatPL_Period(const std::string& CurrDB, int32_t CCode, int32_t SCode);

// The YearNum heading of the last stored cost-of-capital period (the largest
// PeriodNum) of the company or subsidiary; nothing when it has no CostOfEqty
// row.
std::optional<std::string> Last_Stored_WACC_Heading(const std::string& CurrDB, int32_t CCode, int32_t SCode);

}  // namespace qv
