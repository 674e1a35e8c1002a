/*
 * Holds the read-only grid and fits its rows and columns after the base class has handled a show
 * or resize event, when the dialog's new size is known.
 */
#include "period_grid_dialog.h"

#include <QTableWidget>

#include "period_differences.h"

namespace qv {

PeriodGridDialog::PeriodGridDialog(QWidget* parent) : ButtonOnlyDialog(parent), grid_(new QTableWidget(this)) {
  grid_->setObjectName("MSFlexGrid1");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PeriodGridDialog::resizeEvent(QResizeEvent* event) {
  ButtonOnlyDialog::resizeEvent(event);
  Size_Period_Grid(*grid_);
}

void PeriodGridDialog::showEvent(QShowEvent* event) {
  ButtonOnlyDialog::showEvent(event);
  Size_Period_Grid(*grid_);
}

}  // namespace qv
