#include "tab_controls.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>

#include "spin_button.h"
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

void add_row(QGridLayout& grid, int row, std::initializer_list<RowControl> controls) {
  int col = 0;
  for (const RowControl& c : controls) {
    if (c.label) grid.addWidget(caption(c.label), row, col++);
    QWidget* control = nullptr;
    if (c.spinner) {
      *c.spinner = named(new SpinButton, c.name);
      control = *c.spinner;
    } else if (c.box) {
      *c.box = text_box(c.name, c.chars);
      control = *c.box;
    }
    if (control) grid.addWidget(control, row, col);
    ++col;
  }
  grid.setColumnStretch(col, 1);
}

QFrame* title_panel(QLabel* title, QWidget* extra) {
  QFrame* frame = panel();
  auto* layout = new QHBoxLayout(frame);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  layout->addWidget(title);
  layout->addStretch();
  if (extra) layout->addWidget(extra);
  return frame;
}

}  // namespace qv::valuation_tabs
