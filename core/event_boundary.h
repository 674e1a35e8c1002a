#pragma once
// The command boundary (command_boundary.h) for the event handlers of the
// program's windows and dialogs: a menu item, a button, a list click.

#include <functional>

namespace qv {

// Runs an event's handler inside the command boundary. On any failure every
// pointer the window system still shows (one set without a guard included)
// is taken off and `on_failure` runs (a form hides its progress bar) before
// the boundary reports the error once. ProgramEnded stops the handler and
// goes no further: the terminate hook has ended the event loops.
void Run_Event_At_Command_Boundary(const std::function<void()>& handler,
                                   const std::function<void()>& on_failure = {});

// The last guard at the event loop (the application's notify): delivers an
// event by `deliver` inside the command boundary, so that an error a handler
// lets escape is reported as any command's and the program, and the
// analyst's unsaved company, go on. What it returns, false after an error.
bool Deliver_Event_Guarded(const std::function<bool()>& deliver);

// Takes off every pointer of the window system's override stack.
void Clear_Override_Cursors();

}  // namespace qv
