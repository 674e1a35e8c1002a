#pragma once
// Test helper: records the calls of the stand-ins while it lives.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "stand_ins.h"

namespace qv::testing {

class StandInLog {
 public:
  // `on_call` (optional) also sees the state at each call.
  explicit StandInLog(std::function<void(std::string_view, const AppState&)> on_call = {})
      : on_call_(std::move(on_call)) {
    previous_ = set_stand_in_observer([this](std::string_view procedure, const AppState& state) {
      calls.emplace_back(procedure);
      if (on_call_) on_call_(procedure, state);
    });
  }
  ~StandInLog() { set_stand_in_observer(std::move(previous_)); }
  StandInLog(const StandInLog&) = delete;
  StandInLog& operator=(const StandInLog&) = delete;

  std::vector<std::string> calls;

 private:
  std::function<void(std::string_view, const AppState&)> on_call_;
  StandInObserver previous_;
};

}  // namespace qv::testing
