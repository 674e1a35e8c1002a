#pragma once
// What the workbook reader lets a workbook of a given size take. Opening a
// workbook, FreeXL sets aside one cell (about 16 bytes) for every place
// inside the range each sheet's DIMENSIONS record declares, whatever the
// file holds: a few kilobytes can claim 65,535 x 255 cells per sheet. The
// reader refuses, before opening, a file whose declared cells do not fit
// the memory a file of its length is given, and opens the others under
// that memory limit.

#include <cstdint>
#include <string_view>

namespace qv::workbook_limits {

// The reader's address-space limit for a file of `size` bytes: 128 MiB
// (the program, its libraries, its buffers) and 16 bytes per byte of the
// file, at most 2 GiB.
uint64_t Memory_Limit(uint64_t size);

// The most cells the sheets of a file of `size` bytes may declare: what
// the memory limit holds at 16 bytes a cell, after the program and two
// copies of the file.
uint64_t Most_Declared_Cells(uint64_t size);

// The cells the DIMENSIONS records found in the file's bytes declare, all
// sheets together (a record is 0x0200, length 14: first row, last row + 1,
// first column, last column + 1, 0; one that is not consistent is no
// record). Found by their bytes, without reading the workbook's structure.
uint64_t Declared_Cells(std::string_view file);

}  // namespace qv::workbook_limits
