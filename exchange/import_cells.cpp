#include "import_cells.h"

#include <cmath>
#include <string>

#include "number_format.h"
#include "qv_error.h"

namespace qv {
namespace {

std::string where(int16_t line, int16_t p) {
  return "line " + std::to_string(line) + ", period " + std::to_string(p);
}

std::string shown(const Cell& cell) { return "\"" + cell_text(cell) + "\""; }

}  // namespace

double Import_Number(const Cell& cell) {
  const double v = cell_leading_number(cell);
  if (!std::isfinite(v)) raise(kOverflow);
  return v;
}

double Import_Number(const Table& ImportArr, int16_t line, int16_t p) {
  const Cell& cell = ImportArr(line, p);
  const double v = cell_leading_number(cell);
  if (!std::isfinite(v)) raise(kOverflow, where(line, p) + ": " + shown(cell) + " is beyond the range of numbers");
  return v;
}

double Import_Strict_Number(const Cell& cell, const std::string& what) {
  try {
    return cell_to_double(cell);
  } catch (const QvError& e) {
    const char* fault = e.number() == kOverflow ? " is beyond the range of numbers" : " is not a number";
    raise(e.number(), what + ": " + shown(cell) + fault);
  }
}

double Import_Strict_Number(const Table& ImportArr, int16_t line, int16_t p) {
  return Import_Strict_Number(ImportArr(line, p), where(line, p));
}

double Import_Total(double value, int16_t row) {
  if (!std::isfinite(value)) {
    raise(kOverflow, "the total of row " + std::to_string(row) + " is beyond the range of numbers");
  }
  return value;
}

int32_t Import_Whole32(double value) { return cell_to_int32(Cell(value)); }

}  // namespace qv
