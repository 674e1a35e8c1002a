/*
 * Turns a system error number, or the state of a file, its folder and its medium, into a single
 * fault; a refused permission is passed on to the read-only checks when the file can be read.
 */
#include "file_faults.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

namespace qv {

namespace {

// "/a/b.db" gives "/a", "/b.db" gives "/" and a bare "b.db" gives ".".
std::string folder_of_file(const std::string& file) {
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

FileFault fault_of_system_error(int error, const std::string& file) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFault::DiskFull;
    case EROFS: return FileFault::ReadOnlyMedium;
    case EACCES:
    case EPERM: {
      // A file not there yet (one being made) is the folder's to refuse.
      const bool there = ::access(file.c_str(), F_OK) == 0;
      const bool readable =
          there ? ::access(file.c_str(), R_OK) == 0 : ::access(folder_of_file(file).c_str(), X_OK) == 0;
      return readable ? read_only_fault(file) : FileFault::NoAccess;
    }
    case EIO: return FileFault::InputOutput;
    default: return FileFault::None;
  }
}

FileFault read_only_fault(const std::string& file) {
  const std::string folder = folder_of_file(file);
  struct statvfs medium{};
  // The medium is tested first because a write check also fails on a read-only file system, which
  // would otherwise be reported as a read-only file.
  if (::statvfs(folder.c_str(), &medium) == 0 && (medium.f_flag & ST_RDONLY) != 0) return FileFault::ReadOnlyMedium;
  if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0) return FileFault::ReadOnlyFile;
  if (::access(folder.c_str(), W_OK) != 0) return FileFault::ReadOnlyFolder;
  return FileFault::ReadOnlyFile;
}

}  // namespace qv
