#pragma once
// A reconciliation dialog: a button-only dialog around the grid of the
// periods that hold a difference (Fill_Period_Grid), whose rows and columns
// follow the grid's size as the dialog is shown and resized.

#include "dialog_frame.h"

class QResizeEvent;
class QShowEvent;
class QTableWidget;

namespace qv {

class PeriodGridDialog : public ButtonOnlyDialog {
  Q_OBJECT
 public:
  explicit PeriodGridDialog(QWidget* parent = nullptr);

  QTableWidget* grid() const { return grid_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // Read-only, named MSFlexGrid1; the dialog lays it out.
  QTableWidget* grid_;
};

}  // namespace qv
