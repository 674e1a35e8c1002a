/*
 * Assembles a tab from small parts: boxes, captions and spinners are created without a parent, and
 * the panel whose layout they join takes ownership. The row builders hand boxes and spinners back
 * through the caller's pointer slots, so those pointers are usable only once the row is built.
 * driver_panel and add_row feed the same placement routine; stack_panels then sets the finished
 * panels on the tab.
 */
#include "tab_controls.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

#include "figure_box.h"
#include "spin_button.h"
#include "year_column_grid.h"

namespace qv::valuation_tabs {

void refill(QComboBox& list, const QStringList& entries) {
  // Holds back the list's signals until return, so clearing, adding and deselecting run no handler
  // connected to them.
  const QSignalBlocker quiet(&list);
  // A list that holds these entries already keeps them.
  bool same = list.count() == entries.size();
  // Unequal counts skip the loop, which keeps entries[i] in range.
  for (int i = 0; same && i < list.count(); ++i) same = list.itemText(i) == entries[i];
  if (!same) {
    list.clear();
    list.addItems(entries);
  }
  list.setCurrentIndex(-1);
}

QLineEdit* text_box(const QString& name, int chars) {
  auto* box = named(new QLineEdit, name);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QFontMetrics metrics(box->font());
  int least = metrics.horizontalAdvance(QLatin1Char('0')) * chars + 12;
  // A box of amounts or share prices is wide enough for the widest amount
  // with its cents; a larger figure shrinks its font, and at the last shows
  // "###" with the figure in the tool tip.
  if (chars >= kFigureChars) least = std::max(least, width_to_show(*box, kWidestFigure));
  box->setMinimumWidth(least);
  // With digits 8 pixels wide, 6 characters give limits of 60 and 108 pixels. The max keeps the
  // upper limit from falling below a minimum that width_to_show has raised.
  box->setMaximumWidth(std::max(least, metrics.horizontalAdvance(QLatin1Char('0')) * (chars + 6) + 12));
  Fit_Figure_Box(*box);
  return box;
}

QLabel* caption(const QString& text) { return new QLabel(label_caption(text.toStdString())); }

QFrame* panel() {
  auto* f = new QFrame;
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

QString element(const char* array, int index) { return QString("%1_%2").arg(QLatin1String(array)).arg(index); }

namespace {

// A caption takes a column of its own, so range_panel's boxes land in columns 1, 3 and 5, and
// column 6 stretches. An entry with neither box nor spinner leaves its column empty.
void add_controls(QGridLayout& grid, int row, std::span<const RowControl> controls) {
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

}  // namespace

void add_row(QGridLayout& grid, int row, std::initializer_list<RowControl> controls) {
  add_controls(grid, row, std::span(controls.begin(), controls.size()));
}

QFrame* driver_panel(std::initializer_list<const char*> headings,
                     std::initializer_list<std::initializer_list<DriverControl>> rows) {
  QFrame* frame = panel();
  auto* grid = new QGridLayout(frame);
  // Column 0 is left to the driver captions; an empty heading still uses up its column.
  int col = 1;
  for (const char* heading : headings) {
    if (*heading) grid->addWidget(caption(heading), 0, col);
    ++col;
  }
  static constexpr const char* kDrivers[] = {"NOPAT", "Capital", "WACC %"};
  int row = 1;
  // At most three rows may be passed, one for each caption in kDrivers.
  for (const std::initializer_list<DriverControl>& controls : rows) {
    std::vector<RowControl> line;
    // Position picks the width: an opening figure, two changes, a spinner and a price give boxes
    // of 14, 8, 8 and 12 characters. The last entry is found by its address, so the loop must bind
    // by reference.
    for (const DriverControl& c : controls) {
      if (c.spinner)
        line.push_back({.name = c.name, .spinner = c.spinner});
      else if (line.empty())
        line.push_back({kDrivers[row - 1], c.box, c.name, 14});
      else if (&c == std::prev(controls.end()))
        line.push_back({nullptr, c.box, c.name});
      else
        line.push_back({nullptr, c.box, c.name, 8});
    }
    add_controls(*grid, row++, line);
  }
  return frame;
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

QFrame* range_panel(const RangeBoxes& b) {
  QFrame* range = panel();
  // The frame owns the new grid.
  add_row(*new QGridLayout(range), 0,
          {{"Number of Periods", b.periods, b.periods_name, 6},
           {"Start Date", b.start, b.start_name},
           {"End Date", b.end, b.end_name}});
  return range;
}

void stack_panels(QWidget& tab, std::initializer_list<QFrame*> panels, QPushButton* close) {
  auto* layout = new QVBoxLayout(&tab);
  for (QFrame* f : panels) layout->addWidget(f);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  layout->addStretch();
}

}  // namespace qv::valuation_tabs
