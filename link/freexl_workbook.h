#pragma once
// A workbook read through FreeXL, inside the workbook reader process only:
// the library parses files from outside and may fail on damaged ones, so the
// program never loads it itself.

#include <cstdint>
#include <memory>
#include <string>

#include "workbook_frames.h"

namespace qv {

class FreeXLWorkbook {
 public:
  // Opens the workbook read-only; nothing when it cannot be read as one.
  static std::unique_ptr<FreeXLWorkbook> open(const std::string& path);
  ~FreeXLWorkbook();
  FreeXLWorkbook(const FreeXLWorkbook&) = delete;
  FreeXLWorkbook& operator=(const FreeXLWorkbook&) = delete;

  uint32_t sheet_count() const { return sheets_; }
  // The value of a cell (1-based sheet, row and column): a number, text, or
  // empty (also beyond the sheet's used range); unreadable when the sheet is
  // not in the workbook, the place is out of range or the read fails.
  workbook_frames::WireCell cell(uint32_t sheet, uint32_t row, uint32_t col);

 private:
  FreeXLWorkbook() = default;
  const void* handle_ = nullptr;
  uint32_t sheets_ = 0;
  uint32_t active_ = 0;
};

}  // namespace qv
