#pragma once
// For screen tests: input as the analyst gives it, so the widgets' own
// handling runs. A left-button click on an entry of a list or tree (press
// and release on the entry's place in the view; the view must be shown), and
// keys typed one after another without a pause, each delivered where the
// window system delivers it: to the open popup (a completion list) when
// there is one, else to the widget with the focus.

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QRect>

namespace qv::testing {

inline void Click_In_View(QAbstractItemView& view, const QRect& place) {
  QWidget* port = view.viewport();
  const QPointF at = QRectF(place).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, port->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(port, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, port->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(port, &release);
  QApplication::processEvents();
}

inline void Click_Item(QListWidget& list, QListWidgetItem* item) {
  list.scrollToItem(item);
  Click_In_View(list, list.visualItemRect(item));
}

inline void Click_Index(QAbstractItemView& view, const QModelIndex& index) {
  view.scrollTo(index);
  Click_In_View(view, view.visualRect(index));
}

// The first entry of a list or tree (at any depth) showing `text`; invalid
// when there is none.
inline QModelIndex Find_Entry(const QAbstractItemView& view, const QString& text) {
  const QAbstractItemModel* model = view.model();
  const QModelIndexList found =
      model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? QModelIndex() : found.front();
}

// The widget a typed key goes to now.
inline QWidget* Key_Receiver() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup->focusWidget() ? popup->focusWidget() : popup;
  return QApplication::focusWidget();
}

// One key pressed and released.
inline void Press_Key(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QWidget* to = Key_Receiver()) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
  }
  if (QWidget* to = Key_Receiver()) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
  }
}

// Types `text` key by key; nothing waits between keys.
inline void Type_Keys(const QString& text) {
  for (QChar ch : text)
    Press_Key(ch.isLetter() ? ch.toUpper().unicode() : ch.unicode(), QString(ch),
              ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
}

}  // namespace qv::testing
