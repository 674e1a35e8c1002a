#pragma once
// For tests: a notifier that records the boxes the library shows, answers
// them with the queued answers in turn and then with OK, and is installed
// for its lifetime.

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
    return shown.size() <= answers.size() ? answers[shown.size() - 1] : MsgAnswer::Ok;
  }
  std::vector<MessageRequest> shown;
  std::vector<MsgAnswer> answers;  // the answers to the first boxes, in order

 private:
  Notifier* previous_;
};

}  // namespace qv::testing
