/*
 * Tests the switch catalogue and the commands built on it: group switching, the depreciation
 * command, the lock flag and the status strings. Most tests fill every switch with one start
 * value, run a command and then look for switches that moved or stayed. The start value therefore
 * matters: it has to differ from what the command would write, or a switch left alone cannot be
 * told from one that was set.
 */
#include "adjustment_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scripted_prompter.h"

namespace qv {
namespace {

// The fill reaches the asset switches in Asset_Recs as well as those in Switches; the rest of the
// state keeps its defaults.
std::unique_ptr<AppState> state_with_all(int16_t value) {
  auto s = std::make_unique<AppState>();
  set_every_switch(s->engine, value);
  return s;
}

TEST(SwitchCatalogue, GroupsPositionsAndNames) {
  // Slot 0 stays 0 because group 0 is skipped, so kGroupSizes must hold 0 there too for the
  // comparison of the whole array.
  std::array<int, kSwitchGroups + 1> counted{};
  for (const SwitchDef& d : kAdjustmentSwitches) {
    if (d.group == 0) continue;
    ++counted[d.group];
    // The encoder appends characters in catalogue order but shifts them by pos, so a gap or a swap
    // here would pair characters with the wrong key entries.
    EXPECT_EQ(d.pos, counted[d.group]) << d.name;  // positions run 1, 2, ... in order
    // Comparing addresses also proves the name unique: a second entry of the same name could not
    // be found as itself.
    EXPECT_EQ(find_switch(d.name), &d);
  }
  EXPECT_EQ(counted, kGroupSizes);
  // Names are looked up without regard to case, and an unknown one gives null.
  EXPECT_EQ(find_switch("capint"), find_switch("CapInt"));
  EXPECT_EQ(find_switch("Asset6"), nullptr);
}

TEST(GroupCommands, OffKeepsTheSwitchesOutsideTheCommand) {
  // 5 is neither an on nor an off value, so a switch still at 5 was not written.
  auto s = state_with_all(5);
  Turn_StatPL_Adjustments_Off(*s);
  Turn_StatBS_Adjustments_Off(*s);
  Turn_Additional_Adjustments_Off(*s);
  const AdjustmentSwitches& w = s->engine.Switches;
  for (int16_t kept : {w.Disp_Before, w.DepExp_COGS, w.DepExp_OC, w.ProvIncTax_OthFund, w.TreasuryAlloc,
                       w.DefIncTax_CA, w.DefIncTax_NCA})
    EXPECT_EQ(kept, 5);
  EXPECT_EQ(w.ProvDep, 0);
  // The off value of the two VBA allocations is 2, not 0.
  EXPECT_EQ(w.PrepaidAlloc_VBA, 2);
  EXPECT_EQ(w.EmpCompAlloc_VBA, 2);
  for (int16_t off : {w.ProfAsset, w.DiscontOperAlloc, w.PenRetAlloc, w.AccumEffAlloc, w.PrepaidAlloc_Stat,
                      w.EmpCompAlloc_Stat, w.Lifo, w.MinPenLiab, w.RD_WO})
    EXPECT_EQ(off, 0);
  // The asset switches are in group 9, beyond the range of the three commands.
  for (const Asset_Record& a : s->engine.Asset_Recs) EXPECT_EQ(a.AssetAdjOn, 5);
}

TEST(GroupCommands, OnLeavesProvDepAndTheAllocationSwitches) {
  auto s = state_with_all(0);
  Turn_All_Adjustment_Groups_On(*s);
  const AdjustmentSwitches& w = s->engine.Switches;
  for (int16_t kept : {w.ProvDep, w.PrepaidAlloc_Stat, w.PrepaidAlloc_VBA, w.EmpCompAlloc_Stat, w.EmpCompAlloc_VBA,
                       w.DiscontOperAlloc, w.PenRetAlloc, w.DefCompAlloc, w.AccumEffAlloc, w.TreasuryAlloc,
                       w.ProvIncTax_OthFund, w.Disp_Before, w.DepExp_COGS, w.DepExp_OC})
    EXPECT_EQ(kept, 0);
  for (int16_t on : {w.ProfAsset, w.OthExtInc, w.RealLoss_Inv, w.PrepaidPension, w.UnearnInc_NCA, w.AccruedCOPRet,
                     w.PostEmpBen_NCL, w.MinPenLiab, w.Lifo, w.RD_WO, w.Oth_Proj_WO, w.WOExp})
    EXPECT_EQ(on, 1);
}

TEST(GroupCommands, EachCommandTouchesOnlyItsGroups) {
  struct CommandCase {
    void (*command)(AppState&);
    int first, last;
  };
  const CommandCase cases[] = {{Turn_StatPL_Adjustments_On, 1, 2}, {Turn_StatBS_Adjustments_On, 3, 7},
                               {Turn_Additional_Adjustments_On, 8, 8}};
  for (const CommandCase& c : cases) {
    auto s = state_with_all(7);
    c.command(*s);
    for (const SwitchDef& d : kAdjustmentSwitches) {
      // A switch inside the range still keeps its 7 when its on value is kKeep.
      const bool inside = d.group >= c.first && d.group <= c.last && d.on != kKeep;
      EXPECT_EQ(switch_ref(s->engine, d), inside ? 1 : 7) << d.name;
    }
  }
}

TEST(GroupCommands, AllGroupsOnIsTheThreeOnCommandsInTurn) {
  for (int16_t start : {int16_t{0}, int16_t{7}, int16_t{-1}}) {
    for (bool rolled : {false, true}) {
      auto all = state_with_all(start);
      all->engine.CapExp_RESDEV.RollOver = rolled ? kTrue : kFalse;
      // Copied after the roll-over is set, so both runs start from the same state.
      auto three = std::make_unique<AppState>(*all);
      Turn_All_Adjustment_Groups_On(*all);
      Turn_StatPL_Adjustments_On(*three);
      Turn_StatBS_Adjustments_On(*three);
      Turn_Additional_Adjustments_On(*three);
      for (const SwitchDef& d : kAdjustmentSwitches)
        EXPECT_EQ(switch_ref(all->engine, d), switch_ref(three->engine, d)) << d.name << " from " << start;
      // RD_WO hangs on the RESDEV record: rolled over it keeps 0, 7 or -1, otherwise it becomes 1.
      EXPECT_EQ(all->engine.Switches.RD_WO, rolled ? start : 1);
    }
  }
}

TEST(GroupCommands, RolledOverRecordKeepsItsCapitalisationSwitch) {
  auto s = state_with_all(-1);
  // Only one of the three records is rolled over, which shows that each guard looks at its own
  // record.
  s->engine.CapExp_CAPEXP.RollOver = kTrue;
  Turn_StatPL_Adjustments_Off(*s);
  EXPECT_EQ(s->engine.Switches.Oth_Proj_WO, -1);
  EXPECT_EQ(s->engine.Switches.RD_WO, 0);
  EXPECT_EQ(s->engine.Switches.WOExp, 0);
  // Put to 0 by hand so that a guard failing in the On direction would show as 1.
  s->engine.Switches.Oth_Proj_WO = 0;
  Turn_StatPL_Adjustments_On(*s);
  EXPECT_EQ(s->engine.Switches.Oth_Proj_WO, 0);
  EXPECT_EQ(s->engine.Switches.RD_WO, 1);
}

TEST(StatDepreciation, RolledOverAssetChangesNothing) {
  testing::ScriptedPrompter prompter;
  auto s = state_with_all(0);
  for (Asset_Record& a : s->engine.Asset_Recs) a.AssetAdjOn = 1;
  // Not the first record: if testing and clearing shared one loop, the records before it would
  // already have lost their 1.
  s->engine.Asset_Recs[3].RollOver = -1;
  const AdjustmentSwitches before = s->engine.Switches;
  // Starts at the opposite of the expected result, so the check proves that the command wrote it.
  VbBool result = kTrue;
  Turn_Stat_Depreciation_Adj_On(*s, result);
  EXPECT_EQ(result, kFalse);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "This is a Consolidated file. Changes to Asset Depreciation adjustments not possible.");
  EXPECT_EQ(prompter.messages[0].title, "Quarvex");
  EXPECT_EQ(prompter.messages[0].buttons, MsgButtons::Ok);
  for (const Asset_Record& a : s->engine.Asset_Recs) EXPECT_EQ(a.AssetAdjOn, 1);
  EXPECT_EQ(s->engine.Switches, before);
}

TEST(StatDepreciation, TurnsAssetsOffAndTheGroupsOn) {
  testing::ScriptedPrompter prompter;
  auto s = state_with_all(0);
  for (Asset_Record& a : s->engine.Asset_Recs) a.AssetAdjOn = 1;
  VbBool result = kFalse;
  Turn_Stat_Depreciation_Adj_On(*s, result);
  EXPECT_EQ(result, kTrue);
  EXPECT_TRUE(prompter.messages.empty());
  for (const Asset_Record& a : s->engine.Asset_Recs) EXPECT_EQ(a.AssetAdjOn, 0);
  const AdjustmentSwitches& w = s->engine.Switches;
  // The first three are set by the command itself, the other three through the group commands.
  EXPECT_EQ(w.DepExp_COGS, 1);
  EXPECT_EQ(w.DepExp_OC, 1);
  EXPECT_EQ(w.ProvDep, 1);
  EXPECT_EQ(w.CapInt, 1);
  EXPECT_EQ(w.ARR, 1);
  EXPECT_EQ(w.Lifo, 1);
}

TEST(LockFlag, AnyNonZeroIsLocked) {
  CompanyState c;
  EXPECT_EQ(Is_Adjustment_Locked(c), kFalse);
  c.AdjLocked = 1;
  EXPECT_EQ(Is_Adjustment_Locked(c), kTrue);
  c.AdjLocked = -1;
  EXPECT_EQ(Is_Adjustment_Locked(c), kTrue);
}

TEST(StatusStrings, LengthsAndCharactersWhateverTheValues) {
  // The values cover both signs, the digits 0 and 9, several digits, and -32768, whose magnitude
  // needs more than a signed 16-bit value.
  for (int16_t value : {int16_t{0}, int16_t{1}, int16_t{-1}, int16_t{2}, int16_t{9}, int16_t{255},
                        int16_t{-32768}, int16_t{32767}}) {
    auto s = state_with_all(value);
    StatusStrings status;
    Encode_Adjustment_Status(*s, status);
    for (int g = 1; g <= kSwitchGroups; ++g) {
      EXPECT_EQ(static_cast<int>(status[g].size()), kGroupSizes[g]) << "group " << g;
      for (char ch : status[g]) {
        // Digits 0 to 9 shifted by key entries of 1 to 45 give codes from 49 to 102, clear of the
        // quotes (34 and 39) and the comma (44).
        EXPECT_GE(ch, 33);
        EXPECT_LE(ch, 126);
        EXPECT_NE(ch, '"');
        EXPECT_NE(ch, '\'');
        EXPECT_NE(ch, ',');
      }
    }
  }
}

TEST(StatusStrings, MinusOneAndOneEncodeAlikeAndTheKeyShiftsByPosition) {
  auto loaded = state_with_all(-1);
  auto set = state_with_all(1);
  StatusStrings a, b;
  Encode_Adjustment_Status(*loaded, a);
  Encode_Adjustment_Status(*set, b);
  for (int g = 1; g <= kSwitchGroups; ++g) EXPECT_EQ(a[g], b[g]);

  StatusKey key;
  Make_Status_Key(key);
  auto s = state_with_all(0);
  s->engine.Switches.FEGains = 1;            // group 1, position 2
  s->engine.Asset_Recs[4].AssetAdjOn = 2;    // group 9, position 4
  StatusStrings c;
  Encode_Adjustment_Status(*s, c);
  // The strings count from 0 and the key from 1. With key entries 10, 17 and 31 the three
  // characters are ':', 'B' and 'Q'.
  EXPECT_EQ(c[1][0], '0' + key[1]);
  EXPECT_EQ(c[1][1], '1' + key[2]);
  EXPECT_EQ(c[9][3], '2' + key[4]);
  for (int i = 1; i <= 20; ++i) {
    EXPECT_GE(key[i], 0);
    // '9' is the highest first digit, so it bounds what any switch value can give.
    EXPECT_LE('9' + key[i], 126);
  }
}

}  // namespace
}  // namespace qv
