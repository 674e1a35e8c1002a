#pragma once
// Writing a whole file so that a failure, a full disk or a kill at any
// moment leaves either the old file or the new one, complete, and never a
// part of either: the bytes go to a temporary file in the target's folder,
// which is flushed to its medium and renamed over the target; the folder is
// flushed last, so the rename itself survives a crash.
//
// - A symbolic link at the path is written through: the file it names is
//   replaced and the link stays.
// - A target that exists read-only (no write permission bit for the user,
//   whoever the user is), a folder or other non-regular file in the
//   target's place, and a folder that refuses the temporary file are
//   refused before anything is written, with the path and the reason.
// - On any failure the existing file is left as it was; only the
//   temporary file is removed.
// - Temporary files left by an earlier interrupted write of the same target
//   (".<name>.XXXXXX" beside it, not in use by a running write, and the
//   database engine's side files of one, ".<name>.XXXXXX-journal") are
//   removed by the next write.
// - A replaced file keeps its permissions and its group (a member of the
//   group may give it; only the superuser keeps its owner too); a new file
//   gets the usual permissions of a new file.

#include <string>
#include <string_view>
#include <vector>

#include "qv_error.h"

namespace qv {

// The file error number of an errno value: no medium or device is
// "disk not ready" (71), a full disk 61, an input/output error 57, anything
// else the path/file access error 75.
int file_error_number(int errno_value);

// A whole-file write that was refused or failed: a QvError with the file
// error number of its cause, whose text names the path and the reason.
class FileWriteError : public QvError {
 public:
  FileWriteError(int errno_value, std::string path, std::string reason);
  int errno_value() const noexcept { return errno_value_; }
  const std::string& path() const noexcept { return path_; }
  // The cause in words, e.g. "the file is read-only" or "No space left on device".
  const std::string& reason() const noexcept { return reason_; }

 private:
  int errno_value_;
  std::string path_;
  std::string reason_;
};

class WholeFileWriter {
 public:
  // Checks the target and opens the temporary file beside it (after
  // removing the leftovers of earlier interrupted writes); raises
  // FileWriteError when the write is refused.
  explicit WholeFileWriter(const std::string& path);
  // Without commit, the temporary file is removed and the target stays.
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  // The path as given, and the file that is replaced (the file a symbolic
  // link at the path names).
  const std::string& path() const { return path_; }
  const std::string& target() const { return target_; }
  // The temporary file, for a writer that fills it by its name (it is empty
  // until written).
  const std::string& temp_path() const { return temp_; }
  // The leftovers of earlier writes that were removed.
  const std::vector<std::string>& removed_leftovers() const { return removed_; }

  // Appends the bytes. A failure raises FileWriteError and leaves the
  // temporary file as it was before the call, so writing the same bytes
  // again continues it exactly.
  void write(std::string_view bytes);
  // Flushes the temporary file, renames it over the target and flushes the
  // folder. A failure before the rename leaves the target as it was and may
  // be retried; committing twice does nothing.
  void commit();
  // As commit, for a file that must be new: the temporary file takes the
  // target's name only where nothing has that name; otherwise it is removed
  // and FileWriteError (EEXIST) raised, whatever is there left as it was.
  void commit_as_new();
  // Removes the temporary file; the target stays as it was.
  void discard() noexcept;
  bool committed() const { return committed_; }

 private:
  [[noreturn]] void fail(int errno_value, const std::string& reason = "") const;
  void put_in_place(bool replacing);

  std::string path_;
  std::string target_;
  std::string folder_;
  std::string temp_;
  std::vector<std::string> removed_;
  int fd_ = -1;
  bool committed_ = false;
};

// The whole file at `path` becomes `bytes` (see above).
void write_whole_file(const std::string& path, std::string_view bytes);

// Renames `from` to `to` unless something has the name `to` (errno EEXIST
// then); false with errno on a failure.
bool rename_without_replacing(const std::string& from, const std::string& to);

// The temporary files that interrupted writes of `path` may have left beside
// the file it names, whether or not a write is using them now.
std::vector<std::string> whole_file_leftovers(const std::string& path);

// Removes the leftovers of interrupted writes of `path` that no running
// write uses; returns those removed.
std::vector<std::string> remove_whole_file_leftovers(const std::string& path);

}  // namespace qv
