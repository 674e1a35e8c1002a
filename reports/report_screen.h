#pragma once
// What the report screens share (the audit trail, the value-based P&L and
// balance sheet, the value report): a read-only child of the main window whose
// one grid fills it. The screen keeps no data of its own and commits nothing;
// every hook of the main window that redraws it fills the grid again from the
// engine tables:
//
//   refresh (paging), show_switches (the group commands),
//   redisplay_after_dialog (a dialog changed the figures): the display
//   procedure; redisplay (a new period count, the asset-depreciation dialog):
//   the completed-resize steps, which set the column count first.
//
// A completed resize rebuilds the grid once the window has been laid out
// for the first time and again once a resize has settled, not on every
// resize event.

#include <QString>
#include <QWidget>
#include <cstdint>

#include "app_state.h"
#include "child_screen.h"
#include "report_fill.h"
#include "report_grid.h"

class QTimer;

namespace qv {

class ReportScreen : public QWidget, public ChildScreen {
  Q_OBJECT
 public:
  ReportScreen(AppState& state, const QString& title, QWidget* parent = nullptr);

  QWidget* widget() override { return this; }
  ReportGrid& MSFlexGrid1() { return *grid_; }
  const ReportGrid& MSFlexGrid1() const { return *grid_; }

  // The resizing component's completed resize: rows, columns, layout,
  // captions and values.
  virtual void SSResizer1_ResizeComplete() = 0;
  // The screen's display procedure (Display_VBAPL_Details and its kin).
  virtual void Display_Details() = 0;

  // The completion a resize has started, still to come; a test may fire it.
  QTimer* resize_timer() const { return resize_timer_; }

  void redisplay(AppState&) override { SSResizer1_ResizeComplete(); }
  void refresh(AppState&) override { Display_Details(); }
  void show_switches(AppState&, int16_t) override { Display_Details(); }
  // After the adjustment table, the asset depreciation or the cost of
  // capital changed the figures: the display procedure.
  void redisplay_after_dialog(AppState&) override { Display_Details(); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

  // The caption column, left-aligned: cells (0, 0) and (1, 0), then the
  // captions, each bold or not as the fill says.
  void Show_Captions(const CaptionFill& fill);
  // With redrawing off: each period column's heading (centred) and months,
  // the column right-aligned, then the values; afterwards the column of
  // FirstDispPeriod is the first in view.
  void Show_Values(const ValueFill& fill);

  // The grid's rows, and a column per period after the caption column.
  void Size_Grid(int rows);
  // Size_Grid, then the row heights and column widths for `shown_rows`
  // rows (Set_Grid_Layout).
  void Lay_Out_Grid(int rows, int16_t shown_rows);
  // With redrawing off: the grid emptied, then the captions and the values.
  void Show_Report(const CaptionFill& captions, const ValueFill& values);

  AppState& state_;

 private:
  ReportGrid* grid_;
  QTimer* resize_timer_;
  bool laid_out_ = false;  // the first completed resize has run
};

}  // namespace qv
