#include "whole_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "file_faults.h"

namespace qv {

int file_error_number(int errno_value) {
  switch (errno_value) {
    case ENOMEDIUM:
    case ENXIO:
    case ENODEV: return kDiskNotReady;
    case ENOSPC: return kDiskFull;
    case EIO: return kDeviceIO;
    default: return kPathFileAccess;
  }
}

FileWriteError::FileWriteError(int errno_value, std::string path, std::string reason)
    : QvError(file_error_number(errno_value),
              error_text(file_error_number(errno_value)) + ": could not write " + path + ": " + reason + ".",
              fault_of_system_error(errno_value, path), path),
      errno_value_(errno_value),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

namespace {

// A temporary file's name holds at most this much of the target's name, so
// that it stays a valid file name.
constexpr size_t kNameKept = 200;
constexpr size_t kRandomPart = 6;  // the XXXXXX of mkstemp

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path names once symbolic links are followed; the last path
// reached when nothing is there (a new file is made there). ELOOP in `err`
// when the links go round.
std::string follow_links(const std::string& path, int& err) {
  std::string p = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st{};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
    if (n <= 0) return p;
    link.resize(static_cast<size_t>(n));
    p = link.front() == '/' ? link : folder_of(p) + "/" + link;
  }
  err = ELOOP;
  return p;
}

// The beginning of the name of every temporary file of a target.
std::string temp_prefix(const std::string& target) { return "." + name_of(target).substr(0, kNameKept) + "."; }

// The side files the database engine makes beside a file it writes: a
// compaction that wrote its copy through the engine and was killed left
// the copy's journal.
constexpr const char* kEngineSideFiles[] = {"-journal", "-wal", "-shm"};

bool is_leftover_name(const std::string& name, const std::string& prefix) {
  if (name.size() < prefix.size() + kRandomPart || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string_view rest = std::string_view(name).substr(prefix.size() + kRandomPart);
  if (rest.empty()) return true;
  for (const char* side : kEngineSideFiles)
    if (rest == side) return true;
  return false;
}

// True when the existing file may not be written by this user. The
// superuser writes any file, but a file nobody may write was made read-only
// on purpose, and is kept so for the superuser too.
bool read_only(const std::string& target, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

std::vector<std::string> leftovers_of(const std::string& target) {
  std::vector<std::string> found;
  const std::string folder = folder_of(target);
  const std::string prefix = temp_prefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return found;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (!is_leftover_name(name, prefix)) continue;
    const std::string file = folder + "/" + name;
    struct stat st{};
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode)) found.push_back(file);
  }
  ::closedir(dir);
  return found;
}

// Removes the leftovers of `target` that no running write holds locked.
std::vector<std::string> remove_unused_leftovers(const std::string& target) {
  std::vector<std::string> removed;
  for (const std::string& file : leftovers_of(target)) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(file.c_str()) == 0) removed.push_back(file);
    ::close(fd);
  }
  return removed;
}

mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

WholeFileWriter::WholeFileWriter(const std::string& path) : path_(path) {
  if (path.empty()) fail(ENOENT, "no file name was given");
  int err = 0;
  target_ = follow_links(path, err);
  if (err != 0) fail(err);
  const std::string name = name_of(target_);
  if (name.empty() || name == "." || name == "..") fail(EISDIR, "it is a folder");
  folder_ = folder_of(target_);

  struct stat st{};
  const bool exists = ::stat(target_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) fail(errno);
  if (exists) {
    if (S_ISDIR(st.st_mode)) fail(EISDIR, "it is a folder");
    if (!S_ISREG(st.st_mode)) fail(EINVAL, "it is not a plain file");
    if (read_only(target_, st)) fail(EACCES, "the file is read-only");
  }

  removed_ = remove_unused_leftovers(target_);  // leftovers of interrupted writes go first

  std::string temp = folder_ + "/" + temp_prefix(target_) + std::string(kRandomPart, 'X');
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) fail(errno);
  temp_ = temp;
  // Held while this write lives, so that no other write takes the file for
  // a leftover.
  ::flock(fd_, LOCK_EX | LOCK_NB);
  if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
    // Only the superuser may give the file away; anyone of the file's group
    // may give it the group, so that a file shared by a group stays shared
    // (its other members keep their access) whoever replaced it.
    if (::fchown(fd_, st.st_uid, st.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
    }
  }
  // The mode last: a change of owner or group may clear its set-id bits.
  const mode_t mode = exists ? (st.st_mode & 07777) : new_file_mode();
  if (::fchmod(fd_, mode) != 0) {
    const int e = errno;
    discard();
    fail(e);
  }
}

WholeFileWriter::~WholeFileWriter() { discard(); }

void WholeFileWriter::fail(int errno_value, const std::string& reason) const {
  throw FileWriteError(errno_value, path_, reason.empty() ? std::strerror(errno_value) : reason);
}

void WholeFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) fail(EBADF, "the file is closed");
  const off_t start = ::lseek(fd_, 0, SEEK_CUR);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : EIO;
      // Back to where this call began: writing the same bytes again
      // overwrites whatever part of them reached the file.
      if (start >= 0 && ::lseek(fd_, start, SEEK_SET) == start && ::ftruncate(fd_, start) != 0) {
      }
      fail(err);
    }
    done += static_cast<size_t>(n);
  }
}

void WholeFileWriter::commit() { put_in_place(true); }

void WholeFileWriter::commit_as_new() { put_in_place(false); }

void WholeFileWriter::put_in_place(bool replacing) {
  if (committed_) return;
  if (fd_ < 0) fail(EBADF, "the file is closed");
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
  if (replacing ? ::rename(temp_.c_str(), target_.c_str()) != 0 : !rename_without_replacing(temp_, target_)) {
    const int err = errno;
    if (err == EEXIST) {
      discard();
      fail(err, "a file of that name is there");
    }
    fail(err);
  }
  committed_ = true;
  temp_.clear();
  ::close(fd_);
  fd_ = -1;
  // The rename is in place; flushing the folder makes it last through a
  // crash. A folder that cannot be flushed (a file system without it) is
  // no failure of the write.
  const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

void WholeFileWriter::discard() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool rename_without_replacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot rename without replacing: a hard link is
  // made only where no name is, and the old name goes after it.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

void write_whole_file(const std::string& path, std::string_view bytes) {
  WholeFileWriter file(path);
  file.write(bytes);
  file.commit();
}

std::vector<std::string> whole_file_leftovers(const std::string& path) {
  int err = 0;
  return leftovers_of(follow_links(path, err));
}

std::vector<std::string> remove_whole_file_leftovers(const std::string& path) {
  int err = 0;
  return remove_unused_leftovers(follow_links(path, err));
}

}  // namespace qv
