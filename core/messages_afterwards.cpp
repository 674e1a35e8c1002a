#include "messages_afterwards.h"

#include <utility>

namespace qv {

MessagesAfterwards::MessagesAfterwards() : shown_by_(prompter()), previous_(set_prompter(this)) {}

MessagesAfterwards::~MessagesAfterwards() {
  set_prompter(previous_);
  try {
    show_kept();
  } catch (...) {
    // A notice that cannot be shown is not worth losing the way out for.
  }
}

MsgAnswer MessagesAfterwards::show(const MessageRequest& request) {
  if (request.buttons != MsgButtons::Ok && request.buttons != MsgButtons::OkHelp) return shown_by_.show(request);
  kept_.push_back(request);
  return MsgAnswer::Ok;
}

void MessagesAfterwards::show_kept() {
  std::vector<MessageRequest> kept = std::exchange(kept_, {});
  for (const MessageRequest& request : kept) shown_by_.show(request);
}

}  // namespace qv
