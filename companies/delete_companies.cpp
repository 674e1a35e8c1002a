/*
 * Deletes one entry's rows in the working database and reports what went wrong: false from the row
 * functions means the entry was not found, a QvError that the deletion failed. The two delete
 * functions leave the state in memory untouched; Initialise_CurrCom_Details is the separate step
 * that empties it.
 */
#include "delete_companies.h"

#include "adjustment_commands.h"
#include "asset_records.h"
#include "error_messages.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recalc_driver.h"
#include "reset_all_tables.h"

namespace qv {

namespace {

void not_found(const std::string& what, const std::string& name, const std::string& title) {
  message_box(what + " " + name + " not found. Delete unsuccessful.", MsgButtons::Ok, MsgIcon::Critical, title);
}

// The entry's text names a subsidiary together with its company, as in "Acme - Acme West", so the
// message is clear when several entries are deleted.
void failed(const DeleteEntry& entry, const QvError& error) {
  message_box("Could not delete " + entry.text() + ": " + Error_Cause_Text(error) + " Nothing of it was deleted.",
              MsgButtons::Ok, MsgIcon::Critical, "DELETE");
}

}  // namespace

int Count_Subsidiaries(const AppState& state, int32_t CCode) {
  return Count_Subsidiary_Rows(state.company.CurrDB, CCode);
}

bool Delete_Company(AppState& state, const DeleteEntry& entry) {
  const CompanyState& c = state.company;
  try {
    if (!Delete_Company_Rows(c.CurrDB, c.CurrCountry, entry.ccode)) {
      not_found("Company", entry.company, "Delete Company");
      return false;
    }
  } catch (const QvError& e) {
    failed(entry, e);
    return false;
  }
  return true;
}

bool Delete_Subsidiary(AppState& state, const DeleteEntry& entry) {
  const CompanyState& c = state.company;
  try {
    if (!Delete_Subsidiary_Rows(c.CurrDB, entry.ccode, entry.scode)) {
      not_found("Subsidiary", entry.subsidiary, "Delete Subsidiary");
      return false;
    }
  } catch (const QvError& e) {
    failed(entry, e);
    return false;
  }
  return true;
}

void Initialise_CurrCom_Details(AppState& state, const StatementWrites& tables) {
  // The country and the working database are kept, and the tables are then reset for that country.
  Clear_Current_Company(state.company);
  QuarvelGenFunc lib;
  Initialise_All_Arrays(state, tables, lib);
  Turn_All_Adjustment_Groups_On(state);
  Set_Asset_Adjustment_Status(state);
}

}  // namespace qv
