// Key and leave checks of the link's worksheet and period fields.

#include "field_checks.h"

#include "entry_checks.h"
#include "prompter.h"
#include "text_case.h"

namespace qv {
namespace {

constexpr int kFieldHelpTopic = 21;

// Shared refusal: beep, message, then Discard, so a caller can return the result directly. The
// help file matters only when with_help is set.
KeyAction refuse(const std::string& text, const std::string& help_file, bool with_help) {
  prompter().beep();
  if (with_help)
    message_box(text, MsgButtons::OkHelp, MsgIcon::Information, "Edit Check", help_file, kFieldHelpTopic);
  else
    message_box(text, MsgButtons::Ok, MsgIcon::Information, "Edit Check");
  return KeyAction::Discard;
}

bool is_digit(int16_t key) { return key >= '0' && key <= '9'; }

// Enter moves on, while Backspace and Delete pass beside the digits so that a figure can be
// corrected.
KeyAction digits(int16_t key, const char* message, const std::string& help_file) {
  if (key == kKeyEnter) return KeyAction::NextControl;
  if (key == kKeyBackspace || key == kKeyDelete || is_digit(key)) return KeyAction::Pass;
  return refuse(message, help_file, true);
}

}  // namespace

KeyAction txtCol_KeyPress(LinkState& link, int16_t key, const std::string& help_file) {
  if (key == kKeyEnter) return KeyAction::NextControl;
  if (key == kKeyBackspace || key == kKeyDelete) return KeyAction::Pass;
  if (is_true(isLetterKey(key))) {
    link.LinksChanged = kTrue;
    return KeyAction::Pass;
  }
  return refuse("Not a valid Column alpha.", help_file, true);
}

KeyAction txtRow_KeyPress(LinkState& link, int16_t key, const std::string& help_file) {
  const KeyAction a = digits(key, "Not a valid digit", help_file);
  // digits() also answers Pass for Backspace and Delete, so the key is tested again: '5' marks the
  // links changed, Backspace does not.
  if (a == KeyAction::Pass && is_digit(key)) link.LinksChanged = kTrue;
  return a;
}

KeyAction cboEndPeriod_KeyPress(int16_t key, const std::string& help_file) {
  return digits(key, "Not a valid digit", help_file);
}

std::string txtCol_LostFocus(const std::string& text) {
  // " ab " becomes "AB"; a box of blanks becomes "B".
  const std::string t = upper_case(trim_blanks(text));
  return t.empty() ? "B" : t;
}

std::string txtRow_LostFocus(const std::string& text) {
  // The trimmed text serves only for the blank test. " 12 " is returned with its blanks, and only
  // an empty or blank box turns into "1".
  return trim_blanks(text).empty() ? "1" : text;
}

// Does not go through digits(), which would let Enter and Delete in; here both get the message.
KeyAction txtYear_KeyPress(int16_t key, const std::string& help_file) {
  if (key == kKeyBackspace || is_digit(key)) return KeyAction::Pass;
  return refuse("Not a valid digit", help_file, true);
}

KeyAction txtRange_KeyPress(LinkState& link, int16_t key, bool column) {
  // One handler serves both ends of a range: column chooses between letters and digits, so 'C'
  // passes in a column box and is dropped in a row box.
  const bool typed = column ? is_true(isLetterKey(key)) : is_digit(key);
  if (!typed && key != kKeyEnter && key != kKeyBackspace) {
    prompter().beep();
    return KeyAction::Discard;
  }
  // Enter and Backspace arrive here too and mark the links changed, unlike in txtCol_KeyPress and
  // txtRow_KeyPress.
  link.LinksChanged = kTrue;
  return KeyAction::Pass;
}

KeyAction GetDBase_Row_KeyPress(int16_t key, const std::string& help_file, bool library) {
  constexpr const char* kMessage = "Rows must be Numeric (0..9)";
  if (!library) return digits(key, kMessage, help_file);
  // Under the library's rules even Backspace, Enter and Delete are refused with the message.
  return is_digit(key) ? KeyAction::Pass : refuse(kMessage, help_file, true);
}

KeyAction GetDBase_Sheet_KeyPress(int16_t key, const std::string& help_file, bool library) {
  constexpr const char* kMessage = "Sheet number must be Numeric (1..9)";
  if (!library) return digits(key, kMessage, help_file);
  // '0' is refused here, as sheets count from 1.
  if (key >= '1' && key <= '9') return KeyAction::Pass;
  // Written out instead of calling refuse(), whose box carries the "Edit Check" title and an icon.
  prompter().beep();
  message_box(kMessage, MsgButtons::Ok, MsgIcon::None, "");
  return KeyAction::Discard;
}

KeyAction GetDBase_Col_KeyPress(int16_t key) {
  if (key == kKeyBackspace || is_true(isLetterKey(key))) return KeyAction::Pass;
  // Enter and Delete end up here as well. The help file is left empty because the box has no Help
  // button.
  return refuse("Columns must be Alphabetic (A..Z)", "", false);
}

}  // namespace qv
