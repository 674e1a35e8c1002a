#pragma once
// The statutory P&L section of the exchange file: the section driver reads
// the source's StatPL rows in PeriodNum order and, for each period up to the
// header's period count, writes its own lines (period heading, months and
// the P&L totals), then the lines of the nine P&L schedules. Every
// line gets one cell per period, separated by single commas. The lines of
// each writer are its entries of the line table (exchange_lines.h).

#include <cstdint>
#include <string>

#include "app_state.h"
#include "company_rows.h"
#include "table.h"

namespace qv {

// Writes lines 2-57 (layout "AUS") or 2-135 (any other code) of ExportArr
// from the StatPL rows of the codes, read from context.company.CurrDB, for
// at most NumPeriods periods; then loads the source's line labels into the
// context (Load_EXT_Labels, and for exactly "US" the sales, cost, fixed and
// variable labels), from which the label lines are written. With no StatPL
// row it shows "Error. Statutory P&L Record not found." (exclamation, no
// title), leaves the lines empty and still loads the labels. A database
// error (a missing table or field) reaches the caller.
//
// `context` is a company context of its own (never the open company's
// state), since the label loaders overwrite its label lists and captions.
void Load_StatPL_Export(AppState& context, int32_t CCode, int32_t SCode, TextTable& ExportArr, int16_t NumPeriods);

}  // namespace qv
