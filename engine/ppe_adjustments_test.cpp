#include "ppe_adjustments.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "statement_test_support.h"

namespace qv {
namespace {

using testing::amount;
using testing::make_empty_company;
using testing::rows_hold;

constexpr int16_t kPpePeriod = 2;

struct Layout {
  const char* country;
  int gross_cell, provision_cell;  // statutory gross PPE and provision for depreciation
  int stat_row, vba_gross_row, stat_net_row, vba_net_row;
  int stat_provision_row, vba_provision_row;  // written by the depreciation provision step
};
const Layout kAus{"AUS", 70, 71, 170, 196, 210, 212, 198, 208};
const Layout kUs{"US", 65, 66, 500, 525, 539, 541, 527, 537};

// The value-based provision for depreciation is the statutory one plus the
// running asset depreciation differences (working totals 21-25).
void set_asset_differences(EngineState& e, int32_t amount) { e.AccumCF_Calc[21] = amount; }

TEST(PPEAdjustments, NothingSwitchedOnLeavesTheStatutoryGross) {
  for (const Layout& l : {kAus, kUs}) {
    auto s = make_empty_company(l.country, kPpePeriod);
    EngineState& e = s->engine;
    writable(e.BSArr)(l.gross_cell, kPpePeriod) = Cell(int32_t{10000});
    writable(e.BSArr)(l.provision_cell, kPpePeriod) = Cell(int32_t{3500});
    set_asset_differences(e, -300);
    Calc_PPE_Adjustments(*s, kPpePeriod);
    // The provision step has run for the period: its statutory provision
    // gives the statutory net, its value-based one the value-based net.
    EXPECT_TRUE(rows_hold(e.AuditArr, kPpePeriod,
                          {{l.stat_provision_row, 3500},
                           {l.vba_provision_row, 3200},
                           {l.stat_row, 10000},
                           {l.vba_gross_row, 10000},
                           {l.stat_net_row, 6500},
                           {l.vba_net_row, 6800}}))
        << l.country;
    for (int row = l.stat_row + 1; row < l.vba_gross_row; ++row) {
      if (e.AuditArr(row, kPpePeriod).is_number()) {
        EXPECT_EQ(amount(e.AuditArr, row, kPpePeriod), 0) << l.country << " " << row;
      }
    }
  }
}

TEST(PPEAdjustments, GrossAddsRunningTotalsAndLeases) {
  for (const Layout& l : {kAus, kUs}) {
    const bool aus = l.gross_cell == 70;
    auto s = make_empty_company(l.country, kPpePeriod);
    EngineState& e = s->engine;
    writable(e.BSArr)(l.gross_cell, kPpePeriod) = Cell(int32_t{10000});
    writable(e.BSArr)(l.provision_cell, kPpePeriod) = Cell(int32_t{3500});
    e.AdjArr(aus ? 42 : 46, kPpePeriod) = Cell("2000");
    e.Switches.Tot_PV_L = 1;
    e.AccumCF_Calc[5] = -300;  // profit on sale of assets
    e.AccumCF_Calc[2] = -50;   // foreign-exchange gains
    set_asset_differences(e, -500);
    Calc_PPE_Adjustments(*s, kPpePeriod);
    EXPECT_TRUE(rows_hold(e.AuditArr, kPpePeriod,
                          {{aus ? 173 : 511, -300},
                           {aus ? 174 : 512, -50},
                           {aus ? 185 : 519, 2000},
                           {l.vba_provision_row, 3000},
                           {l.vba_gross_row, 11650},
                           {l.stat_net_row, 6500},
                           {l.vba_net_row, 8650}}))
        << l.country;
  }
}

// Each working total alone: whether it enters the gross and on which row.
TEST(PPEAdjustments, WhichRunningTotalsEnterTheGross) {
  const std::set<int> counted = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 19, 20, 38, 43, 44, 47, 48};
  // Entry -> row; entries that enter without a row are absent.
  const std::map<int, int> aus_rows = {{1, 179},  {2, 174},  {3, 177},  {4, 172},  {5, 173},  {6, 171},
                                       {7, 184},  {8, 184},  {9, 176},  {10, 178}, {12, 175}, {14, 180},
                                       {15, 183}, {17, 190}, {18, 192}, {19, 193}, {20, 194}};
  const std::map<int, int> us_rows = {{1, 516},  {2, 512},  {3, 514},  {4, 510},  {5, 511},  {6, 509},
                                      {10, 515}, {12, 513}, {14, 518}, {15, 506}, {16, 507}, {17, 520},
                                      {18, 521}, {19, 522}, {20, 523}, {38, 508}, {43, 502}, {47, 502},
                                      {44, 503}, {48, 503}};
  for (const Layout& l : {kAus, kUs}) {
    const auto& rows = l.gross_cell == 70 ? aus_rows : us_rows;
    for (int k = 1; k <= kAccumCFEntries; ++k) {
      auto s = make_empty_company(l.country, kPpePeriod);
      EngineState& e = s->engine;
      writable(e.BSArr)(l.gross_cell, kPpePeriod) = Cell(int32_t{1000});
      e.AccumCF_Calc[k] = 7;
      Calc_PPE_Adjustments(*s, kPpePeriod);
      const int32_t added = counted.contains(k) ? 7 : 0;
      // The asset depreciation differences (21-25) enter the value-based
      // provision instead.
      const int32_t provision = k >= 21 && k <= 25 ? 7 : 0;
      EXPECT_EQ(amount(e.AuditArr, l.vba_gross_row, kPpePeriod), 1000 + added) << l.country << " entry " << k;
      EXPECT_EQ(amount(e.AuditArr, l.vba_net_row, kPpePeriod), 1000 + added - provision) << l.country << " entry " << k;
      // Only the entry's own row shows it.
      const auto own = rows.find(k);
      for (int row = l.stat_row + 1; row < l.vba_gross_row; ++row) {
        if (!e.AuditArr(row, kPpePeriod).is_number()) continue;
        const int32_t expected = own != rows.end() && own->second == row ? 7 : 0;
        EXPECT_EQ(amount(e.AuditArr, row, kPpePeriod), expected) << l.country << " entry " << k << " row " << row;
      }
    }
  }
}

TEST(PPEAdjustments, ReservesAndEquityAdjustments) {
  struct Case {
    const char* country;
    int32_t translation, revaluation, pooling, reorg_retained, reorg_capital;
  };
  // BS 148 = 40 and 147 = 30 (AUS reserves); E 11 = 11, 21 = 21, 22 = 22, 7 = 7.
  const Case cases[] = {
      {"AUS", -40, -30, 0, 0, 0},
      {"US", -11, 0, -21, 22, 7},
      {"us", -11, 0, -21, 22, 7},
      {"UK", -11, 0, 0, 0, 0},  // the changes in equity enter only for "US"
  };
  for (const Case& c : cases) {
    auto s = make_empty_company(c.country, kPpePeriod);
    EngineState& e = s->engine;
    const bool aus = std::string(c.country) == "AUS";
    writable(e.BSArr)(148, kPpePeriod) = Cell(int32_t{40});
    writable(e.BSArr)(147, kPpePeriod) = Cell(int32_t{30});
    if (!aus)
      for (int r : {7, 11, 21, 22}) writable(e.ChangeEqtyArr)(r, kPpePeriod) = Cell(int32_t(r));
    AdjustmentSwitches& sw = e.Switches;
    sw.For_Cur = sw.ARR = sw.PoolInt = sw.ReorgAdj_EYr = sw.ReorgAdj_BYr = 1;
    Calc_PPE_Adjustments(*s, kPpePeriod);
    const int32_t gross = c.translation + c.revaluation + c.pooling + c.reorg_retained + c.reorg_capital;
    if (aus) {
      EXPECT_TRUE(rows_hold(e.AuditArr, kPpePeriod, {{186, c.translation}, {189, c.revaluation}, {196, gross}}));
    } else {
      EXPECT_TRUE(rows_hold(e.AuditArr, kPpePeriod,
                            {{501, c.pooling},
                             {504, c.reorg_retained},
                             {505, c.reorg_capital},
                             {517, c.translation},
                             {525, gross}}))
          << c.country;
    }
  }
}

// A profit on the sale of assets in period 2 only, with ProfAsset on: its
// running total shows in period 2 and, unchanged, in every later period.
TEST(PPEAdjustments, RunningTotalCarriesIntoLaterPeriods) {
  for (const Layout& l : {kAus, kUs}) {
    const bool aus = l.gross_cell == 70;
    auto s = make_empty_company(l.country, 4);
    writable(s->engine.StatPLArr)(aus ? 8 : 130, 2) = Cell(int32_t{250});
    s->engine.Switches.ProfAsset = 1;
    Calculate_Adjustments(*s, 4);
    for (int p = 1; p <= 4; ++p) {
      const int32_t expected = p == 1 ? 0 : -250;
      EXPECT_EQ(amount(s->engine.AuditArr, aus ? 173 : 511, p), expected) << l.country << " " << p;
      EXPECT_EQ(amount(s->engine.AuditArr, l.vba_gross_row, p), expected) << l.country << " " << p;
    }
  }
}

TEST(PPEAdjustments, WritesItsRowsOnly) {
  // With the rows of the depreciation provision step it runs (AUS 198-208,
  // US 527-537, each without its separator row), and the Australian opening
  // accumulated extraordinary items (182), as the trail's reset leaves them.
  std::set<int> aus = {170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 182, 183,
                       184, 185, 186, 189, 190, 192, 193, 194, 196, 208, 210, 212};
  std::set<int> us = {525, 537, 539, 541};
  for (int row = 500; row <= 523; ++row) us.insert(row);
  for (int row = 198; row <= 206; ++row) aus.insert(row);
  for (int row = 527; row <= 535; ++row) us.insert(row);
  for (const Layout& l : {kAus, kUs}) {
    auto s = testing::make_full_company(l.country, 3);
    Table& trail = s->engine.AuditArr;
    for (int p = 1; p <= 3; ++p) testing::mark_column(trail, p);
    Calc_PPE_Adjustments(*s, kPpePeriod);
    EXPECT_EQ(testing::written_rows(trail, kPpePeriod), l.gross_cell == 70 ? aus : us) << l.country;
    EXPECT_TRUE(testing::written_rows(trail, 1).empty());
    EXPECT_TRUE(testing::written_rows(trail, 3).empty());
  }
}

}  // namespace
}  // namespace qv
