#pragma once
// A read-only grid in the manner of a flex grid: cells (row, col) from (0, 0)
// over the whole grid, where row 0 and column 0 are fixed: they stay in view
// while the other cells scroll. Row 0 is the table's horizontal header,
// column 0 its vertical header and cell (0, 0) a label over the corner; every
// other cell (r, c) is the table's item (r - 1, c - 1).

#include <QLabel>
#include <QString>
#include <QTableWidget>
#include <vector>

namespace qv {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  // Rows and Cols of the whole grid, fixed row and column included (at least
  // 1 each). Cells that stay keep their texts.
  void set_size(int rows, int cols);
  int grid_rows() const { return rowCount() + 1; }
  int grid_cols() const { return columnCount() + 1; }

  // Every cell empty and normal weight.
  void clear_cells();

  void set_text(int row, int col, const QString& text);
  QString text(int row, int col) const;
  void set_bold(int row, int col, bool bold);
  bool bold(int row, int col) const;
  // Alignment of the cells of column `col` below the fixed row.
  void set_column_alignment(int col, Qt::Alignment alignment);
  Qt::Alignment alignment(int row, int col) const;

  // Sizes in pixels; row 0 is the fixed row, column 0 the fixed column.
  void set_row_height(int row, int pixels);
  int grid_row_height(int row) const;
  void set_column_width(int col, int pixels);
  int grid_column_width(int col) const;

  // Both scroll bars, or the vertical one only.
  void set_both_scroll_bars(bool both);

 protected:
  void updateGeometries() override;

 private:
  QTableWidgetItem* item_at(int row, int col) const;
  QTableWidgetItem* ensure_item(int row, int col);

  QLabel* corner_;  // cell (0, 0)
  std::vector<Qt::Alignment> column_alignment_;  // per grid column, for the cells below the fixed row
};

}  // namespace qv
