#pragma once
// The cells behind a read-only report grid (report_grid.h): rows by columns
// of text, each plain or bold, and per column the alignment of the heading
// row (row 0) and of the rows below it.
//
// Writing a cell changes it in place. While the model is held (the grid's
// redrawing is off), changed cells are not announced one by one: releasing
// it announces every change at once, so a refill of thousands of cells costs
// the views one repaint.

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <vector>

namespace qv {

class ReportGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ReportGridModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  int rows() const { return static_cast<int>(cells_.size()); }
  int cols() const { return cols_; }
  // The cells of the rows and columns kept stay as they are; new ones are
  // empty and plain, new columns aligned left.
  void set_rows(int rows);
  void set_cols(int cols);

  // The cell must lie inside the grid.
  const QString& text(int row, int col) const { return cell(row, col).text; }
  void set_text(int row, int col, const QString& text);
  bool bold(int row, int col) const { return cell(row, col).bold; }
  void set_bold(int row, int col, bool bold);

  // The column must lie inside the grid.
  void set_col_alignment(int col, Qt::Alignment alignment);
  void set_heading_alignment(int col, Qt::Alignment alignment);
  Qt::Alignment alignment(int row, int col) const;

  // Every cell empty and plain.
  void clear_cells();

  // Held: changes wait to be announced until the model is released.
  void hold(bool held);

 private:
  struct Cell {
    QString text;
    bool bold = false;
  };

  Cell& cell(int row, int col) { return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  const Cell& cell(int row, int col) const { return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)]; }
  void changed(int first_row, int first_col, int last_row, int last_col);

  std::vector<std::vector<Cell>> cells_;  // [row][col]
  int cols_ = 0;
  std::vector<Qt::Alignment> col_alignment_;
  std::vector<Qt::Alignment> heading_alignment_;
  QFont bold_font_;  // bold, everything else from the view's font
  bool held_ = false;
  bool pending_ = false;  // a change made while held, not yet announced
};

}  // namespace qv
