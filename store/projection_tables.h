#pragma once
// The projection settings of a company or subsidiary in the working database:
// one Projection_Table row with the record ProjectionSettings, and for a
// period-by-period projection one Specific_Projection_Table row per projected
// period (YearNum "1".."20") with the twelve items of SpecificProjArr; the
// valuation results and the nominated WACC are kept in the same row, and the
// last target results of the valuation screen are read back from it.
//
// Both operations open the working database CurrDB for the call; a company
// save that holds the file (SharedConnection) lends them its connection and
// its transaction. Errors are not reported here: they reach the caller.

#include <cstdint>
#include <optional>
#include <string>

#include "app_state.h"

namespace qv {

// Fills ProjectionSettings from the company's Projection_Table row and, for a
// period-by-period projection, SpecificProjArr from its rows in period order;
// then NumValPeriods := NumYrs + numprojyears.
//
// Without a row the valuation runs from the first to the last period's label
// and every other setting keeps its value. A field holding no value keeps its
// setting too. A stored number of projected periods that does not fit the
// company (Proj_Years_Fit) becomes 0, and the analyst is told so. A
// period-by-period projection without rows gives projected periods 1-20 the
// WACC of the last actual period. With no actual periods nothing is read.
void Load_Projection_Details(AppState& state, int32_t CCode, int32_t SCode);

// Writes ProjectionSettings (ReportType excepted) into the company's first
// Projection_Table row, adding it when there is none, and, for a
// period-by-period projection, keeps exactly one row per projected period
// 1..numprojyears: existing rows in period order are rewritten, missing ones
// added, surplus ones deleted. With a constant projection the period rows are
// left as they are. Everything is written in one transaction: on an error
// nothing of it is kept.
void Save_Projection_Details(AppState& state, int32_t CCode, int32_t SCode);

// Stores the valuation results (ValResults: tgprice, vfg, MVA, vfgpercent; a
// result not worked out as no value) in the Projection_Table row of CCode and
// SCode, adding the row when there is none. Database errors reach the caller.
void Save_Valuation_Results(CompanyState& company, int32_t CCode, int32_t SCode);

// Stores PerpWACC as NominatedWACC in the same row. Database errors reach the
// caller.
void Save_Nominated_WACC(CompanyState& company, int32_t CCode, int32_t SCode);

// The last target results of the valuation screen as stored in the
// company's or subsidiary's Projection_Table row: the targeted price, the
// value of future growth, the MVA it requires, its percentage, and the four
// figures only read back (periods, NOPAT change, capital growth premium,
// market value). A field that is missing or empty reads as no value.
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
