#pragma once
// The last target results of the valuation screen as stored in the
// company's or subsidiary's Projection_Table row: the targeted price, the
// value of future growth, the MVA it requires, its percentage, and the four
// figures only read back (periods, NOPAT change, capital growth premium,
// market value). A field that is missing or empty reads as no value.

#include <cstdint>
#include <optional>
#include <string>

#include "company_state.h"

namespace qv {

struct StoredTargetResults {
  std::optional<double> tgprice, vfg, MVA, vfgpercent;
  std::optional<double> NoOfPeriods, nopatinc, capgrprempercent, MarketValue;
};

// The row of CCode and SCode; nothing when there is none. Database errors
// reach the caller.
std::optional<StoredTargetResults> Load_Stored_Target_Results(const std::string& CurrDB, int32_t CCode,
                                                              int32_t SCode);

// The four results the save stores, as the company keeps them.
ValuationResults Saved_Valuation_Results(const std::optional<StoredTargetResults>& stored);

}  // namespace qv
