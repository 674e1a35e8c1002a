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

class QvError : public std::runtime_error {
 public:
  QvError(int number, const std::string& text);
  int number() const noexcept { return number_; }
  bool is_engine_error() const noexcept { return number_ == kEngine; }

 private:
  int number_;
};

// The standard texts of the numbered run-time errors.
std::string error_text(int number);

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const std::string& text);
[[noreturn]] void raise_engine(const std::string& engine_message);

}  // namespace qv
