/*
 * Moves period rows between the database and the columns of statement tables, pairing the k-th row
 * of an owner with column k. On a load, PeriodReader finds the field positions first, then steps
 * through the rows while a callback copies the current one. On a store, PeriodWriter lists the
 * owner's rowids, then edits, adds and deletes rows inside one transaction. Both sides sort by
 * PeriodNum and then rowid, and must keep doing so, or a store would write a column over another
 * period's row.
 */
#include "period_records.h"

#include <algorithm>
#include <cctype>

#include "country_code.h"
#include "database.h"
#include "int16.h"
#include "notifier.h"
#include "number_format.h"
#include "qv_error.h"
#include "statement_item.h"

namespace qv::period_records {
namespace {

// The row header, in the order the statements name it.
constexpr const char* kHeader[] = {"CCode", "SCode", "YearNum", "Month", "PeriodNum"};
// Must equal the length of kHeader: the statements get one placeholder per name there, while store
// binds this many header cells before the values.
constexpr int kHeaderCount = 5;

// Table and field names are the program's own; anything but a plain name is
// refused before it reaches a statement.
const std::string& plain_name(const std::string& name) {
  // The character is taken as unsigned char because std::isalnum is undefined for negative values
  // other than EOF.
  const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_';
  });
  if (!plain) raise_engine("invalid name '" + name + "'");
  return name;
}

// A plain name holds no quote character, so nothing inside it needs escaping.
std::string quoted(const std::string& name) { return "\"" + plain_name(name) + "\""; }

// The period heading as the text field holds it.
Cell heading_text(const Cell& c) {
  // A blank heading is stored as null, not as empty text.
  if (c.is_empty() || c.is_null()) return Cell::null();
  return Cell(cell_text(c));
}

}  // namespace

Layout map_layout(std::string_view country) { return is_aus_any_case(country) ? Layout::Aus : Layout::Us; }

std::string period_query(std::string_view table) {
  return "SELECT * FROM " + quoted(std::string(table)) + " WHERE CCode = ? And SCode = ? ORDER BY PeriodNum, rowid";
}

std::vector<std::string> field_names_of(std::span<const RowMap> maps) {
  std::vector<std::string> names;
  for (RowMap map : maps)
    for (const RowField& f : map) names.emplace_back(f.field);
  return names;
}

std::vector<std::string> field_names_of(std::initializer_list<RowMap> maps) {
  return field_names_of(std::span<const RowMap>(maps.begin(), maps.size()));
}

void append_amounts(const Table& table, RowMap map, int16_t col, std::vector<Cell>& values) {
  // A cell that cannot be converted raises here with the earlier values already appended; inside a
  // store the error ends the whole transaction.
  for (const RowField& f : map) values.emplace_back(cell_to_int32(table(f.row, col)));
}

namespace {

// A single-precision number is taken by the decimal text it shows, so that a
// stored 2.675 is 2.675 rather than the 2.6749999 the float holds.
double decimal_value(const Cell& c) {
  if (c.kind() == Cell::Kind::Single) {
    if (auto v = parse_numeric_text(cell_text(c))) return *v;
  }
  return cell_to_double(c);
}

}  // namespace

std::string picture_text(const Cell& c, std::string_view picture) {
  return format_number(decimal_value(c), picture);
}

double picture_value(const Cell& c, std::string_view picture) { return round_by_picture(decimal_value(c), picture); }

void show_no_record(const std::string& text) {
  MessageRequest box;
  box.title = "Quarvel";
  box.text = text;
  box.icon = MsgIcon::Critical;
  box.buttons = MsgButtons::Ok;
  notify(box);
}

// ---------------------------------------------------------------- PeriodReader

PeriodReader::PeriodReader(Database& db, std::string_view table, Owner owner)
    : query_(std::make_unique<PreparedStatement>(db.prepare(period_query(table)))) {
  // The codes are bound once for the reader's life; fill_columns resets the query but does not
  // bind them again.
  query_->bind(1, Cell(owner.com_code));
  query_->bind(2, Cell(owner.sub_code));
  const int n = query_->column_count();
  names_.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    names_.push_back(query_->column_name(i));
    index_.emplace(names_.back(), i);
  }
}

// Defaulted here rather than in the header, where PreparedStatement is only declared and a
// unique_ptr to it could not be destroyed.
PeriodReader::PeriodReader(PeriodReader&&) noexcept = default;
PeriodReader& PeriodReader::operator=(PeriodReader&&) noexcept = default;
PeriodReader::~PeriodReader() = default;

// Tries the column after the last hit, then the index that ignores letter case. After column 5 is
// found, a map naming column 6 next needs no index lookup. A miss leaves next_ as it was, and a
// hit on the last column sets it to the size of names_, hence the bound check.
int PeriodReader::find(std::string_view field) const {
  // A table's fields differ in more than letter case, so a field written as
  // the table writes it is that one.
  int col = -1;
  if (next_ < names_.size() && names_[next_] == field) {
    col = static_cast<int>(next_);
  } else {
    const auto it = index_.find(field);
    if (it == index_.end()) return -1;
    col = it->second;
  }
  next_ = static_cast<size_t>(col) + 1;
  return col;
}

int PeriodReader::column(std::string_view field) const {
  const int col = find(field);
  if (col < 0) raise_engine("Item not found in this collection: '" + std::string(field) + "'.");
  return col;
}

// Gives one position per map entry, in map order, which load_amounts relies on to pair the two by
// index.
std::vector<int> PeriodReader::columns(RowMap map, MissingField missing) const {
  std::vector<int> cols;
  cols.reserve(map.size());
  for (const RowField& f : map) {
    cols.push_back(missing == MissingField::ReadEmpty ? find(f.field) : column(f.field));
  }
  return cols;
}

// With three stored rows and num_col 2, fill runs for columns 1 and 2, and the result is any_row
// true, columns 2. The first step comes before the num_col test, so any_row is right even when
// num_col is 0. Row fields may be read only from inside fill.
ColumnFill PeriodReader::fill_columns(int16_t num_col, const std::function<void(int16_t col)>& fill) {
  ColumnFill result;
  query_->reset();
  bool on_row = query_->step();
  result.any_row = on_row;
  int16_t p = 1;
  while (on_row && p <= num_col) {
    fill(p);
    result.columns = p;
    p = add16(p, 1);
    on_row = p <= num_col && query_->step();  // rows beyond the last column are not read
  }
  query_->reset();
  return result;
}

Cell PeriodReader::value(int column) const { return query_->column(column); }

Cell PeriodReader::amount(int column) const {
  Cell c = query_->column(column);  // read once: a null field reads as the null value
  if (c.is_null()) return Cell(int32_t{0});
  return c;
}

double PeriodReader::number(int column) const {
  return query_->column_is_null(column) ? 0.0 : query_->stored_column(column).number();
}

// The positions must come from columns(map) of this reader; a list shorter than the map makes at()
// throw. Table rows that the map does not name keep their contents.
void PeriodReader::load_amounts(RowMap map, const std::vector<int>& columns, Table& table, int16_t col) const {
  for (size_t i = 0; i < map.size(); ++i) {
    const int c = columns.at(i);
    table(map[i].row, col) = c < 0 ? Cell(int32_t{0}) : amount(c);
  }
}

// The row must not be negative, as it is used as an index. Marking row 5 in an empty list makes
// six entries, with the first five false.
void mark_row(std::vector<bool>& rows, int row, bool on) {
  if (static_cast<size_t>(row) >= rows.size()) rows.resize(static_cast<size_t>(row) + 1, false);
  rows[static_cast<size_t>(row)] = on;
}

ColumnFill load_amount_blocks(Database& db, std::string_view table, Owner owner, int16_t num_col,
                              std::span<const AmountBlock> blocks, MissingField missing) {
  PeriodReader reader(db, table, owner);
  std::vector<std::vector<int>> columns;
  columns.reserve(blocks.size());
  // Positions are looked up before any row is read, so under MissingField::Raise a missing field
  // fails while the tables are still unchanged.
  for (const AmountBlock& b : blocks) columns.push_back(reader.columns(b.map, missing));
  return reader.fill_columns(num_col, [&](int16_t col) {
    for (size_t i = 0; i < blocks.size(); ++i) reader.load_amounts(blocks[i].map, columns[i], *blocks[i].table, col);
  });
}

// ---------------------------------------------------------------- PeriodWriter

namespace {

// Placeholders run header, value fields, rowid, the order in which store binds them; with two
// value fields the rowid is parameter 8.
std::string update_statement(const std::string& table, const std::vector<std::string>& fields) {
  std::string sql = "UPDATE " + quoted(table) + " SET ";
  bool first = true;
  auto add = [&](const std::string& f) {
    if (!first) sql += ", ";
    first = false;
    sql += quoted(f) + " = ?";
  };
  for (const char* h : kHeader) add(h);
  for (const std::string& f : fields) add(f);
  return sql + " WHERE rowid = ?";
}

std::string insert_statement(const std::string& table, const std::vector<std::string>& fields) {
  std::string cols, marks;
  auto add = [&](const std::string& f) {
    if (!cols.empty()) {
      cols += ", ";
      marks += ", ";
    }
    cols += quoted(f);
    marks += "?";
  };
  for (const char* h : kHeader) add(h);
  for (const std::string& f : fields) add(f);
  return "INSERT INTO " + quoted(table) + " (" + cols + ") VALUES (" + marks + ")";
}

}  // namespace

// Keeps a reference to the database, which must therefore outlive the writer. The order of
// value_fields fixes the order in which the store callback has to append its values.
PeriodWriter::PeriodWriter(Database& db, std::string_view table, Owner owner, std::vector<std::string> value_fields,
                           MonthWidth month)
    : db_(db),
      owner_(owner),
      value_count_(value_fields.size()),
      month_(month),
      rowids_(std::make_unique<PreparedStatement>(db.prepare("SELECT rowid FROM " + quoted(std::string(table)) +
                                                             " WHERE CCode = ? And SCode = ? "
                                                             "ORDER BY PeriodNum, rowid"))),
      update_(std::make_unique<PreparedStatement>(db.prepare(update_statement(std::string(table), value_fields)))),
      insert_(std::make_unique<PreparedStatement>(db.prepare(insert_statement(std::string(table), value_fields)))),
      delete_(std::make_unique<PreparedStatement>(
          db.prepare("DELETE FROM " + quoted(std::string(table)) + " WHERE rowid = ?"))) {
  rowids_->bind(1, Cell(owner.com_code));
  rowids_->bind(2, Cell(owner.sub_code));
}

PeriodWriter::~PeriodWriter() = default;

// With five stored rows and num_yrs 3, rows 1 to 3 are edited and two are deleted; with two stored
// and num_yrs 4, two are edited and periods 3 and 4 are added.
void PeriodWriter::store(const Table& StatPLArr, int16_t num_yrs,
                         const std::function<void(int16_t k, std::vector<Cell>& values)>& values) {
  Transaction tx(db_);

  // The list is complete before the first write, because the edits change PeriodNum, the very
  // field the query sorts by.
  std::vector<double> stored;  // the owner's rows, by rowid, in period order
  rowids_->reset();
  while (rowids_->step()) stored.push_back(rowids_->column(0).number());
  rowids_->reset();
  const int16_t rows = to_int16_checked(static_cast<long long>(stored.size()));

  Cell header[kHeaderCount];
  std::vector<Cell> row_values;
  row_values.reserve(value_count_);
  // Converts period k: the row header first, then the value fields.
  auto convert_period = [&](int16_t k) {
    header[0] = Cell(owner_.com_code);
    header[1] = Cell(owner_.sub_code);
    header[2] = heading_text(StatPLArr(pl::Heading, k));
    const Cell& months = StatPLArr(pl::Months, k);
    header[3] = month_ == MonthWidth::Int16 ? Cell(cell_to_int16(months)) : Cell(cell_to_int32(months));
    header[4] = Cell(k);
    row_values.clear();
    values(k, row_values);
    // A wrong count would shift the parameters: one value too few would put the rowid of an edit
    // in the last value's place.
    if (row_values.size() != value_count_) raise(kInvalidCall, "wrong number of values for a period row");
  };
  // Binds the converted period (and the rowid of an edited row) and runs `st`.
  auto write = [&](PreparedStatement& st, const Cell* rowid) {
    int i = 1;
    for (const Cell& c : header) st.bind(i++, c);
    for (const Cell& c : row_values) st.bind(i++, c);
    if (rowid) st.bind(i, *rowid);
    st.step();
    st.reset();
  };

  // A negative num_yrs counts as 0, so no row is edited and the last loop deletes them all.
  const int edited = std::min<int>(std::max<int>(num_yrs, 0), rows);
  for (int k = 1; k <= edited; ++k) {
    convert_period(static_cast<int16_t>(k));
    const Cell rowid(stored[k - 1]);
    write(*update_, &rowid);
  }
  // The counter is an int so that it can pass 32767 and end the loop; a 16-bit one could not.
  for (int k = rows + 1; k <= num_yrs; ++k) {
    convert_period(static_cast<int16_t>(k));
    write(*insert_, nullptr);
  }
  // The list counts from 0, so stored[edited] is the first surplus row: with five rows and three
  // edited, entries 3 and 4 go.
  for (int i = edited; i < rows; ++i) {
    delete_->bind(1, Cell(stored[i]));
    delete_->step();
    delete_->reset();
  }
  // Reached only when every write succeeded; an error above leaves the transaction uncommitted.
  tx.commit();
}

}  // namespace qv::period_records
