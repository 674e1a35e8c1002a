#pragma once
// Storing a completed consolidation as a company of the current country (the
// consolidation's save dialog's "&Save"): under a new name, which adds the
// company, or over an existing company, whose own figures (SCode 0) are
// replaced. Plain C++ over the program state; the dialog is
// consolidated_save_dialog.h.

#include <string>
#include <vector>

#include "app_state.h"

namespace qv::consolidation {

enum class SaveResult {
  Saved,     // the result is stored under the name
  Refused,   // no name given: nothing written
  Declined,  // the analyst declined to overwrite: nothing written
  Failed,    // a write failed and was reported: everything rolled back
};

// The companies of CurrCountry without subsidiaries, the ones the dialog
// offers to overwrite, in the order of their names (letter case ignored).
// Database errors reach the caller.
std::vector<std::string> Overwritable_Companies(const CompanyState& company);

// The number of periods a consolidated company is stored with: the larger of
// the two counts of the run (NumConSolRecs).
int16_t Consolidated_Period_Count(const CompanyState& company);

// Saves the tables as the driver left them under `name` (trimmed) of
// CurrCountry with Consolidated_Period_Count periods. An existing company of
// that name is overwritten after "This Company already exists. Overwrite it?"
// (its year-end month and subsidiaries stay); a new one is added with the
// base's year-end month. The P&L is stored with its figures before the
// adjustments shown, then the balance sheet, the US changes in equity, the
// adjustments and leases, the cost of capital, the capitalisation and asset
// records with their histories, the carried-forward totals, the graph data
// and the three switch tables, all in one transaction: the first failure
// rolls all of it back (the added company included) and is reported once.
// On success CurrComName is the name, CurrSubName "" and both change flags 0.
SaveResult Save_Consolidated_Company(AppState& state, const std::string& name);

}  // namespace qv::consolidation
