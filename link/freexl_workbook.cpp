// Workbooks read through FreeXL.

#include "freexl_workbook.h"

#include <freexl.h>

#include <cmath>

namespace qv {

using workbook_frames::WireCell;

// Returns null when the file cannot be opened or its sheets counted. The object owns the handle
// from the start, so an early return closes whatever was opened through the destructor.
std::unique_ptr<FreeXLWorkbook> FreeXLWorkbook::open(const std::string& path) {
  std::unique_ptr<FreeXLWorkbook> w(new FreeXLWorkbook());
  if (freexl_open(path.c_str(), &w->handle_) != FREEXL_OK) return nullptr;
  unsigned int count = 0;
  if (freexl_get_info(w->handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) return nullptr;
  w->sheets_ = count;
  return w;
}

FreeXLWorkbook::~FreeXLWorkbook() {
  if (handle_) freexl_close(handle_);
}

WireCell FreeXLWorkbook::cell(uint32_t sheet, uint32_t row, uint32_t col) {
  WireCell out;
  // Unreadable is the starting answer, so each plain early return below reports it.
  out.kind = WireCell::Kind::Unreadable;
  // Callers count sheets, rows and columns from 1, FreeXL from 0. The upper limits protect the
  // casts to unsigned short: column 65537 would otherwise wrap to 0 and read the first column.
  if (sheet < 1 || sheet > sheets_ || sheet - 1 > 0xFFFF || row < 1 || col < 1 || col - 1 > 0xFFFF) return out;
  // The sheet is selected only when it changes, and remembered only after success, so a failed
  // selection is tried again next time.
  if (active_ != sheet) {
    if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(sheet - 1)) != FREEXL_OK) return out;
    active_ = sheet;
  }
  FreeXL_CellValue v;
  const int rc = freexl_get_cell_value(handle_, row - 1, static_cast<unsigned short>(col - 1), &v);
  if (rc == FREEXL_ILLEGAL_CELL_ROW_COL) {  // beyond the used range
    out.kind = WireCell::Kind::Empty;
    return out;
  }
  if (rc != FREEXL_OK) return out;
  switch (v.type) {
    case FREEXL_CELL_INT:
      out.kind = WireCell::Kind::Number;
      out.number = static_cast<double>(v.value.int_value);
      break;
    case FREEXL_CELL_DOUBLE:
      // NaN and infinity stay Unreadable.
      if (!std::isfinite(v.value.double_value)) return out;
      out.kind = WireCell::Kind::Number;
      out.number = v.value.double_value;
      break;
    case FREEXL_CELL_TEXT:
    // Dates and times are taken as the text FreeXL supplies, not as numbers.
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      out.kind = WireCell::Kind::Text;
      out.text = v.value.text_value ? v.value.text_value : "";
      break;
    default: out.kind = WireCell::Kind::Empty;
  }
  return out;
}

}  // namespace qv
