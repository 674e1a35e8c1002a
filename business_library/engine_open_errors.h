#pragma once
// What the system's open returned when the database engine's file layer
// could not open a file for writing (a journal it could not make, a
// database it could not open for writing). That layer tries such a file
// again read-only and keeps no error of the first try: the database file is
// then open read-only with no word of why, and a journal that cannot be
// made leaves only the error of its second try ("no such file"). So the
// error is kept here, by the file, as the open returned it, for a failure
// to be named by its cause (engine_file_faults.h); for this layer's own
// sources only.

#include <string>
#include <vector>

namespace qv::detail {

// Puts the record of failed opens into the engine's file layer, over the
// open system call that layer uses now, unless it is there already (a
// test's faults put beneath it are kept beneath it). Called before every
// connection is opened.
void record_failed_opens();

// The error number (errno) the last open for writing of one of `files` on
// this thread failed with, the latest such failure among them; 0 when the
// last open for writing of each succeeded, or none was seen.
int failed_open_error(const std::vector<std::string>& files);

}  // namespace qv::detail
