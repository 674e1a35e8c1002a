#pragma once
// The name of a working database file as the trees show it.

#include <string>

namespace qv {

// The text after the last backslash or slash of the path.
inline std::string Database_File_Name(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace qv
