#include "tab_controls.h"

#include <QFontMetrics>

#include "year_column_grid.h"

namespace qv::valuation_tabs {

QLineEdit* text_box(const QString& name, int chars) {
  auto* box = named(new QLineEdit, name);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QFontMetrics metrics(box->font());
  box->setMinimumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * chars + 12);
  box->setMaximumWidth(metrics.horizontalAdvance(QLatin1Char('0')) * (chars + 6) + 12);
  return box;
}

QLabel* caption(const QString& text) { return new QLabel(label_caption(text.toStdString())); }

QFrame* panel() {
  auto* f = new QFrame;
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

QString element(const char* array, int index) { return QString("%1_%2").arg(QLatin1String(array)).arg(index); }

}  // namespace qv::valuation_tabs
