/*
 * Carries values between SQLite and Cell in both directions. For reading, field_type turns a
 * column's declared type into a FieldType, and read_column combines that with the type SQLite
 * stored in the row. For writing, convert_for_field shapes a value to its field and bind_cell
 * hands a cell to a statement according to its kind. The only state kept between calls is
 * field_type's per-thread list of declarations.
 */
#include "engine_cells.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine_file_faults.h"
#include "lower_case.h"
#include "number_format.h"

namespace qv::detail {
namespace {

// The type of a declared type, lower-cased.
FieldType type_of_lowered(std::string_view d) {
  // The tests look for substrings, so their order decides: "smallint" also contains "int" and must
  // meet the Int16 test first, and "real4" must be caught before "real". A "bigint" gets as far as
  // Int32, while "datetime" matches nothing and gives Any.
  auto has = [&](const char* s) { return d.find(s) != std::string_view::npos; };
  if (has("char") || has("text") || has("memo") || has("clob")) return FieldType::Text;
  if (has("short") || has("smallint") || has("int16")) return FieldType::Int16;
  if (has("bit") || has("bool") || has("yesno") || has("logical")) return FieldType::Bool;
  if (has("single") || has("real4") || has("float4")) return FieldType::Single;
  if (has("double") || has("real") || has("float") || has("currency") || has("numeric")) return FieldType::Double;
  if (has("long") || has("int") || has("counter") || has("byte")) return FieldType::Int32;
  return FieldType::Any;
}

// The type of a declared type, worked out afresh.
FieldType type_of_declared(const char* decl) {
  // A declared type as short as the program's own is lower-cased in place,
  // not copied.
  char lowered[64];
  // Up to 63 characters end inside the loop; a longer declaration fills the buffer without
  // reaching its terminator and goes through lower() instead.
  for (size_t size = 0; size < sizeof lowered; ++size) {
    if (decl[size] == '\0') return type_of_lowered(std::string_view(lowered, size));
    lowered[size] = static_cast<char>(lower_ascii(static_cast<unsigned char>(decl[size])));
  }
  return type_of_lowered(lower(decl));
}

}  // namespace

FieldType field_type(const char* decl) {
  // SQLite gives no declared type for the result of an expression.
  if (!decl) return FieldType::Any;
  // A set of rows asks this of every column it reads, and a file declares
  // few types: the ones met before are kept, by their text, on this thread.
  struct Known {
    std::string decl;
    FieldType type;
  };
  // Once 32 declarations are kept, further ones are still answered correctly but worked out on
  // each call. The cap keeps the linear search short.
  constexpr size_t kMostKept = 32;
  thread_local std::vector<Known> known;
  for (const Known& k : known)
    if (std::strcmp(k.decl.c_str(), decl) == 0) return k.type;
  const FieldType type = type_of_declared(decl);
  if (known.size() < kMostKept) known.push_back({decl, type});
  return type;
}

Cell read_column(sqlite3_stmt* st, int i, FieldType type) {
  // SQLite lets a row hold a value of another type than its column declares, so the stored type
  // picks the branch and the declared one only refines it.
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return Cell::null();
    case SQLITE_INTEGER: {
      sqlite3_int64 v = sqlite3_column_int64(st, i);
      // An integer too large for its column's type widens instead of being cut: 40000 in an Int16
      // column comes back as Int32, and 3000000000 as a double.
      if (type == FieldType::Int16 && v >= INT16_MIN && v <= INT16_MAX) return Cell(static_cast<int16_t>(v));
      if (type == FieldType::Bool) return Cell(v != 0);
      if (type == FieldType::Single) return Cell(static_cast<float>(v));
      if (type == FieldType::Double) return Cell(static_cast<double>(v));
      if (v >= INT32_MIN && v <= INT32_MAX) return Cell(static_cast<int32_t>(v));
      return Cell(static_cast<double>(v));
    }
    case SQLITE_FLOAT: {
      double v = sqlite3_column_double(st, i);
      if (type == FieldType::Single) return Cell(static_cast<float>(v));
      return Cell(v);
    }
    default: {
      // Text and blobs both arrive here. SQLite can return a null pointer, for a zero-length blob
      // for instance, and std::string must not be built from one.
      const unsigned char* t = sqlite3_column_text(st, i);
      return Cell(std::string(t ? reinterpret_cast<const char*>(t) : ""));
    }
  }
}

void bind_cell(sqlite3* db, sqlite3_stmt* st, int i, const Cell& c) {
  int rc;
  switch (c.kind()) {
    case Cell::Kind::Empty:
    case Cell::Kind::Null: rc = sqlite3_bind_null(st, i); break;
    case Cell::Kind::Int16:
    case Cell::Kind::Int32:
    case Cell::Kind::Bool: rc = sqlite3_bind_int64(st, i, static_cast<sqlite3_int64>(c.number())); break;
    case Cell::Kind::Single:
    case Cell::Kind::Double: rc = sqlite3_bind_double(st, i, c.number()); break;
    case Cell::Kind::Text:
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the cell need not outlive this call.
      rc = sqlite3_bind_text(st, i, c.text().c_str(), static_cast<int>(c.text().size()), SQLITE_TRANSIENT);
      break;
    default: rc = SQLITE_MISUSE;
  }
  if (rc != SQLITE_OK) raise_db(db, "bind");
}

Cell convert_for_field(const Cell& v, FieldType type) {
  // Handled before the switch so that a missing value stays null in every field type, rather than
  // becoming 0, false or an empty text.
  if (v.is_empty() || v.is_null()) return Cell::null();
  switch (type) {
    case FieldType::Int16: return Cell(cell_to_int16(v));
    case FieldType::Int32: return Cell(cell_to_int32(v));
    // Any nonzero number counts as true, so both -1 and 0.5 do.
    case FieldType::Bool: return Cell(cell_to_double(v) != 0);
    case FieldType::Single: return Cell(cell_to_single(v));
    case FieldType::Double: return Cell(cell_to_double(v));
    case FieldType::Text: return Cell(cell_text(v));
    default: return v;
  }
}

}  // namespace qv::detail
