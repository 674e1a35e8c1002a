#pragma once
// The written form of one transfer-file value, by what its cell holds.

#include <string>

#include "cell.h"

namespace qv {

// A value followed by a comma: text unchanged; a whole number as its digits
// with a leading "-" when negative; a single as its shortest decimal of at
// most 7 significant digits, "0" before the point below 1. The decimal point
// is always ".".
std::string transfer_comma_form(const Cell& value);

// The last value of a line: text unchanged (empty writes nothing); a number
// with a blank in front (or its minus sign), no "0" before the point, and a
// blank behind: 12 -> " 12 ", -5 -> "-5 ", 0.065 -> " .065 ".
std::string transfer_last_form(const Cell& value);

}  // namespace qv
