/*
 * Builds a table whose first row and first column stay in view while the other cells scroll
 * beneath them. Three child views share the grid's model and delegate and lie over its top and
 * left edges; signals from the grid's scroll bars and headers keep their position and cell sizes
 * in step with it. Cell access goes through check_cell, which raises kSubscript outside the grid.
 * Column alignments are kept beside the model in two lists, resized with the column count and read
 * by the delegate when a cell is drawn.
 */
#include "report_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "qv_error.h"

namespace qv {

namespace {
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

// Draws a cell with its column's alignment; the heading row and the caption
// column on the grey of fixed cells.
class ReportGrid::CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(ReportGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // alignment() raises for a cell outside the grid, so an index beyond the present size keeps
    // its default style instead of raising in the middle of painting.
    if (index.row() >= grid_.rowCount() || index.column() >= grid_.columnCount()) return;
    option->displayAlignment = grid_.alignment(index.row(), index.column());
    if (index.row() == 0 || index.column() == 0) option->backgroundBrush = option->palette.brush(QPalette::Button);
  }

 private:
  ReportGrid& grid_;
};

// A view of the grid's own cells laid over its edge: it shows the heading row,
// the caption column or the corner cell where they belong whatever the grid's
// scroll position, following the grid's scrolling along its free direction.
class ReportGrid::FixedPane : public QTableView {
 public:
  FixedPane(ReportGrid& grid, const char* name, bool follows_columns, bool follows_rows)
      : QTableView(&grid), grid_(grid), follows_columns_(follows_columns), follows_rows_(follows_rows) {
    setObjectName(name);
    setModel(grid.model());
    setItemDelegate(grid.delegate_);
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The bars are hidden but still hold the pane's scroll position: follow() moves the pane
    // through them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must be the same scroll mode as the grid's, because follow() copies raw bar values; in
    // per-item mode the same number would count rows or columns instead of pixels.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
  }

  void follow() {
    if (follows_columns_) follow(horizontalScrollBar(), grid_.horizontalScrollBar());
    if (follows_rows_) follow(verticalScrollBar(), grid_.verticalScrollBar());
  }

 protected:
  // The base class works out a range from the pane's own size and contents, so the grid's range
  // and value are put back after it.
  void updateGeometries() override {
    QTableView::updateGeometries();
    follow();
  }
  // The wheel scrolls the grid itself.
  void wheelEvent(QWheelEvent* event) override { QApplication::sendEvent(grid_.viewport(), event); }

 private:
  static void follow(QScrollBar* mine, const QScrollBar* grids) {
    // The range goes first because setValue clamps to it: with an old range of 0 to 200, a value
    // of 350 would stop at 200.
    mine->setRange(grids->minimum(), grids->maximum());
    mine->setValue(grids->value());
  }

  ReportGrid& grid_;
  // True for the heading row, which moves sideways with the grid; the corner cell follows in
  // neither direction.
  bool follows_columns_;
  bool follows_rows_;
};

// The delegate is made before the body runs because each pane takes it from the grid in its
// constructor.
ReportGrid::ReportGrid(QWidget* parent) : QTableWidget(parent), delegate_(new CellDelegate(*this)) {
  setObjectName("MSFlexGrid1");
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  setItemDelegate(delegate_);

  caption_pane_ = new FixedPane(*this, "CaptionColumn", false, true);
  heading_pane_ = new FixedPane(*this, "HeadingRow", true, false);
  // Must come last of the three: copy_sizes and place_panes take a non-null corner_pane_ to mean
  // that all the panes exist.
  corner_pane_ = new FixedPane(*this, "CornerCell", false, false);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, heading_pane_, [this] { heading_pane_->follow(); });
  // The range can change while the value stays the same, as when the grid is resized, so both
  // signals are needed.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, heading_pane_, [this] { heading_pane_->follow(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, caption_pane_, [this] { caption_pane_->follow(); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, caption_pane_, [this] { caption_pane_->follow(); });
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) pane->setColumnWidth(col, size);
    // Column 0 sets the width of the caption and corner panes, so its resizing also changes their
    // geometry.
    if (col == 0) place_panes();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
    for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) pane->setRowHeight(row, size);
    if (row == 0) place_panes();
  });
  place_panes();
}

// The panes and the delegate are children of the grid, so Qt deletes them with it.
ReportGrid::~ReportGrid() = default;

void ReportGrid::set_rows(int rows) {
  if (rows < 0) qv::raise(kInvalidCall);
  setRowCount(rows);
  copy_sizes();
  place_panes();
}

void ReportGrid::set_cols(int cols) {
  if (cols < 0) qv::raise(kInvalidCall);
  setColumnCount(cols);
  // Columns that stay keep their alignment and new ones get the default; going from 4 columns to 2
  // and back to 4 resets columns 2 and 3.
  col_alignment_.resize(static_cast<size_t>(cols), kDefaultAlignment);
  heading_alignment_.resize(static_cast<size_t>(cols), kDefaultAlignment);
  copy_sizes();
  place_panes();
}

void ReportGrid::copy_sizes() {
  if (!corner_pane_) return;
  for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) {
    for (int r = 0; r < rowCount(); ++r) pane->setRowHeight(r, rowHeight(r));
    for (int c = 0; c < columnCount(); ++c) pane->setColumnWidth(c, columnWidth(c));
  }
}

void ReportGrid::check_cell(int row, int col) const {
  if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) qv::raise(kSubscript);
}

QTableWidgetItem* ReportGrid::item_at(int row, int col) {
  check_cell(row, col);
  QTableWidgetItem* cell = item(row, col);
  if (!cell) {
    // A cell has no item until something is written to it. The table takes ownership of the new
    // one in setItem.
    cell = new QTableWidgetItem;
    setItem(row, col, cell);
  }
  return cell;
}

// Reading creates nothing: the result is null for a cell without an item, which text() reports as
// empty and bold() as false.
const QTableWidgetItem* ReportGrid::item_at(int row, int col) const {
  check_cell(row, col);
  return item(row, col);
}

std::string ReportGrid::text(int row, int col) const {
  const QTableWidgetItem* cell = item_at(row, col);
  return cell ? cell->text().toStdString() : std::string();
}

void ReportGrid::set_text(int row, int col, const std::string& text) {
  check_cell(row, col);
  const QString value = QString::fromStdString(text);
  if (QTableWidgetItem* cell = item(row, col)) {
    cell->setText(value);
    return;
  }
  setItem(row, col, new QTableWidgetItem(value));
}

bool ReportGrid::bold(int row, int col) const {
  const QTableWidgetItem* cell = item_at(row, col);
  return cell && cell->font().bold();
}

void ReportGrid::set_bold(int row, int col, bool bold) {
  QTableWidgetItem* cell = item_at(row, col);
  // Starts from the grid's font, so any other font setting the cell had is replaced along with the
  // weight.
  QFont f = font();
  f.setBold(bold);
  cell->setFont(f);
}

void ReportGrid::set_col_alignment(int col, Qt::Alignment alignment) {
  // Checked against row 0, so a grid without rows raises even for a column that exists.
  check_cell(0, col);
  Qt::Alignment& a = col_alignment_[static_cast<size_t>(col)];
  if (a == alignment) return;
  a = alignment;
  // Alignments are not model data, so no model signal asks for this repaint.
  viewport()->update();
}

void ReportGrid::set_heading_alignment(int col, Qt::Alignment alignment) {
  check_cell(0, col);
  Qt::Alignment& a = heading_alignment_[static_cast<size_t>(col)];
  if (a == alignment) return;
  a = alignment;
  heading_pane_->viewport()->update();
}

Qt::Alignment ReportGrid::alignment(int row, int col) const {
  check_cell(row, col);
  return row == 0 ? heading_alignment_[static_cast<size_t>(col)] : col_alignment_[static_cast<size_t>(col)];
}

// Deletes the items with their text and fonts; the row and column counts, the sizes and the
// alignments stay.
void ReportGrid::clear_cells() { clearContents(); }

// Turning updates off on the grid also covers the panes, which are its children. Calls do not
// nest: one call with true ends any number with false.
void ReportGrid::set_redraw(bool on) {
  setUpdatesEnabled(on);
  if (!on) return;
  viewport()->update();
  for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) pane->viewport()->update();
}

int ReportGrid::fixed_width() const { return columnCount() > 0 ? columnWidth(0) : 0; }
int ReportGrid::fixed_height() const { return rowCount() > 0 ? rowHeight(0) : 0; }

void ReportGrid::set_left_col(int col) {
  check_cell(0, col);
  updateGeometries();  // the scroll range of the present column widths
  // Scrolls by what lies between the captions and the column: with captions of 200 and columns of
  // 80, column 3 starts at 360 and the value is 160. Column 0 gives a negative value, which the
  // bar clamps.
  horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(col) - fixed_width());
}

int ReportGrid::left_col() const {
  const int x = fixed_width();
  int col = columnAt(x);
  if (col < 0) return -1;
  // A column partly under the captions does not count: with captions of 200, columns of 80 and a
  // scroll of 30, column 1 starts at 170, so the answer is 2.
  if (columnViewportPosition(col) < x) ++col;
  return col < columnCount() ? col : -1;
}

void ReportGrid::updateGeometries() {
  QScrollBar* bar = horizontalScrollBar();
  // Saved because the base class may clamp the value to its shorter range before the longer one is
  // set below.
  const int scrolled = bar->value();
  QTableWidget::updateGeometries();  // sets the range of the columns' width, the value kept within it
  // When the columns do not all fit, they scroll as far as the last one
  // standing first beside the captions.
  if (bar->maximum() > 0 && columnCount() > 1) {
    // With captions of 200, nine more columns of 80 and a viewport of 600, Qt's maximum is 320 and
    // this gives 640, so a saved position of 500 is restored whole.
    const int last = horizontalHeader()->sectionPosition(columnCount() - 1) - fixed_width();
    if (last > bar->maximum()) {
      bar->setRange(0, last);
      bar->setValue(std::min(scrolled, last));
    }
  }
  place_panes();
}

void ReportGrid::place_panes() {
  if (!corner_pane_) return;  // still being built
  const bool cells = rowCount() > 0 && columnCount() > 0;
  // The panes are children of the grid, not of its viewport, so they are placed in the grid's
  // coordinates and do not scroll away with the cells.
  const QRect vp = viewport()->geometry();
  const int w = std::min(fixed_width(), vp.width());
  const int h = std::min(fixed_height(), vp.height());
  caption_pane_->setGeometry(vp.x(), vp.y(), w, vp.height());
  heading_pane_->setGeometry(vp.x(), vp.y(), vp.width(), h);
  corner_pane_->setGeometry(vp.x(), vp.y(), w, h);
  // The corner comes last so that raise() leaves it above the other two where all three overlap.
  for (FixedPane* pane : {caption_pane_, heading_pane_, corner_pane_}) {
    pane->setVisible(cells);
    pane->raise();
    pane->follow();
  }
}

}  // namespace qv
