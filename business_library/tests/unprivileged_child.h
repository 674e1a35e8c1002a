#pragma once
// For tests of read-only files and folders: permissions do not bind the
// superuser, so a test running as the superuser runs the part that must meet
// them in a child process as an unprivileged user (nobody), after handing
// that user the test's folder. Any other user runs it in a child as is.

#include <grp.h>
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

// For tests of files a group shares: runs `body` in a child process as the
// user `user`, whose groups are its own (numbered as the user) and `group`.
// Only the superuser can; callers skip otherwise.
inline std::string run_as_member_of(gid_t group, uid_t user, const std::function<std::string()>& body) {
  return run_in_child([&]() -> std::string {
    const gid_t groups[] = {group};
    if (::setgroups(1, groups) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
      return "could not become a member of the group";
    return body();
  });
}

// A group and two users of it for those tests, none of them the superuser's.
inline constexpr gid_t kSharingGroup = 4242;
inline constexpr uid_t kSharingOwner = 4243;
inline constexpr uid_t kSharingMember = 4244;

// Makes `folder` writable by the sharing group (owned by the superuser) and
// `file` the owner's, of the group, mode 0660; false when that cannot be done.
inline bool share_with_group(const std::string& folder, const std::string& file) {
  return ::chown(folder.c_str(), 0, kSharingGroup) == 0 && ::chmod(folder.c_str(), 0770) == 0 &&
         ::chown(file.c_str(), kSharingOwner, kSharingGroup) == 0 && ::chmod(file.c_str(), 0660) == 0;
}

}  // namespace qv::testing
