// Walks a table the size of the adjustment trail, as every recalculation does.
#include <benchmark/benchmark.h>

#include "number_format.h"
#include "table.h"

// The table is filled once, before timing starts, so an iteration measures only reading and
// converting 634 * 44 = 27,896 cells, whose products add up to 199,282,050.
static void BM_WalkAuditSizedTable(benchmark::State& state) {
  qv::Table t(634, 44);
  for (int r = 1; r <= t.rows(); ++r)
    for (int c = 1; c <= t.cols(); ++c) t(r, c) = qv::Cell(static_cast<int32_t>(r * c));
  for (auto _ : state) {
    long long sum = 0;
    for (int r = 1; r <= t.rows(); ++r)
      for (int c = 1; c <= t.cols(); ++c) sum += qv::cell_to_int32(t(r, c));
    // Without this the sum would be unused and the compiler could drop the walk.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_WalkAuditSizedTable);

static void BM_FormatAmount(benchmark::State& state) {
  double v = 1234567.5;
  for (auto _ : state) benchmark::DoNotOptimize(qv::format_number(v, qv::kPicAmount));
}
BENCHMARK(BM_FormatAmount);
