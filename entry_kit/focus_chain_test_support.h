#pragma once
// What the tests of the year-column screens of both layouts share about the
// focus chain.

#include <string>
#include <vector>

#include <QLineEdit>
#include <QWidget>

#include "year_column_grid.h"

namespace qv::testing {

// The names of the controls that Tab reaches after the last cell of the
// grid, in order, up to the first cell again.
inline std::vector<std::string> controls_after_cells(QWidget& screen, YearColumnGrid& g) {
  std::vector<std::string> after;
  QWidget* w = g.cell(g.k() - 1, g.n() - 1);
  for (int guard = 0; guard < 200; ++guard) {
    w = w->nextInFocusChain();
    if (qobject_cast<QLineEdit*>(w) && w->parent() == &g) break;
    if ((w->focusPolicy() & Qt::TabFocus) && screen.isAncestorOf(w)) after.push_back(w->objectName().toStdString());
  }
  return after;
}

}  // namespace qv::testing
