/*
 * Fills and sizes the one grid of a report screen. A resize event starts a timer, whose timeout
 * calls the derived screen's completed-resize steps; those can size the grid through Lay_Out_Grid
 * and write it through Show_Report. Columns must exist before values are written, since the fill
 * numbers its period columns from 1 without checking them against the grid.
 */
#include "report_screen.h"

#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "command_boundary.h"
#include "grid_layout.h"

namespace qv {

namespace {
// How long a resize must rest before the grid is rebuilt for it.
constexpr int kResizeSettleMs = 150;
}  // namespace

ReportScreen::ReportScreen(AppState& state, const QString& title, QWidget* parent)
    : QWidget(parent), state_(state), grid_(new ReportGrid(this)), resize_timer_(new QTimer(this)) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(grid_, 1);
  resize_timer_->setObjectName("ResizeComplete");
  resize_timer_->setSingleShot(true);
  resize_timer_->setInterval(0);  // the first completion follows the first layout at once
  // The timeout comes from the event loop, after the derived constructor has finished, so the pure
  // virtual call reaches the real screen.
  connect(resize_timer_, &QTimer::timeout, this, [this] {
    laid_out_ = true;
    resize_timer_->setInterval(kResizeSettleMs);
    Run_At_Command_Boundary([this] { SSResizer1_ResizeComplete(); });
  });
}

// Starting a running timer restarts it: once the interval is 150 ms, resizes at 0, 100 and 200 ms
// give one completion at about 350 ms.
void ReportScreen::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  resize_timer_->start();
}

void ReportScreen::Size_Grid(int rows) {
  grid_->set_rows(rows);
  grid_->set_cols(state_.company.NumYrs + 1);
}

void ReportScreen::Lay_Out_Grid(int rows, int16_t shown_rows) {
  Size_Grid(rows);
  Set_Grid_Layout(state_.company, *grid_, shown_rows);
}

// Both fills arrive complete, so an error while building them is raised before the grid is
// cleared.
void ReportScreen::Show_Report(const CaptionFill& captions, const ValueFill& values) {
  RedrawOff redraw(*grid_);
  grid_->clear_cells();
  Show_Captions(captions);
  Show_Values(values);
}

void ReportScreen::Show_Captions(const CaptionFill& fill) {
  ReportGrid& g = *grid_;
  RedrawOff redraw(g);
  g.set_col_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  g.set_heading_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
  g.set_text(0, 0, fill.year_caption);
  g.set_text(1, 0, fill.months_caption);
  for (const CaptionWrite& c : fill.rows) {
    g.set_text(c.row, 0, c.text);
    // A plain caption resets the weight only where an earlier fill left the cell bold.
    if (c.bold || g.bold(c.row, 0)) g.set_bold(c.row, 0, c.bold);
  }
}

void ReportScreen::Show_Values(const ValueFill& fill) {
  ReportGrid& g = *grid_;
  {
    RedrawOff redraw(g);
    int p = 1;
    for (const ValueFill::Period& period : fill.periods) {
      g.set_heading_alignment(p, Qt::AlignCenter);
      g.set_text(0, p, period.heading);
      g.set_text(1, p, period.months);
      g.set_col_alignment(p, Qt::AlignRight | Qt::AlignVCenter);
      ++p;
    }
    for (const CellWrite& c : fill.cells) g.set_text(c.row, c.col, c.text);
  }
  const int16_t first = state_.company.FirstDispPeriod;
  // With three periods the grid has four columns, so 1 to 3 scroll and 0 or 4 leave the view where
  // it is.
  if (first >= 1 && first < g.cols()) g.set_left_col(first);
}

}  // namespace qv
