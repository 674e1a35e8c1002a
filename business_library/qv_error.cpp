/*
 * Builds and throws the numbered errors. raise takes the standard text from error_text unless the
 * caller gives its own, so raise(kDiskNotReady) throws number 71 with "Disk not ready".
 * raise_engine fixes the number to kEngine and carries the engine's message as the text.
 */
#include "qv_error.h"

#include <utility>

namespace qv {

QvError::QvError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}

QvError::QvError(int number, const std::string& text, FileFault fault, std::string file)
    : std::runtime_error(text), number_(number), fault_(fault), file_(std::move(file)) {}

std::string error_text(int number) {
  // A number without an entry keeps its value and gets the general text: raise(7) throws number 7
  // with the default line.
  switch (number) {
    case kInvalidCall: return "Invalid procedure call or argument";
    case kOverflow: return "Overflow";
    case kSubscript: return "Subscript out of range";
    case kDivisionByZero: return "Division by zero";
    case kTypeMismatch: return "Type mismatch";
    case kDeviceIO: return "Device I/O error";
    case kDiskFull: return "Disk full";
    case kDiskNotReady: return "Disk not ready";
    case kPathFileAccess: return "Path/File access error";
    case kInvalidUseOfNull: return "Invalid use of Null";
    case kEngine: return "Database engine error";
    default: return "Application-defined or object-defined error";
  }
}

void raise(int number) { throw QvError(number, error_text(number)); }
void raise(int number, const std::string& text) { throw QvError(number, text); }
void raise_engine(const std::string& engine_message) { throw QvError(kEngine, engine_message); }

}  // namespace qv
