#pragma once
// Test helpers of the recalculation: a recorder of the stand-in calls and a
// recording mouse pointer.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "busy_cursor.h"
#include "number_format.h"
#include "recalc_stand_ins.h"

namespace qv::testing {

// Records every stand-in call as "Name(arg, ...)" while it lives; a stand-in
// with a result returns answers[name] (0 when absent). `on_call` (optional)
// runs at each call with the state, after the call is recorded.
class StandInRecorder {
 public:
  explicit StandInRecorder(std::function<void(const StandInCall&, AppState&)> on_call = {})
      : on_call_(std::move(on_call)) {
    previous_ = set_engine_stand_in_observer([this](const StandInCall& call, AppState& state) {
      std::string text(call.procedure);
      text += "(";
      for (size_t i = 0; i < call.args.size(); ++i) text += (i ? ", " : "") + std::to_string(call.args[i]);
      calls.push_back(text + ")");
      if (on_call_) on_call_(call, state);
      const auto it = answers.find(std::string(call.procedure));
      return it == answers.end() ? 0 : it->second;
    });
  }
  ~StandInRecorder() { set_engine_stand_in_observer(std::move(previous_)); }
  StandInRecorder(const StandInRecorder&) = delete;
  StandInRecorder& operator=(const StandInRecorder&) = delete;

  std::vector<std::string> calls;
  std::map<std::string, int32_t> answers;

 private:
  std::function<void(const StandInCall&, AppState&)> on_call_;
  EngineStandInObserver previous_;
};

// Counts the hourglass pushes and pops while it is installed.
class RecordingBusyCursor : public BusyCursor {
 public:
  RecordingBusyCursor() : previous_(set_busy_cursor(this)) {}
  ~RecordingBusyCursor() override { set_busy_cursor(previous_); }
  RecordingBusyCursor(const RecordingBusyCursor&) = delete;
  RecordingBusyCursor& operator=(const RecordingBusyCursor&) = delete;

  void push_hourglass() override {
    ++pushes;
    ++depth;
  }
  void pop_hourglass() override {
    ++pops;
    --depth;
  }
  int pushes = 0, pops = 0, depth = 0;

 private:
  BusyCursor* previous_;
};

// Same shape and the same cell everywhere; otherwise names the first cell
// that differs.
inline ::testing::AssertionResult same_table(const Table& a, const Table& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return ::testing::AssertionFailure() << "shapes differ";
  for (int r = 1; r <= a.rows(); ++r)
    for (int c = 1; c <= a.cols(); ++c)
      if (!(a(r, c) == b(r, c)))
        return ::testing::AssertionFailure() << "cell (" << r << ", " << c << "): \"" << cell_text(a(r, c))
                                             << "\" against \"" << cell_text(b(r, c)) << "\"";
  return ::testing::AssertionSuccess();
}

}  // namespace qv::testing
