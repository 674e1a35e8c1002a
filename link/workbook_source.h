#pragma once
// A spreadsheet workbook as a link source: cells read by 1-based worksheet,
// row and column, never written. FreeXLWorkbook reads .xls files; tests may
// use fakes.

#include <memory>
#include <optional>
#include <string>

#include "cell.h"

namespace qv {

class WorkbookSource {
 public:
  virtual ~WorkbookSource() = default;
  virtual int sheet_count() const = 0;
  // The cell's value: a number, text, or empty (also beyond the sheet's
  // used range); nothing when the sheet does not exist or the read fails.
  virtual std::optional<Cell> cell(int sheet, int row, int col) = 0;
};

class FreeXLWorkbook final : public WorkbookSource {
 public:
  // Opens the workbook read-only; nothing when it cannot be read as one.
  static std::unique_ptr<FreeXLWorkbook> open(const std::string& path);
  ~FreeXLWorkbook() override;
  FreeXLWorkbook(const FreeXLWorkbook&) = delete;
  FreeXLWorkbook& operator=(const FreeXLWorkbook&) = delete;

  int sheet_count() const override { return sheets_; }
  std::optional<Cell> cell(int sheet, int row, int col) override;

 private:
  FreeXLWorkbook() = default;
  const void* handle_ = nullptr;
  int sheets_ = 0;
  int active_ = -1;
};

}  // namespace qv
