/*
 * Converts between a box's text and its number, unreadable text counting as 0, and shows the
 * opening-period message.
 */
#include "eva_boxes.h"

#include "number_format.h"
#include "prompter.h"

namespace qv {

double Box_Value(const std::string& text) { return parse_numeric_text(text).value_or(0.0); }

std::string Raw_Box_Text(double v) { return number_text(v); }

void Show_Opening_Period_Message(const std::string& text) {
  message_box(text, MsgButtons::Ok, MsgIcon::Information, "Edit Check");
}

}  // namespace qv
