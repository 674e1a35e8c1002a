#pragma once
// For tests of read-only files and folders: permissions do not bind the
// superuser, so a test running as the superuser runs the part that must meet
// them in a child process as an unprivileged user (nobody), after handing
// that user the test's folder. Any other user runs it in a child as is.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace qv::testing {

inline constexpr uid_t kNobody = 65534;

// Runs `body` in a child process and returns the text it returned ("" when
// all went as expected), or how the child ended when it did not end
// normally. As the superuser, `folder` and everything in it are given to
// the unprivileged user first and the child runs as that user.
inline std::string run_in_unprivileged_child(const std::string& folder, const std::function<std::string()>& body) {
  const bool superuser = ::geteuid() == 0;
  if (superuser) {
    std::error_code ec;
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) return "cannot hand over " + folder;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec))
      if (::lchown(e.path().c_str(), kNobody, kNobody) != 0) return "cannot hand over " + e.path().string();
  }
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child";
  if (child == 0) {
    ::close(fds[0]);
    std::string text = "could not become an unprivileged user";
    if (!superuser || (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)) {
      try {
        text = body();
      } catch (const std::exception& e) {
        text = std::string("raised: ") + e.what();
      } catch (...) {
        text = "raised";
      }
    }
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) ::_exit(2);
      done += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string result;
  char buffer[1024];
  ssize_t n;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child ended abnormally: " + result;
  return result;
}

}  // namespace qv::testing
