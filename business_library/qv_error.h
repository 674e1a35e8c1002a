#pragma once
// The one error type of the system: a run-time error number and its text.
// Members raise it; callers catch it where they handle the error of a call.

#include <stdexcept>
#include <string>

namespace qv {

enum ErrorNumber : int {
  kInvalidCall = 5,      // invalid procedure call or argument
  kOverflow = 6,
  kSubscript = 9,        // subscript out of range
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kDeviceIO = 57,
  kDiskFull = 61,
  kDiskNotReady = 71,
  kPathFileAccess = 75,  // path or file access error
  kInvalidUseOfNull = 94,
  kEngine = 3000,        // database engine error; the text is the engine's message
};

// What kept a file from being read or written, when the error came from the
// file itself rather than from what it holds: another program's lock, a
// read-only file, folder or medium, a full disk, no right to read it, or an
// input/output error of the disk; or, for a database file, a side file of
// another file beside it that could not be set aside (the error's text says
// which, why and what to do).
enum class FileFault {
  None,
  InUse,
  ReadOnlyFile,
  ReadOnlyFolder,
  ReadOnlyMedium,
  DiskFull,
  NoAccess,
  InputOutput,
  ForeignSideFile
};

class QvError : public std::runtime_error {
 public:
  QvError(int number, const std::string& text);
  // An error of the file at `file` (fault not None).
  QvError(int number, const std::string& text, FileFault fault, std::string file);
  int number() const noexcept { return number_; }
  bool is_engine_error() const noexcept { return number_ == kEngine; }
  FileFault fault() const noexcept { return fault_; }
  // The file the fault is of; "" without one.
  const std::string& file() const noexcept { return file_; }

 private:
  int number_;
  FileFault fault_ = FileFault::None;
  std::string file_;
};

// The standard texts of the numbered run-time errors.
std::string error_text(int number);

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const std::string& text);
[[noreturn]] void raise_engine(const std::string& engine_message);

}  // namespace qv
