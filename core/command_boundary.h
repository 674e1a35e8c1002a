#pragma once
// How a failure reaches the analyst: the one rule for every command, screen
// and recalculation of the program.
//
// A command's work runs inside a command boundary. The main window runs each
// command in one (MainWindow::run_command, which uses this boundary), and a
// screen or dialog that runs recalculation steps of its own in the middle of
// its work runs them inside Run_At_Command_Boundary, so that a failing step
// is reported and the screen goes on.
//
// At the boundary every error is caught (ProgramEnded, the request to end
// the program, is not an error and passes through; EntryRefused, a cell a
// screen refused after beeping and focusing it, stops the command without a
// message) and reported once, in one
// message box titled "Quarvex" with the critical icon and an OK button:
//   - a run-time error n (QvError): "Error [n]. The command could not be
//     completed." and, on the next line, the error's text;
//   - any other exception: "The command could not be completed." and, on the
//     next line, its text (none when it has no text).
// Nothing is undone or reset: the inputs (statement tables, the analyst's
// cells) and the change flags DataChanged and FileChanged stay as the work
// left them, so nothing typed is lost and a later save still knows what
// changed; the engine tables may stay partly rewritten until the next run
// succeeds. Every hourglass set with HourglassGuard inside the boundary is
// taken off before the message shows.

#include <exception>
#include <functional>
#include <string>

namespace qv {

// The text of the message for the error `error` holds (see above).
std::string Command_Error_Text(const std::exception_ptr& error);

// Shows the message for the error through the prompter.
void Report_Command_Error(const std::exception_ptr& error);

// Runs the steps inside a command boundary. Returns true when they ran to
// their end, false when an error was reported.
bool Run_At_Command_Boundary(const std::function<void()>& steps);

}  // namespace qv
