#pragma once
// Writing the exchange file: the lines in UTF-8, each followed by CR LF. The
// file is written under a temporary name in the destination folder and
// renamed over the destination only when every byte is on disk, so a failed
// or cancelled write leaves an existing file as it was and no partial file.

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
// Cancel gives up without a further message. Any other failure is shown
// with the path and the reason (critical, title "Export File"). Returns true
// when the file was written.
bool Write_Export_File(CompanyState& company, MainWindowView& view, const TextTable& ExportArr,
                       const std::string& path, int16_t NumLines);

// The step that puts the bytes in place as the file at `path`: returns 0, or
// the errno of the failure (nothing left behind then). Replaceable so tests
// can play a failing medium; an empty function restores the real one.
using SaveFileFn = std::function<int(const std::string& path, const std::string& bytes)>;
SaveFileFn set_export_save_file(SaveFileFn fn);

// The real step: a temporary file beside the destination, written, flushed
// and renamed over it.
int save_file_atomically(const std::string& path, const std::string& bytes);

}  // namespace qv
