#pragma once
// Shows the library's message boxes as Qt message boxes.

#include "notifier.h"

namespace qv {

class QtNotifier : public Notifier {
 public:
  MsgAnswer show(const MessageRequest& request) override;
};

}  // namespace qv
