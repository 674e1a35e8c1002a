// The eight depreciation schedules of a 24-period company whose histories are
// full (target under 5 ms in all), and the working carried-forward totals of
// its 24 periods (target under 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "carried_forward_values.h"
#include "depreciation_schedules.h"
#include "schedule_test_support.h"
#include "statement_table_test_support.h"
#include "working_totals.h"

namespace {

// A straight-line history entry with years still to run on both sides.
qv::History_Entry running_entry(int b) {
  // Each side splits the original value the same way: for b = 2, 200 amortised plus 1800 written
  // down make 2000.
  qv::History_Entry h;
  h.Original_Val = 1000 * b;
  h.Amount_Amort = h.VBA_Amount_Amort = 100.0 * b;
  h.Open_WrittenDown = h.VBA_Open_WrittenDown = 900.0 * b;
  // The remainder plus one keeps the years left between 1 and 30, so no entry is used up or
  // exceeds its 30-year life: b = 29 gives 30, b = 30 gives 1.
  h.Years_Left = h.VBA_Years_Left = static_cast<int16_t>(b % 30 + 1);
  h.Years_To_Dep = h.VBA_Years_To_Dep = 30;
  h.MnthRem = 0.5f;
  h.Method = "SL";
  h.count = h.VBA_count = 3;
  return h;
}

// Entries count from 1. The first uses the other method, with different amounts on its two sides,
// each still adding up to 50000; the rest are straight-line, and tos ends on the last filled
// index.
void fill_history(qv::HistoryArray& history, int16_t& tos) {
  history[1] = {.Original_Val = 50000, .Amount_Amort = 20000, .Open_WrittenDown = 30000, .Percent_Dep = 0.15f,
                .Method = "DIM", .count = 3, .VBA_Amount_Amort = 10000, .VBA_Open_WrittenDown = 40000,
                .VBA_Percent = 0.1f, .VBA_count = 3};
  for (int b = 2; b <= qv::kHistoryEntries; ++b) history[b] = running_entry(b);
  tos = qv::kHistoryEntries;
}

std::unique_ptr<qv::AppState> full_company() {
  auto s = qv::testing::company_of(24, {}, "US");
  qv::EngineState& e = s->engine;
  for (qv::CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    r->Method = "SL";
    for (int d = 1; d <= 24; ++d) {
      r->WO_CapExp[d] = 1200 * d;
      // Months stay within 1 to 12: period 11 gives 12, period 12 gives 1.
      r->WO_Month[d] = static_cast<int16_t>(d % 12 + 1);
      r->Years_To_Dep[d] = 5;
    }
    fill_history(r->History, r->TOS);
  }
  for (qv::Asset_Record& a : e.Asset_Recs) {
    a.Method = "SL";
    a.AssetAdjOn = 1;
    for (int i = 1; i <= 24; ++i) {
      a.Cap_WO[i] = 700 * i;
      // The two sides get different lives, 4 and 8 years, so their schedules differ.
      a.Stat_Years_To_Dep[i] = 4;
      a.VBA_Years_To_Dep[i] = 8;
    }
    fill_history(a.History, a.TOS);
  }
  return s;
}

// The company is built once, outside the timing, so each pass works on the records as the previous
// pass left them.
void BM_EightSchedules(benchmark::State& st) {
  auto s = full_company();
  qv::EngineState& e = s->engine;
  for (auto _ : st) {
    for (qv::CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP})
      qv::Calc_Capital_Amortisation(*s, *r);
    for (qv::Asset_Record& a : e.Asset_Recs) qv::Calc_Asset_Depreciation(*s, a);
    benchmark::DoNotOptimize(e.Asset_Recs[5].VBA_Dep[24]);
  }
}
BENCHMARK(BM_EightSchedules)->Unit(benchmark::kMillisecond);

void BM_WorkingTotals24Periods(benchmark::State& st) {
  auto s = full_company();
  qv::EngineState& e = s->engine;
  qv::set_every_switch(e, 1);
  for (int p = 1; p <= 24; ++p) {
    // Rows 1 and 2, the year and months, keep what the fixture gave them; row 3 of period 1
    // becomes 31.
    for (int r = 3; r <= e.NumStatPLRows; ++r) writable(e.StatPLArr)(r, p) = qv::Cell(int32_t{10 * r + p});
    // The adjustments are stored as text, so row 2 of period 3 holds "5".
    for (int r = 1; r <= e.NumAdjRows; ++r) e.AdjArr(r, p) = qv::Cell(std::to_string(r + p));
  }
  for (auto _ : st) {
    // Clearing is part of the timed work: every pass starts its totals afresh before the periods
    // are summed in order.
    qv::Clear_AccumCF_Calc(*s);
    for (int16_t p = 1; p <= 24; ++p) qv::Sum_Period_PL_Adjustments(*s, p);
    benchmark::DoNotOptimize(e.AccumCF_Calc[48]);
  }
}
BENCHMARK(BM_WorkingTotals24Periods)->Unit(benchmark::kMicrosecond);

}  // namespace
