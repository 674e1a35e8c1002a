#pragma once
// Companies built in code for the engine's tests and benchmarks.

#include <cstdint>
#include <memory>
#include <string>

#include "app_state.h"

namespace qv::testing {

// A company of that country code and period count with no figures: the
// tables dimensioned and reset for the country, the period headings
// "Dec - 2001", "Dec - 2002", ... of 12 months each, every switch off.
std::unique_ptr<AppState> make_empty_company(const std::string& country, int16_t periods = 24);

// The same company with a figure in every input item of the P&L, balance
// sheet, additional adjustments, cost of capital and (US) changes in equity
// of every period, amounts in the capitalised-expense and asset records and
// the carried-forward totals, every on/off adjustment switch on (the three
// group On commands, ProvDep, DepExp_COGS, DepExp_OC and the five asset
// switches) and the allocation switches at the new-company defaults.
std::unique_ptr<AppState> make_full_company(const std::string& country, int16_t periods = 24);

// Every adjustment switch, allocation switches and asset switches included, := 0.
void switch_everything_off(AppState& state);

// The recalculation a screen below the document is handed, for a state no
// document holds: the whole chain, the statement cells it works out written
// straight into the tables (what document/recalculation.h has the document
// write).
void recalculate_tables(AppState& state);

}  // namespace qv::testing
