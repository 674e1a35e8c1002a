// What the workbook reader lets a workbook take.

#include "workbook_limits.h"

#include <algorithm>

namespace qv::workbook_limits {
namespace {

constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr uint64_t kBase = 128 * kMiB;
constexpr uint64_t kProgram = 64 * kMiB;
constexpr uint64_t kMost = uint64_t{2} << 30;
constexpr uint64_t kBytesPerFileByte = 16;
constexpr uint64_t kBytesPerCell = 16;

uint32_t u32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

uint32_t u16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8;
}

}  // namespace

uint64_t Memory_Limit(uint64_t size) {
  // Comparing with a quotient keeps the multiplication from overflowing. The cap starts at (2048 -
  // 128) / 16 = 120 MiB; a 1 MiB file gets 128 + 16 = 144 MiB.
  return size >= (kMost - kBase) / kBytesPerFileByte ? kMost : kBase + kBytesPerFileByte * size;
}

uint64_t Most_Declared_Cells(uint64_t size) {
  const uint64_t limit = Memory_Limit(size);
  // Capping size first keeps the doubling from overflowing. An empty file leaves 64 MiB, or
  // 4,194,304 cells.
  const uint64_t taken = kProgram + 2 * std::min(size, kMost);
  return limit > taken ? (limit - taken) / kBytesPerCell : 0;
}

uint64_t Declared_Cells(std::string_view file) {
  // The length is given because the literal starts with a NUL byte.
  constexpr std::string_view kRecord("\x00\x02\x0e\x00", 4);
  constexpr size_t kLength = 4 + 14;
  uint64_t cells = 0;
  for (size_t at = file.find(kRecord); at != std::string_view::npos && at + kLength <= file.size();
       at = file.find(kRecord, at + 1)) {
    const uint32_t first_row = u32(file, at + 4), end_row = u32(file, at + 8);
    const uint32_t first_col = u16(file, at + 12), end_col = u16(file, at + 14);
    // Refusing reversed ranges also keeps the unsigned subtractions below from wrapping. Equal
    // bounds pass and add nothing. After a refusal the search resumes one byte on, so a record
    // overlapping a false match is still found.
    if (u16(file, at + 16) != 0 || first_row > end_row || end_row > 65536 || first_col > end_col || end_col > 256)
      continue;
    cells += uint64_t{end_row - first_row} * (end_col - first_col);
  }
  return cells;
}

}  // namespace qv::workbook_limits
