#pragma once
// The rows of one company or subsidiary in a per-company table of the
// working database (every table whose rows begin with CCode and SCode).
// Every value goes into its statement as a bound parameter.
//
// For the code that turns them into tables (the consolidation, the export):
// the rows read on a store session's connection, handed over as StoredRows.
// A database error reaches the caller.
//
// For the store's own table files, on the connection they hold: the
// selection by codes, loading with errors that name the table, and storing
// in one transaction that is reported by message code.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cell.h"
#include "company_state.h"
#include "period_records.h"
#include "store_session.h"

namespace qv {

class Database;
class RecordSet;

// Rows that a store reader read, handed to the code that turns them into
// tables: a read-only set to step through, each field of the current row by
// name (letter case ignored; a field never written reads as the null value).
// It holds no connection of its own.
class StoredRows {
 public:
  explicit StoredRows(RecordSet rows);
  StoredRows(StoredRows&&) noexcept;
  StoredRows& operator=(StoredRows&&) noexcept;
  StoredRows(const StoredRows&) = delete;
  StoredRows& operator=(const StoredRows&) = delete;
  ~StoredRows();

  int record_count() const;
  bool eof() const;  // past the last row (or no rows)
  void move_first();
  void move_next();
  void move_last();

  Cell field(const std::string& name) const;
  bool has_field(const std::string& name) const;

 private:
  std::unique_ptr<RecordSet> rows_;
};

// The rows of the codes in `table` (a per-company table such as
// StatPLStatus, StatBSStatus or AccumCF_Table) in the order written.
StoredRows Read_Company_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode);

// The rows of the codes in the period table `table` (StatPL, StatBSheet,
// CostOfEqty, GraphData, ...) by period number, then in the order written.
StoredRows Read_Period_Rows(StoreSession& session, const std::string& table, int32_t CCode, int32_t SCode);

// The period query of one owner in `table`, run read-only on the session's
// connection (the load of a period table by its row maps).
period_records::PeriodReader Read_Period_Records(StoreSession& session, std::string_view table,
                                                 period_records::Owner owner);

// ---- The store's own: its table files use these on their connection.

// The rows of `table` whose CCode and SCode are the codes, as a read-only
// snapshot in the given order ("rowid": as stored, so the first row is the
// one written first).
RecordSet select_company_rows(Database& db, const std::string& table, int32_t ccode, int32_t scode,
                              const std::string& order = "rowid");

// The same rows as an updatable set.
RecordSet update_company_rows(Database& db, const std::string& table, int32_t ccode, int32_t scode,
                              const std::string& order = "rowid");

// Runs `load`, turning a failure into the same error with the table's name in
// front of its text.
void load_naming_table(const std::string& table, const std::function<void()>& load);

// Runs `store` on the working database CurrDB in one transaction (a savepoint
// when a company save holds the database in its own). Success commits it and
// clears ErrorFlag; a failure rolls it back and then reports failure_code with
// Show_Error_Message (which sets ErrorFlag). Returns true on success.
bool store_in_transaction(CompanyState& company, int16_t failure_code, const std::function<void(Database&)>& store);

// The row of a store: the first of the set, put in edit mode, or a new row
// holding the codes when the set is empty.
void edit_or_add_company_row(RecordSet& rows, int32_t ccode, int32_t scode);

}  // namespace qv
