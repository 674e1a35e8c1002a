// Refilling the audit trail screen of a 24-period US company (634 items by 24
// periods, every adjustment on, the trail's captions) on the offscreen
// platform, as after paging: the whole grid cleared and written again.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "audit_trail_layout.h"
#include "audit_trail_report.h"
#include "bench_application.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"

using qv::bench::application;

static void BM_AuditTrailDisplay24US(benchmark::State& bench) {
  application();
  auto company = qv::testing::make_full_company("US", 24);
  qv::Run_Recalculation_Chain(*company);
  qv::Load_AT_Labels(*company);
  company->company.FirstDispPeriod = 1;
  qv::frmAuditTrail screen(*company);
  screen.resize(1200, 800);
  screen.show();
  QApplication::processEvents();
  screen.SSResizer1_ResizeComplete();
  for (auto _ : bench) {
    screen.Display_AuditTrail_Details();
    benchmark::DoNotOptimize(screen.MSFlexGrid1().text(317, 24));
  }
}
BENCHMARK(BM_AuditTrailDisplay24US)->Unit(benchmark::kMillisecond);
