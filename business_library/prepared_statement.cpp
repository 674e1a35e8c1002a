/*
 * Wraps one SQLite statement so that callers bind cells, step through rows and read columns
 * without touching the SQLite API. Each PreparedStatement shares ownership of its connection, so
 * the connection outlives the statement even if the Database object goes first. Column types are
 * taken once at preparation and later steer how a stored value is turned into a Cell.
 */
#include "database.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database_connection.h"
#include "database_statement.h"
#include "engine_cells.h"
#include "qv_error.h"

namespace qv {

struct PreparedStatement::Impl {
  Impl(std::shared_ptr<detail::Connection> c, const std::string& sql) : conn(std::move(c)), st(conn.get(), sql) {
    const int n = sqlite3_column_count(st.get());
    for (int i = 0; i < n; ++i) types.push_back(detail::field_type(sqlite3_column_decltype(st.get(), i)));
  }
  // Runs before each access by column index, since types[i] is not bounds-checked; with 3 columns,
  // 0 to 2 pass and 3 raises.
  void require_column(int i) const {
    if (i < 0 || i >= static_cast<int>(types.size())) raise_engine("statement: no column " + std::to_string(i));
  }
  std::shared_ptr<detail::Connection> conn;  // declared first: the statement is finalised before the connection goes
  detail::Statement st;
  std::vector<detail::FieldType> types;
};

PreparedStatement Database::prepare(const std::string& sql) {
  handle();  // raises when closed
  return PreparedStatement(std::make_unique<PreparedStatement::Impl>(conn_, sql));
}

PreparedStatement::PreparedStatement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// A moved-from statement has a null impl_, so it may only be destroyed or assigned to.
PreparedStatement::PreparedStatement(PreparedStatement&&) noexcept = default;
PreparedStatement& PreparedStatement::operator=(PreparedStatement&&) noexcept = default;
PreparedStatement::~PreparedStatement() = default;

int PreparedStatement::parameter_count() const { return sqlite3_bind_parameter_count(impl_->st.get()); }
void PreparedStatement::bind(int i, const Cell& value) { detail::bind_cell(impl_->conn->db, impl_->st.get(), i, value); }
bool PreparedStatement::step() {
  try {
    return impl_->st.step();
  } catch (...) {
    sqlite3_reset(impl_->st.get());  // a failed run leaves nothing in progress
    throw;
  }
}
// SQLite keeps bound values across a reset, so a rerun needs new binds only for parameters that
// change.
void PreparedStatement::reset() { sqlite3_reset(impl_->st.get()); }
int PreparedStatement::column_count() const { return static_cast<int>(impl_->types.size()); }

std::string PreparedStatement::column_name(int i) const {
  impl_->require_column(i);
  return sqlite3_column_name(impl_->st.get(), i);
}

Cell PreparedStatement::column(int i) const {
  impl_->require_column(i);
  return detail::read_column(impl_->st.get(), i, impl_->types[i]);
}

// Reads with FieldType::Any in place of the column's declared type.
Cell PreparedStatement::stored_column(int i) const {
  impl_->require_column(i);
  return detail::read_column(impl_->st.get(), i, detail::FieldType::Any);
}

bool PreparedStatement::column_is_null(int i) const {
  impl_->require_column(i);
  return sqlite3_column_type(impl_->st.get(), i) == SQLITE_NULL;
}

}  // namespace qv
