#pragma once
// A name lower-cased (ASCII letters only), as the database layer compares
// table, field and index names and the words of statements: without regard
// to case.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace qv::detail {

inline std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The hash and the equality of names without regard to the case of their
// ASCII letters, for a map of the database's names (which are ASCII) looked
// up by a name as written, with no lowered copy made.
inline unsigned char lower_ascii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}
struct AnyCaseHash {
  using is_transparent = void;  // looked up by a string_view as well
  size_t operator()(std::string_view s) const noexcept {
    size_t h = 14695981039346656037ull;  // FNV-1a
    for (const unsigned char c : s) h = (h ^ lower_ascii(c)) * 1099511628211ull;
    return h;
  }
};
struct AnyCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (lower_ascii(static_cast<unsigned char>(a[i])) != lower_ascii(static_cast<unsigned char>(b[i]))) return false;
    return true;
  }
};

}  // namespace qv::detail
