/*
 * Answers whether a path names a regular file, through an installed look-up or, while none is
 * installed, through stat.
 */
#include "file_lookup.h"

#include <sys/stat.h>

#include <cerrno>

namespace qv {
namespace {

FileLookup stat_lookup(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return {errno, false};
  return {0, S_ISREG(st.st_mode)};
}

// The static is made on first use, so it is ready even during start-up.
FileLookupFn& installed() {
  static FileLookupFn fn;
  return fn;
}

}  // namespace

FileLookup look_up_file(const std::string& path) {
  const FileLookupFn& fn = installed();
  return fn ? fn(path) : stat_lookup(path);
}

FileLookupFn set_file_lookup(FileLookupFn fn) {
  FileLookupFn old = std::move(installed());
  installed() = std::move(fn);
  return old;
}

}  // namespace qv
