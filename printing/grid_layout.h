#pragma once
// The proportions of a report grid (the audit trail, value-based P&L and
// balance sheet and value report screens): row 0 and column 0 hold the
// headings and labels, rows 1.. the items, columns 1..NumYrs the periods.

#include <cstdint>

#include "company_state.h"

class QTableView;

namespace qv {

// Scroll bars: both when NumYrs is over 6, else the vertical one only. Rows 1
// to RowCount are as tall as the grid's font needs (Report_Row_Height), so a
// report shows as many rows as a spreadsheet would in the same space; column
// 0 takes a third of the width and columns 1 to NumYrs share the rest, less
// the vertical scroll bar, so that six show at once.
void Set_Grid_Layout(const CompanyState& company, QTableView& Grid, int16_t RowCount);

// The height of an item row of a report grid: its text in the grid's font,
// plain or bold, with a little room above and below.
int Report_Row_Height(const QTableView& Grid);

}  // namespace qv
