#pragma once
// Access to the rows of one company or subsidiary in a per-company table of
// the working database: the selection by codes, loading with errors that name
// the table, and storing in one transaction that is reported by message code.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "company_state.h"
#include "database.h"

namespace qv {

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
