/*
 * Checks the switch catalogue first and then the three array functions that rely on its numbering.
 * The catalogue tests fix the position, kind and preset values of entries; the array tests fill
 * switches and arrays with distinguishable values, so that a skipped, shifted or wrongly
 * overwritten entry shows up.
 */
#include "switch_set.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv {
namespace {

// The entry number runs on across the groups while pos restarts at 1 in each, so a wrong group
// size shifts all later entries and fails here. The landmarks then tie chosen numbers to names.
TEST(SwitchCatalogue, EntriesFallIntoTheNineGroupsInOrder) {
  int entry = 1;
  for (int g = 1; g <= kSwitchGroups; ++g) {
    for (int pos = 1; pos <= kGroupSizes[g]; ++pos, ++entry) {
      EXPECT_EQ(switch_entry(entry).group, g);
      EXPECT_EQ(switch_entry(entry).pos, pos);
    }
  }
  // The counter ends one past the last entry.
  EXPECT_EQ(entry - 1, kSwitchSetSize);
  struct Landmark {
    int entry;
    const char* name;
  };
  for (const Landmark& l : {Landmark{1, "ProfAsset"}, {7, "Disp_Before"}, {17, "DiscontOperAlloc"},
                            {18, "Gr_Abn_NR_Loss"}, {36, "AccumEffAlloc"}, {37, "Prov_DDebts"},
                            {44, "PrepaidAlloc_VBA"}, {46, "EmpCompAlloc_VBA"}, {70, "ProvIncTax_OthFund"},
                            {80, "TreasuryAlloc"}, {81, "DecrFixExp_NCA"}, {92, "Lifo"}, {93, "Asset1"},
                            {97, "Asset5"}})
    EXPECT_EQ(switch_entry(l.entry).name, l.name);
}

// The names are gathered in sets, so a missing or additional entry fails but catalogue order plays
// no part.
TEST(SwitchCatalogue, KindsAndLayouts) {
  std::set<std::string> codes, not_written;
  for (int k = 1; k <= kSwitchSetSize; ++k) {
    const SwitchDef& d = switch_entry(k);
    if (d.kind == SwitchKind::Code) codes.insert(std::string(d.name));
    if (d.layouts == SwitchLayouts::NotWritten) not_written.insert(std::string(d.name));
  }
  EXPECT_EQ(codes, (std::set<std::string>{"DiscontOperAlloc", "PenRetAlloc", "DefCompAlloc", "AccumEffAlloc",
                                          "PrepaidAlloc_Stat", "PrepaidAlloc_VBA", "EmpCompAlloc_Stat",
                                          "EmpCompAlloc_VBA", "ProvIncTax_OthFund", "TreasuryAlloc"}));
  EXPECT_EQ(not_written, (std::set<std::string>{"PrepaidAlloc_VBA", "EmpCompAlloc_VBA"}));
  EXPECT_EQ(find_switch("Disp_Before")->kind, SwitchKind::DisplayOption);
}

// Exactly eight entries may differ between the two presets; a switch added with unequal values has
// to be listed here.
TEST(SwitchCatalogue, EcnVAndCVADifferInTheAssetsAndTheDepreciationTrioOnly) {
  std::set<std::string> differ;
  for (int k = 1; k <= kSwitchSetSize; ++k) {
    const SwitchDef& d = switch_entry(k);
    if (d.ecnv_on != d.cva_on) differ.insert(std::string(d.name));
  }
  EXPECT_EQ(differ, (std::set<std::string>{"DepExp_COGS", "DepExp_OC", "ProvDep", "Asset1", "Asset2", "Asset3",
                                           "Asset4", "Asset5"}));
  // All off keeps the display option and the two funding codes, sets the
  // VBA allocation codes to 2 and everything else to 0.
  for (int k = 1; k <= kSwitchSetSize; ++k) {
    const SwitchDef& d = switch_entry(k);
    const std::string_view n = d.name;
    const int expected = (n == "Disp_Before" || n == "ProvIncTax_OthFund" || n == "TreasuryAlloc") ? kKeep
                         : (k == 44 || k == 46)                                                    ? 2
                                                                                                   : 0;
    EXPECT_EQ(d.all_off, expected) << n;
  }
}

TEST(StatusArray, InitialiseSetsOnesAndClearsTheDisplayOption) {
  StatusArray a{};
  a.fill(5);
  Initialise_Status_Array(a, 97);
  for (int k = 1; k <= 97; ++k) EXPECT_EQ(a[k], k == 7 ? 0 : 1) << k;
  // With a count of 10, entry 11 keeps its 5: nothing beyond the count is touched except entry 7,
  // which is written whatever the count is.
  a.fill(5);
  Initialise_Status_Array(a, 10);
  EXPECT_EQ(a[10], 1);
  EXPECT_EQ(a[11], 5);
}

// The switches behind entries 44 and 46 hold 2 while the array holds 1 from the initialisation, so
// a 1 afterwards proves they were skipped. Entry 7 goes the other way, from 0 to the switch's 1.
TEST(StatusArray, PackingLeavesEntries44And46AndTakesLoadedSwitchesAsTheyAre) {
  AppState s;
  s.engine.Switches.Disp_Before = 1;
  s.engine.Switches.ProfAsset = -1;  // loaded from its yes/no field
  s.engine.Switches.PrepaidAlloc_VBA = 2;
  s.engine.Switches.EmpCompAlloc_VBA = 2;
  s.engine.Switches.ProvIncTax_OthFund = 1;
  // Asset record 3 belongs to entry 92 + 3 = 95; its -1 must arrive as -1, not turned into 1.
  s.engine.Asset_Recs[3].AssetAdjOn = -1;
  StatusArray a{};
  Initialise_Status_Array(a, 97);
  Load_Status_Details_Into_Arr(s, a);
  EXPECT_EQ(a[1], -1);
  EXPECT_EQ(a[7], 1);
  EXPECT_EQ(a[44], 1);
  EXPECT_EQ(a[46], 1);
  EXPECT_EQ(a[70], 1);
  EXPECT_EQ(a[95], -1);
  EXPECT_EQ(a[93], 0);
  EXPECT_EQ(a[2], 0);
}

// DefIncTax_CA and DefIncTax_NCA are not catalogue entries, so copying back must leave them alone.
TEST(StatusArray, CopyBackLeavesTheVBAAllocationsAndDeferredTax) {
  AppState s;
  // Neighbouring entries get different values (0, 1, 2 in turn), so a copy shifted by one is
  // noticed.
  for (int k = 1; k <= 97; ++k) s.company.Locked_Status_Arr[k] = static_cast<int16_t>(k % 3);
  s.engine.Switches.PrepaidAlloc_VBA = 7;
  s.engine.Switches.EmpCompAlloc_VBA = 8;
  s.engine.Switches.DefIncTax_CA = -1;
  s.engine.Switches.DefIncTax_NCA = 9;
  Load_Status_Details_Into_Records(s);
  for (int k = 1; k <= 97; ++k) {
    if (k == 44 || k == 46) continue;
    EXPECT_EQ(switch_ref(s.engine, switch_entry(k)), k % 3) << k;
  }
  // Copying would have put 44 % 3 = 2 and 46 % 3 = 1 here.
  EXPECT_EQ(s.engine.Switches.PrepaidAlloc_VBA, 7);
  EXPECT_EQ(s.engine.Switches.EmpCompAlloc_VBA, 8);
  EXPECT_EQ(s.engine.Switches.DefIncTax_CA, -1);
  EXPECT_EQ(s.engine.Switches.DefIncTax_NCA, 9);
  EXPECT_EQ(s.engine.Asset_Recs[5].AssetAdjOn, 97 % 3);
}

}  // namespace
}  // namespace qv
