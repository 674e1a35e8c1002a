#pragma once
// Which fault of a file (qv_error.h) a failing call of the system met: a
// full disk, a read-only file, folder or medium, no right to the file, an
// input/output error.

#include <string>

#include "qv_error.h"

namespace qv {

// The fault a system error number (errno) of a call on `file` means;
// FileFault::None for one that says nothing about the file or its disk.
FileFault fault_of_system_error(int error, const std::string& file);

// Why `file` could not be written: it lies on a read-only disk or medium,
// it is read-only itself, or its folder is (where a file beside it, or the
// file itself when it is not there yet, would have to be made);
// ReadOnlyFile when none of these shows.
FileFault read_only_fault(const std::string& file);

}  // namespace qv
