#pragma once
// For tests: a name lower-cased, to compare field names as the database does
// (without regard to case).

#include <algorithm>
#include <cctype>
#include <string>

namespace qv::testing {

inline std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace qv::testing
