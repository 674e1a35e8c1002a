/*
 * Keeps one process-wide hook; ending the program runs it first, then throws to unwind the callers
 * with the status.
 */
#include "program_end.h"

#include <utility>

namespace qv {
namespace {

TerminateHook& hook() {
  static TerminateHook instance;
  return instance;
}

}  // namespace

TerminateHook set_terminate_hook(TerminateHook next) { return std::exchange(hook(), std::move(next)); }

void End_Program(int status) {
  if (hook()) hook()(status);
  throw ProgramEnded{status};
}

}  // namespace qv
