/*
 * Turns what a command's steps throw into a single message box. Run_At_Command_Boundary catches
 * the exception and hands it on as an exception_ptr, and the text is chosen by rethrowing it to
 * learn its type.
 */
#include "command_boundary.h"

#include "entry_refused.h"
#include "error_messages.h"
#include "program_end.h"
#include "prompter.h"
#include "qv_error.h"

namespace qv {

namespace {
constexpr const char* kNotCompleted = "The command could not be completed.";
}

// The pointer must hold an exception, since rethrowing a null one is undefined.
std::string Command_Error_Text(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const QvError& e) {
    return "Error [" + std::to_string(e.number()) + "]. " + kNotCompleted + "\n" + Error_Cause_Text(e);
  } catch (const std::exception& e) {
    const std::string what = e.what();
    return what.empty() ? std::string(kNotCompleted) : std::string(kNotCompleted) + "\n" + what;
  } catch (...) {
    return kNotCompleted;
  }
}

void Report_Command_Error(const std::exception_ptr& error) {
  message_box(Command_Error_Text(error), MsgButtons::Ok, MsgIcon::Critical, "Quarvex");
}

bool Run_At_Command_Boundary(const std::function<void()>& steps) {
  // The two specific handlers must stay ahead of the catch-all, which would report them as errors.
  try {
    steps();
    return true;
  } catch (const ProgramEnded&) {
    throw;
  } catch (const EntryRefused&) {
    // The screen has beeped and focused the refused cell: no message.
    return false;
  } catch (...) {
    Report_Command_Error(std::current_exception());
    return false;
  }
}

}  // namespace qv
