#include "export_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "progress_bar.h"
#include "prompter.h"

namespace qv {
namespace {

SaveFileFn& save_step() {
  static SaveFileFn fn;
  return fn;
}

bool disk_not_ready(int err) { return err == ENOMEDIUM || err == ENXIO || err == ENODEV; }

// Writes all of the bytes; 0 or errno.
int write_all(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<size_t>(n);
  }
  return 0;
}

}  // namespace

SaveFileFn set_export_save_file(SaveFileFn fn) {
  SaveFileFn previous = std::move(save_step());
  save_step() = std::move(fn);
  return previous;
}

int save_file_atomically(const std::string& path, const std::string& bytes) {
  const std::filesystem::path target(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return errno;
  // mkstemp makes the file owner-only; an exchange file gets the usual
  // permissions of a new file.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  int err = write_all(fd, bytes);
  if (err == 0 && ::fchmod(fd, 0666 & ~mask) != 0) err = errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(name.data(), path.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(name.data());
  return err;
}

bool Write_Export_File(CompanyState& company, MainWindowView& view, const TextTable& ExportArr,
                       const std::string& path, int16_t NumLines) {
  std::string bytes;
  int count = 0;
  for (int16_t n = 1; n <= NumLines; ++n) {
    bytes += ExportArr(n);
    bytes += "\r\n";
    if (++count == 10) {
      Advance_Progress_Bar(company, view, 10, kFalse);
      count = 0;
    }
  }
  const SaveFileFn& step = save_step();
  bool written = false;
  for (;;) {
    const int err = step ? step(path, bytes) : save_file_atomically(path, bytes);
    if (err == 0) {
      written = true;
      break;
    }
    if (disk_not_ready(err)) {
      if (message_box("Disk not ready", MsgButtons::RetryCancel, MsgIcon::Critical, "") == MsgAnswer::Retry) {
        continue;
      }
      break;
    }
    message_box("The export file " + path + " could not be written: " + std::strerror(err) + ".", MsgButtons::Ok,
                MsgIcon::Critical, "Export File");
    break;
  }
  company.ProgressValue = company.ProgressTotal;
  Advance_Progress_Bar(company, view, 0, kFalse);
  return written;
}

}  // namespace qv
