/*
 * Joins the lines into one string and hands it to a save step, in a loop that ends on success, on
 * Cancel or on a failure other than a medium that is not ready. The save step is shared by the
 * whole program; while it is empty, write_whole_file does the work.
 */
#include "export_file_writer.h"

#include <cerrno>

#include "progress_bar.h"
#include "prompter.h"
#include "whole_file_writer.h"

namespace qv {
namespace {

SaveFileFn& save_step() {
  static SaveFileFn fn;
  return fn;
}

bool disk_not_ready(int err) { return err == ENOMEDIUM || err == ENXIO || err == ENODEV; }

}  // namespace

SaveFileFn set_export_save_file(SaveFileFn fn) {
  SaveFileFn previous = std::move(save_step());
  save_step() = std::move(fn);
  return previous;
}

bool Write_Export_File(CompanyState& company, MainWindowView& view, const TextTable& ExportArr,
                       const std::string& path, int16_t NumLines) {
  // Put together before the first attempt, so a retry writes the same bytes without moving the bar
  // again.
  std::string bytes;
  int count = 0;
  for (int16_t n = 1; n <= NumLines; ++n) {
    bytes += ExportArr(n);
    bytes += "\r\n";
    // Only full tens count: 25 lines move the bar by 20.
    if (++count == 10) {
      Advance_Progress_Bar(company, view, 10, kFalse);
      count = 0;
    }
  }
  const SaveFileFn& step = save_step();
  bool written = false;
  for (;;) {
    try {
      if (step) {
        step(path, bytes);
      } else {
        write_whole_file(path, bytes);
      }
      written = true;
      break;
    } catch (const FileWriteError& e) {
      if (disk_not_ready(e.errno_value())) {
        if (message_box("Disk not ready", MsgButtons::RetryCancel, MsgIcon::Critical, "") == MsgAnswer::Retry) {
          continue;
        }
        break;
      }
      message_box("The export file " + path + " could not be written: " + e.reason() + ".", MsgButtons::Ok,
                  MsgIcon::Critical, "Export File");
      break;
    }
  }
  company.ProgressValue = company.ProgressTotal;
  Advance_Progress_Bar(company, view, 0, kFalse);
  return written;
}

}  // namespace qv
