#include "engine_open_errors.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace qv::detail {

namespace {

using OpenCall = int (*)(const char*, int, int);

// The open system call beneath the record; the engine's file layer is one
// table of system calls for the whole process, so this is one too.
OpenCall beneath = nullptr;
std::mutex installing;

struct FailedOpen {
  std::string file;
  int error = 0;
  uint64_t when = 0;  // the order of the failures
};
// The failed opens of this thread, at most kKept of them, the oldest going first.
constexpr size_t kKept = 32;
thread_local std::vector<FailedOpen> failed;
thread_local uint64_t failures = 0;

int recording_open(const char* file, int flags, int mode) {
  const int fd = beneath(file, flags, mode);
  if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) == 0 || !file) return fd;
  const int error = errno;
  std::erase_if(failed, [&](const FailedOpen& f) { return f.file == file; });
  if (fd < 0) {
    if (failed.size() >= kKept) failed.erase(failed.begin());
    failed.push_back({file, error, ++failures});
  }
  errno = error;
  return fd;
}

}  // namespace

void record_failed_opens() {
  sqlite3_vfs* files = sqlite3_vfs_find("unix");
  if (!files || files->iVersion < 3 || !files->xGetSystemCall || !files->xSetSystemCall) return;
  const auto record = reinterpret_cast<sqlite3_syscall_ptr>(&recording_open);
  const std::lock_guard<std::mutex> lock(installing);
  const sqlite3_syscall_ptr now = files->xGetSystemCall(files, "open");
  if (!now || now == record) return;
  beneath = reinterpret_cast<OpenCall>(now);
  files->xSetSystemCall(files, "open", record);
}

int failed_open_error(const std::vector<std::string>& files) {
  const FailedOpen* latest = nullptr;
  for (const FailedOpen& f : failed)
    if (std::find(files.begin(), files.end(), f.file) != files.end() && (!latest || f.when > latest->when)) latest = &f;
  return latest ? latest->error : 0;
}

}  // namespace qv::detail
