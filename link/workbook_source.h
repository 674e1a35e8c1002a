#pragma once
// A spreadsheet workbook as a link source: cells read by 1-based worksheet,
// row and column, never written. The program reads .xls files through the
// workbook reader process (WorkbookReaderClient); tests may use fakes.

#include <optional>
#include <vector>

#include "cell.h"

namespace qv {

struct WorkbookCellRef {
  int Sheet = 0;
  int Row = 0;
  int Col = 0;
};

class WorkbookSource {
 public:
  virtual ~WorkbookSource() = default;
  virtual int sheet_count() const = 0;
  // The cell's value: a number, text, or empty (also beyond the sheet's
  // used range); nothing when the sheet does not exist or the read fails.
  virtual std::optional<Cell> cell(int sheet, int row, int col) = 0;
  // The values of several cells in their order, read in one go; false when
  // any of them cannot be read. By default one cell() after the other.
  virtual bool cells(const std::vector<WorkbookCellRef>& refs, std::vector<Cell>& out);
  // True once the analyst cancelled a read: the failure is not the file's
  // and is not reported.
  virtual bool cancelled() const { return false; }
};

}  // namespace qv
