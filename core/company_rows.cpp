/*
 * Reads and stores the rows that belong to one company and subsidiary, selected by CCode and
 * SCode. The store functions run the caller's work in a transaction and turn a QvError into a
 * message and a false result; they differ in whether the caller passes an open database.
 */
#include "company_rows.h"

#include "error_messages.h"

namespace qv {
namespace {

const std::string kCompanyWhere = "WHERE CCode = ? And SCode = ?";

std::vector<Cell> codes(int32_t ccode, int32_t scode) { return {Cell(ccode), Cell(scode)}; }

}  // namespace

RecordSet select_company_rows(Database& db, const std::string& table, int32_t ccode, int32_t scode,
                              const std::string& order) {
  // Only the codes are bound values; a table name or sort order cannot be a parameter, so both
  // become part of the SQL text.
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
    // The error number is kept, so callers that test it still work; only the text gains the table
    // name.
    throw QvError(e.number(), table + ": " + e.what());
  }
}

namespace {

// Runs the store in one transaction; false when it failed (rolled back by then).
bool run_in_transaction(Database& db, const std::function<void(Database&)>& store) {
  try {
    // A throw from the store skips the commit, and t is destroyed before the handler runs.
    Transaction t(db);
    store(db);
    t.commit();
  } catch (const QvError&) {
    return false;
  }
  return true;
}

bool report_store(CompanyState& company, int16_t failure_code, bool stored) {
  if (!stored) {
    Show_Error_Message(company, failure_code);
    return false;
  }
  company.ErrorFlag = kFalse;
  return true;
}

}  // namespace

bool store_in_transaction(CompanyState& company, Database& db, int16_t failure_code,
                          const std::function<void(Database&)>& store) {
  return report_store(company, failure_code, run_in_transaction(db, store));
}

bool store_in_transaction(CompanyState& company, int16_t failure_code, const std::function<void(Database&)>& store) {
  bool stored = false;
  try {
    Database db = Database::open(company.CurrDB);
    // db goes out of scope before the failure message is shown.
    stored = run_in_transaction(db, store);
  } catch (const QvError&) {
    stored = false;  // the database could not be opened
  }
  return report_store(company, failure_code, stored);
}

// Leaves the record open: the caller sets the other fields and calls update. With several rows the
// first is edited.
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

// Accepts "US" in either case, but not "USA".
bool is_us_country(const std::string& country) {
  return country.size() == 2 && (country[0] == 'U' || country[0] == 'u') && (country[1] == 'S' || country[1] == 's');
}

}  // namespace qv
