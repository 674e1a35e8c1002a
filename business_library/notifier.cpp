/*
 * Passes message boxes and help requests to whatever the host has installed, and falls back to a
 * fixed answer or to nothing. Both hooks are process-wide, and each setter returns the previous
 * one so that a caller can restore it.
 */
#include "notifier.h"

namespace qv {
namespace {
// Not owned: the installer keeps the object alive while it is set.
Notifier* g_notifier = nullptr;

HelpHandler& help_handler() {
  static HelpHandler handler;
  return handler;
}
}  // namespace

MsgAnswer dismissed_answer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::RetryCancel:
    case MsgButtons::OkCancel:
    case MsgButtons::OkCancelHelp:
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::AbortRetryIgnore: return MsgAnswer::Abort;
    case MsgButtons::Ok:
    case MsgButtons::OkHelp: break;
  }
  return MsgAnswer::Ok;
}

Notifier* set_notifier(Notifier* n) {
  Notifier* old = g_notifier;
  g_notifier = n;
  return old;
}

Notifier* notifier() { return g_notifier; }

MsgAnswer notify(const MessageRequest& request) {
  if (g_notifier) return g_notifier->show(request);
  return dismissed_answer(request.buttons);  // with no notifier a box is answered as if dismissed
}

HelpHandler set_help_handler(HelpHandler handler) {
  HelpHandler old = std::move(help_handler());
  help_handler() = std::move(handler);
  return old;
}

void show_help(const std::string& help_file, int help_topic) {
  // Calling an empty std::function would throw, hence the test.
  if (help_handler()) help_handler()(help_file, help_topic);
}

}  // namespace qv
