#include "delete_companies.h"

#include "adjustment_commands.h"
#include "asset_records.h"
#include "database.h"
#include "number_format.h"
#include "prompter.h"
#include "quarvel_gen_func.h"
#include "qv_error.h"
#include "recalc_driver.h"

namespace qv {

namespace {

void not_found(const std::string& what, const std::string& name, const std::string& title) {
  message_box(what + " " + name + " not found. Delete unsuccessful.", MsgButtons::Ok, MsgIcon::Critical, title);
}

void failed(const DeleteEntry& entry, const QvError& error) {
  message_box("Could not delete " + entry.text() + ": " + error.what() + " Nothing of it was deleted.",
              MsgButtons::Ok, MsgIcon::Critical, "DELETE");
}

void delete_rows(Database& db, int32_t ccode, int32_t scode) {
  for (const std::string& table : Per_Company_Tables())
    db.execute("DELETE FROM " + table + " WHERE CCode = ? AND SCode = ?", {Cell(ccode), Cell(scode)});
}

bool row_exists(Database& db, const std::string& sql, const std::vector<Cell>& params) {
  RecordSet r = db.snapshot(sql, params);
  return r.record_count() > 0;
}

}  // namespace

const std::vector<std::string>& Per_Company_Tables() {
  static const std::vector<std::string> tables = {
      "StatPL",        "StatBSheet",    "Adjustments",  "CostOfEqty",       "WO_CapExpense",
      "History_Table", "WO_Capital",    "WO_History_Table", "GraphData",    "AccumCF_Table",
      "ChangeSHEqty",  "StatPLStatus",  "StatBSStatus", "AdjStatus",        "TabLabel",
      "Projection_Table", "Specific_Projection_Table"};
  return tables;
}

int Count_Subsidiaries(const AppState& state, int32_t CCode) {
  Database db = Database::open(state.company.CurrDB);
  RecordSet r = db.snapshot("SELECT SCode FROM Subsidiaries WHERE CCode = ?", {Cell(CCode)});
  return r.record_count();
}

bool Delete_Company(AppState& state, const DeleteEntry& entry) {
  const CompanyState& c = state.company;
  try {
    Database db = Database::open(c.CurrDB);
    if (!row_exists(db, "SELECT CCode FROM Companies WHERE CCode = ? AND Country = ?",
                    {Cell(entry.ccode), Cell(c.CurrCountry)})) {
      not_found("Company", entry.company, "Delete Company");
      return false;
    }
    Transaction run(db);
    std::vector<int32_t> subsidiaries;
    {
      RecordSet r = db.snapshot("SELECT SCode FROM Subsidiaries WHERE CCode = ?", {Cell(entry.ccode)});
      for (r.move_first(); !r.eof(); r.move_next()) subsidiaries.push_back(cell_to_int32(r.field("SCode")));
    }
    for (int32_t scode : subsidiaries) delete_rows(db, entry.ccode, scode);
    db.execute("DELETE FROM Subsidiaries WHERE CCode = ?", {Cell(entry.ccode)});
    delete_rows(db, entry.ccode, 0);
    db.execute("DELETE FROM Companies WHERE CCode = ?", {Cell(entry.ccode)});
    run.commit();
  } catch (const QvError& e) {
    failed(entry, e);
    return false;
  }
  return true;
}

bool Delete_Subsidiary(AppState& state, const DeleteEntry& entry) {
  const CompanyState& c = state.company;
  try {
    Database db = Database::open(c.CurrDB);
    if (!row_exists(db, "SELECT SCode FROM Subsidiaries WHERE CCode = ? AND SCode = ?",
                    {Cell(entry.ccode), Cell(entry.scode)})) {
      not_found("Subsidiary", entry.subsidiary, "Delete Subsidiary");
      return false;
    }
    Transaction run(db);
    delete_rows(db, entry.ccode, entry.scode);
    db.execute("DELETE FROM Subsidiaries WHERE CCode = ? AND SCode = ?", {Cell(entry.ccode), Cell(entry.scode)});
    // Decr_Num_Sub: the count follows the rows, down to 0.
    db.execute("UPDATE Companies SET NumOfSub = NumOfSub - 1 WHERE CCode = ? AND NumOfSub > 0", {Cell(entry.ccode)});
    run.commit();
  } catch (const QvError& e) {
    failed(entry, e);
    return false;
  }
  return true;
}

void Initialise_CurrCom_Details(AppState& state) {
  CompanyState& c = state.company;
  c.CurrComName.clear();
  c.CurrSubName.clear();
  c.NumYrs = 0;
  c.LastPeriodYear = 0;
  c.LastPeriodMonths = 0;
  c.CurrYearEndMonth = 0;
  c.CurrStartYear = Cell(int32_t{0});
  c.CurrEndYear = Cell(int32_t{0});
  c.FileChanged = 0;
  c.DataChanged = 0;
  QuarvelGenFunc lib;
  Initialise_All_Arrays(state, lib);
  Turn_StatPL_Adjustments_On(state);
  Turn_StatBS_Adjustments_On(state);
  Turn_Additional_Adjustments_On(state);
  Set_Asset_Adjustment_Status(state);
}

}  // namespace qv
