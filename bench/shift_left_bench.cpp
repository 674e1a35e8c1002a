// The table work of a year roll-over: the five QuarvelShiftLeft members on
// a 24-period US company whose every cell holds an amount (target: well
// under 0.2 ms for all five).
#include <benchmark/benchmark.h>

#include "quarvel_shift_left.h"
#include "table.h"

namespace {

qv::Table filled(int rows) {
  qv::Table t(rows, 44);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= 44; ++c) t(r, c) = qv::Cell(static_cast<int32_t>(r * 1000 + c));
  return t;
}

void BM_ShiftLeftFiveMembersUs(benchmark::State& state) {
  qv::Table pl = filled(208), bs = filled(196), equity = filled(40), adj = filled(50), wacc = filled(15);
  qv::QuarvelShiftLeft sl;
  for (auto _ : state) {
    sl.ShiftLeft_StatPL(pl, 24, "US");
    sl.ShiftLeft_StatBS(bs, equity, 24, "US");
    sl.ShiftLeft_ManAdj(adj, 24, "US");
    sl.ShiftLeft_OpLeases(adj, 24, "US");
    sl.ShiftLeft_WACC(wacc, 24);
    benchmark::DoNotOptimize(pl(1, 1));
  }
}
BENCHMARK(BM_ShiftLeftFiveMembersUs)->Unit(benchmark::kMicrosecond);

}  // namespace
