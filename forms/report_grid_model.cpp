/*
 * Stores a report grid's texts, bold marks and column alignments and answers the views' queries
 * from them. The setters leave an equal value alone and pass a real change to changed(), which
 * emits dataChanged or, while the model is held, only notes that something is pending. Releasing
 * the hold then announces the whole grid once. Added or removed rows and columns are never held
 * back, since Qt needs their begin and end calls around the change itself.
 */
#include "report_grid_model.h"

namespace qv {

namespace {
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

ReportGridModel::ReportGridModel(QObject* parent) : QAbstractTableModel(parent) { bold_font_.setBold(true); }

// A valid parent asks for the children of a cell, and a table has none.
int ReportGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int ReportGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant ReportGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rows() || index.column() >= cols_) return {};
  const Cell& c = cell(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      return c.text.isEmpty() ? QVariant() : QVariant(c.text);
    case Qt::FontRole:
      return c.bold ? QVariant(bold_font_) : QVariant();
    case Qt::TextAlignmentRole:
      return static_cast<int>(alignment(index.row(), index.column()));
    default:
      return {};
  }
}

Qt::ItemFlags ReportGridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The count must not be negative; ReportGrid refuses that before calling. Going from 3 rows to 5
// announces rows 3 to 4 as inserted, and each new row is made cols_ wide so that cell() can index
// it.
void ReportGridModel::set_rows(int rows) {
  const int now = this->rows();
  if (rows > now) {
    beginInsertRows(QModelIndex(), now, rows - 1);
    cells_.resize(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(cols_)));
    endInsertRows();
  } else if (rows < now) {
    beginRemoveRows(QModelIndex(), rows, now - 1);
    cells_.resize(static_cast<size_t>(rows));
    endRemoveRows();
  }
}

void ReportGridModel::set_cols(int cols) {
  const int now = cols_;
  if (cols == now) return;
  if (cols > now)
    beginInsertColumns(QModelIndex(), now, cols - 1);
  else
    beginRemoveColumns(QModelIndex(), cols, now - 1);
  // cols_ changes here, so the old count in `now` decides which end call matches the begin call
  // above.
  cols_ = cols;
  for (std::vector<Cell>& row : cells_) row.resize(static_cast<size_t>(cols));
  // A column removed and added again comes back with the default alignment.
  col_alignment_.resize(static_cast<size_t>(cols), kDefaultAlignment);
  heading_alignment_.resize(static_cast<size_t>(cols), kDefaultAlignment);
  if (cols > now)
    endInsertColumns();
  else
    endRemoveColumns();
}

void ReportGridModel::set_text(int row, int col, const QString& text) {
  Cell& c = cell(row, col);
  if (c.text == text) return;
  c.text = text;
  changed(row, col, row, col);
}

void ReportGridModel::set_bold(int row, int col, bool bold) {
  Cell& c = cell(row, col);
  if (c.bold == bold) return;
  c.bold = bold;
  changed(row, col, row, col);
}

void ReportGridModel::set_col_alignment(int col, Qt::Alignment alignment) {
  Qt::Alignment& a = col_alignment_[static_cast<size_t>(col)];
  if (a == alignment) return;
  a = alignment;
  // With only the heading row there is nothing to repaint, but the alignment is kept for rows
  // added later.
  if (rows() > 1) changed(1, col, rows() - 1, col);
}

void ReportGridModel::set_heading_alignment(int col, Qt::Alignment alignment) {
  Qt::Alignment& a = heading_alignment_[static_cast<size_t>(col)];
  if (a == alignment) return;
  a = alignment;
  if (rows() > 0) changed(0, col, 0, col);
}

Qt::Alignment ReportGridModel::alignment(int row, int col) const {
  return row == 0 ? heading_alignment_[static_cast<size_t>(col)] : col_alignment_[static_cast<size_t>(col)];
}

void ReportGridModel::clear_cells() {
  bool any = false;
  for (std::vector<Cell>& row : cells_)
    for (Cell& c : row)
      if (!c.text.isEmpty() || c.bold) {
        c = Cell();
        any = true;
      }
  // `any` also proves that a cell exists, so the last row and column are valid here. Alignments
  // are not cleared.
  if (any) changed(0, 0, rows() - 1, cols_ - 1);
}

void ReportGridModel::hold(bool held) {
  held_ = held;
  if (held || !pending_) return;
  pending_ = false;
  // The size is tested now because rows or columns may have gone while the model was held.
  if (rows() > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rows() - 1, cols_ - 1));
}

void ReportGridModel::changed(int first_row, int first_col, int last_row, int last_col) {
  if (held_) {
    pending_ = true;
    return;
  }
  emit dataChanged(index(first_row, first_col), index(last_row, last_col));
}

}  // namespace qv
