#pragma once
// One line of an exchange file cut into its fields, as the import reads it.
//
// A field is a text, or the whole number 0 for an empty field. A double
// quote opens a quoted field that ends at the next double quote and may hold
// commas; when its text is a number it is taken as the nearest whole number
// ("1,234.56" in quotes gives "1235"), and the character after the closing
// quote is skipped, whatever it is. An unquoted field is the text up to the
// next comma, blanks and all; a comma at the very end adds no field. A line
// that begins with a comma starts with an empty field, like any other.
//
// A spreadsheet-prepared template begins every line after the first with a
// label, which is dropped before the line is cut: a quoted label must hold at
// least one character and an unquoted one at least two, or the whole line
// counts as empty.

#include <string>
#include <string_view>
#include <vector>

#include "cell.h"

namespace qv {

// The fields of a line, numbered from 1; a field beyond the last raises the
// subscript error (9). The field last asked for is kept, so that an error
// raised while a field is read can be told by the line and that field.
class ImportFields {
 public:
  int count() const { return static_cast<int>(cells_.size()); }
  const Cell& operator()(int k) const;
  void add(Cell field) { cells_.push_back(std::move(field)); }
  void clear() {
    cells_.clear();
    last_asked_ = 0;
  }
  // The field last asked for (0 before any): beyond count() when it was
  // missing.
  int last_asked() const { return last_asked_; }

 private:
  std::vector<Cell> cells_;
  mutable int last_asked_ = 0;
};

// Cuts the text into `fields` (emptied first). False, with why in `fault`
// when given, for an empty text, a quote that is not closed and a quoted
// number beyond the range of numbers.
bool Split_Import_Line(ImportFields& fields, std::string_view text, std::string* fault = nullptr);

// The text of a template line after its label; "" when the line counts as
// empty (its label too short).
std::string_view Drop_Template_Label(std::string_view line);

// The field as text: a text as it stands, the empty field (the number 0) as "".
std::string Field_Text(const Cell& field);

}  // namespace qv
