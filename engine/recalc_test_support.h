#pragma once
// Test helpers of the recalculation: a recording mouse pointer and the order
// of the steps seen from outside.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app_state.h"
#include "busy_cursor.h"
#include "number_format.h"
#include "statement_table_test_support.h"
#include "test_errors.h"

namespace qv::testing {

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

// One step of a sequence as a test sees it from outside: a row of the table
// the sequence writes that this step writes (its mark) and an input cell it
// reads before any later step has run. A cell that is not a number stops a
// step before it writes anything (13), so spoiling that input shows which
// steps ran before it: exactly those whose marks are written.
struct OrderedStep {
  const char* name;
  int mark_row = 0;  // 0: no mark (a step known by its input only)
  EngineTableMember input = nullptr;  // none: the step is not probed
  int input_row = 0;
  int16_t AdjustmentSwitches::*reads_while = nullptr;  // a switch the read needs, turned on for the probe
  int period = 1;  // of both the mark and the input
};

// The names of the steps whose marks `run` wrote, in list order, then
// "error N" when it raised.
template <typename Run>
std::vector<std::string> steps_run(AppState& s, Table EngineState::*marks, std::span<const OrderedStep> steps,
                                   Run run) {
  static const Cell kUnwritten("not yet written");
  Table& t = s.engine.*marks;
  for (const OrderedStep& st : steps)
    if (st.mark_row) t(st.mark_row, st.period) = kUnwritten;
  const int error = error_of([&] { run(s); });
  std::vector<std::string> ran;
  for (const OrderedStep& st : steps)
    if (st.mark_row && !(t(st.mark_row, st.period) == kUnwritten)) ran.emplace_back(st.name);
  if (error) ran.push_back("error " + std::to_string(error));
  return ran;
}

// `run` on companies from `make`: unspoilt, every step writes its mark; with
// the input of step k spoilt, the run stops with 13 after the marked steps
// listed before k.
template <typename Make, typename Run>
void expect_step_order(Make make, Table EngineState::*marks, std::span<const OrderedStep> steps, Run run,
                       const std::string& what) {
  std::vector<std::string> before;
  for (const OrderedStep& st : steps) {
    if (st.input) {
      std::unique_ptr<AppState> s = make();
      if (st.reads_while) s->engine.Switches.*st.reads_while = 1;
      st.input.of(s->engine)(st.input_row, st.period) = Cell("x");
      std::vector<std::string> expected = before;
      expected.push_back("error 13");
      EXPECT_EQ(steps_run(*s, marks, steps, run), expected) << what << ": input of " << st.name;
    }
    if (st.mark_row) before.emplace_back(st.name);
  }
  std::unique_ptr<AppState> s = make();
  EXPECT_EQ(steps_run(*s, marks, steps, run), before) << what << ": unspoilt";
}

}  // namespace qv::testing
