// The delete dialog, headless: the selection from the tree, the deletion of
// companies (with their subsidiaries) and subsidiaries by codes, entries
// deleted twice, a refusing table, and the open company deleted.

#include "delete_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core_test_support.h"
#include "io_fault_vfs.h"
#include "statement_table_test_support.h"
#include "test_dir.h"
#include "number_format.h"
#include "quarvel_gen_func.h"
#include "reset_all_tables.h"

namespace qv {
namespace {

class DeleteDialogTest : public testing::WorkingDbTest {
 protected:
  DeleteDialogTest() {
    company().CurrCountry = "AUS";
    RecordingMainWindowView view;
    Initialisation(state(), test_writes(state()), view);
    // A-B Ltd (subsidiaries Sub1, Sub2), Solo; each with a StatPL and a
    // GraphData row per key.
    ab_ = add_company("A-B Ltd", 2);
    solo_ = add_company("Solo", 0);
    sub1_ = add_sub(ab_, "Sub1");
    sub2_ = add_sub(ab_, "Sub2");
  }
  int32_t add_company(const std::string& name, int16_t subs) {
    insert("Companies", {{"CName", Cell(name)},
                         {"Country", Cell(std::string("AUS"))},
                         {"NumOfSub", Cell(subs)},
                         {"Periods", Cell(int16_t{2})},
                         {"YearEnd", Cell(int16_t{6})}});
    const int32_t c = QuarvelGenFunc().GetComCode(path(), name, "AUS");
    add_rows(c, 0);
    return c;
  }
  int32_t add_sub(int32_t ccode, const std::string& name) {
    insert("Subsidiaries", {{"CCode", Cell(ccode)},
                            {"SName", Cell(name)},
                            {"Country", Cell(std::string("AUS"))},
                            {"Periods", Cell(int16_t{2})},
                            {"YearEnd", Cell(int16_t{6})}});
    int32_t c = 0, s = 0;
    QuarvelGenFunc().GetSubCode(path(), name, "AUS", c, s);
    add_rows(c, s);
    return s;
  }
  void add_rows(int32_t c, int32_t s) {
    for (const char* table : {"StatPL", "GraphData"})
      insert(table, {{"CCode", Cell(c)}, {"SCode", Cell(s)}, {"PeriodNum", Cell(int16_t{1})}});
  }
  int count(const std::string& sql) {
    Database db = Database::open(path());
    return db.snapshot(sql).record_count();
  }
  int num_of_sub(int32_t c) {
    Database db = Database::open(path());
    RecordSet r = db.snapshot("SELECT NumOfSub FROM Companies WHERE CCode = ?", {Cell(c)});
    r.move_first();
    return cell_to_int32(r.field("NumOfSub"));
  }

  int32_t ab_ = 0, solo_ = 0, sub1_ = 0, sub2_ = 0;
};

TEST_F(DeleteDialogTest, SelectionCarriesKindAndCodes) {
  DeleteDialog d(state(), test_replace(state()));
  EXPECT_FALSE(d.deleting_label()->isVisible());
  for (int16_t index : {1, 2, 3, 5}) d.Select_Companies_For_Deletion(index);  // root, A-B Ltd, Sub1, Solo
  ASSERT_EQ(d.SelList()->count(), 3);
  EXPECT_EQ(d.SelList()->item(0)->text(), "A-B Ltd");
  EXPECT_EQ(d.SelList()->item(1)->text(), "A-B Ltd - Sub1");
  EXPECT_EQ(d.selection()[1].scode, sub1_);
  EXPECT_EQ(d.SelList()->item(2)->text(), "Solo");
  d.SelList_Click(0);
  d.cmdUndo_Click();
  EXPECT_EQ(d.SelList()->item(0)->text(), "A-B Ltd - Sub1");
  d.cmdUndo_Click();  // nothing clicked: the last entry
  d.cmdUndo_Click();
  EXPECT_EQ(d.SelList()->count(), 0);
  EXPECT_FALSE(d.undo_button()->isEnabled());
  EXPECT_FALSE(d.deselect_all_button()->isEnabled());
}

TEST_F(DeleteDialogTest, SubsidiaryTwiceThenTheCompanyWithItsLastSubsidiary) {
  DeleteDialog d(state(), test_replace(state()));
  d.Select_Companies_For_Deletion(4);  // Sub2
  d.Select_Companies_For_Deletion(4);
  prompter_.answers.push_back(MsgAnswer::Ok);
  d.cmdDel_Click();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].text, "Delete all of the selected Companies/Subsidiaries?");
  EXPECT_EQ(prompter_.messages[1].text, "Subsidiary Sub2 not found. Delete unsuccessful.");
  EXPECT_EQ(count("SELECT * FROM StatPL WHERE SCode = " + std::to_string(sub2_)), 0);
  EXPECT_EQ(num_of_sub(ab_), 1);

  prompter_.messages.clear();
  d.Select_Companies_For_Deletion(2);  // A-B Ltd, with Sub1
  prompter_.answers.push_back(MsgAnswer::Ok);
  d.cmdDel_Click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text,
            "Delete all of the selected Companies/Subsidiaries?\nA-B Ltd goes with its 1 Subsidiary.");
  EXPECT_EQ(count("SELECT * FROM Companies"), 1);
  EXPECT_EQ(count("SELECT * FROM Subsidiaries"), 0);
  EXPECT_EQ(count("SELECT * FROM StatPL WHERE CCode = " + std::to_string(ab_)), 0);
  EXPECT_EQ(count("SELECT * FROM GraphData"), 1);  // Solo's
  EXPECT_FALSE(d.DelCurCom());
}

TEST_F(DeleteDialogTest, RefusingTableKeepsThatEntryAndTheRunGoesOn) {
  {
    Database db = Database::open(path());
    db.execute("DELETE FROM GraphData WHERE CCode = ? AND SCode = 0", {Cell(solo_)});
  }
  refuse("GraphData", "DELETE");
  DeleteDialog d(state(), test_replace(state()));
  d.Select_Companies_For_Deletion(2);  // A-B Ltd: its GraphData rows refuse
  d.Select_Companies_For_Deletion(5);  // Solo: nothing of it refuses
  prompter_.answers.push_back(MsgAnswer::Ok);
  d.cmdDel_Click();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].title, "DELETE");
  EXPECT_NE(prompter_.messages[1].text.find("A-B Ltd"), std::string::npos);
  EXPECT_EQ(count("SELECT * FROM StatPL WHERE CCode = " + std::to_string(ab_)), 3);
  EXPECT_EQ(count("SELECT * FROM Companies"), 1);
}

// The file operations of a deletion failing from one of them on (some
// spread over them), as a disk that fills up, a medium that becomes
// read-only or a disk that breaks: the company is deleted whole or not at
// all, and every failure (of the deletion, of the tree read afterwards)
// names its cause and the file, never the engine's words for it.
TEST_F(DeleteDialogTest, AFaultOfTheFileIsNamedAsSuch) {
  const std::string pristine = testing::file_bytes(path());
  const int rows = count("SELECT * FROM StatPL");
  testing::IoFaultVfs disk;
  int operations = 0;  // of the last deletion
  // Deletes A-B Ltd with its subsidiaries, every operation from the n-th on
  // failing; the messages after the question.
  auto delete_failing_from = [&](int n, testing::IoFaultVfs::Fault fault) {
    std::ofstream(path(), std::ios::binary | std::ios::trunc) << pristine;
    DeleteDialog d(state(), test_replace(state()));
    d.Select_Companies_For_Deletion(2);
    prompter_.messages.clear();
    prompter_.answers.push_back(MsgAnswer::Ok);
    disk.fail_from(n, fault);
    d.cmdDel_Click();
    operations = disk.operations();
    disk.fail_from(0);
    std::vector<std::string> texts = prompter_.texts();
    if (!texts.empty()) texts.erase(texts.begin());
    return texts;
  };
  ASSERT_TRUE(delete_failing_from(0, testing::IoFaultVfs::Fault::InputOutput).empty());
  const int whole = operations;
  ASSERT_EQ(count("SELECT * FROM StatPL"), rows - 3);
  using Fault = testing::IoFaultVfs::Fault;
  const std::pair<Fault, std::string> faults[] = {
      {Fault::DiskFull, "The disk holding " + path() + " is full"},
      {Fault::ReadOnlyMedium, path() + " is on a read-only disk or medium"},
      {Fault::InputOutput, "failed to read or write it (an input/output error)"}};
  int failed = 0;
  for (const auto& [fault, says] : faults) {
    for (int n = 1; n <= whole; n += std::max(1, whole / 12)) {
      SCOPED_TRACE(says + ", from operation " + std::to_string(n) + " of " + std::to_string(whole));
      const std::vector<std::string> texts = delete_failing_from(n, fault);
      const int left = count("SELECT * FROM StatPL");
      EXPECT_TRUE(left == rows || left == rows - 3) << left;
      if (left == rows) {
        ++failed;
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().rfind("Could not delete A-B Ltd: ", 0), 0u) << texts.front();
      }
      for (const std::string& text : texts) EXPECT_NE(text.find(says), std::string::npos) << text;
    }
  }
  EXPECT_GT(failed, 6);
}

TEST_F(DeleteDialogTest, DeletingTheOpenSubsidiaryEmptiesTheStateOnClose) {
  company().CurrComName = "A-B Ltd";
  company().CurrSubName = "Sub1";
  company().NumYrs = 2;
  DeleteDialog d(state(), test_replace(state()));
  d.Select_Companies_For_Deletion(3);
  prompter_.answers.push_back(MsgAnswer::Cancel);
  d.cmdDel_Click();
  EXPECT_EQ(count("SELECT * FROM Subsidiaries"), 2);
  prompter_.answers.push_back(MsgAnswer::Ok);
  d.Select_Companies_For_Deletion(3);
  d.cmdDel_Click();
  EXPECT_TRUE(d.DelCurCom());
  EXPECT_EQ(company().CurrSubName, "Sub1");
  d.Close_Click();
  EXPECT_EQ(company().CurrComName, "");
  EXPECT_EQ(company().CurrSubName, "");
  EXPECT_EQ(company().NumYrs, 0);
}

// The reset on Close is a change of the tables as a whole: it runs in the
// hook, once, and only when the open company or subsidiary went.
TEST_F(DeleteDialogTest, TheResetOnCloseRunsInTheReplaceHookOnlyWhenTheOpenCompanyWent) {
  company().CurrComName = "A-B Ltd";
  company().CurrSubName = "Sub1";
  company().NumYrs = 2;
  struct Case {
    int16_t node;
    const char* deleted;
    int runs;
  };
  for (const Case& k : {Case{5, "Solo", 0}, Case{3, "Sub1", 1}}) {
    int runs = 0;
    std::string open_in_hook;  // the subsidiary open as the hook starts its change
    DeleteDialog d(state(), [&](const std::function<void(const StatementWrites&)>& change) {
      ++runs;
      open_in_hook = company().CurrSubName;
      change(test_writes(state()));
    });
    d.Select_Companies_For_Deletion(k.node);
    prompter_.answers.push_back(MsgAnswer::Ok);
    d.cmdDel_Click();
    d.Close_Click();
    EXPECT_EQ(runs, k.runs) << k.deleted;
    EXPECT_EQ(company().CurrSubName, k.runs ? "" : "Sub1") << k.deleted;
    if (k.runs) {
      EXPECT_EQ(open_in_hook, "Sub1") << k.deleted;
    }
  }
}

}  // namespace
}  // namespace qv

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

#include "form_helpers.h"
#include "open_screen.h"
#include "screenshot.h"

namespace qv {
namespace {

// The dialog opens at its design, within a 1024 x 768 screen; every name of
// the tree and the selection shows whole, a long one by scrolling.
TEST_F(DeleteDialogTest, OpensAtItsDesignAndShowsEveryNameWhole) {
  const std::string longest = "Consolidated Pastoral Holdings";  // 30 characters: no scrolling
  const std::string beyond(120, 'W');
  add_company(longest, 0);
  const int32_t big = add_company(beyond, 1);
  add_sub(big, "Northern Territory Stations Pty");
  DeleteDialog d(state(), test_replace(state()));
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.size(), Designed_Size(d));
  EXPECT_LE(d.frameGeometry().width(), 1024);
  EXPECT_LE(d.frameGeometry().height(), 768);

  QTreeView* tree = d.tree();
  tree->expandAll();
  QApplication::processEvents();
  const QFontMetrics fm(tree->font());
  const QAbstractItemModel& model = *tree->model();
  const QModelIndexList items =
      model.match(model.index(0, 0), Qt::DisplayRole, "*", -1, Qt::MatchWildcard | Qt::MatchRecursive);
  for (const QModelIndex& item : items) {
    const QString text = item.data().toString();
    const QRect r = tree->visualRect(item);
    EXPECT_GE(tree->header()->sectionSize(0),
              r.left() + tree->horizontalScrollBar()->value() + fm.horizontalAdvance(text))
        << text.toStdString();
    if (text.toStdString() == longest) {
      EXPECT_LE(r.left() + fm.horizontalAdvance(text), tree->viewport()->width());
    }
  }
  EXPECT_GT(tree->horizontalScrollBar()->maximum(), 0);  // the 120-character name scrolls into view

  for (const QModelIndex& item : items)
    d.Select_Companies_For_Deletion(static_cast<int16_t>(item.data(OpenFilesScreen::kIndexRole).toInt()));
  QApplication::processEvents();
  QListWidget* list = d.SelList();
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
  EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
  Save_Screenshot(d, "delete_dialog");
}

}  // namespace
}  // namespace qv
