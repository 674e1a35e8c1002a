#pragma once
// The values of the transfer file's 70 lines, taken from the open company's
// statement tables into the caller's value table: row r, column j is line
// r's value for period j. Nothing is trapped: a cell that is not a number
// raises 13, a 32-bit sum out of range 6, a row beyond a table 9; cells
// filled before the error keep their values.

#include <cstdint>
#include <string>

#include "local_clock.h"
#include "table.h"

namespace qv {

// Lines 1 to 10: file identification and period structure. The date and the
// time are two readings of the clock.
void Load_Trans_Header(const std::string& FileDesc, int16_t NumYears, int16_t YearEndMonth,
                       const std::string& FileName, Table& TransVal, const Table& StatPLArr, const LocalClock& clock);

// Lines 11 to 35 of period j: the profit and loss.
void Load_Trans_PL_Values(int16_t j, const std::string& CurrCountry, Table& TransVal, const Table& StatPLArr,
                          const Table& AuditArr, const Table& VBAPL_Arr);

// Lines 36 to 61 and 68 of period j: the balance sheet and the shares.
void Load_Trans_BS_Values(int16_t j, const std::string& CurrCountry, Table& TransVal, const Table& BSArr,
                          const Table& VBABS_Arr);

// Lines 62 to 67 of period j (2 or more): the cost-of-capital rates.
void Load_Trans_WACC_Values(int16_t j, Table& TransVal, const Table& WACC_Arr);

}  // namespace qv
