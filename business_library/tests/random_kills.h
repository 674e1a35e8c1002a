#pragma once
// For kill tests: an operation run in a child process that is killed
// (SIGKILL) at points drawn from a fixed seed, so that every run of the test
// kills at the same moments of the operation, or at every file operation of
// the database engine it makes. After each kill the test's check looks at
// the files the operation left.

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "io_fault_vfs.h"

namespace qv::testing {

struct KillRuns {
  int killed = 0;    // runs that were killed part way
  int finished = 0;  // runs that ended before their kill
  std::string failure;  // the first failed check, with its run number
};

namespace detail {

// Runs the operation in a child and kills it after `delay` (a negative delay:
// lets it end); true when it was killed before it ended.
inline bool run_and_kill(const std::function<void()>& operation, std::chrono::nanoseconds delay) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    try {
      operation();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  if (delay.count() >= 0) {
    struct timespec wait{static_cast<time_t>(delay.count() / 1000000000), static_cast<long>(delay.count() % 1000000000)};
    while (::nanosleep(&wait, &wait) != 0) {
    }
    ::kill(child, SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace detail

// Times one whole run of the operation, then runs it `runs` times, killed at
// points drawn by `seed` over that time; `check` ("" when all is well)
// runs after every one. `prepare`, when given, runs before every run.
inline KillRuns kill_at_random_points(const std::function<void()>& operation, const std::function<std::string()>& check,
                                      int runs, unsigned seed, const std::function<void()>& prepare = {}) {
  using clock = std::chrono::steady_clock;
  KillRuns result;
  if (prepare) prepare();
  const auto start = clock::now();
  detail::run_and_kill(operation, std::chrono::nanoseconds(-1));
  const auto whole = std::chrono::duration_cast<std::chrono::nanoseconds>(clock::now() - start);
  if (std::string failed = check(); !failed.empty()) {
    result.failure = "after a whole run: " + failed;
    return result;
  }
  // Run k is killed at a point drawn from the k-th of `runs` equal slices of
  // the operation's time, so that few runs cover all of it. A run that ends
  // before its kill shows the operation takes less than that: the time is
  // taken shorter for the runs after it.
  std::mt19937 draw(seed);
  long long upper = whole.count();
  for (int run = 1; run <= runs; ++run) {
    if (prepare) prepare();
    const long long from = upper * (run - 1) / runs;
    const long long to = upper * run / runs;
    const long long at = std::uniform_int_distribution<long long>(from, std::max(from, to))(draw);
    if (detail::run_and_kill(operation, std::chrono::nanoseconds(at))) {
      ++result.killed;
    } else {
      ++result.finished;
      upper = std::max(at, upper / 2);
    }
    if (std::string failed = check(); !failed.empty()) {
      result.failure = "run " + std::to_string(run) + ": " + failed;
      return result;
    }
  }
  return result;
}

// Counts the file operations of the database engine in one whole run of the
// operation, then runs it once killed at each of them and once more to its
// end (every `every`-th of those runs from the `first`-th, so that a long
// series can be split over several tests); `check` ("" when all is well)
// runs after every run, `prepare`, when given, before it.
inline KillRuns kill_at_every_file_operation(const std::function<void()>& operation,
                                             const std::function<std::string()>& check,
                                             const std::function<void()>& prepare = {}, int every = 1, int first = 1) {
  KillRuns result;
  if (prepare) prepare();
  int operations = 0;
  {
    IoFaultVfs disk;
    disk.fail_from(0);
    try {
      operation();
    } catch (...) {
      result.failure = "a whole run failed";
      return result;
    }
    operations = disk.operations();
  }
  if (std::string failed = check(); !failed.empty()) {
    result.failure = "after a whole run: " + failed;
    return result;
  }
  std::vector<int> points;  // one past the last: not killed, the run ends
  for (int n = first; n <= operations + 1; n += std::max(1, every)) points.push_back(n);
  for (const int n : points) {
    if (prepare) prepare();
    const pid_t child = ::fork();
    if (child < 0) {
      result.failure = "no child";
      return result;
    }
    if (child == 0) {
      IoFaultVfs disk;
      disk.kill_at(n);
      try {
        operation();
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      ++result.killed;
    else
      ++result.finished;
    if (std::string failed = check(); !failed.empty()) {
      result.failure =
          "killed at file operation " + std::to_string(n) + " of " + std::to_string(operations) + ": " + failed;
      return result;
    }
  }
  return result;
}

}  // namespace qv::testing
