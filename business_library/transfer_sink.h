#pragma once
// Where the transfer file goes: a sink that opens one file, takes it in
// units of text and closes it. Each failure is raised as QvError with the
// file error number of its cause. A unit that fails leaves the sink as it
// was before the unit, so writing the same unit again continues the file
// exactly; the writer's Retry relies on this.
//
// The file sink writes the whole file at once (whole_file_writer.h): until
// it is closed, the file at the path stays as it was, and a failure, a
// cancel or a kill never leaves a part of the new file there.

#include <memory>
#include <string>
#include <string_view>

#include "whole_file_writer.h"

namespace qv {

class TransferSink {
 public:
  virtual ~TransferSink() = default;
  // Begins the file; a file at the path is replaced when the sink closes.
  // A read-only file or a folder that refuses the file is refused here.
  virtual void open(const std::string& path) = 0;
  // Appends one unit of bytes.
  virtual void write(std::string_view unit) = 0;
  // Flushes the file to its medium and puts it in place; closing a closed
  // sink does nothing.
  virtual void close() = 0;
  // Drops what was written, without reporting errors: the file at the path
  // stays as it was.
  virtual void discard() = 0;
};

// The sink over the file system.
std::unique_ptr<TransferSink> make_file_sink();

}  // namespace qv
