/*
 * Shows a table whose row 0 and column 0 stay put while the rest scrolls. The grid paints the
 * cells of its model, and three panes, which are further views on that same model, lie over its
 * top and left edges and repeat the fixed cells there. Texts therefore reach the panes by
 * themselves, but section sizes, scroll positions and geometry do not: signals, copy_sizes and
 * place_panes carry them from the grid to the panes. Row and column numbers are checked here
 * before they reach the model, which indexes without checking.
 */
#include "report_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

#include "qv_error.h"
#include "report_grid_model.h"

namespace qv {

// Draws the heading row and the caption column on the grey of fixed cells.
class ReportGrid::CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(ReportGrid& grid) : QStyledItemDelegate(&grid) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Set after the base call, which fills the brush from the model's background role and would
    // overwrite it.
    if (index.row() == 0 || index.column() == 0) option->backgroundBrush = option->palette.brush(QPalette::Button);
  }
};

// A view of the grid's own cells laid over its edge: it shows the heading row,
// the caption column or the corner cell where they belong whatever the grid's
// scroll position, following the grid's scrolling along its free direction.
class ReportGrid::FixedPane : public QTableView {
 public:
  // Takes over the grid's model and delegate, so both must be in place before a pane is built.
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
    // The hidden scroll bars still hold the pane's position; follow() moves the pane through them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // follow() copies raw scroll values, so pane and grid must count in the same unit. Scrolling
    // per item, the pane would take 120 pixels for 120 columns.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
  }

  void follow() {
    if (follows_columns_) follow(horizontalScrollBar(), grid_.horizontalScrollBar());
    if (follows_rows_) follow(verticalScrollBar(), grid_.verticalScrollBar());
  }

 protected:
  void updateGeometries() override {
    // The base call works out a range from the pane's own size, so the grid's range and value are
    // put back after it.
    QTableView::updateGeometries();
    follow();
  }
  // The wheel scrolls the grid itself.
  void wheelEvent(QWheelEvent* event) override { QApplication::sendEvent(grid_.viewport(), event); }

 private:
  static void follow(QScrollBar* mine, const QScrollBar* grids) {
    // The range goes first because setValue clips to it: with a range still ending at 200, a grid
    // value of 300 would stop at 200.
    mine->setRange(grids->minimum(), grids->maximum());
    mine->setValue(grids->value());
  }

  ReportGrid& grid_;
  bool follows_columns_;
  bool follows_rows_;
};

ReportGrid::ReportGrid(QWidget* parent)
    : QTableView(parent), cells_(new ReportGridModel(this)), delegate_(new CellDelegate(*this)) {
  setObjectName("MSFlexGrid1");
  setModel(cells_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  setItemDelegate(delegate_);

  // The corner pane is built last: place_panes and copy_sizes test that pointer alone to know that
  // all three exist.
  caption_pane_ = new FixedPane(*this, "CaptionColumn", false, true);
  heading_pane_ = new FixedPane(*this, "HeadingRow", true, false);
  corner_pane_ = new FixedPane(*this, "CornerCell", false, false);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, heading_pane_, [this] { heading_pane_->follow(); });
  // The range can change while the value stays, which valueChanged would not report.
  connect(horizontalScrollBar(), &QScrollBar::rangeChanged, heading_pane_, [this] { heading_pane_->follow(); });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, caption_pane_, [this] { caption_pane_->follow(); });
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, caption_pane_, [this] { caption_pane_->follow(); });
  // Each pane keeps section sizes of its own, so a resize is repeated in all three or their cells
  // would no longer cover the grid's. Column 0 also sets the width of the caption and corner
  // panes, hence the new placing.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) pane->setColumnWidth(col, size);
    if (col == 0) place_panes();
  });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int size) {
    for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) pane->setRowHeight(row, size);
    if (row == 0) place_panes();
  });
  place_panes();
}

// Model, delegate and panes have the grid as parent, so Qt deletes them with it.
ReportGrid::~ReportGrid() = default;

int ReportGrid::rows() const { return cells_->rows(); }
int ReportGrid::cols() const { return cells_->cols(); }

void ReportGrid::set_rows(int rows) {
  if (rows < 0) qv::raise(kInvalidCall);
  cells_->set_rows(rows);
  // Added rows start at each view's own default height, so the grid's sizes are copied to the
  // panes again.
  copy_sizes();
  place_panes();
}

void ReportGrid::set_cols(int cols) {
  if (cols < 0) qv::raise(kInvalidCall);
  cells_->set_cols(cols);
  copy_sizes();
  place_panes();
}

void ReportGrid::copy_sizes() {
  if (!corner_pane_) return;
  for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) {
    for (int r = 0; r < rows(); ++r) pane->setRowHeight(r, rowHeight(r));
    for (int c = 0; c < cols(); ++c) pane->setColumnWidth(c, columnWidth(c));
  }
}

void ReportGrid::check_cell(int row, int col) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols()) qv::raise(kSubscript);
}

std::string ReportGrid::text(int row, int col) const {
  check_cell(row, col);
  return cells_->text(row, col).toStdString();
}

void ReportGrid::set_text(int row, int col, const std::string& text) {
  check_cell(row, col);
  cells_->set_text(row, col, QString::fromStdString(text));
}

bool ReportGrid::bold(int row, int col) const {
  check_cell(row, col);
  return cells_->bold(row, col);
}

void ReportGrid::set_bold(int row, int col, bool bold) {
  check_cell(row, col);
  cells_->set_bold(row, col, bold);
}

void ReportGrid::set_col_alignment(int col, Qt::Alignment alignment) {
  // Row 0 stands for the whole column, so this raises too while the grid has no rows.
  check_cell(0, col);
  cells_->set_col_alignment(col, alignment);
}

void ReportGrid::set_heading_alignment(int col, Qt::Alignment alignment) {
  check_cell(0, col);
  cells_->set_heading_alignment(col, alignment);
}

Qt::Alignment ReportGrid::alignment(int row, int col) const {
  check_cell(row, col);
  return cells_->alignment(row, col);
}

void ReportGrid::clear_cells() { cells_->clear_cells(); }

void ReportGrid::set_redraw(bool on) {
  // Painting is enabled before the model is released, because a widget with updates off ignores
  // the repaint that the release asks for.
  setUpdatesEnabled(on);
  cells_->hold(!on);
  if (!on) return;
  viewport()->update();
  for (FixedPane* pane : {heading_pane_, caption_pane_, corner_pane_}) pane->viewport()->update();
}

int ReportGrid::fixed_width() const { return cols() > 0 ? columnWidth(0) : 0; }
int ReportGrid::fixed_height() const { return rows() > 0 ? rowHeight(0) : 0; }

void ReportGrid::set_left_col(int col) {
  check_cell(0, col);
  updateGeometries();  // the scroll range of the present column widths
  // With captions 200 wide and columns of 80, column 3 starts at 360 and the bar goes to 160,
  // which puts columns 1 and 2 behind the captions. Column 0 would give -200, which the bar clips
  // to its minimum.
  horizontalScrollBar()->setValue(horizontalHeader()->sectionPosition(col) - fixed_width());
}

int ReportGrid::left_col() const {
  const int x = fixed_width();
  int col = columnAt(x);
  if (col < 0) return -1;
  // A column partly behind the captions does not count. With captions 200 wide and columns of 80,
  // scrolling to 160 puts column 3 exactly at 200 and gives 3; at 170 it starts at 190 and the
  // answer is 4. If the last column is the one cut off, the result is -1.
  if (columnViewportPosition(col) < x) ++col;
  return col < cols() ? col : -1;
}

void ReportGrid::set_scrolls_to_last_col(bool on) {
  scrolls_to_last_col_ = on;
  updateGeometries();
}

void ReportGrid::updateGeometries() {
  QScrollBar* bar = horizontalScrollBar();
  // Read before the base call, which may clip the value to its shorter range; otherwise each new
  // layout would pull a grid scrolled to its last column back.
  const int scrolled = bar->value();
  QTableView::updateGeometries();  // sets the range of the columns' width, the value kept within it
  // When the columns do not all fit, they scroll as far as the last one
  // standing first beside the captions.
  if (scrolls_to_last_col_ && bar->maximum() > 0 && cols() > 1) {
    // With captions of 200, four columns of 80 and a viewport of 400, the base range ends at 120.
    // The last column starts at 440, so the range is extended to 240.
    const int last = horizontalHeader()->sectionPosition(cols() - 1) - fixed_width();
    if (last > bar->maximum()) {
      bar->setRange(0, last);
      bar->setValue(std::min(scrolled, last));
    }
  }
  place_panes();
}

void ReportGrid::place_panes() {
  if (!corner_pane_) return;  // still being built
  const bool cells = rows() > 0 && cols() > 0;
  // The panes are children of the grid, not of its viewport, so they are placed in the grid's
  // coordinates and clipped to the viewport to keep off the scroll bars.
  const QRect vp = viewport()->geometry();
  const int w = std::min(fixed_width(), vp.width());
  const int h = std::min(fixed_height(), vp.height());
  caption_pane_->setGeometry(vp.x(), vp.y(), w, vp.height());
  heading_pane_->setGeometry(vp.x(), vp.y(), vp.width(), h);
  corner_pane_->setGeometry(vp.x(), vp.y(), w, h);
  // Raising them in this order leaves the corner on top, where the other two overlap and would
  // show scrolled cells.
  for (FixedPane* pane : {caption_pane_, heading_pane_, corner_pane_}) {
    pane->setVisible(cells);
    pane->raise();
    pane->follow();
  }
}

}  // namespace qv
