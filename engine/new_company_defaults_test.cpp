/*
 * Fills the switches and the expense and asset records with values unlike the defaults, applies
 * the defaults, and compares the whole result. A field outside the allocations must keep its
 * filler, so a stray write shows up as well as a missing one. The same expectations run for three
 * country codes because the country must make no difference.
 */
#include "new_company_defaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv {
namespace {

// A state whose every switch holds 7 and whose records carry a method,
// rate and allocation of their own.
std::unique_ptr<AppState> state_with_settings() {
  auto s = std::make_unique<AppState>();
  EngineState& e = s->engine;
  set_every_switch(e, 7);
  for (CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
    r->Method = "SL";
    r->Percent_Dep = 12.5F;
    r->Allocation = "FCOS";
    r->TOS = 3;
  }
  for (int n = 1; n <= kNumAssets; ++n) {
    Asset_Record& a = e.Asset_Recs[n];
    a.Method = "DIM";
    a.VBA_Percent_Dep = 20;
    a.Allocation = "FCOS";
    a.ItemName = "Plant " + std::to_string(n);
  }
  return s;
}

TEST(NewCompanyDefaults, SetsTheAllocationsAndNothingElse) {
  for (const char* country : {"AUS", "US", "UK"}) {
    auto s = state_with_settings();
    s->company.CurrCountry = country;
    // Copied while the switches still hold 7, so those not assigned below are expected to stay 7
    // in the whole-struct comparison.
    AdjustmentSwitches expected = s->engine.Switches;
    expected.PrepaidAlloc_VBA = 2;
    expected.EmpCompAlloc_VBA = 2;
    expected.DiscontOperAlloc = 0;
    expected.PenRetAlloc = 0;
    expected.DefCompAlloc = 0;
    expected.AccumEffAlloc = 0;
    expected.PrepaidAlloc_Stat = 0;
    expected.EmpCompAlloc_Stat = 0;
    expected.ProvIncTax_OthFund = 1;
    expected.TreasuryAlloc = 0;

    // Runs after the copy above; in the other order the expected values would be taken from the
    // result itself.
    Set_New_Company_Defaults(*s);

    const EngineState& e = s->engine;
    EXPECT_EQ(e.Switches, expected) << country;
    // A switch outside the defaults still holds 7, which also confirms that the filler was in
    // place.
    EXPECT_EQ(e.Switches.RD_WO, 7);
    for (const CapExp_Record* r : {&e.CapExp_RESDEV, &e.CapExp_CAPEXP, &e.CapExp_FUREXP}) {
      EXPECT_EQ(r->Allocation, "FC");
      EXPECT_EQ(r->Method, "SL");
      EXPECT_EQ(r->Percent_Dep, 12.5F);
      EXPECT_EQ(r->TOS, 3);
    }
    for (int n = 1; n <= kNumAssets; ++n) {
      const Asset_Record& a = e.Asset_Recs[n];
      EXPECT_EQ(a.Allocation, "FC");
      EXPECT_EQ(a.Method, "DIM");
      EXPECT_EQ(a.VBA_Percent_Dep, 20);
      EXPECT_EQ(a.AssetAdjOn, 7);  // the asset switches are not allocations
      EXPECT_EQ(a.ItemName, "Plant " + std::to_string(n));
    }
  }
}

}  // namespace
}  // namespace qv
