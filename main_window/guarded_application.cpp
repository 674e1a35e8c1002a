/*
 * Hands Qt's own event delivery to the event-loop guard as a closure.
 */
#include "guarded_application.h"

#include "event_boundary.h"

namespace qv {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  return Deliver_Event_Guarded([&] { return QApplication::notify(receiver, event); });
}

}  // namespace qv
