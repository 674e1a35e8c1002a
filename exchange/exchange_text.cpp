/*
 * Turns a stored value into one cell of the file; missing values and texts are settled first, so
 * only a present, non-text value reaches the number formatting.
 */
#include "exchange_text.h"

#include <cmath>

#include "number_format.h"

namespace qv::exchange {

std::string text_cell(std::string_view text) {
  std::string plain(text);
  for (char& ch : plain) {
    if (ch == '\r' || ch == '\n') ch = ' ';
  }
  const bool quote = plain.empty() || plain.find(',') != std::string::npos || plain.front() == '"';
  if (!quote) return plain;
  // Reached only when quoting: a,"b" becomes "a,'b'", while 5" pipe stays bare and keeps its
  // double quote.
  for (char& ch : plain) {
    if (ch == '"') ch = '\'';
  }
  return '"' + plain + '"';
}

std::string value_text(const Cell& value, Format format) {
  const bool missing = value.is_null() || value.is_empty();
  switch (format) {
    case Format::Text: return text_cell(missing ? std::string() : cell_text(value));
    case Format::YesNo: return !missing && value.number() != 0 ? "True" : "False";
    default: break;
  }
  if (missing) return "0";
  if (value.is_text()) return text_cell(value.text());
  switch (format) {
    case Format::Single: return fixed_number_text(value.number(), 7);
    case Format::Double: return fixed_number_text(value.number(), 15);
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Format::None also ends here.
    default: return std::to_string(std::llround(value.number()));
  }
}

}  // namespace qv::exchange
