#include "company_rows.h"

#include "error_messages.h"

namespace qv {
namespace {

const std::string kCompanyWhere = "WHERE CCode = ? And SCode = ?";

std::vector<Cell> codes(int32_t ccode, int32_t scode) { return {Cell(ccode), Cell(scode)}; }

}  // namespace

RecordSet select_company_rows(Database& db, const std::string& table, int32_t ccode, int32_t scode,
                              const std::string& order) {
  return db.snapshot("SELECT * FROM " + table + " " + kCompanyWhere + " ORDER BY " + order, codes(ccode, scode));
}

RecordSet update_company_rows(Database& db, const std::string& table, int32_t ccode, int32_t scode,
                              const std::string& order) {
  return db.dynaset(table, kCompanyWhere + " ORDER BY " + order, codes(ccode, scode));
}

void load_naming_table(const std::string& table, const std::function<void()>& load) {
  try {
    load();
  } catch (const QvError& e) {
    throw QvError(e.number(), table + ": " + e.what());
  }
}

bool store_in_transaction(CompanyState& company, int16_t failure_code, const std::function<void(Database&)>& store) {
  bool stored = false;
  try {
    Database db = Database::open(company.CurrDB);
    Transaction t(db);
    store(db);
    t.commit();
    stored = true;
  } catch (const QvError&) {
    stored = false;  // rolled back and closed by now
  }
  if (!stored) {
    Show_Error_Message(company, failure_code);
    return false;
  }
  company.ErrorFlag = kFalse;
  return true;
}

void edit_or_add_company_row(RecordSet& rows, int32_t ccode, int32_t scode) {
  if (rows.record_count() == 0) {
    rows.add_new();
    rows.set_field("CCode", Cell(ccode));
    rows.set_field("SCode", Cell(scode));
  } else {
    rows.move_first();
    rows.edit();
  }
}

}  // namespace qv
