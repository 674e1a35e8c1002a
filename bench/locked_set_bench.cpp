// The locked-set reconciliation before a save when the company's switches
// differ from the locked set and the analyst agrees to the rewrite: the
// codes looked up by name, the three status rows rewritten in one
// transaction, the switches copied back.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app_state.h"
#include "bench_database.h"
#include "database.h"
#include "locked_set.h"
#include "prompter.h"

namespace {

using qv::bench::BenchDatabase;

// Answers every question Yes.
class YesPrompter : public qv::Prompter {
 public:
  qv::MsgAnswer show(const qv::MessageRequest&) override { return qv::MsgAnswer::Yes; }
  std::optional<std::string> input(const qv::InputRequest&) override { return std::nullopt; }
  std::optional<std::string> file(const qv::FileRequest&) override { return std::nullopt; }
  void beep() override {}
};

void BM_ProcessAdjustmentDetails_Rewrite(benchmark::State& bench) {
  BenchDatabase db;
  {
    qv::Database d = qv::Database::open(db.path());
    d.execute("INSERT INTO Companies (CName, Country, NumOfSub) VALUES (?, ?, 0)",
              {qv::Cell("Acme"), qv::Cell("US")});
  }
  YesPrompter yes;
  qv::Prompter* previous = qv::set_prompter(&yes);
  qv::AppState s;
  s.company.CurrDB = db.path();
  s.company.CurrComName = "Acme";
  s.company.CurrCountry = "US";
  s.company.AdjLocked = 1;
  for (int k = 1; k <= qv::kSwitchSetSize; ++k) s.company.Locked_Status_Arr[k] = 1;
  for (auto _ : bench) {
    bench.PauseTiming();
    s.engine.Switches.Lifo = 0;  // one switch differs: the rewrite runs
    bench.ResumeTiming();
    qv::VbBool success = qv::kFalse;
    qv::Process_Adjustment_Details(s, success);
    if (!qv::is_true(success)) bench.SkipWithError("the rewrite failed");
  }
  qv::set_prompter(previous);
}
BENCHMARK(BM_ProcessAdjustmentDetails_Rewrite)->Unit(benchmark::kMillisecond);

}  // namespace
