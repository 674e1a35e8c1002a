#pragma once
// For tests of read-only files and folders: permissions do not bind the
// superuser, so a test running as the superuser runs the part that must meet
// them in a child process as an unprivileged user (nobody), after handing
// that user the test's folder. Any other user runs it in a child as is.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "child_process.h"

namespace qv::testing {

inline constexpr uid_t kNobody = 65534;

// Runs `body` in a child process (run_in_child) and returns the text it
// returned ("" when all went as expected). As the superuser, `folder` and
// everything in it are given to the unprivileged user first and the child
// runs as that user.
inline std::string run_in_unprivileged_child(const std::string& folder, const std::function<std::string()>& body) {
  const bool superuser = ::geteuid() == 0;
  if (superuser) {
    std::error_code ec;
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) return "cannot hand over " + folder;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
      if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return "cannot hand over " + e.path().string();
  }
  return run_in_child([&]() -> std::string {
    if (superuser && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) return "could not become an unprivileged user";
    return body();
  });
}

}  // namespace qv::testing
