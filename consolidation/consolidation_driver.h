#pragma once
// The consolidation driver: turns the selection of two to four names into one
// consolidated company in the in-memory tables. It resets every table, loads
// the base (the first name) into the right-aligned slots, checks and adds
// each further name, moves the result to columns 1 to n, switches every
// value-based adjustment on, restores the base's allocations and runs the
// first four steps of the recalculation chain. Nothing is written to the
// database.
//
// The run is one command boundary: a run-time error of any step is reported
// once ("Consolidation Error") and ends the run in the stopped state. Every
// path hides the progress bar and releases the database.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app_state.h"
#include "main_window_view.h"
#include "statement_writes.h"

namespace qv::consolidation {

enum class Outcome {
  Completed,     // the result is in the tables: the save dialog follows
  Stopped,       // a further company or an error stopped it: tables reset again; the
                 // screen empties its selection
  BaseNotFound,  // the base's name is no company or subsidiary: tables reset,
                 // selection kept
  Refused,       // two names are one company: nothing changed, selection kept
};

struct CompanyCodes {
  int32_t CCode = 0;
  int32_t SCode = 0;
  bool operator==(const CompanyCodes&) const = default;
};

// The base's name: a company of CurrCountry first, else a subsidiary.
std::optional<CompanyCodes> Resolve_Base(const CompanyState& company, const std::string& name);
// A further name: a subsidiary of CurrCountry first, else a company.
std::optional<CompanyCodes> Resolve_Further(const CompanyState& company, const std::string& name);

// Runs a consolidation of the selection (names as listed; at least two).
// From the start of the run the main window's commands that need an open
// company are disabled: the current-company names still name the company that
// was open before, whose tables are gone. The statement tables and the cost
// records are those the document lent the command that replaces them.
Outcome Process_Consolidation(AppState& state, const StatementWrites& tables, MainWindowView& view,
                              const std::vector<std::string>& selection);

// Checks and adds one further company (name trimmed) against the base's codes
// and period count n; sets Success false when the company stops the run.
void Consolidate_Next_Comp(AppState& state, const StatementWrites& tables, MainWindowView& view, int32_t BaseCCode,
                           int32_t BaseSCode, const std::string& name, int16_t n, VbBool& Success);

// Resets the tables after a stopped run: Initialise_All_Arrays and the
// capital-history sums, the statement tables written into `tables`.
void Reset_Stopped_Run(AppState& state, const StatementWrites& tables);

// Closes the company left in the tables by a run that was not saved, as the
// save does: commands of an open company off, every table reset, company
// panel blank, the main menu's buttons off. The statement tables are written
// into `tables`.
void Close_Consolidated_Company(AppState& state, const StatementWrites& tables, MainWindowView& view);

}  // namespace qv::consolidation
