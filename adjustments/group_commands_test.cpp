/*
 * Tests the group commands and the Edit menu against a host that records its calls and a prompter
 * that plays scripted answers. The table kCommands lets the same checks run over the three
 * commands, and the expected switches come from the catalogue's columns instead of being repeated
 * here. Call lists are compared whole, so an extra call or a changed order fails as well. A
 * question without a scripted answer counts as declined.
 */
#include "group_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "adjustment_test_support.h"
#include "edit_menu.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

using testing::RecordingHost;
using testing::ScriptedPrompter;
using Strings = std::vector<std::string>;

// Sets every switch to one value, so a test can tell a written switch from an untouched one, and
// names a help file for the messages to pass on.
std::unique_ptr<AppState> state_with_all(int16_t value) {
  auto s = std::make_unique<AppState>();
  set_every_switch(s->engine, value);
  s->company.HelpFileName = "help.chm";
  return s;
}

// One group command with what differs between them: the catalogue column that gives its end state,
// the title of its refusals, the answer that accepts it and the value it hands to the check box
// refresh.
struct CommandCase {
  const char* name;
  void (*command)(AppState&, AdjustmentHost&);
  int8_t SwitchDef::*column;
  const char* title;
  MsgAnswer yes;
  int adjust;
};

const CommandCase kCommands[] = {
    {"EcnV on", Turn_ZaZI_Adjustment_On, &SwitchDef::ecnv_on, "EcnV Adjustment", MsgAnswer::Yes, 1},
    {"CVA on", Turn_CVA_Adjustment_On, &SwitchDef::cva_on, "CVA Adjustment", MsgAnswer::Ok, 1},
    {"All off", Turn_All_Adjustment_Off, &SwitchDef::all_off, "Turn Adjustments Off", MsgAnswer::Yes, 0},
};

TEST(GroupCommands, LeaveEverySwitchAsTheCatalogueColumnSays) {
  for (const CommandCase& c : kCommands) {
    // The commands write only 0 and 1, so a 7 that is still there afterwards proves that the
    // switch was left alone.
    auto s = state_with_all(7);
    s->company.DataChanged = 0;
    RecordingHost host;
    ScriptedPrompter prompter;
    prompter.answers = {c.yes};
    c.command(*s, host);
    for (const SwitchDef& d : kAdjustmentSwitches) {
      // For a kKeep entry the 7 must remain; otherwise the column's own value is expected.
      const int expected = d.*c.column == kKeep ? 7 : d.*c.column;
      EXPECT_EQ(switch_ref(s->engine, d), expected) << c.name << " " << d.name;
    }
    // The guard comes first, and the recalculation before the check boxes.
    EXPECT_EQ(host.calls, (Strings{"TotalNotBalanced", "Recalculate",
                                   "Update_On_Screen_CheckBoxes " + std::to_string(c.adjust)}))
        << c.name;
    EXPECT_EQ(s->company.FileChanged, 1);
    EXPECT_EQ(s->company.DataChanged, 0);
  }
}

TEST(GroupCommands, QuestionsAndTheCapitalisationNotice) {
  struct Case {
    const CommandCase* command;
    Strings titles;
    Strings texts;
  };
  const Case cases[] = {
      {&kCommands[0], {"Economic Value Added Adjustments"}, {"Turn all EcnV adjustments ON?"}},
      {&kCommands[1],
       {"CVA Adjustment", "Capitalisation Adjustments"},
       {"Turn all CVA adjustments ON?",
        "The adjustment boxes for Capitalisation and Amortisation of Research & Development; Other Project and "
        "Capital; and Write-Off Further Expenditure are all switched ON. If you want these adjustments switched off "
        "(ie. no Capitalisation), you must switch these adjustments off individually, by clicking respective boxes "
        "off. If you want these items to be capitalised, but not amortised, then you have to make these decisions "
        "in the Capitalisation of Expenditure screen."}},
      {&kCommands[2], {"Turn Adjustments Off"}, {"Turn all adjustments OFF?"}},
  };
  for (const Case& c : cases) {
    auto s = state_with_all(0);
    RecordingHost host;
    ScriptedPrompter prompter;
    // One answer is enough for the CVA command too: its second message is a notice whose answer is
    // not used.
    prompter.answers = {c.command->yes};
    c.command->command(*s, host);
    EXPECT_EQ(prompter.texts(), c.texts);
    ASSERT_EQ(prompter.messages.size(), c.titles.size());
    for (size_t i = 0; i < c.titles.size(); ++i) {
      EXPECT_EQ(prompter.messages[i].title, c.titles[i]);
      EXPECT_EQ(prompter.messages[i].help_file, "help.chm");
    }
    // Only the CVA command has two titles; its notice must open the same help topic as its
    // question.
    if (c.titles.size() == 2) {
      EXPECT_EQ(prompter.messages[1].help_topic, 29);
    }
  }
}

// Refusals change nothing, run no recalculation and leave FileChanged.
TEST(GroupCommands, RefusalsChangeNothing) {
  // The four ways a command can be stopped, in the order in which it checks them.
  enum class Refusal { Guard, Locked, Declined, RolledOver };
  struct Case {
    Refusal refusal;
    bool shows_title;  // the last message is titled as the command
    const char* last_text;
  };
  // A null text means there is no refusal message to check: the guard shows nothing here, and a
  // declined question is itself the last message.
  const Case cases[] = {
      {Refusal::Guard, false, nullptr},
      {Refusal::Locked, true, "Adjustment File is locked. Changes not possible."},
      {Refusal::Declined, false, nullptr},
      {Refusal::RolledOver, true,
       "This is a Rolled-Over file. Changes to Asset Depreciation adjustments not possible."},
  };
  for (const CommandCase& command : kCommands) {
    for (const Case& c : cases) {
      auto s = state_with_all(7);
      RecordingHost host;
      ScriptedPrompter prompter;
      host.refuse = c.refusal == Refusal::Guard;
      if (c.refusal == Refusal::Locked) s->company.AdjLocked = 1;
      if (c.refusal == Refusal::RolledOver) {
        // One marked record among the assets must be enough, and -1 shows that the mark need not
        // be 1. The question has to be accepted first, since this check comes after it; the lock
        // is checked before the question and needs no answer.
        s->engine.Asset_Recs[3].RollOver = -1;
        prompter.answers = {command.yes};
      }
      // A full copy taken after the refusal is set up, so the comparison shows only what the
      // command did.
      const AppState before = *s;
      command.command(*s, host);
      EXPECT_EQ(s->engine.Switches, before.engine.Switches) << command.name;
      for (int n = 1; n <= kNumAssets; ++n) EXPECT_EQ(s->engine.Asset_Recs[n].AssetAdjOn, 7);
      EXPECT_EQ(host.recalculations, 0);
      EXPECT_EQ(s->company.FileChanged, 0);
      if (c.refusal == Refusal::Guard) {
        EXPECT_TRUE(prompter.messages.empty());
      }
      if (c.last_text) {
        ASSERT_FALSE(prompter.messages.empty());
        EXPECT_EQ(prompter.messages.back().text, c.last_text);
        EXPECT_EQ(prompter.messages.back().title, command.title);
        EXPECT_EQ(prompter.messages.back().icon, MsgIcon::Exclamation);
        // The lock has its own help topic, 32; the rolled-over refusal uses 28 for all three
        // commands, also for those whose question has another topic.
        EXPECT_EQ(prompter.messages.back().help_topic, c.refusal == Refusal::Locked ? 32 : 28);
      }
    }
  }
}

// The refresh depends on the flags, not on the command having gone through: the question is
// declined, yet the report is shown again. With only the analysis loaded, item 0 shows nothing
// while item 2 shows the P&L. With all three reports loaded, only the P&L is shown and the other
// two flags stay set.
TEST(EditMenu, ReportRefreshAfterTheGroupCommands) {
  struct Case {
    int item;
    bool analysis, tab1, pl, bs, value;
    const char* shown;  // the screen shown again (its code in the call), or nullptr
  };
  const Case cases[] = {
      {0, false, false, true, true, true, "frmPLRep"},
      {1, false, false, false, true, true, "frmBSRep"},
      {2, false, false, false, false, true, "frmValueReport"},
      {0, true, false, true, false, false, nullptr},
      {1, false, true, true, false, false, nullptr},
      {2, true, false, true, false, false, "frmPLRep"},
      {2, false, true, true, false, false, nullptr},  // TestForm itself stops on tab 1
      {2, true, true, true, false, false, nullptr},
      {0, false, false, false, false, false, nullptr},
  };
  for (const Case& c : cases) {
    auto s = state_with_all(0);
    CompanyState& co = s->company;
    co.Analysis_Loaded = to_vb(c.analysis);
    co.ValHistTab1 = to_vb(c.tab1);
    co.PLRep_Loaded = to_vb(c.pl);
    co.BSRep_Loaded = to_vb(c.bs);
    co.ValueReport_Loaded = to_vb(c.value);
    RecordingHost host;
    ScriptedPrompter prompter;  // every question declined
    edititem_Click(*s, host, c.item);
    Strings expected{"TotalNotBalanced"};
    const std::string shown = c.shown ? c.shown : "";
    // The recorded call carries the number of the screen code; the final 9 is used only when the
    // value report is expected, as the null cases add no call.
    const char* code = shown == "frmPLRep" ? "7" : shown == "frmBSRep" ? "8" : "9";
    if (c.shown) expected.push_back(std::string("Process_And_Display_Screen ") + code);
    EXPECT_EQ(host.calls, expected) << c.item << c.analysis << c.tab1;
    // The screen shown again has its loaded flag cleared; the others keep theirs.
    EXPECT_EQ(co.PLRep_Loaded, to_vb(c.pl && shown != "frmPLRep"));
    EXPECT_EQ(co.BSRep_Loaded, to_vb(c.bs && shown != "frmBSRep"));
    EXPECT_EQ(co.ValueReport_Loaded, to_vb(c.value && shown != "frmValueReport"));
  }
}

// A refusing guard must be the only call made. For the table the current screen is saved before
// the table is shown; the reverse order would lose its edits. Items 12 and 14 go to the host
// without asking the guard, and separator 3 does nothing.
TEST(EditMenu, TableAndLockNeedTheGuardAndTheTableCommitsFirst) {
  struct Case {
    int item;
    bool refuse;
    Strings calls;
  };
  const Case cases[] = {
      {4, true, {"TotalNotBalanced"}},
      {4, false, {"TotalNotBalanced", "Save_Current_Display_Data", "Show_Adjustment_Table"}},
      {6, true, {"TotalNotBalanced"}},
      {6, false, {"TotalNotBalanced", "Show_Lock_Dialog"}},
      {7, true, {"TotalNotBalanced"}},
      {7, false, {"TotalNotBalanced", "Show_Lock_Dialog"}},
      {12, false, {"Delete_Last_Period"}},
      {14, false, {"Show_Change_Field_Name"}},
      {3, false, {}},
  };
  for (const Case& c : cases) {
    auto s = state_with_all(0);
    RecordingHost host;
    host.refuse = c.refuse;
    ScriptedPrompter prompter;
    edititem_Click(*s, host, c.item);
    EXPECT_EQ(host.calls, c.calls) << c.item;
    EXPECT_TRUE(prompter.messages.empty());
    EXPECT_TRUE(host.window.calls.empty());
  }
}

// The question is shown for either answer, but only Ok may reach the host; after Cancel its call
// list stays empty.
TEST(EditMenu, UpdateDatabaseAdjustmentsAsksFirst) {
  for (MsgAnswer answer : {MsgAnswer::Ok, MsgAnswer::Cancel}) {
    auto s = state_with_all(0);
    RecordingHost host;
    ScriptedPrompter prompter;
    prompter.answers = {answer};
    edititem_Click(*s, host, 9);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text,
              "Update ALL Companies and Subsidiaries Adjustment details to the new Adjustment File. Update all?");
    EXPECT_EQ(prompter.messages[0].title, "UPDATE ADJUSTMENTS");
    EXPECT_EQ(prompter.messages[0].help_topic, 34);
    EXPECT_EQ(host.calls, answer == MsgAnswer::Ok ? Strings{"Update_All_Adjustment"} : Strings{});
  }
}

// Starting from 22 the company reaches 23 periods and the add item is not touched; starting from
// 23 it reaches 24 and the item is turned off. Delete and shift left are turned on in both cases.
TEST(EditMenu, AddLastPeriodSwitchesTheMenuItems) {
  for (int16_t before : {22, 23}) {
    auto s = state_with_all(0);
    s->company.NumYrs = before;
    RecordingHost host;
    // The recording host needs the company to raise its NumYrs, which the menu reads after the
    // addition.
    host.state = s.get();
    edititem_Click(*s, host, 11);
    const bool full = before + 1 == 24;
    // A null result means that the item was never switched, which is expected below the limit;
    // being switched on would fail as well.
    EXPECT_EQ(host.window.enabled(MainMenu::Edit, 11) != nullptr, full);
    if (full) {
      EXPECT_FALSE(*host.window.enabled(MainMenu::Edit, 11));
    }
    ASSERT_NE(host.window.enabled(MainMenu::Edit, 12), nullptr);
    EXPECT_TRUE(*host.window.enabled(MainMenu::Edit, 12));
    ASSERT_NE(host.window.enabled(MainMenu::File, 8), nullptr);
    EXPECT_TRUE(*host.window.enabled(MainMenu::File, 8));
  }
}

}  // namespace
}  // namespace qv
