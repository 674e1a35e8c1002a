// Workbooks read through FreeXL.

#include "workbook_source.h"

#include <freexl.h>

namespace qv {

std::unique_ptr<FreeXLWorkbook> FreeXLWorkbook::open(const std::string& path) {
  std::unique_ptr<FreeXLWorkbook> w(new FreeXLWorkbook());
  if (freexl_open(path.c_str(), &w->handle_) != FREEXL_OK) {
    if (w->handle_) freexl_close(w->handle_);
    w->handle_ = nullptr;
    return nullptr;
  }
  unsigned int count = 0;
  if (freexl_get_info(w->handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return nullptr;
  w->sheets_ = static_cast<int>(count);
  return w;
}

FreeXLWorkbook::~FreeXLWorkbook() {
  if (handle_) freexl_close(handle_);
}

std::optional<Cell> FreeXLWorkbook::cell(int sheet, int row, int col) {
  if (sheet < 1 || sheet > sheets_ || row < 1 || col < 1) return std::nullopt;
  if (active_ != sheet) {
    if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(sheet - 1)) != FREEXL_OK)
      return std::nullopt;
    active_ = sheet;
  }
  FreeXL_CellValue v;
  const int rc = freexl_get_cell_value(handle_, static_cast<unsigned int>(row - 1),
                                       static_cast<unsigned short>(col - 1), &v);
  if (rc == FREEXL_ILLEGAL_CELL_ROW_COL) return Cell();  // beyond the used range
  if (rc != FREEXL_OK) return std::nullopt;
  switch (v.type) {
    case FREEXL_CELL_INT: return Cell(static_cast<double>(v.value.int_value));
    case FREEXL_CELL_DOUBLE: return Cell(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return Cell(std::string(v.value.text_value ? v.value.text_value : ""));
    default: return Cell();
  }
}

}  // namespace qv
