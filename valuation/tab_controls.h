#pragma once
// Small helpers the valuation screen's tab builders share: named controls,
// the boxes, captions and panels of a tab, rows of boxes and groups of
// option buttons.

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>

class QComboBox;
class QGridLayout;
class QPushButton;

namespace qv {
class SpinButton;
}

namespace qv::valuation_tabs {

template <class W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// Boxes this many characters wide and more hold amounts or share prices.
inline constexpr int kFigureChars = 12;
// A text box of the tab, right-aligned, about `chars` characters wide; a
// figure too wide for it shows in a smaller font, or as "###"
// (Fit_Figure_Box).
QLineEdit* text_box(const QString& name, int chars = 12);

// A caption label; "&&" shows as one "&".
QLabel* caption(const QString& text);

// A captionless frame around a group of the tab's controls.
QFrame* panel();

// The name of element `index` of a control array ("Text1_6").
QString element(const char* array, int index);

// One control of a row of boxes: a text box `chars` wide, or a spin button
// when `spinner` is given, with an optional caption before it.
struct RowControl {
  const char* label = nullptr;
  QLineEdit** box = nullptr;
  const char* name = "";
  int chars = kFigureChars;  // the share prices and amounts
  SpinButton** spinner = nullptr;
};
// Builds the controls and lays them out from column 0 of the grid's row,
// each caption in a column of its own; the column after them stretches.
void add_row(QGridLayout& grid, int row, std::initializer_list<RowControl> controls);

// One box, or spinner, of a driver's row on the Sensitivity or Target tab.
struct DriverControl {
  QLineEdit** box = nullptr;
  const char* name = "";
  SpinButton** spinner = nullptr;
};
// A panel of the drivers' rows, captioned NOPAT, Capital and WACC %, under
// `headings` (one for each column of controls, "" for none). A row's
// controls: the opening figure, its changes (8 characters wide), a spinner
// and the price.
QFrame* driver_panel(std::initializer_list<const char*> headings,
                     std::initializer_list<std::initializer_list<DriverControl>> rows);

// Refills a list quietly, nothing selected.
void refill(QComboBox& list, const QStringList& entries);

// A panel holding a bold title and, at the right, `extra` (when given).
QFrame* title_panel(QLabel* title, QWidget* extra = nullptr);

// A panel of the tab's range: the number of periods, the start date and the
// end date, each box named as given.
struct RangeBoxes {
  QLineEdit** periods;
  const char* periods_name;
  QLineEdit** start;
  const char* start_name;
  QLineEdit** end;
  const char* end_name;
};
QFrame* range_panel(const RangeBoxes& boxes);

// Lays the tab's panels out one under another, `close` at the right below
// them, the room left at the bottom.
void stack_panels(QWidget& tab, std::initializer_list<QFrame*> panels, QPushButton* close);

// Option buttons of one choice, named array_0, array_1, ..., in a group
// that numbers them from 0 (owned by `owner`).
template <size_t N>
QButtonGroup* option_group(std::array<QRadioButton*, N>& options, const char* array,
                           const std::array<const char*, N>& captions, QObject* owner) {
  auto* group = new QButtonGroup(owner);
  for (size_t i = 0; i < N; ++i) {
    options[i] = named(new QRadioButton(captions[i]), element(array, static_cast<int>(i)));
    group->addButton(options[i], static_cast<int>(i));
  }
  return group;
}

}  // namespace qv::valuation_tabs
