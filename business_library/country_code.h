#pragma once
// Country-code tests of the library. A class member compares the code
// exactly; the row maps and reset steps ignore letter case. Which test a
// step uses decides what a code such as "aus" gets.

#include <string_view>

namespace qv {

inline bool is_aus_exact(std::string_view code) { return code == "AUS"; }
inline bool is_us_exact(std::string_view code) { return code == "US"; }

inline bool is_aus_any_case(std::string_view code) {
  if (code.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    char ch = code[i];
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch != "AUS"[i]) return false;
  }
  return true;
}

inline bool is_us_any_case(std::string_view code) {
  return code.size() == 2 && (code[0] == 'U' || code[0] == 'u') && (code[1] == 'S' || code[1] == 's');
}

}  // namespace qv
