// Writing the open company's switches into every company and subsidiary of
// the country: 50 companies without subsidiaries and 50 subsidiaries, their
// switch rows already stored, in one transaction.
#include <benchmark/benchmark.h>

#include "adjustment_switches.h"
#include "adjustment_update.h"
#include "app_state.h"
#include "bench_database.h"
#include "database.h"

namespace {

void BM_Update_All_Adjustment_100(benchmark::State& bench) {
  qv::bench::BenchDatabase db;
  {
    // The inner block ends the transaction and closes this connection before the update reaches
    // the same database through CurrDB.
    qv::Database d = qv::Database::open(db.path());
    qv::Transaction t(d);
    for (int32_t c = 1; c <= 50; ++c)
      d.execute("INSERT INTO Companies (CCode, CName, NumOfSub, Country) VALUES (?, ?, 0, 'AUS')",
                {qv::Cell(c), qv::Cell("Company " + std::to_string(c))});
    // Company 51 is the parent: the subsidiaries below carry its code, and its NumOfSub matches
    // their number.
    d.execute("INSERT INTO Companies (CCode, CName, NumOfSub, Country) VALUES (51, 'Group', 50, 'AUS')");
    for (int32_t s = 1; s <= 50; ++s)
      d.execute("INSERT INTO Subsidiaries (CCode, SCode, SName, Country) VALUES (51, ?, ?, 'AUS')",
                {qv::Cell(s), qv::Cell("Subsidiary " + std::to_string(s))});
    t.commit();
  }
  auto state = std::make_unique<qv::AppState>();
  state->company.CurrDB = db.path();
  state->company.CurrCountry = "AUS";
  qv::set_every_switch(state->engine, 1);
  // Runs once outside the timing, so that the loop measures rewriting stored rows and not their
  // first insertion. If it fails, the run is marked as failed and the loop below makes no pass.
  if (!qv::Update_All_Adjustment(*state)) bench.SkipWithError("the first update failed");
  for (auto _ : bench) {
    if (!qv::Update_All_Adjustment(*state)) bench.SkipWithError("the update failed");
  }
}
BENCHMARK(BM_Update_All_Adjustment_100)->Unit(benchmark::kMillisecond);

}  // namespace
