#pragma once
// Small helpers the valuation screen's tab builders share: named controls
// and the boxes and captions of a tab.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace qv::valuation_tabs {

template <class W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// A text box of the tab, right-aligned, about `chars` characters wide.
QLineEdit* text_box(const QString& name, int chars = 12);

// A caption label; "&&" shows as one "&".
QLabel* caption(const QString& text);

// A captionless frame around a group of the tab's controls.
QFrame* panel();

// The name of element `index` of a control array ("Text1_6").
QString element(const char* array, int index);

}  // namespace qv::valuation_tabs
