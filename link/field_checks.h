#pragma once
// Key and leave checks of the wizard's worksheet and period fields and of
// the workbook dialog's boxes.

#include <cstdint>
#include <string>

#include "link_state.h"

namespace qv {

enum class KeyAction : uint8_t {
  Pass,         // the key goes into the box
  NextControl,  // Enter: the focus moves on
  Discard,      // refused: the beep and the message were given
};

inline constexpr int16_t kKeyEnter = 13;
inline constexpr int16_t kKeyBackspace = 8;
inline constexpr int16_t kKeyDelete = 127;

// The wizard's column boxes: letters pass (and set LinksChanged); anything
// else but Backspace and Delete gives "Not a valid Column alpha." ("Edit
// Check", Help at topic 21 of the help file).
KeyAction txtCol_KeyPress(LinkState& link, int16_t key, const std::string& help_file);
// The wizard's row boxes and ending period: digits pass (rows also set
// LinksChanged); others "Not a valid digit".
KeyAction txtRow_KeyPress(LinkState& link, int16_t key, const std::string& help_file);
KeyAction cboEndPeriod_KeyPress(int16_t key, const std::string& help_file);

// Leaving the fields: a column trimmed and in capitals, "B" when blank; a
// row "1" when blank.
std::string txtCol_LostFocus(const std::string& text);
std::string txtRow_LostFocus(const std::string& text);

// The link library's wizard: the year boxes take digits and Backspace;
// Enter, Delete and any other key give "Not a valid digit". The range's row
// boxes take digits, its column boxes letters, both also Enter (which stays
// in the box) and Backspace, and mark the links changed; any other key beeps
// and is dropped without a message.
KeyAction txtYear_KeyPress(int16_t key, const std::string& help_file);
KeyAction txtRange_KeyPress(LinkState& link, int16_t key, bool column);

// The workbook dialog's boxes: rows and sheet take digits, Backspace, Enter
// and Delete ("Rows must be Numeric (0..9)", "Sheet number must be Numeric
// (1..9)", "Edit Check" with Help at topic 21); columns take letters and
// Backspace ("Columns must be Alphabetic (A..Z)", OK only). With the link
// library's rules the rows take only digits and the sheet only 1 to 9, its
// message then in an untitled OK box without Help.
KeyAction GetDBase_Row_KeyPress(int16_t key, const std::string& help_file, bool library = false);
KeyAction GetDBase_Sheet_KeyPress(int16_t key, const std::string& help_file, bool library = false);
KeyAction GetDBase_Col_KeyPress(int16_t key);

}  // namespace qv
