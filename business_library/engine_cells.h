#pragma once
// How a value goes between the database engine and a Cell (cell.h): read
// back by the column's declared type, bound as a parameter, converted to
// the type of the field it is written to; for the database layer's own
// sources.

#include "cell.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv::detail {

// How a declared column type is read and written.
enum class FieldType { Any, Int16, Int32, Single, Double, Bool, Text };

// The type a column declared as `decl` (null: none) is read and written as.
FieldType field_type(const char* decl);

// The value of column i (from 0) of the statement's current row, read as
// `type`.
Cell read_column(sqlite3_stmt* st, int i, FieldType type);

// Binds the cell to parameter i (from 1) of the statement on `db`; an empty
// or null cell binds the null value.
void bind_cell(sqlite3* db, sqlite3_stmt* st, int i, const Cell& c);

// Converts a value to the type of the field it is written to.
Cell convert_for_field(const Cell& v, FieldType type);

}  // namespace qv::detail
