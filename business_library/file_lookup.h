#pragma once
// The file-system look-up behind FileExist, replaceable so that tests can
// play a medium that is absent or failing.

#include <functional>
#include <string>

namespace qv {

struct FileLookup {
  int error = 0;         // 0, or the errno of the failed look-up
  bool regular = false;  // a regular file (after following links)
};

using FileLookupFn = std::function<FileLookup(const std::string& path)>;

// Looks the path up through the installed look-up (by default stat(2)).
FileLookup look_up_file(const std::string& path);

// Installs a look-up (an empty one restores stat(2)); returns the previous.
FileLookupFn set_file_lookup(FileLookupFn fn);

}  // namespace qv
