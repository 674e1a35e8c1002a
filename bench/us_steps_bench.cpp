// The opening write-backs and the adjustment-trail, value-based P&L and
// retained-earnings steps of a US company over 24 periods, every adjustment
// switched on, after one recalculation of the trail.
#include <benchmark/benchmark.h>

#include "opening_writebacks.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "trail_period_steps.h"
#include "us_balance_steps.h"
#include "us_expense_steps.h"
#include "us_retained_earnings.h"
#include "us_vba_pl_steps.h"

// The company and its trail are set up once, outside the timed loop, and are not reset between
// iterations: each pass after the first runs on the state the previous pass left behind.
static void BM_UsSteps24(benchmark::State& state) {
  auto company = qv::testing::make_full_company("US", 24);
  qv::AppState& s = *company;
  qv::Calculate_Adjustments(s, 24);
  for (auto _ : state) {
    qv::Calc_AT_Opening_CL_Provs(s, 1);
    qv::Calc_AT_Opening_NCL_Provs(s, 1);
    qv::Calc_AT_Opening_Amort_Provs(s);
    qv::Calc_AT_Opening_Pension_Items(s, 1);
    qv::Calc_Opening_Gains_Losses_US(s, 1);
    int32_t total = 0;
    qv::Calc_Opening_WriteBacks(s, total);
    for (int16_t p = 1; p <= 24; ++p) {
      // Period 1 skips these five steps and Calc_AT_FixExp_Other below, so they run 23 times an
      // iteration while the others in this loop run 24 times.
      if (p > 1) {
        qv::Calc_VBA_COGS_Adjustments(s, p);
        qv::Calc_AT_VarExp_Other_US(s, p);
        qv::Calc_AT_PenRet_US(s, p);
        qv::Calc_AT_UnrealRealLoss_US(s, p);
        qv::Calc_AT_DiscontOper_US(s, p);
      }
      qv::Calc_AT_SHEquity_US(s, p);
      int32_t value_based = 0, statutory = 0;
      qv::Calc_VBA_Dep_Provision(s, value_based, statutory, p);
      if (p > 1) benchmark::DoNotOptimize(qv::Calc_AT_FixExp_Other(s, p));
      qv::Calc_AT_CurrAssets_US(s, p);
      qv::Calc_AT_PoolInt_ReOrg_US(s, p);
      qv::Calc_AT_NetInvGain_US(s, p);
      benchmark::DoNotOptimize(qv::Calc_AT_OthInvest_US(s, p));
      qv::Calc_Transfer_Pricing_BS(s, p);
    }
    // A second loop, so that the trail steps above have run for all 24 periods before the first
    // P&L step; it starts at period 2.
    for (int16_t p = 2; p <= 24; ++p) {
      qv::Calc_VBAPL_Sales_US(s, p);
      qv::Calc_VBAPL_OthInc_US(s, p);
      qv::Calc_VBAPL_COS_US(s, p);
      qv::Calc_VBAPL_VarExp_US(s, p);
      qv::Calc_VBAPL_FixExp_US(s, p);
      qv::Calc_VBAPL_OthExp_US(s, p);
      qv::Calc_VBAPL_NonOpExp_US(s, p);
    }
    // Made anew for each iteration but declared outside the period loop, so the 24
    // retained-earnings calls share one object.
    qv::StatementCells recalculated;
    for (int16_t p = 1; p <= 24; ++p) benchmark::DoNotOptimize(qv::Calc_VBA_RetEarnings_US(s, p, recalculated));
  }
}
BENCHMARK(BM_UsSteps24)->Unit(benchmark::kMicrosecond);
