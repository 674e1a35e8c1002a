#pragma once
// Ending the program from deep inside a procedure. End_Program runs the
// installed hook (the program's tells the event loop to stop; a test's
// records the request) and then unwinds the caller with ProgramEnded, so no
// step after it runs. The start-up and the main window's event handlers
// catch ProgramEnded at their boundary and leave with its status; nothing
// ever calls exit() from inside the program.

#include <functional>

namespace qv {

inline constexpr int kExitStatusOk = 0;       // the analyst chose to end the program
inline constexpr int kExitStatusFailure = 1;  // the program cannot go on

// Thrown by End_Program. Deliberately not a std::exception: a handler that
// catches errors to report them lets it through.
struct ProgramEnded {
  int status;
};

using TerminateHook = std::function<void(int status)>;

// Installs the hook (an empty one: none); returns the previous one.
TerminateHook set_terminate_hook(TerminateHook hook);

// Runs the hook with the status, then throws ProgramEnded{status}.
[[noreturn]] void End_Program(int status);

}  // namespace qv
