#pragma once
// A name lower-cased (ASCII letters only), as the database layer compares
// table, field and index names and the words of statements: without regard
// to case.

#include <algorithm>
#include <cctype>
#include <string>

namespace qv::detail {

inline std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace qv::detail
