#pragma once
// How the importers take a cell of the import table:
//   copied        the cell as it stands (text, or the number 0 of an empty field);
//   number        the number the cell's text begins with, blanks, tabs and
//                 line feeds skipped, 0 when it begins with none; a number
//                 beyond the range of numbers raises 6;
//   strict number the whole cell as a number; a text that is not one raises 13.
// The errors name the line and period, so the reader can say what it left out.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "exchange_lines.h"
#include "number_format.h"
#include "qv_error.h"
#include "table.h"

namespace qv {

double Import_Number(const Table& ImportArr, int16_t line, int16_t p);
double Import_Strict_Number(const Table& ImportArr, int16_t line, int16_t p);

// The number of any cell read as Import_Number reads one (no line named),
// and the strict number of any cell, `what` naming it in the error.
double Import_Number(const Cell& cell);
double Import_Strict_Number(const Cell& cell, const std::string& what);

// A total worked out for a row (named in the error): raises 6 when it is
// beyond the range of numbers.
double Import_Total(double value, int16_t row);

// A whole number for a 32-bit field, halves to even; raises 6 outside the range.
int32_t Import_Whole32(double value);

// A field of a line taken as the line table says: a whole number (halves to
// even), the number its text begins with, a single, a strict number; a text
// that is not a number raises 13 where one is needed.
double Import_Field(const Cell& field, exchange::Conversion conversion);

// Whether an amount of the file can be stored in a field of that type (a
// whole number, a single or a double; any other type takes any text).
// `leading`: the number the text begins with is what is stored (a text that
// begins with none counts as 0); else the whole cell must be the number.
// Nothing when it can; else what is wrong with it and what is allowed, as
// the rest of a sentence that names the field first ("\"abc\" is not an
// amount. Allowed: ...").
std::optional<std::string> Amount_Fault(const Cell& field, exchange::Format format, bool leading);

// A field's text as a message shows it: in double quotes, cut after 24
// characters, a control character as "?".
std::string Field_Shown(const Cell& field);

// What is wrong with a field that raised `error` as it was read, as the rest
// of a sentence that names the field first: the error's own words, or for
// an error that has none the field's text and what it is ("\"abc\" is not
// a number", "\"99999\" is out of range").
std::string Field_Fault(const Cell& field, const QvError& error);

// A text field of the file as it stands, for a text column of the working
// database (`table`, `column`): raises 6 when it is longer than the column
// holds.
std::string Import_Text(const Cell& field, std::string_view table, std::string_view column);

// Whether a field of the months line holds a number of months the program
// keeps (a whole number from -32768 to 32767, halves to even): nothing when
// it does, else what is wrong and what is allowed, as Amount_Fault says it.
std::optional<std::string> Months_Fault(const Cell& field);

// "True", "False" (any case, blanks around ignored) or a number (not 0:
// true); anything else raises 13.
bool Import_Boolean(const Cell& field);

// A value put into a member of that type: whole numbers halves to even,
// raising 6 beyond the type's range.
template <typename T>
T Import_Narrow(double value) {
  if constexpr (std::is_same_v<T, int16_t>) {
    return cell_to_int16(Cell(value));
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return cell_to_int32(Cell(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return cell_to_single(Cell(value));
  } else {
    static_assert(std::is_same_v<T, double>);
    if (!std::isfinite(value)) raise(kOverflow);
    return value;
  }
}

}  // namespace qv
