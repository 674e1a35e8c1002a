#pragma once
// Writing the exchange file: the lines in UTF-8, each followed by CR LF. The
// file is written as a whole (whole_file_writer.h), so a failed, refused or
// cancelled write leaves an existing file as it was and no partial file.

#include <cstdint>
#include <functional>
#include <string>

#include "company_state.h"
#include "main_window_view.h"
#include "table.h"

namespace qv {

// Writes lines 1..NumLines of ExportArr to the path, moving the main
// window's progress bar by 10 after every tenth line and hiding it at the
// end. A medium that is not ready (ENOMEDIUM, ENXIO, ENODEV) is answered with
// "Disk not ready" (critical, no title, Retry/Cancel): Retry writes again,
// Cancel gives up without a further message. Any other failure (a
// read-only file or folder included) is shown with the path and the reason
// (critical, title "Export File"). Returns true when the file was written.
bool Write_Export_File(CompanyState& company, MainWindowView& view, const TextTable& ExportArr,
                       const std::string& path, int16_t NumLines);

// The step that puts the bytes in place as the whole file at `path`
// (write_whole_file); a failure raises FileWriteError and leaves the file as
// it was. Replaceable so tests can play a failing medium; an empty function
// restores the real one.
using SaveFileFn = std::function<void(const std::string& path, const std::string& bytes)>;
SaveFileFn set_export_save_file(SaveFileFn fn);

}  // namespace qv
