#pragma once
// Rounding a value the way a number picture shows it.

#include <string_view>

namespace qv {

// The value formatted with the picture (such as "#0.##" or "########0") and
// read back, so it keeps at most the picture's decimals (halves away from 0).
double round_by_picture(double value, std::string_view picture);

}  // namespace qv
