/*
 * Turns the cells of an import file into the numbers, texts and truth values to be stored, and
 * words the refusal when one does not fit. The converters return the value or raise a QvError.
 * Amount_Fault and Months_Fault run the cell conversions as a trial and hand back a sentence
 * instead of raising, while Field_Fault makes such a sentence from an error already raised.
 * Nothing here keeps state between calls.
 */
#include "import_cells.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "import_fields.h"
#include "number_format.h"
#include "qv_error.h"
#include "text_case.h"
#include "working_db_schema.h"

namespace qv {
namespace {

std::string where(int16_t line, int16_t p) {
  return "line " + std::to_string(line) + ", period " + std::to_string(p);
}

std::string shown(const Cell& cell) { return "\"" + cell_text(cell) + "\""; }

}  // namespace

std::string Field_Shown(const Cell& field) {
  std::string text = cell_text(field);
  if (text.size() > 24) text = text.substr(0, 24) + "...";
  for (char& ch : text) {
    // Without the cast, a UTF-8 byte from 0x80 up would be negative where char is signed, pass as
    // below 0x20 and turn into "?".
    const auto code = static_cast<unsigned char>(ch);
    if (code < 0x20 || code == 0x7F) ch = '?';
  }
  return "\"" + text + "\"";
}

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
    // The error keeps its number and gains only the words, so a caller that tells overflow from
    // mismatch still can.
    raise(e.number(), what + ": " + shown(cell) + fault);
  }
}

double Import_Strict_Number(const Table& ImportArr, int16_t line, int16_t p) {
  return Import_Strict_Number(ImportArr(line, p), where(line, p));
}

double Import_Total(double value, int16_t row) {
  // Finite amounts can still add up to infinity, so the sum needs its own check.
  if (!std::isfinite(value)) {
    raise(kOverflow, "the total of row " + std::to_string(row) + " is beyond the range of numbers");
  }
  return value;
}

int32_t Import_Whole32(double value) { return cell_to_int32(Cell(value)); }

double Import_Field(const Cell& field, exchange::Conversion conversion) {
  using exchange::Conversion;
  switch (conversion) {
    // Rounds only, 2.5 to 2 and 3.5 to 4: the 32-bit range is not checked here, so a caller
    // storing the result must narrow it.
    case Conversion::Whole: return round_half_even(cell_to_double(field));
    case Conversion::Number: return Import_Number(field);
    case Conversion::Single: return cell_to_single(field);
    default: return cell_to_double(field);  // the reader names the field
  }
}

std::optional<std::string> Amount_Fault(const Cell& field, exchange::Format format, bool leading) {
  using exchange::Format;
  std::string allowed;
  switch (format) {
    case Format::Whole: allowed = "a whole number from -2147483648 to 2147483647 (a fraction is rounded)"; break;
    case Format::Single: allowed = "a number from -3.402823E+38 to 3.402823E+38"; break;
    case Format::Double: allowed = "a number from -1.79769313486232E+308 to 1.79769313486232E+308"; break;
    default: return std::nullopt;
  }
  if (leading) allowed += "; a text that does not begin with a number counts as 0";
  allowed = ". Allowed: " + allowed + ".";
  if (field.is_text()) {
    for (const char ch : field.text()) {
      const auto code = static_cast<unsigned char>(ch);
      // Checked before converting, because a leading number ends where its digits do: "12"
      // followed by code 1 would otherwise pass as 12. The code is given as a number since
      // Field_Shown would show just "?".
      if ((code < 0x20 && ch != '\t') || code == 0x7F)
        return "a control character (code " + std::to_string(code) + ") is not part of an amount" + allowed;
    }
  }
  const std::string shown = Field_Shown(field);
  try {
    const double v = leading ? cell_leading_number(field) : cell_to_double(field);
    if (!std::isfinite(v)) return shown + " is beyond the range of numbers" + allowed;
    // The results of these two calls are dropped; only whether they raise matters. 3000000000 is
    // finite, so it gets this far, then fails as Whole with "is out of range" but passes as
    // Single.
    if (format == Format::Whole) cell_to_int32(Cell(v));
    if (format == Format::Single) cell_to_single(Cell(v));
    return std::nullopt;
  } catch (const QvError& e) {
    return shown + (e.number() == kOverflow ? " is out of range" : " is not an amount") + allowed;
  }
}

std::optional<std::string> Months_Fault(const Cell& field) {
  const std::string allowed = ". Allowed: a whole number of months from -32768 to 32767 (a fraction is rounded).";
  if (field.is_text()) {
    for (const char ch : field.text()) {
      const auto code = static_cast<unsigned char>(ch);
      if ((code < 0x20 && ch != '\t') || code == 0x7F)
        return "a control character (code " + std::to_string(code) + ") is not part of a number" + allowed;
    }
  }
  try {
    cell_to_int16(field);
    return std::nullopt;
  } catch (const QvError& e) {
    return Field_Shown(field) + (e.number() == kOverflow ? " is out of range" : " is not a number") + allowed;
  }
}

std::string Field_Fault(const Cell& field, const QvError& error) {
  if (error.what() != error_text(error.number())) return error.what();
  switch (error.number()) {
    case kTypeMismatch: return Field_Shown(field) + " is not a number";
    case kOverflow: return Field_Shown(field) + " is out of range";
    default: return Field_Shown(field) + ": " + error.what();
  }
}

std::string Import_Text(const Cell& field, std::string_view table, std::string_view column) {
  std::string text = Field_Text(field);
  const working_db::TableDef* t = working_db::find_table(table);
  const working_db::FieldDef* f = t ? t->find_field(column) : nullptr;
  // Characters as the database counts them: every byte but a UTF-8 continuation byte.
  const auto characters = std::count_if(text.begin(), text.end(), [](char ch) {
    // "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, giving one
    // character.
    return (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  });
  // A table or column the schema does not know, or a column that is not text, sets no limit and
  // the text is returned whole.
  if (f && f->type == working_db::FieldType::Text && characters > f->size) {
    raise(kOverflow, Field_Shown(field) + " is longer than the " + std::to_string(f->size) +
                         " characters it is kept in");
  }
  return text;
}

bool Import_Boolean(const Cell& field) {
  if (field.is_text()) {
    // The words are tried first because the numeric conversion below would raise on them.
    const std::string_view text = trim_blanks(field.text());
    if (same_text_any_case(text, "True")) return true;
    if (same_text_any_case(text, "False")) return false;
  }
  return cell_to_double(field) != 0;
}

}  // namespace qv
