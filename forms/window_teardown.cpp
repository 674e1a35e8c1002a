#include "window_teardown.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace qv {
namespace {

// Set on a window whose handlers are stopped.
constexpr const char* kStopped = "qv_handlers_stopped";

// The events that run a screen's handlers: focus, keys, the mouse, showing,
// hiding and closing.
bool runs_handlers(QEvent::Type type) {
  switch (type) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      return true;
    default:
      return false;
  }
}

// Swallows those events for the window being destroyed and everything in it;
// a child of the window, so it goes with it.
class TeardownFilter : public QObject {
 public:
  explicit TeardownFilter(QWidget& window) : QObject(&window), window_(&window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TeardownFilter() override {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!window_ || !runs_handlers(event->type())) return false;
    for (QObject* o = watched; o; o = o->parent())
      if (o == window_) return true;
    return false;
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void Stop_Handlers(QWidget& window) {
  if (!QCoreApplication::instance()) return;
  if (window.property(kStopped).toBool()) return;
  window.setProperty(kStopped, true);
  window.blockSignals(true);
  for (QObject* o : window.findChildren<QObject*>()) o->blockSignals(true);
  new TeardownFilter(window);
}

}  // namespace qv
