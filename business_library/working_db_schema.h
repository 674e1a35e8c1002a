#pragma once
// The tables of a working database, written once as data: each table with its
// fields (name, type, size) in creation order. The creation statements are
// generated from this list, and the record readers and writers take their
// field lists from it.

#include <string>
#include <string_view>
#include <vector>

namespace qv::working_db {

// Field types of the working database.
enum class FieldType {
  Long,     // signed 32-bit integer
  Integer,  // signed 32-bit integer as well (never 16-bit)
  Counter,  // signed 32-bit auto-number: each added row gets the next number, from 1
  Single,   // 32-bit floating point
  Double,   // 64-bit floating point
  Byte,     // whole number 0 to 255
  YesNo,    // -1 (true) or 0 (false)
  Text,     // text of at most `size` characters
};

struct FieldDef {
  std::string name;
  FieldType type;
  int size = 0;      // Text: the most characters the field holds; 0 for other types
  bool key = false;  // an integer primary key (one row per value); Counter fields always are
};

struct TableDef {
  std::string name;
  std::vector<FieldDef> fields;

  // The fields' names in creation order.
  std::vector<std::string> field_names() const;
  // The field of that name (letter case ignored), or nullptr.
  const FieldDef* find_field(std::string_view field) const;
};

// Longest text of a Text field declared without a size.
inline constexpr int kDefaultTextSize = 255;

// Every table of a new working database, in creation order.
const std::vector<TableDef>& tables();

// The table of that name (letter case ignored, as the engine matches names),
// or nullptr.
const TableDef* find_table(std::string_view name);

// The fields' names of a table in creation order; raises the engine error for
// a name that is no table of the working database.
std::vector<std::string> field_names(std::string_view table);

// The type's name: "Long", "Integer", "Counter", "Single", "Double", "Byte",
// "YesNo" or "Text".
std::string_view type_name(FieldType type);

// The column type a field is declared with in the database file: the type's
// name in capitals, with the size for text ("TEXT(25)"); "INTEGER" for an
// integer primary key.
std::string declared_type(const FieldDef& field);

// The statement that creates a table: every column with its declared type and
// a CHECK rule that refuses a value the field's type cannot hold (a fraction
// or a number beyond 32 bits in a whole-number field, a Byte outside 0 to 255,
// a YesNo other than -1 and 0, a text longer than its size). Text compares
// without regard to letter case.
std::string create_statement(const TableDef& table);

// The statement that adds a field to a table made before the field was part
// of it: the column as create_statement declares it, every stored row
// holding the null value. A key or auto-number field cannot be added so
// (raises the engine error).
std::string add_column_statement(const TableDef& table, const FieldDef& field);

// The statement that creates the index of a table's company rows, on
// (CCode, SCode, PeriodNum) as far as the table has those fields, so that
// loading or storing one company reads only its own rows in period order;
// "" for a table whose rows are not kept per company. It creates nothing
// when the index is there already.
std::string company_index_statement(const TableDef& table);
std::string company_index_name(const TableDef& table);

// The statement that creates the index of a table's rows by name (the
// companies and the subsidiaries), on the name and the country, each
// compared without regard to letter case as the look-ups by name compare
// them; "" for a table not looked up by name. It creates nothing when the
// index is there already.
std::string name_index_statement(const TableDef& table);
std::string name_index_name(const TableDef& table);

// Every index of a table (of its company rows, of its rows by name), each by
// its name and the statement that creates it.
struct IndexDef {
  std::string name;
  std::string statement;
};
std::vector<IndexDef> indexes(const TableDef& table);

}  // namespace qv::working_db
