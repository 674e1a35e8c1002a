/*
 * Checks which entries each switch and each setter bring into effect, then the depreciation
 * differences per asset with their rounding, targets and overflow. The setter tests give every
 * entry its own amount and a stale adjustment of -1, so both a skipped entry and a wrongly chosen
 * one show. The asset tests call the two functions through small wrappers that gather the six
 * output references in one struct.
 */
#include "carried_forward_values.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "carried_forward.h"
#include "depreciation_schedules.h"
#include "schedule_test_support.h"
#include "test_errors.h"

namespace qv {
namespace {

using testing::company_of;

// The clearing has to come first: the setters pass over entries that are switched off, which would
// otherwise keep the stale -1.
void run_setters(AppState& s) {
  Clear_AccumCF_Adjustments(s);
  Set_AccumCF_OthInc_Adj(s);
  Set_AccumCF_OthCost_Adj(s);
  Set_AccumCF_ManAdj_Adj(s);
  Set_AccumCF_Capital_Adj(s);
}

// Every entry holds amount 100 + entry and a stale adjustment.
std::unique_ptr<AppState> company_with_amounts() {
  auto s = std::make_unique<AppState>();
  for (int k = 1; k <= kAccumCFEntries; ++k) s->engine.AccumCF_Arr[k] = {100.0 + k, -1};
  // Entries 19 to 23 follow these switches, so they are set to 0 here and do not depend on the
  // record's default.
  for (Asset_Record& a : s->engine.Asset_Recs) a.AssetAdjOn = 0;
  return s;
}

TEST(CarriedForwardSetters, AllSwitchesOffGivesNoAdjustment) {
  auto s = company_with_amounts();
  run_setters(*s);
  for (int k = 1; k <= kAccumCFEntries; ++k) {
    EXPECT_EQ(s->engine.AccumCF_Arr[k].Adjustment, 0) << k;
    EXPECT_EQ(s->engine.AccumCF_Arr[k].Amount, 100.0 + k) << k;
  }
}

TEST(CarriedForwardSetters, SwitchesTurnOnTheirEntries) {
  // An empty set means that the switch exists but must leave all carried-forward entries at 0.
  const struct {
    const char* sw;
    std::set<int> entries;
  } cases[] = {
      {"Gr_Abn_NR_Loss", {6, 7}},
      {"Tax_Abn_NR_Loss", {}},
      {"TransPrice", {26, 27, 28, 29}},
      {"GrssGainSaleDiscOper", {43, 45}},
      {"GrssLossSaleDiscOper", {44, 46}},
      {"ExtItems", {15}},
      {"ExtInc", {}},
      {"RD_WO", {16}},
      {"Oth_Proj_WO", {17}},
      {"WOExp", {18}},
      {"DepExp_COGS", {30}},
      {"DepExp_OC", {31}},
      {"DecrESOPCompExp_Fix", {48}},
      {"Asset4", {22}},
  };
  for (const auto& c : cases) {
    auto s = company_with_amounts();
    // The value -1 shows that anything other than 0 counts as on, not just 1.
    switch_ref(s->engine, *find_switch(c.sw)) = -1;
    run_setters(*s);
    for (int k = 1; k <= kAccumCFEntries; ++k)
      EXPECT_EQ(s->engine.AccumCF_Arr[k].Adjustment, c.entries.count(k) ? 100.0 + k : 0) << c.sw << " " << k;
  }
}

// With every switch on, the group alone decides. The four sets hold 16, 13, 11 and 8 entries
// without overlap, which makes up all 48.
TEST(CarriedForwardSetters, EachSetterCoversItsGroup) {
  const struct {
    void (*setter)(AppState&);
    std::set<int> entries;
  } cases[] = {
      {Set_AccumCF_OthInc_Adj, {1, 2, 3, 4, 15, 24, 30, 32, 33, 34, 35, 36, 43, 44, 45, 46}},
      {Set_AccumCF_OthCost_Adj, {5, 6, 7, 8, 9, 25, 31, 37, 38, 39, 40, 41, 42}},
      {Set_AccumCF_ManAdj_Adj, {10, 11, 12, 13, 14, 26, 27, 28, 29, 47, 48}},
      {Set_AccumCF_Capital_Adj, {16, 17, 18, 19, 20, 21, 22, 23}},
  };
  for (const auto& c : cases) {
    auto s = company_with_amounts();
    set_every_switch(s->engine, 1);
    Clear_AccumCF_Adjustments(*s);
    c.setter(*s);
    for (int k = 1; k <= kAccumCFEntries; ++k)
      EXPECT_EQ(s->engine.AccumCF_Arr[k].Adjustment, c.entries.count(k) ? 100.0 + k : 0) << k;
  }
}

TEST(CarriedForwardSetters, ClearWorkingTotals) {
  auto s = company_with_amounts();
  s->engine.AccumCF_Calc.fill(5);
  Clear_AccumCF_Calc(*s);
  for (int k = 1; k <= kAccumCFEntries; ++k) EXPECT_EQ(s->engine.AccumCF_Calc[k], 0) << k;
}

// Six slots let a[k] stand for asset k; a[0] is not used.
struct AssetOutputs {
  int32_t a[6]{};
  int32_t total = 0;
};

AssetOutputs accumulate(AppState& s, int16_t period) {
  AssetOutputs o;
  Accumulate_Asset_Dep_Adjustments(s, o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.total, period);
  return o;
}

AssetOutputs allocate(AppState& s, int16_t period, const char* target) {
  AssetOutputs o;
  Allocate_Asset_Dep_Adjustments(s, o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.total, period, target);
  return o;
}

// Asset 1: the diminishing-value asset of 1 000 at 20 % statutory and 10 %
// value-based, switched on.
std::unique_ptr<AppState> company_with_dim_asset() {
  auto s = company_of(3);
  for (Asset_Record& a : s->engine.Asset_Recs) a.AssetAdjOn = 0;
  Asset_Record& a = s->engine.Asset_Recs[1];
  a.Method = "DIM";
  a.Stat_Percent_Dep = 20;
  a.VBA_Percent_Dep = 10;
  a.Cap_WO[1] = 1000;
  a.AssetAdjOn = 1;
  // The schedules are worked out from the fields set above, so this call has to come last.
  Calc_Asset_Depreciation(*s, a);
  return s;
}

TEST(AssetDifferences, RunningTotalFromTheCarriedForwardAmount) {
  auto s = company_with_dim_asset();
  // Statutory depreciation is 200, 160, 128 and value-based 100, 90, 81. The differences -100, -70
  // and -47 add up to -100, -170 and -217.
  const int32_t expected[] = {0, -100, -170, -217};
  for (int16_t p = 1; p <= 3; ++p) {
    const AssetOutputs o = accumulate(*s, p);
    EXPECT_EQ(o.a[1], expected[p]) << p;
    EXPECT_EQ(s->engine.AccumCF_Calc[21], expected[p]) << p;
    EXPECT_EQ(o.total, expected[p]) << p;
  }
  // Period 1 sets the total, so repeating it gives the same.
  EXPECT_EQ(accumulate(*s, 1).a[1], -100);
  EXPECT_EQ(accumulate(*s, 1).a[1], -100);

  // Asset 1 starts from 50.5, so 50.5 - 100 = -49.5; the total is -50 + 30 = -20.
  s->engine.AccumCF_Arr[19].Adjustment = 50.5;
  s->engine.AccumCF_Arr[20].Adjustment = 30;  // asset 2 is switched off: its carried-forward adjustment still counts
  const AssetOutputs o = accumulate(*s, 1);
  EXPECT_EQ(o.a[1], -50);  // -49.5 to the even neighbour
  EXPECT_EQ(o.a[2], 30);
  EXPECT_EQ(o.total, -20);
}

TEST(AssetDifferences, HalvesGoToTheEvenNeighbour) {
  auto s = company_of(2);
  for (Asset_Record& a : s->engine.Asset_Recs) a.AssetAdjOn = 0;
  s->engine.Asset_Recs[2].AssetAdjOn = 1;
  // 2.5 and 3.5 together rule out other roundings: halves upwards would give 3 and 4, cutting off
  // would give 2 and 3.
  s->engine.Asset_Recs[2].VBA_Dep[1] = 2.5;
  s->engine.Asset_Recs[3].AssetAdjOn = 1;
  s->engine.Asset_Recs[3].VBA_Dep[1] = 3.5;
  const AssetOutputs o = accumulate(*s, 1);
  EXPECT_EQ(o.a[2], 2);
  EXPECT_EQ(o.a[3], 4);
  EXPECT_EQ(o.total, 6);
}

TEST(AssetDifferences, SwitchedOffAssetGivesNothing) {
  auto s = company_with_dim_asset();
  s->engine.Asset_Recs[1].AssetAdjOn = 0;
  // Period 1 sets the running total to 0, and period 2 then adds 0 to it.
  EXPECT_EQ(accumulate(*s, 1).total, 0);
  EXPECT_EQ(accumulate(*s, 2).total, 0);
  EXPECT_EQ(allocate(*s, 2, "FC").total, 0);
}

TEST(AssetDifferences, AllocationByTarget) {
  auto s = company_with_dim_asset();
  const struct {
    const char* allocation;
    const char* target;
    int32_t amount;
  } cases[] = {{"FC", "FC", -70}, {"FC", "FCOS", 0}, {"fcos", "FCOS", -70}, {"FCOS", "FC", 0}, {"", "FC", 0}};
  // Period 2 alone gives 90 - 160 = -70, not the running -170. The "fcos" row checks that letter
  // case is ignored.
  for (const auto& c : cases) {
    s->engine.Asset_Recs[1].Allocation = c.allocation;
    const AssetOutputs o = allocate(*s, 2, c.target);
    EXPECT_EQ(o.a[1], c.amount) << c.allocation << " " << c.target;
    EXPECT_EQ(o.total, c.amount) << c.allocation << " " << c.target;
  }
}

TEST(AssetDifferences, TotalBeyondThirtyTwoBitsRaises6) {
  auto s = company_of(2);
  for (Asset_Record& a : s->engine.Asset_Recs) {
    a.AssetAdjOn = 1;
    a.Allocation = "FC";
    // 2e9 still fits in 32 bits for a single asset, so the error comes only when the second asset
    // is added to the total.
    a.VBA_Dep[1] = 2e9;
    a.VBA_Dep[2] = 2e9;
  }
  EXPECT_EQ(testing::error_of([&] { allocate(*s, 1, "FC"); }), kOverflow);
  // Here the overflow comes earlier, in asset 1's own running total: 2e9 kept from before plus 2e9
  // for period 2.
  s->engine.AccumCF_Calc[21] = 2'000'000'000;
  EXPECT_EQ(testing::error_of([&] { accumulate(*s, 2); }), kOverflow);
}

}  // namespace
}  // namespace qv
