/*
 * Selects rows by CCode and SCode for two kinds of caller. Readers on a StoreSession wrap a
 * read-only snapshot in StoredRows, which passes its calls on to the record set it owns. Code with
 * its own Database gets the record set itself, read-only or updatable, and can run its writes
 * through store_in_transaction, filling the row that edit_or_add_company_row made ready.
 */
#include "company_rows.h"

#include <exception>

#include "database.h"
#include "error_messages.h"

namespace qv {
namespace {

const std::string kCompanyWhere = "WHERE CCode = ? And SCode = ?";

std::vector<Cell> codes(int32_t ccode, int32_t scode) { return {Cell(ccode), Cell(scode)}; }

}  // namespace

StoredRows::StoredRows(RecordSet rows) : rows_(std::make_unique<RecordSet>(std::move(rows))) {}
// The moves and the destructor are defined here because the header only declares RecordSet, and
// unique_ptr needs the complete type to delete it. A moved-from StoredRows holds no set, so it may
// only be assigned to or destroyed.
StoredRows::StoredRows(StoredRows&&) noexcept = default;
StoredRows& StoredRows::operator=(StoredRows&&) noexcept = default;
StoredRows::~StoredRows() = default;

int StoredRows::record_count() const { return rows_->record_count(); }
bool StoredRows::eof() const { return rows_->eof(); }
void StoredRows::move_first() { rows_->move_first(); }
void StoredRows::move_next() { rows_->move_next(); }
void StoredRows::move_last() { rows_->move_last(); }
Cell StoredRows::field(const std::string& name) const { return rows_->field(name); }
bool StoredRows::has_field(const std::string& name) const { return rows_->has_field(name); }

StoredRows Read_Company_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode) {
  return StoredRows(select_company_rows(session.database(), table, CCode, SCode));
}

StoredRows Read_Period_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode) {
  return StoredRows(session.database().snapshot(period_records::period_query(table), codes(CCode, SCode)));
}

period_records::PeriodReader Read_Period_Records(StoreSession& session, std::string_view table,
                                                 period_records::Owner owner) {
  return period_records::PeriodReader(session.database(), table, owner);
}

RecordSet select_company_rows(Database& db, const std::string& table, int32_t ccode, int32_t scode,
                              const std::string& order) {
  // table and order become part of the statement text, so they have to be names fixed in the code;
  // only the two codes are bound.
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
    throw QvError(e.number(), table + ": " + e.what(), e.fault(), e.file());
  }
}

bool store_in_transaction(CompanyState& company, int16_t failure_code, const std::function<void(Database&)>& store) {
  std::exception_ptr failure;
  try {
    // db and t are local to the try block, so unwinding ends the transaction and then the
    // connection before the failure is reported below. An exception that is not a QvError passes
    // to the caller, with no message shown and ErrorFlag untouched.
    Database db = Database::open(company.CurrDB);
    Transaction t(db);
    store(db);
    t.commit();
  } catch (const QvError&) {
    failure = std::current_exception();  // rolled back and closed by now
  }
  if (failure) {
    Show_Error_Message(company, failure_code, failure);
    return false;
  }
  company.ErrorFlag = kFalse;
  return true;
}

void edit_or_add_company_row(RecordSet& rows, int32_t ccode, int32_t scode) {
  // With several rows for the codes, only the first is put in edit mode. Neither branch completes
  // the write: the caller still has to set the other fields and store the row.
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
