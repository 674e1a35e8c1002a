#pragma once
// What the valuation screen's files share: text conversions, twips, the
// property that holds a control's help topic and the "Edit Check" box.

#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "entry_checks.h"
#include "prompter.h"
#include "refusal.h"
#include "vb_bool.h"

namespace qv::valuation_screen {

inline constexpr const char* kHelpProperty = "HelpContextID";

inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }

// The length in twips of `pixels` on this widget's screen.
inline int pixels_to_twips(const QWidget& widget, int pixels) {
  return static_cast<int>(std::lround(pixels * 1440.0 / widget.logicalDpiX()));
}

// The key code a key press hands its box's handler: 13 Enter, 8 Backspace,
// a printable character's code; 0 for every other key (left to the box).
inline int16_t key_ascii(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return 13;
  if (key.key() == Qt::Key_Backspace) return 8;
  if (!key.text().isEmpty() && key.text().at(0).isPrint()) return static_cast<int16_t>(key.text().at(0).unicode());
  return 0;
}

// How the screen shows a rate the analyst gives (a growth rate of the
// constant projection, a change of the Sensitivity and Target tabs): two
// decimals, and any further decimals it has up to the seven of the smallest
// adjustment ("2.00", "-0.50", "8.752213").
inline constexpr std::string_view kPicRateAsGiven = "#,##0.00#####";
// How it shows an amount the analyst gives (a realised end capital value):
// grouped, with the cents it has ("5,000,000", "5,000,000.5").
inline constexpr std::string_view kPicAmountAsGiven = "#,##0.##";

inline constexpr const char* kEditCheck = "Edit Check";
inline void edit_check(const std::string& text) { message_box(text, MsgButtons::Ok, MsgIcon::Information, kEditCheck); }

// The key filter of a box that takes a number (digits, "-" and "."): any
// other key is refused and dropped (KeyAscii := 0). True for Enter, which
// applies the box.
inline bool number_box_enter(int16_t& KeyAscii) {
  if (!is_true(isNumberKey(KeyAscii))) {
    Refuse_Focused_Entry(kNumberKeysRule);
    KeyAscii = 0;
    return false;
  }
  return KeyAscii == 13;
}

}  // namespace qv::valuation_screen
