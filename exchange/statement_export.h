#pragma once
// The statutory sections of the exchange file after the P&L: the balance
// sheet (five blocks), the additional adjustments with the operating leases,
// and (exactly "US") the changes in shareholders' equity. Each reads the
// source's rows of its table from the working database for at most the
// header's period count; the lines of each writer are its entries of the
// line table (exchange_lines.h). A database error reaches the caller.

#include <cstdint>
#include <string>

#include "company_state.h"
#include "company_rows.h"
#include "table.h"

namespace qv {

// StatBSheet: AUS lines 58-161, US 136-267. With no row: "Error. Statutory
// B/Sheet Record not found." (exclamation, no title), the lines empty.
void Load_StatBS_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                        int16_t NumPeriods);

// Adjustments: AUS lines 162-171 and leases 172-189, US 268-280 and 281-298.
// With no row: "Error. Additional Adjustments Record not found."
// (exclamation, no title), the lines empty.
void Load_Adjustments_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                             int16_t NumPeriods);

// ChangeSHEqty, lines 299-324 (US layout; the caller runs it for exactly
// "US"). Line 308, the net income, repeats P&L line 135 whole. With no row
// nothing is written and nothing shown.
void Load_ChangeSHEqty_Export(const CompanyState& company, int32_t CCode, int32_t SCode, TextTable& ExportArr,
                              int16_t NumPeriods);

}  // namespace qv
