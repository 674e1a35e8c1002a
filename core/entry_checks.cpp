/*
 * Small tests on key codes and cell values, the splitting of period headings and the choice of
 * help file. The key tests build on one another, from isDigit through isDigitKey to isNumberKey,
 * so a change to one widens or narrows those after it.
 */
#include "entry_checks.h"

#include "number_format.h"
#include "prompter.h"
#include "text_case.h"

namespace qv {

VbBool isArrowKey(int16_t key_code) { return to_vb(key_code >= 37 && key_code <= 40); }

VbBool isDigit(int16_t key_ascii) { return to_vb(key_ascii >= '0' && key_ascii <= '9'); }

VbBool isDigitKey(int16_t key_ascii) { return to_vb(is_true(isDigit(key_ascii)) || key_ascii == 13 || key_ascii == 8); }

VbBool isNumberKey(int16_t key_ascii) {
  return to_vb(is_true(isDigitKey(key_ascii)) || key_ascii == '-' || key_ascii == '.');
}

VbBool isLetterKey(int16_t key_ascii) {
  return to_vb((key_ascii >= 'A' && key_ascii <= 'Z') || (key_ascii >= 'a' && key_ascii <= 'z'));
}

VbBool isBlankText(const Cell& value) {
  if (value.is_empty()) return kTrue;
  if (!value.is_text()) return kFalse;
  return to_vb(trim_blanks(value.text()).empty());
}

VbBool isValidPercent(const Cell& value) {
  bool valid = false;
  try {
    // An empty cell converts to 0 and passes, while text that is no number raises a QvError.
    const double v = cell_to_double(value);
    valid = v >= 0 && v <= 100;
  } catch (const QvError&) {
    valid = false;  // not a number at all
  }
  if (!valid)
    message_box("The percentage need to be between 0 and 100 inclusive. Please correct.", MsgButtons::Ok,
                MsgIcon::Information, "Edit Check");
  return to_vb(valid);
}

std::string Get_Heading_Part(const Cell& heading_cell, int16_t part) {
  if (part != 1 && part != 2) return "";
  // Kept in a named string because the view below points into it.
  const std::string text = cell_text(heading_cell);
  const std::string_view heading = text;
  const size_t dash = heading.find('-');
  if (dash == std::string_view::npos) {
    if (part == 2 && !heading.empty() && is_numeric_text(heading)) return std::string(heading);
    return "";
  }
  if (part == 1) return std::string(trim_blanks(heading.substr(0, dash)));
  // The year starts two characters after the dash, skipping the blank of "Jun - 2001".
  const size_t year_start = dash + 2;
  // In "Jun - 2001" the dash is at 4 and the year starts at 6; in "Jun-2001" it starts at 5,
  // giving "001". For "Jun-" the start, 5, lies beyond the length, 4, where substr would throw.
  if (year_start >= heading.size()) return "";
  return std::string(trim_blanks(heading.substr(year_start)));
}


std::string HHSetHelpFile(const CompanyState& company, int16_t intSelHelpFile) {
  switch (intSelHelpFile) {
    case 1: return company.HelpFileName;
    case 2: return "QVTopicID.txt";
    default: return "";
  }
}

}  // namespace qv
