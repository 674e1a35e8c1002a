#pragma once
// The rights the workbook reader keeps while it reads a workbook from
// outside: it is confined before it reads the file's first byte, and
// confined further once the file is parsed.
//
// Before the file is read the reader opens it (the only file it needs) and
// loads the character-set converters a workbook's code page can call for;
// then Confine_Reader takes, in this order:
//   - new privileges (no_new_privs: nothing it starts could gain any);
//   - where the kernel has Landlock, every file but the workbook: no other
//     file or folder can be read, none written, made, removed or run, no
//     TCP port bound or connected, and, where the kernel knows them, no
//     signal or abstract socket reaches outside;
//   - every system call but those the parse needs, through a seccomp filter:
//     reading and writing open descriptors, memory that is not executable,
//     opening a file for reading only, waiting, ending. A socket, a new
//     process or program, or a file opened for writing is refused (the call
//     fails with EPERM, so a library that tries one fails in its own way);
//     any other call ends the process.
// Once the file is parsed, Forbid_Opening_Files adds a filter under which
// opening any file at all ends the process.

#include <string>

namespace qv::reader_confinement {

// Opens the workbook for reading: its descriptor, or -1 when it is not a
// regular file that can be read.
int Open_Workbook(const char* path);

// The path through which the workbook's descriptor opens the very file it
// was opened on (under /proc/self/fd), whatever has become of the path the
// reader was given; the given path when /proc is not there.
std::string Workbook_Path(int fd, const std::string& given);

// Loads now the converters from every code page FreeXL converts from, and
// keeps them loaded: once confined, the reader cannot load a module.
void Keep_Converters_Loaded();

// See the top of the file: false when a step failed (Landlock missing is no
// failure; Landlock present and refusing is).
bool Confine_Reader(int workbook_fd);

// After the parse: opening a file ends the process.
bool Forbid_Opening_Files();

}  // namespace qv::reader_confinement
