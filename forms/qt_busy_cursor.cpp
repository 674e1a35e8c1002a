/*
 * Each push adds a wait cursor to Qt's override stack and needs one matching pop.
 */
#include "qt_busy_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace qv {

void QtBusyCursor::push_hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

void QtBusyCursor::pop_hourglass() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace qv
