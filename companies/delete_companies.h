#pragma once
// Deleting companies and subsidiaries of the working database by their codes
// (the delete dialog's entries). Each entry goes in one transaction: its rows
// in the 17 per-company tables, its Companies or Subsidiaries row and, for a
// subsidiary, its company's count of subsidiaries; a company takes its
// subsidiaries and all their rows with it.

#include <cstdint>
#include <string>
#include <vector>

#include "app_state.h"
#include "company_deletion.h"
#include "statement_writes.h"

namespace qv {

// One entry of the delete dialog's selection list.
struct DeleteEntry {
  std::string company;
  std::string subsidiary;  // "" for a company
  int32_t ccode = 0;
  int32_t scode = 0;  // 0 for a company
  // The list text: the company, or "Company - Subsidiary".
  std::string text() const { return subsidiary.empty() ? company : company + " - " + subsidiary; }
};

// Deletes a company with its subsidiaries. A company that is not (any more)
// in the database gives "Company <name> not found. Delete unsuccessful."
// (error icon, "Delete Company"); a failure rolls the entry back and is
// reported naming it (title "DELETE"). True when deleted.
bool Delete_Company(AppState& state, const DeleteEntry& entry);

// Deletes a subsidiary and counts its company's subsidiaries down (not below
// 0). Not found: "Subsidiary <name> not found. Delete unsuccessful." (error
// icon, "Delete Subsidiary"); failures as for a company. True when deleted.
bool Delete_Subsidiary(AppState& state, const DeleteEntry& entry);

// How many subsidiaries company CCode has in the database.
int Count_Subsidiaries(const AppState& state, int32_t CCode);

// Initialise_CurrCom_Details: no company open any more, as at a fresh start
// (Clear_Current_Company: names empty, counts and years 0, the change flags
// clear, so nothing is left to save or ask about), every table reset for
// CurrCountry with the switches on. The statement tables and the records are
// written into `tables`.
void Initialise_CurrCom_Details(AppState& state, const StatementWrites& tables);

}  // namespace qv
