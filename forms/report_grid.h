#pragma once
// The read-only grid of the report screens (audit trail, value-based P&L and
// balance sheet, value report). Cells are numbered (row, column) from 0 as the
// screens number them: row 0 holds the period headings and column 0 the item
// captions; both stay in view (drawn as fixed cells) while the rest scrolls.
// Row heights and column widths come from Set_Grid_Layout (grid_layout.h).
//
// Alignment is kept per column, not per cell: the heading alignment for row
// 0 and the column alignment for the rows below, as the screens set them.
//
// The grid is a view over its cells (report_grid_model.h): writing a cell
// changes it in place, and with redrawing off the changes reach the screen
// at once when it is switched on again.

#include <QTableView>
#include <string>

namespace qv {

class ReportGridModel;

class ReportGrid : public QTableView {
  Q_OBJECT
 public:
  explicit ReportGrid(QWidget* parent = nullptr);
  ~ReportGrid() override;

  // Rows and Cols: the cells of the rows and columns kept stay as they are.
  void set_rows(int rows);
  void set_cols(int cols);
  int rows() const;
  int cols() const;

  // TextMatrix; a cell outside the grid raises 9.
  std::string text(int row, int col) const;
  void set_text(int row, int col, const std::string& text);
  // CellFontBold of one cell; a cell outside the grid raises 9.
  bool bold(int row, int col) const;
  void set_bold(int row, int col, bool bold);

  // ColAlignment (rows from 1) and the heading alignment (row 0) of a column.
  void set_col_alignment(int col, Qt::Alignment alignment);
  void set_heading_alignment(int col, Qt::Alignment alignment);
  Qt::Alignment alignment(int row, int col) const;

  // Clear: every cell's text and font, the rows and columns kept.
  void clear_cells();

  // Redraw: off while cells are written, on again to paint once.
  void set_redraw(bool on);
  bool redraw() const { return updatesEnabled(); }

  // LeftCol: scrolls so that column `col` (1 to cols() - 1) is the first one
  // in view beside the captions, as far as the columns scroll. The grid scrolls
  // only when its columns do not all fit; it then scrolls as far as the last
  // column being the first in view.
  void set_left_col(int col);
  int left_col() const;
  // Whether the columns scroll as far as the last one standing first beside
  // the captions (the report screens, where any period can be the first in
  // view; on from the start) or only until the last one comes into view.
  void set_scrolls_to_last_col(bool on);

 protected:
  void updateGeometries() override;

 private:
  class FixedPane;
  class CellDelegate;

  void check_cell(int row, int col) const;
  void place_panes();
  void copy_sizes();
  int fixed_width() const;
  int fixed_height() const;

  ReportGridModel* cells_;
  bool scrolls_to_last_col_ = true;
  CellDelegate* delegate_ = nullptr;
  FixedPane* heading_pane_ = nullptr;  // row 0, scrolls sideways with the grid
  FixedPane* caption_pane_ = nullptr;  // column 0, scrolls up and down with the grid
  FixedPane* corner_pane_ = nullptr;   // cell (0, 0)
};

// Switches the grid's redrawing off while it lives; on again when it ends,
// an error leaving the scope included, when it was on before.
class RedrawOff {
 public:
  explicit RedrawOff(ReportGrid& grid) : grid_(grid), was_on_(grid.redraw()) { grid_.set_redraw(false); }
  ~RedrawOff() {
    if (was_on_) grid_.set_redraw(true);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  ReportGrid& grid_;
  bool was_on_;
};

}  // namespace qv
