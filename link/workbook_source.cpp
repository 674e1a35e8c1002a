// A workbook source's cells read one by one.

#include "workbook_source.h"

namespace qv {

bool WorkbookSource::cells(const std::vector<WorkbookCellRef>& refs, std::vector<Cell>& out) {
  out.clear();
  out.reserve(refs.size());
  for (const WorkbookCellRef& r : refs) {
    std::optional<Cell> c = cell(r.Sheet, r.Row, r.Col);
    if (!c) return false;
    out.push_back(std::move(*c));
  }
  return true;
}

}  // namespace qv
