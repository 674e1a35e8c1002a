/*
 * Presents Qt's two headers, the table's items and a label over the corner as one grid of cells.
 * Reads and writes find their cell through item_at and ensure_item, which shift the indexes by
 * one; cell (0, 0) has no item, so callers deal with the label first. Items below the headers are
 * made on first write, and until then such a cell answers with empty text, normal weight and the
 * alignment kept for its column.
 */
#include "flex_grid.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <algorithm>

namespace qv {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent), corner_(new QLabel(this)) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::StrongFocus);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  horizontalHeader()->setHighlightSections(false);
  // Qt raises smaller sections to the header's minimum, so without this narrow columns and low
  // rows would come out larger than asked.
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setSectionsClickable(false);
  verticalHeader()->setHighlightSections(false);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  corner_->setObjectName("FixedCorner");
  corner_->setAutoFillBackground(true);
  corner_->setBackgroundRole(QPalette::Button);
  corner_->setMargin(2);
  set_size(2, 2);
}

void FlexGrid::set_size(int rows, int cols) {
  // The headers stand for row 0 and column 0, so a 10 by 4 grid is a table of 9 by 3.
  setRowCount(std::max(rows, 1) - 1);
  setColumnCount(std::max(cols, 1) - 1);
  // Columns that stay keep their alignment and new ones start left-aligned. Entry 0 is unused, as
  // the vertical header holds column 0's alignment.
  column_alignment_.resize(static_cast<size_t>(grid_cols()), Qt::AlignLeft | Qt::AlignVCenter);
  // Headers without an item of their own would show numbers.
  for (int r = 0; r < rowCount(); ++r)
    if (!verticalHeaderItem(r)) setVerticalHeaderItem(r, new QTableWidgetItem());
  for (int c = 0; c < columnCount(); ++c)
    if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem());
}

// Items are emptied, not deleted: alignments stay, and header items must remain or the headers
// would show numbers.
void FlexGrid::clear_cells() {
  corner_->setText(QString());
  QFont normal = font();
  corner_->setFont(normal);
  for (int r = 0; r < grid_rows(); ++r) {
    for (int c = 0; c < grid_cols(); ++c) {
      if (QTableWidgetItem* item = item_at(r, c)) {
        item->setText(QString());
        item->setFont(normal);
      }
    }
  }
}

// Null for the corner and for a cell not yet written; cell (3, 2) is the table's item (2, 1).
QTableWidgetItem* FlexGrid::item_at(int row, int col) const {
  if (row == 0 && col == 0) return nullptr;
  if (row == 0) return horizontalHeaderItem(col - 1);
  if (col == 0) return verticalHeaderItem(row - 1);
  return item(row - 1, col - 1);
}

// Must not be called for (0, 0), which would ask for header section -1. The table owns the item
// made here.
QTableWidgetItem* FlexGrid::ensure_item(int row, int col) {
  if (QTableWidgetItem* existing = item_at(row, col)) return existing;
  auto* created = new QTableWidgetItem();
  if (row == 0)
    setHorizontalHeaderItem(col - 1, created);
  else if (col == 0)
    setVerticalHeaderItem(row - 1, created);
  else {
    // A cell first written after set_column_alignment still gets its column's alignment.
    created->setTextAlignment(column_alignment_.at(static_cast<size_t>(col)));
    setItem(row - 1, col - 1, created);
  }
  return created;
}

void FlexGrid::set_text(int row, int col, const QString& text) {
  if (row == 0 && col == 0) {
    corner_->setText(text);
    return;
  }
  // An empty text needs no item of its own.
  if (text.isEmpty() && !item_at(row, col)) return;
  ensure_item(row, col)->setText(text);
}

QString FlexGrid::text(int row, int col) const {
  if (row == 0 && col == 0) return corner_->text();
  const QTableWidgetItem* i = item_at(row, col);
  return i ? i->text() : QString();
}

void FlexGrid::set_bold(int row, int col, bool bold) {
  if (row == 0 && col == 0) {
    QFont f = corner_->font();
    f.setBold(bold);
    corner_->setFont(f);
    return;
  }
  if (!bold && !item_at(row, col)) return;
  QTableWidgetItem* i = ensure_item(row, col);
  // The font starts from the grid's own, so weight is the one thing that sets a cell apart.
  QFont f = font();
  f.setBold(bold);
  i->setFont(f);
}

bool FlexGrid::bold(int row, int col) const {
  if (row == 0 && col == 0) return corner_->font().bold();
  const QTableWidgetItem* i = item_at(row, col);
  return i && i->font().bold();
}

void FlexGrid::set_column_alignment(int col, Qt::Alignment alignment) {
  if (col == 0) {
    // The default serves header cells without an alignment of their own; the loop changes those
    // that have one.
    verticalHeader()->setDefaultAlignment(alignment);
    for (int r = 0; r < rowCount(); ++r)
      if (QTableWidgetItem* i = verticalHeaderItem(r)) i->setTextAlignment(alignment);
    return;
  }
  // The fixed row keeps its own alignment.
  column_alignment_.at(static_cast<size_t>(col)) = alignment;
  // Only existing items need changing, since ensure_item aligns later ones.
  for (int r = 0; r < rowCount(); ++r)
    if (QTableWidgetItem* i = item(r, col - 1)) i->setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::alignment(int row, int col) const {
  if (row == 0 && col == 0) return corner_->alignment();
  if (const QTableWidgetItem* i = item_at(row, col)) return Qt::Alignment(i->textAlignment());
  if (col == 0) return verticalHeader()->defaultAlignment();
  return row == 0 ? Qt::Alignment(Qt::AlignCenter) : column_alignment_.at(static_cast<size_t>(col));
}

void FlexGrid::set_row_height(int row, int pixels) {
  if (row == 0) {
    // A fixed size survives the table's own layout, which otherwise follows the header's size
    // hint.
    horizontalHeader()->setFixedHeight(pixels);
    return;
  }
  setRowHeight(row - 1, pixels);
}

int FlexGrid::grid_row_height(int row) const {
  return row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
}

void FlexGrid::set_column_width(int col, int pixels) {
  if (col == 0) {
    verticalHeader()->setFixedWidth(pixels);
    return;
  }
  setColumnWidth(col - 1, pixels);
}

int FlexGrid::grid_column_width(int col) const {
  return col == 0 ? verticalHeader()->width() : columnWidth(col - 1);
}

void FlexGrid::set_both_scroll_bars(bool both) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(both ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FlexGrid::updateGeometries() {
  // The base call must come first: it places the headers, whose left, top, width and height the
  // label takes. Raising the label keeps it above them.
  QTableWidget::updateGeometries();
  const QRect header = horizontalHeader()->geometry();
  const QRect side = verticalHeader()->geometry();
  corner_->setGeometry(side.left(), header.top(), side.width(), header.height());
  corner_->raise();
}

}  // namespace qv
