#include "event_boundary.h"

#include <QGuiApplication>

#include "command_boundary.h"
#include "program_end.h"

namespace qv {

void Clear_Override_Cursors() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void Run_Event_At_Command_Boundary(const std::function<void()>& handler, const std::function<void()>& on_failure) {
  try {
    Run_At_Command_Boundary([&] {
      try {
        handler();
      } catch (...) {
        // A pointer set without a guard must not stay over the message.
        Clear_Override_Cursors();
        if (on_failure) on_failure();
        throw;
      }
    });
  } catch (const ProgramEnded&) {
    // The terminate hook has ended the event loops.
  }
}

bool Deliver_Event_Guarded(const std::function<bool()>& deliver) {
  bool delivered = false;
  Run_Event_At_Command_Boundary([&] { delivered = deliver(); });
  return delivered;
}

}  // namespace qv
