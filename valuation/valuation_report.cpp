// The valuation screen's report: ReportData and its captions rebuilt from
// the valuation table, and the report grid (then the share prices and the
// summary boxes of the Settings tab). The arithmetic is report_table.h's;
// this file writes its results into the grid.

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include "grid_layout.h"
#include "report_grid.h"
#include "report_table.h"
#include "screen_support.h"
#include "settings_tab.h"
#include "valuation_screen.h"
#include "year_column_grid.h"

namespace qv {

using namespace valuation_screen;

void frmValHist::Load_Report_Grid_Data() {
  qv::Load_Report_Grid_Data(report, report_choice(), state_.engine.ValuationArr,
                            state_.engine.GraphSeries.EcnV_Label);
}

void frmValHist::Display_Report_Grid() {
  const ReportChoice choice = report_choice();
  const ReportGridPicture picture = Report_Grid_Picture(report, choice);
  ReportGrid& grid = *MSFlexGrid1;

  {
    RedrawOff redraw(grid);
    grid.set_rows(std::max(picture.rows, 1));
    grid.set_cols(std::max(picture.cols, 1));
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid.setHorizontalScrollBarPolicy(picture.both_scroll_bars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    grid.clear_cells();
    Size_Report_Grid();
    // The captions left-aligned, the period headings centred over their
    // right-aligned figures.
    grid.set_heading_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    grid.set_col_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int col = 1; col < grid.cols(); ++col) {
      grid.set_heading_alignment(col, Qt::AlignCenter);
      grid.set_col_alignment(col, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int row = 0; row < picture.rows; ++row) {
      for (int col = 0; col < picture.cols; ++col) {
        const GridCell& cell = picture.at(row, col);
        if (!cell.text.empty()) grid.set_text(row, col, cell.text);
        if (cell.bold) grid.set_bold(row, col, true);
      }
    }
  }
  Display_Report_Boxes();
}

void frmValHist::Display_Report_Boxes() { settings_->Display_Report_Boxes(); }

void frmValHist::Size_Report_Grid() {
  // Rows as tall as their font needs, as in the other report grids; six
  // period columns fill the visible grid.
  ReportGrid& grid = *MSFlexGrid1;
  const ReportGridSizes sizes = Report_Grid_Sizes(pixels_to_twips(grid, grid.width()));
  const int row_height = Report_Row_Height(grid);
  // The heading row as tall as a table's column headings.
  if (grid.rows() > 0) grid.setRowHeight(0, grid.horizontalHeader()->sizeHint().height());
  for (int row = 1; row < grid.rows(); ++row) grid.setRowHeight(row, row_height);
  grid.setColumnWidth(0, std::max(1, twips_to_pixels(grid, sizes.caption_width)));
  const int column_width = std::max(1, twips_to_pixels(grid, sizes.column_width));
  for (int col = 1; col < grid.cols(); ++col) grid.setColumnWidth(col, column_width);
}

}  // namespace qv
