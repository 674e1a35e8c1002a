#pragma once
// For tests: a notifier that records the boxes the library shows, answers
// each with OK, and is installed for its lifetime.

#include <vector>

#include "notifier.h"

namespace qv::testing {

class RecordingNotifier : public Notifier {
 public:
  RecordingNotifier() : previous_(set_notifier(this)) {}
  ~RecordingNotifier() override { set_notifier(previous_); }
  RecordingNotifier(const RecordingNotifier&) = delete;
  RecordingNotifier& operator=(const RecordingNotifier&) = delete;

  MsgAnswer show(const MessageRequest& request) override {
    shown.push_back(request);
    return MsgAnswer::Ok;
  }
  std::vector<MessageRequest> shown;

 private:
  Notifier* previous_;
};

}  // namespace qv::testing
