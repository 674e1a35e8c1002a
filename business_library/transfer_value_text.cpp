/*
 * Turns one cell into text by its place on the line; both forms start from cell_text, and the last
 * form reshapes numbers.
 */
#include "transfer_value_text.h"

#include "number_format.h"

namespace qv {
namespace {

bool written_as_number(const Cell& value) {
  switch (value.kind()) {
    case Cell::Kind::Int16:
    case Cell::Kind::Int32:
    case Cell::Kind::Single:
    case Cell::Kind::Double: return true;
    default: return false;
  }
}

}  // namespace

std::string transfer_comma_form(const Cell& value) { return cell_text(value); }

std::string transfer_last_form(const Cell& value) {
  if (!written_as_number(value)) return cell_text(value);
  std::string digits = cell_text(value);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  // The sign is already off, so -0.5 ends as "-.5 "; a lone 0 keeps its digit.
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  return (negative ? "-" : " ") + digits + " ";
}

}  // namespace qv
