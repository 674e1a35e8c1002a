#include "transfer_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "qv_error.h"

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

namespace {

[[noreturn]] void raise_errno(int errno_value) {
  const int number = file_error_number(errno_value);
  raise(number, error_text(number) + " (" + std::strerror(errno_value) + ")");
}

class FileSink final : public TransferSink {
 public:
  ~FileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void open(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) raise_errno(errno);
    fd_ = fd;
    path_ = path;
  }

  void write(std::string_view unit) override {
    if (fd_ < 0) raise(kPathFileAccess);
    const off_t start = ::lseek(fd_, 0, SEEK_CUR);
    size_t done = 0;
    while (done < unit.size()) {
      const ssize_t n = ::write(fd_, unit.data() + done, unit.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int err = n < 0 ? errno : EIO;
        // Back to the start of the unit, so that writing it again
        // overwrites whatever part of it reached the file.
        if (start >= 0) ::lseek(fd_, start, SEEK_SET);
        raise_errno(err);
      }
      done += static_cast<size_t>(n);
    }
  }

  void close() override {
    if (fd_ < 0) return;
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != EROFS) raise_errno(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) raise_errno(errno);
  }

  // Only a regular file is removed: a path naming a device or a pipe is
  // left alone.
  void discard() override {
    bool regular = false;
    if (fd_ >= 0) {
      struct stat st {};
      regular = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
      ::close(fd_);
    }
    fd_ = -1;
    if (regular) ::unlink(path_.c_str());
  }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace

std::unique_ptr<TransferSink> make_file_sink() { return std::make_unique<FileSink>(); }

}  // namespace qv
