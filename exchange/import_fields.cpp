/*
 * Cuts one line into fields from left to right, with `pos` at the start of the field still to be
 * read. Fields cut before a fault stay in the caller's ImportFields, whose count then tells which
 * field failed. The label drop returns a view into the line it was given, so that line must
 * outlive the result.
 */
#include "import_fields.h"

#include <cmath>

#include "number_format.h"
#include "qv_error.h"

namespace qv {

const Cell& ImportFields::operator()(int k) const {
  // Kept before the range check, so that a missing field is still known by its number once the
  // error is caught.
  last_asked_ = k;
  if (k < 1 || k > count()) raise(kSubscript);
  return cells_[static_cast<size_t>(k - 1)];
}

bool Split_Import_Line(ImportFields& fields, std::string_view text, std::string* fault) {
  fields.clear();
  auto fail = [fault](const char* why) {
    if (fault) *fault = why;
    return false;
  };
  if (text.empty()) return fail("the line is empty");
  size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == '"') {
      const size_t close = text.find('"', pos + 1);
      if (close == std::string_view::npos) return fail("a double quote is not closed");
      const std::string_view inner = text.substr(pos + 1, close - pos - 1);
      if (const auto number = parse_numeric_text(inner)) {
        if (!std::isfinite(*number)) return fail("a quoted number is beyond the range of numbers");
        fields.add(Cell(format_number(*number, kPicWhole)));
      } else {
        fields.add(Cell(std::string(inner)));
      }
      // This can be one more than the size when the quote ends the text; the loop then stops
      // without reading.
      pos = close + 2;  // past the quote and the separator after it
      continue;
    }
    const size_t comma = text.find(',', pos);
    if (comma == std::string_view::npos) {
      fields.add(Cell(std::string(text.substr(pos))));
      pos = text.size();
    } else if (comma == pos) {
      fields.add(Cell(int16_t{0}));
      pos = comma + 1;
    } else {
      fields.add(Cell(std::string(text.substr(pos, comma - pos))));
      pos = comma + 1;
    }
  }
  return true;
}

std::string_view Drop_Template_Label(std::string_view line) {
  // Positions below are counted from 1, as the template rule states them.
  if (!line.empty() && line.front() == '"') {
    const size_t close = line.find('"', 1);
    // In `"N",100` the closing quote is character 3, so the rest starts at offset 4.
    if (close == std::string_view::npos || close + 1 <= 2) return {};
    const size_t drop = close + 2;  // the quoted label and the character after it
    return drop >= line.size() ? std::string_view() : line.substr(drop);
  }
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos || comma + 1 <= 2) return {};
  return line.substr(comma + 1);
}

std::string Field_Text(const Cell& field) { return field.is_text() ? field.text() : std::string(); }

}  // namespace qv
