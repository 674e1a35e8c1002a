#pragma once
// A prompter for tests: records every request and answers from queues the
// test fills; with an empty queue a dialog is answered as dismissed.
// Installs itself on construction and restores the previous one on
// destruction.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "prompter.h"

namespace qv::testing {

class ScriptedPrompter : public Prompter {
 public:
  ScriptedPrompter() : previous_(set_prompter(this)) {}
  ~ScriptedPrompter() override { set_prompter(previous_); }
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> inputs;
  std::deque<std::optional<std::string>> files;

  std::vector<MessageRequest> messages;
  std::vector<InputRequest> input_requests;
  std::vector<FileRequest> file_requests;
  int beeps = 0;

  MsgAnswer show(const MessageRequest& r) override {
    messages.push_back(r);
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return dismissed_answer(r.buttons);
  }
  std::optional<std::string> input(const InputRequest& r) override {
    input_requests.push_back(r);
    if (inputs.empty()) return std::nullopt;
    auto a = inputs.front();
    inputs.pop_front();
    return a;
  }
  std::optional<std::string> file(const FileRequest& r) override {
    file_requests.push_back(r);
    if (files.empty()) return std::nullopt;
    auto a = files.front();
    files.pop_front();
    return a;
  }
  void beep() override { ++beeps; }
  // The printer set-up dialog: counted, answered as cancelled unless the
  // test sets what the analyst does in it.
  int printer_setups = 0;
  std::function<bool()> on_printer_setup;
  bool printer_setup() override {
    ++printer_setups;
    return on_printer_setup ? on_printer_setup() : false;
  }

  // The texts of the message boxes shown so far.
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& m : messages) t.push_back(m.text);
    return t;
  }

 private:
  Prompter* previous_;
};

}  // namespace qv::testing
