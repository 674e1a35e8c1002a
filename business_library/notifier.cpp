#include "notifier.h"

namespace qv {
namespace {
Notifier* g_notifier = nullptr;

// With no notifier a box is answered as if dismissed.
MsgAnswer dismissed(MsgButtons b) {
  switch (b) {
    case MsgButtons::RetryCancel:
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: return MsgAnswer::Cancel;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Ok;
  }
}
}  // namespace

Notifier* set_notifier(Notifier* n) {
  Notifier* old = g_notifier;
  g_notifier = n;
  return old;
}

Notifier* notifier() { return g_notifier; }

MsgAnswer notify(const MessageRequest& request) {
  if (g_notifier) return g_notifier->show(request);
  return dismissed(request.buttons);
}

}  // namespace qv
