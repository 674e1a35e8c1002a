#pragma once
// How the importers take a cell of the import table:
//   copied        the cell as it stands (text, or the number 0 of an empty field);
//   number        the number the cell's text begins with, blanks, tabs and
//                 line feeds skipped, 0 when it begins with none; a number
//                 beyond the range of numbers raises 6;
//   strict number the whole cell as a number; a text that is not one raises 13.
// The errors name the line and period, so the reader can say what it left out.

#include <cstdint>
#include <string>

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

}  // namespace qv
