#pragma once
// The per-period lines of the exchange file's sections. A section reads the
// source's rows of one period table in PeriodNum order (ties by the order
// stored) and, for each period up to the header's period count, has its
// writers append that period's cell to each of their lines: the first cell
// alone, "," before every later one.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "exchange_lines.h"
#include "company_rows.h"
#include "table.h"

namespace qv {

// Appends period i of every line of the writer (in the layout of
// CurrCountry) from the row the set stands on. Copy and first-row lines are
// left to their section.
void Append_Period_Cells(exchange::Writer writer, const std::string& CurrCountry, const StoredRows& row, int16_t i,
                         TextTable& ExportArr);

// Reads the codes' rows of the table from CurrDB and calls `each` with the
// row set and the period 1, 2, ... for at most NumPeriods rows. Returns
// false, calling nothing, when the table holds no row of the codes.
bool For_Each_Period_Row(const std::string& CurrDB, const std::string& table, int32_t CCode, int32_t SCode,
                         int16_t NumPeriods, const std::function<void(const StoredRows&, int16_t)>& each);

// For_Each_Period_Row appending, for each row, the lines of `writers` in
// turn (in the layout of CurrCountry).
bool Append_Period_Rows(const std::string& CurrDB, const std::string& CurrCountry, const std::string& table,
                        int32_t CCode, int32_t SCode, int16_t NumPeriods, std::span<const exchange::Writer> writers,
                        TextTable& ExportArr);

}  // namespace qv
