#pragma once
// Checks shared by the entry screens that need no window: key codes, blank
// and percentage tests, the parts of a period heading, the help file name.
// Truth values are 16-bit, true = -1.

#include <cstdint>
#include <string>

#include "cell.h"
#include "company_state.h"
#include "vb_bool.h"

namespace qv {

// Key codes of key-down events: 37 to 40 are the left, up, right and down arrows.
VbBool isArrowKey(int16_t key_code);

// Character codes of key-press events.
VbBool isDigit(int16_t key_ascii);       // '0'..'9'
VbBool isDigitKey(int16_t key_ascii);    // '0'..'9', Enter (13), Backspace (8)
VbBool isNumberKey(int16_t key_ascii);   // '0'..'9', '-', '.', Enter, Backspace
VbBool isLetterKey(int16_t key_ascii);   // 'A'..'Z', 'a'..'z'

// True when the value with blanks removed at both ends is the empty text; an
// empty cell counts as blank, a number or the null value does not.
VbBool isBlankText(const Cell& value);

// True when the value is a number from 0 to 100 inclusive. Otherwise (also
// for text that is not a number) shows "The percentage need to be between 0
// and 100 inclusive. Please correct." under "Edit Check" and gives false.
VbBool isValidPercent(const Cell& value);

// Part number 1 (the month) or 2 (the year) of a period heading such as
// "Jun - 2001": the text before the first dash, and the text after the
// character that follows the dash, both without surrounding blanks. A heading
// without a dash is all year when it is numeric (kept as it is), else both
// parts are empty; a heading ending in its dash has an empty year; any other
// part number gives "".
// A heading held as a number reads as its text.
std::string Get_Heading_Part(const Cell& heading, int16_t part);

// 1: the country's help file (HelpFileName); 2: the pop-up topic file
// "QVTopicID.txt"; anything else: "".
std::string HHSetHelpFile(const CompanyState& company, int16_t intSelHelpFile);

}  // namespace qv
