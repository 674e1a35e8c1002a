/*
 * Adapts a whole-file writer to the sink interface: the writer exists from open until discard, and
 * close commits it without dropping it.
 */
#include "transfer_sink.h"

#include <optional>

#include "qv_error.h"

namespace qv {
namespace {

class FileSink final : public TransferSink {
 public:
  void open(const std::string& path) override { file_.emplace(path); }

  void write(std::string_view unit) override {
    // Writing before open raises the file access error.
    if (!file_) raise(kPathFileAccess);
    file_->write(unit);
  }

  void close() override {
    if (file_) file_->commit();
  }

  void discard() override { file_.reset(); }

 private:
  std::optional<WholeFileWriter> file_;
};

}  // namespace

std::unique_ptr<TransferSink> make_file_sink() { return std::make_unique<FileSink>(); }

}  // namespace qv
