#include "database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database_connection.h"
#include "database_statement.h"
#include "engine_cells.h"
#include "lower_case.h"
#include "qv_error.h"

namespace qv {

struct RecordSet::Impl {
  std::shared_ptr<detail::Connection> conn;  // dynasets keep their connection
  sqlite3* db = nullptr;
  bool updatable = false;
  std::string table;
  std::vector<std::string> names;       // field names, rowid excluded
  std::vector<detail::FieldType> types;         // per field
  std::vector<long long> rowids;        // per row (dynasets)
  std::vector<std::vector<Cell>> rows;
  int pos = 0;                          // current row; rows.size() is past the end
  bool before_first = false;
  bool after_delete = false;
  enum class Mode { None, Edit, Add } mode = Mode::None;
  std::vector<Cell> buffer;
  std::vector<bool> dirty;

  // The field a reader is likely to ask for next, tried before any look-up:
  // the one it asked for after the field last found, the time before, or
  // else the field after it. A reader takes the fields of every row in the
  // same order, so from the second row on each is found at once.
  mutable size_t next_field = 0;
  mutable size_t last_found = SIZE_MAX;
  mutable std::vector<int> asked_after;  // per field, the field asked for next (-1: none yet)

  int field_index(const std::string& name) const {
    if (next_field < names.size() && same_name(names[next_field], name)) return found(next_field);
    const int field = first_named(name);
    if (field < 0) raise_engine("Item not found in this collection: '" + name + "'.");
    if (last_found < names.size()) {
      if (asked_after.empty()) asked_after.assign(names.size(), -1);
      asked_after[last_found] = field;
    }
    return found(static_cast<size_t>(field));
  }
  // The first field of that name (letter case ignored), or -1. Most sets
  // have a few dozen fields: a look along them costs less than a map made
  // for every set read. A wider set makes its map when first asked.
  int first_named(const std::string& name) const {
    if (names.size() <= kLookAlong) {
      for (size_t i = 0; i < names.size(); ++i)
        if (detail::AnyCaseEqual{}(names[i], name)) return static_cast<int>(i);
      return -1;
    }
    if (index.empty())
      for (size_t i = 0; i < names.size(); ++i) index.emplace(names[i], static_cast<int>(i));
    const auto it = index.find(name);
    return it == index.end() ? -1 : it->second;
  }
  static constexpr size_t kLookAlong = 48;
  mutable std::unordered_map<std::string, int, detail::AnyCaseHash, detail::AnyCaseEqual> index;  // name -> field
  // Names as the reader writes them mostly match the file's letter for
  // letter: that is tried before the comparison that ignores case.
  static bool same_name(const std::string& field, const std::string& name) {
    return field == name || detail::AnyCaseEqual{}(field, name);
  }
  int found(size_t field) const {
    last_found = field;
    const int after = asked_after.empty() ? -1 : asked_after[field];
    next_field = after >= 0 ? static_cast<size_t>(after) : field + 1;
    return static_cast<int>(field);
  }
  bool on_row() const { return !before_first && pos >= 0 && pos < static_cast<int>(rows.size()); }
  void require_row() const {
    if (!on_row() || after_delete) raise_engine("No current record.");
  }
  void require_updatable() const {
    if (!updatable) raise_engine("Cannot update. Database or object is read-only.");
  }

  // The statements of the changes, each prepared once per set and run again
  // with new values: a store writes many rows with the same fields. Declared
  // after conn, so they are finalized before the connection can close.
  std::unordered_map<std::string, std::unique_ptr<detail::Statement>> statements;

  // Runs a change with the parameters; the statement is kept for the next
  // run. Returns it positioned on its first row, if it has one, until the
  // caller's next run.
  detail::Statement& run(const std::string& sql, const std::vector<Cell>& params, bool reset_after = true) {
    std::unique_ptr<detail::Statement>& st = statements[sql];
    if (!st) st = std::make_unique<detail::Statement>(conn.get(), sql);
    st->rebind(params);
    try {
      st->step();
    } catch (...) {
      st->reset();
      throw;
    }
    if (reset_after) st->reset();
    return *st;
  }
};

RecordSet::RecordSet(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RecordSet::RecordSet(RecordSet&&) noexcept = default;
RecordSet& RecordSet::operator=(RecordSet&&) noexcept = default;
RecordSet::~RecordSet() = default;

RecordSet Database::snapshot(const std::string& sql, const std::vector<Cell>& params) {
  auto impl = std::make_unique<RecordSet::Impl>();
  impl->db = handle();
  detail::Statement st(conn_.get(), sql, params);
  const int n = sqlite3_column_count(st.get());
  for (int i = 0; i < n; ++i) {
    impl->names.emplace_back(sqlite3_column_name(st.get(), i));
    impl->types.push_back(detail::field_type(sqlite3_column_decltype(st.get(), i)));
  }
  while (st.step()) {
    std::vector<Cell> row;
    row.reserve(n);
    for (int i = 0; i < n; ++i) row.push_back(detail::read_column(st.get(), i, impl->types[i]));
    impl->rows.push_back(std::move(row));
  }
  return RecordSet(std::move(impl));
}

RecordSet Database::dynaset(const std::string& table, const std::string& tail, const std::vector<Cell>& params) {
  // The table name is the program's own, never a caller's value; refuse anything else.
  for (char ch : table)
    if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '_') raise_engine("invalid table name '" + table + "'");
  auto impl = std::make_unique<RecordSet::Impl>();
  impl->db = handle();
  impl->conn = conn_;
  impl->updatable = true;
  impl->table = table;
  detail::Statement st(conn_.get(), "SELECT rowid AS qv_rowid_, * FROM \"" + table + "\" " + tail, params);
  const int n = sqlite3_column_count(st.get());
  for (int i = 1; i < n; ++i) {
    impl->names.emplace_back(sqlite3_column_name(st.get(), i));
    impl->types.push_back(detail::field_type(sqlite3_column_decltype(st.get(), i)));
  }
  while (st.step()) {
    impl->rowids.push_back(sqlite3_column_int64(st.get(), 0));
    std::vector<Cell> row;
    row.reserve(n - 1);
    for (int i = 1; i < n; ++i) row.push_back(detail::read_column(st.get(), i, impl->types[i - 1]));
    impl->rows.push_back(std::move(row));
  }
  return RecordSet(std::move(impl));
}

int RecordSet::record_count() const { return static_cast<int>(impl_->rows.size()); }
bool RecordSet::eof() const { return impl_->rows.empty() || impl_->pos >= static_cast<int>(impl_->rows.size()); }
bool RecordSet::bof() const { return impl_->rows.empty() || impl_->before_first; }

void RecordSet::move_first() {
  impl_->pos = 0;
  impl_->before_first = false;
  impl_->after_delete = false;
}

void RecordSet::move_next() {
  if (impl_->after_delete) {
    impl_->after_delete = false;  // the deleted row's successor is already current
  } else {
    if (eof()) raise_engine("No current record.");
    ++impl_->pos;
  }
  impl_->before_first = false;
}

void RecordSet::move_last() {
  impl_->pos = std::max(0, record_count() - 1);
  impl_->before_first = false;
  impl_->after_delete = false;
}

Cell RecordSet::field(const std::string& name) const {
  int i = impl_->field_index(name);
  if (impl_->mode != Impl::Mode::None) return impl_->buffer[i];
  impl_->require_row();
  return impl_->rows[impl_->pos][i];
}

bool RecordSet::has_field(const std::string& name) const {
  // Asked mostly of the field a reader takes next, before it takes it.
  const size_t next = impl_->next_field;
  if (next < impl_->names.size() && detail::AnyCaseEqual{}(impl_->names[next], name)) return true;
  return impl_->first_named(name) >= 0;
}
const std::vector<std::string>& RecordSet::field_names() const { return impl_->names; }

void RecordSet::edit() {
  impl_->require_updatable();
  impl_->require_row();
  impl_->mode = Impl::Mode::Edit;
  impl_->buffer = impl_->rows[impl_->pos];
  impl_->dirty.assign(impl_->names.size(), false);
}

void RecordSet::add_new() {
  impl_->require_updatable();
  impl_->mode = Impl::Mode::Add;
  impl_->buffer.assign(impl_->names.size(), Cell::null());
  impl_->dirty.assign(impl_->names.size(), false);
}

void RecordSet::set_field(const std::string& name, const Cell& value) {
  if (impl_->mode == Impl::Mode::None) raise_engine("Update or CancelUpdate without AddNew or Edit.");
  int i = impl_->field_index(name);
  impl_->buffer[i] = detail::convert_for_field(value, impl_->types[i]);
  impl_->dirty[i] = true;
}

void RecordSet::cancel_update() { impl_->mode = Impl::Mode::None; }

void RecordSet::update() {
  Impl& m = *impl_;
  if (m.mode == Impl::Mode::None) raise_engine("Update or CancelUpdate without AddNew or Edit.");
  std::vector<Cell> params;
  std::string sql;
  if (m.mode == Impl::Mode::Edit) {
    std::string sets;
    const std::vector<Cell>& stored = m.rows[m.pos];
    for (size_t i = 0; i < m.names.size(); ++i) {
      // A field set to the value it holds is not written again: a save
      // that rewrites every field of every row then writes only what changed.
      if (!m.dirty[i] || m.buffer[i] == stored[i]) continue;
      if (!sets.empty()) sets += ", ";
      sets += "\"" + m.names[i] + "\" = ?";
      params.push_back(m.buffer[i]);
    }
    if (!sets.empty()) {
      sql = "UPDATE \"" + m.table + "\" SET " + sets + " WHERE rowid = ?";
      params.push_back(Cell(static_cast<double>(m.rowids[m.pos])));
      m.run(sql, params);
    }
    m.rows[m.pos] = m.buffer;
  } else {
    std::string cols, marks;
    for (size_t i = 0; i < m.names.size(); ++i) {
      if (!m.dirty[i]) continue;
      if (!cols.empty()) {
        cols += ", ";
        marks += ", ";
      }
      cols += "\"" + m.names[i] + "\"";
      marks += "?";
      params.push_back(m.buffer[i]);
    }
    sql = cols.empty() ? "INSERT INTO \"" + m.table + "\" DEFAULT VALUES"
                       : "INSERT INTO \"" + m.table + "\" (" + cols + ") VALUES (" + marks + ")";
    m.run(sql, params);
    const long long id = sqlite3_last_insert_rowid(m.db);
    // Read the row back so that defaults and auto-numbers show.
    detail::Statement& back = m.run("SELECT * FROM \"" + m.table + "\" WHERE rowid = ?", {Cell(static_cast<double>(id))}, false);
    std::vector<Cell> row = m.buffer;
    if (sqlite3_data_count(back.get()) > 0)
      for (size_t i = 0; i < m.names.size(); ++i) row[i] = detail::read_column(back.get(), static_cast<int>(i), m.types[i]);
    back.reset();
    m.rows.push_back(std::move(row));
    m.rowids.push_back(id);
  }
  m.mode = Impl::Mode::None;
}

void RecordSet::delete_current() {
  Impl& m = *impl_;
  m.require_updatable();
  m.require_row();
  m.run("DELETE FROM \"" + m.table + "\" WHERE rowid = ?", {Cell(static_cast<double>(m.rowids[m.pos]))});
  m.rows.erase(m.rows.begin() + m.pos);
  m.rowids.erase(m.rowids.begin() + m.pos);
  m.after_delete = true;
}

long long RecordSet::rowid() const {
  impl_->require_updatable();
  impl_->require_row();
  return impl_->rowids[impl_->pos];
}

}  // namespace qv
