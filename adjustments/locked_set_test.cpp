/*
 * Runs the comparison and rewrite against a real working database holding one company and one
 * subsidiary. The fixture starts in a state where the locked set and the loaded switches agree in
 * meaning but differ in value, so each test brings about its own disagreement, usually by setting
 * Lifo to 0. Scripted answers stand for the analyst, and the results are read from the stored
 * rows, the switches in memory and the messages.
 */
#include "locked_set.h"

#include <gtest/gtest.h>

#include "core_test_support.h"

namespace qv {
namespace {

using testing::FieldValues;

const char* const kQuestion =
    "Adjustment details in current file is inconsistent with the Locked file. Do you wish to update the current file "
    "to the Locked file details?";

class LockedSet : public testing::WorkingDbTest {
 protected:
  LockedSet() {
    insert("Companies", {{"CName", Cell("Acme")}, {"Country", Cell("AUS")}, {"NumOfSub", Cell(int16_t{1})}});
    // CCode 1 ties the subsidiary to Acme, which gets code 1 as the first company inserted. The
    // tests below look rows up by these codes.
    insert("Subsidiaries", {{"CCode", Cell(int32_t{1})}, {"SName", Cell("Acme West")}, {"Country", Cell("AUS")}});
    company().CurrComName = "Acme";
    company().CurrCountry = "AUS";
    company().HelpFileName = "help.chm";
    company().AdjLocked = 1;
    // The locked set: every on/off switch on, the codes as the lock file
    // holds them (the VBA allocation codes 2, the funding code 1).
    for (int k = 1; k <= kSwitchSetSize; ++k) {
      const SwitchDef& d = switch_entry(k);
      company().Locked_Status_Arr[k] = d.kind == SwitchKind::OnOff ? 1 : 0;
    }
    // Set after the loop, which would otherwise overwrite these codes with 0 or 1.
    company().Locked_Status_Arr[44] = 2;
    company().Locked_Status_Arr[46] = 2;
    company().Locked_Status_Arr[70] = 1;
    // The company as loaded: the same switches, yes/no fields as -1.
    for (int k = 1; k <= kSwitchSetSize; ++k) {
      const int16_t locked = company().Locked_Status_Arr[k];
      // A locked on/off switch of 1 becomes -1 in memory; an off switch and the codes are copied
      // unchanged.
      switch_ref(engine(), switch_entry(k)) = switch_entry(k).kind == SwitchKind::OnOff && locked ? -1 : locked;
    }
    // The locked set holds 2 for these two. The lasting difference shows that entries 44 and 46
    // are left out of the comparison: were they compared, even the first test would ask.
    engine().Switches.PrepaidAlloc_VBA = 0;
    engine().Switches.EmpCompAlloc_VBA = 0;
  }

  VbBool process() {
    // Starts at a value that is neither result, so a path that forgets to set it fails the test.
    VbBool success = 12;
    Process_Adjustment_Details(state(), success);
    return success;
  }

  // The stored values of the switch set in the rows of the codes, by entry;
  // null where the row or field holds none.
  std::vector<Cell> stored(int32_t ccode = 1, int32_t scode = 0) {
    // One element more than there are switches, so that the index is the entry number and element
    // 0 stays unused.
    std::vector<Cell> values(kSwitchSetSize + 1, Cell::null());
    for (const char* table : {"StatPLStatus", "StatBSStatus", "AdjStatus"}) {
      RecordSet r = rows(table, ccode, scode);
      if (r.record_count() == 0) continue;
      r.move_first();
      for (int k = 1; k <= kSwitchSetSize; ++k) {
        const std::string field(switch_entry(k).name);
        // A table has fields for only part of the switch set; entries without a field here keep
        // what they had.
        if (r.has_field(field)) values[static_cast<size_t>(k)] = r.field(field);
      }
    }
    return values;
  }
};

TEST_F(LockedSet, UnlockedOrEqualInMeaningGoesOnWithoutAsking) {
  EXPECT_EQ(process(), kTrue);  // -1 against 1, 44 and 46 different
  company().AdjLocked = 0;
  // Now a switch really differs, but with the lock off the difference must not matter.
  engine().Switches.Lifo = 0;
  EXPECT_EQ(process(), kTrue);
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(LockedSet, OneSwitchDifferingAsksAndNoKeepsEverything) {
  engine().Switches.Lifo = 0;
  const AdjustmentSwitches before = engine().Switches;
  prompter_.answers = {MsgAnswer::No};
  EXPECT_EQ(process(), kFalse);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, kQuestion);
  EXPECT_EQ(prompter_.messages[0].title, "");
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(prompter_.messages[0].help_topic, 34);
  EXPECT_EQ(engine().Switches, before);
  EXPECT_EQ(rows("AdjStatus", 1, 0).record_count(), 0);
}

TEST_F(LockedSet, YesRewritesTheRowsAndTheSwitches) {
  // Only this row exists beforehand, so one run covers both editing a row and adding the two
  // missing ones.
  insert("StatBSStatus", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}, {"ARR", Cell(false)}});
  engine().Switches.Lifo = 0;
  engine().Switches.DiscontOperAlloc = -1;  // a code meaning the second option
  engine().Asset_Recs[2].AssetAdjOn = 0;
  company().FileChanged = 0;
  prompter_.answers = {MsgAnswer::Yes};
  EXPECT_EQ(process(), kTrue);
  EXPECT_EQ(prompter_.messages.size(), 1u);
  const std::vector<Cell> values = stored();
  for (int k = 1; k <= kSwitchSetSize; ++k) {
    const int16_t locked = company().Locked_Status_Arr[k];
    const Cell& c = values[static_cast<size_t>(k)];
    ASSERT_FALSE(c.is_null()) << switch_entry(k).name;  // all 36 P&L fields for an Australian company too
    // Compared by meaning, since a yes/no field need not give back the 1 that was written.
    EXPECT_EQ(c.number() != 0, locked != 0) << switch_entry(k).name;
    if (k == 44 || k == 46) {
      EXPECT_EQ(c.number(), 2);
    }
    if (k != 44 && k != 46) {
      // Here the exact value counts: the switches are copied from the locked set, so a loaded -1
      // is now 1.
      EXPECT_EQ(switch_ref(engine(), switch_entry(k)), locked) << switch_entry(k).name;
    }
  }
  EXPECT_EQ(rows("StatBSStatus", 1, 0).record_count(), 1);  // the row was edited, not added
  EXPECT_EQ(engine().Switches.PrepaidAlloc_VBA, 0);
  EXPECT_EQ(company().FileChanged, 0);
  // The second run must be silent, because rewritten switches no longer differ from the locked
  // set.
  prompter_.messages.clear();
  EXPECT_EQ(process(), kTrue);
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(LockedSet, AFailingRowUndoesTheRewrite) {
  // With this row present, the P&L writer edits it and succeeds before the refused insert into
  // StatBSStatus fails. Entry 1 being null afterwards therefore shows that a finished write was
  // undone.
  insert("StatPLStatus", {{"CCode", Cell(int32_t{1})}, {"SCode", Cell(int32_t{0})}});
  refuse("StatBSStatus", "INSERT");
  engine().Switches.Lifo = 0;
  const AdjustmentSwitches before = engine().Switches;
  prompter_.answers = {MsgAnswer::Yes};
  EXPECT_EQ(process(), kFalse);
  // The first message is the question, the second the failed writer's report. AdjStatus adds none,
  // as its writer is not reached.
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text.rfind("Error [49]. ", 0), 0u);
  EXPECT_TRUE(stored()[1].is_null());  // the P&L row as before
  EXPECT_EQ(rows("StatBSStatus", 1, 0).record_count(), 0);
  EXPECT_EQ(rows("AdjStatus", 1, 0).record_count(), 0);
  EXPECT_EQ(engine().Switches, before);
}

TEST_F(LockedSet, CodesOfTheOpenSubsidiaryOrCompany) {
  struct Case {
    const char* company;
    const char* subsidiary;
    int32_t scode;  // -1: not found
  };
  const Case cases[] = {{"Acme", "", 0}, {"Acme", "Acme West", 1}, {"Acme", "Acme East", -1}, {"Nobody", "", -1}};
  for (const Case& c : cases) {
    company().CurrComName = c.company;
    company().CurrSubName = c.subsidiary;
    // Reset in each round: a successful rewrite turns Lifo on again, and without a difference the
    // next case would not ask.
    engine().Switches.Lifo = 0;
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes};
    const VbBool result = process();
    EXPECT_EQ(result, to_vb(c.scode >= 0)) << c.subsidiary;
    if (c.scode < 0) {
      // The question comes before the codes are looked up, so a company that is not found still
      // gives two messages.
      ASSERT_EQ(prompter_.messages.size(), 2u);
      EXPECT_EQ(prompter_.messages[1].text, "An error has occurred. This file cannot be found, or has been corrupted.");
      EXPECT_EQ(prompter_.messages[1].title, "Update Adjustment Details");
      EXPECT_EQ(prompter_.messages[1].icon, MsgIcon::Critical);
      EXPECT_EQ(engine().Switches.Lifo, 0);
    } else {
      EXPECT_EQ(rows("AdjStatus", 1, c.scode).record_count(), 1) << c.subsidiary;
    }
  }
  // Only the two found ones were written.
  Database db = Database::open(path());
  // Counts the rows of all codes together, so a row stored under a wrong code would show here.
  EXPECT_EQ(db.snapshot("SELECT * FROM AdjStatus").record_count(), 2);
}

}  // namespace
}  // namespace qv
