#pragma once
// Where the transfer file goes: a sink that opens one file, takes it in
// units of text and closes it. Each failure is raised as QvError with the
// file error number of its cause. A unit that fails leaves the sink as it
// was before the unit, so writing the same unit again continues the file
// exactly; the writer's Retry relies on this.

#include <memory>
#include <string>
#include <string_view>

namespace qv {

class TransferSink {
 public:
  virtual ~TransferSink() = default;
  // Creates the file, or empties an existing one.
  virtual void open(const std::string& path) = 0;
  // Appends one unit of bytes.
  virtual void write(std::string_view unit) = 0;
  // Flushes the file to its medium and closes it; closing a closed sink
  // does nothing.
  virtual void close() = 0;
  // Closes the file without reporting errors and removes it.
  virtual void discard() = 0;
};

// The file error number of an errno value: no medium or device is
// "disk not ready" (71), a full disk 61, an input/output error 57, anything
// else the path/file access error 75.
int file_error_number(int errno_value);

// The sink over the POSIX file calls.
std::unique_ptr<TransferSink> make_file_sink();

}  // namespace qv
