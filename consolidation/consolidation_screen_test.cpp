// The consolidation screen, headless: the tree, the selection buttons, the
// consolidate command and leaving the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <functional>

#include "analyst_input.h"
#include "consolidation_screen.h"
#include "consolidation_test_support.h"

namespace qv::testing {
namespace {

// Opens the screen over the fixture's state and database with hooks that record instead of showing
// anything: save dialogs are counted and the main menu labels kept. The close_company hook stays
// unset, so leaving after a run goes through the screen's own unload.
class ConsolidationScreenTest : public ConsolidationTest {
 protected:

  std::unique_ptr<ConsolidationScreen> open_screen() {
    ConsolidationScreen::Hooks hooks;
    hooks.show_save_dialog = [this] { ++save_dialogs_; };
    hooks.show_main_menu = [this](const MainMenuLabels& l) { main_menu_ = l; };
    // Lends the test state's tables to the run; without this hook the consolidate button would
    // change nothing.
    hooks.replace_tables = test_replace(state());
    return std::make_unique<ConsolidationScreen>(state(), view_, hooks);
  }

  QModelIndex node(ConsolidationScreen& s, const QString& text) { return testing::Find_Entry(*s.tree(), text); }

  // Goes through the real button, so the button refresh is exercised too. A click on a disabled
  // button has no effect in Qt.
  void pick(ConsolidationScreen& s, const QString& text) {
    s.tree()->setCurrentIndex(node(s, text));
    s.transfer_button()->click();
  }

  int save_dialogs_ = 0;
  std::optional<MainMenuLabels> main_menu_;
};

TEST_F(ConsolidationScreenTest, TreeShowsCompaniesOfTheCountryWithTheirSubsidiaries) {
  use_country("AUS");
  // Beta is entered before Alpha, and Zed before Bsub, so the alphabetical order expected below
  // cannot come from the order of entry.
  const int32_t b = add_company("Beta", {.periods = 1});
  const int32_t a = add_company("Alpha", {.periods = 1});
  add_subsidiary(b, "Zed", {.periods = 1});
  add_subsidiary(b, "Bsub", {.periods = 1});
  add_subsidiary(a, "Asub", {.periods = 1});
  // Yankee belongs to another country; the count of two companies under the root shows that it is
  // left out.
  company().CurrCountry = "US";
  add_company("Yankee", {.periods = 1});
  company().CurrCountry = "AUS";

  auto screen = open_screen();
  EXPECT_EQ(company().CurrScreenType, ScreenCode::Consol);
  QTreeView& tree = *screen->tree();
  const QAbstractItemModel& model = *tree.model();
  const QModelIndex root = model.index(0, 0);
  ASSERT_TRUE(root.isValid());
  EXPECT_EQ(root.data().toString(), "work.mdb");
  EXPECT_EQ(root.data(ConsolidationScreen::kKeyRole).toString(), "R");
  EXPECT_TRUE(tree.isExpanded(root));
  EXPECT_EQ(root.data(ConsolidationScreen::kImageRole).toString(), "QVOpen");
  ASSERT_EQ(model.rowCount(root), 2);
  EXPECT_EQ(model.index(0, 0, root).data().toString(), "Alpha");
  // Alpha was entered second and still has the key Com1, so the key follows the place in the tree,
  // while the code is compared with the one returned when the company was added.
  EXPECT_EQ(model.index(0, 0, root).data(ConsolidationScreen::kKeyRole).toString(), "Com1");
  EXPECT_EQ(model.index(0, 0, root).data(ConsolidationScreen::kCodeRole).toInt(), a);
  const QModelIndex beta = model.index(1, 0, root);
  EXPECT_EQ(beta.data().toString(), "Beta");
  ASSERT_EQ(model.rowCount(beta), 2);
  EXPECT_EQ(model.index(0, 0, beta).data().toString(), "Bsub");
  EXPECT_EQ(model.index(1, 0, beta).data().toString(), "Zed");

  // The signals are emitted directly, so no mouse position is needed. The first click opens Beta,
  // the second closes it, and the image must follow each change.
  EXPECT_EQ(beta.data(ConsolidationScreen::kImageRole).toString(), "QVClose");
  emit tree.clicked(beta);
  EXPECT_TRUE(tree.isExpanded(beta));
  EXPECT_EQ(beta.data(ConsolidationScreen::kImageRole).toString(), "QVOpen");
  emit tree.clicked(beta);
  EXPECT_FALSE(tree.isExpanded(beta));
  EXPECT_EQ(beta.data(ConsolidationScreen::kImageRole).toString(), "QVClose");
  emit tree.clicked(root);
  EXPECT_TRUE(tree.isExpanded(root)) << "a click on the root changes nothing";
}

// The tree and the list of chosen names show a long name whole, scrolling
// sideways to it.
TEST_F(ConsolidationScreenTest, TreeAndChosenListShowLongNamesWhole) {
  use_country("AUS");
  const QString longest = "Demo Corporation International Holdings Proprietary Limited of Australia";
  const int32_t demo = add_company(longest.toStdString(), {.periods = 1});
  add_subsidiary(demo, "Demo Company Pty Ltd Subsidiary Operations", {.periods = 1});
  add_company("Alpha", {.periods = 1});
  // (Not shown: this program's application object outlives its tests.)
  auto screen = open_screen();
  QTreeView& tree = *screen->tree();
  EXPECT_EQ(tree.textElideMode(), Qt::ElideNone);
  // The column takes the width of its longest name, which, with eliding off, leaves the scroll bar
  // to reach the rest.
  EXPECT_EQ(tree.header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
  EXPECT_EQ(tree.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  // Stops here if the long name is not found, since pick would then have no entry to transfer.
  ASSERT_TRUE(node(*screen, longest).isValid());
  pick(*screen, longest);
  QListWidget& chosen = *screen->selection_list();
  EXPECT_EQ(chosen.item(0)->text(), longest);
  EXPECT_EQ(chosen.textElideMode(), Qt::ElideNone);
  EXPECT_EQ(chosen.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  EXPECT_FALSE(chosen.isWrapping());
}

TEST_F(ConsolidationScreenTest, ButtonsFollowTheNumberOfNames) {
  use_country("AUS");
  for (const char* n : {"A", "B", "C", "D"}) add_company(n, {.periods = 1});
  auto screen = open_screen();
  struct State {
    bool transfer, undo, consolidate;
  };
  // Indexed by the number of names, so the entry for zero is there to keep the indexes aligned;
  // the loop starts at one, and the empty state is checked just below.
  const State by_count[] = {{true, false, false}, {true, true, false}, {true, true, true}, {true, true, true},
                            {true, true, true}};
  EXPECT_FALSE(screen->consolidate_button()->isEnabled());
  EXPECT_FALSE(screen->undo_button()->isEnabled());
  const char* names[] = {"A", "B", "C", "D"};
  for (int count = 1; count <= 4; ++count) {
    pick(*screen, names[count - 1]);
    SCOPED_TRACE(count);
    EXPECT_EQ(screen->NumSelComp(), count);
    EXPECT_EQ(screen->transfer_button()->isEnabled(), by_count[count].transfer);
    EXPECT_EQ(screen->undo_button()->isEnabled(), by_count[count].undo);
    EXPECT_EQ(screen->consolidate_button()->isEnabled(), by_count[count].consolidate);
  }
  // A fifth name is tried both ways, by button and by double click. Each is refused with a beep,
  // hence the two beeps expected, and neither the counter nor the list moves.
  pick(*screen, "A");
  emit screen->tree()->doubleClicked(node(*screen, "B"));
  EXPECT_EQ(screen->NumSelComp(), 4) << "a fifth name is refused";
  EXPECT_EQ(screen->selection_list()->count(), 4);
  EXPECT_EQ(prompter_.beeps, 2);

  // Counts down from three because the first undo takes the fourth name away; the last pass
  // reaches zero, where the undo button goes off.
  for (int count = 3; count >= 0; --count) {
    screen->undo_button()->click();
    EXPECT_EQ(screen->NumSelComp(), count);
  }
  EXPECT_FALSE(screen->undo_button()->isEnabled());
  EXPECT_TRUE(screen->consolidate_button()->isEnabled()) << "undo leaves the other buttons";
}

TEST_F(ConsolidationScreenTest, DoubleClickAddsWithoutUpdatingButtons) {
  use_country("AUS");
  add_company("A", {.periods = 1});
  add_company("B", {.periods = 1});
  auto screen = open_screen();
  // Index (0, 0) without a parent is the root, which a double click must not add.
  emit screen->tree()->doubleClicked(screen->tree()->model()->index(0, 0));
  EXPECT_EQ(screen->NumSelComp(), 0) << "not the root";
  emit screen->tree()->doubleClicked(node(*screen, "A"));
  emit screen->tree()->doubleClicked(node(*screen, "B"));
  EXPECT_EQ(screen->NumSelComp(), 2);
  // Two names would be enough, but the button was disabled at load and double clicks do not
  // refresh it.
  EXPECT_FALSE(screen->consolidate_button()->isEnabled());
}

TEST_F(ConsolidationScreenTest, OneNameCannotBeConsolidated) {
  use_country("AUS");
  add_company("A", {.periods = 1});
  add_company("B", {.periods = 1});
  auto screen = open_screen();
  pick(*screen, "A");
  pick(*screen, "B");
  // Picking one name alone would leave the button disabled. Going up to two and back to one keeps
  // it enabled, so the click reaches the check for a single name.
  screen->undo_button()->click();
  ASSERT_TRUE(screen->consolidate_button()->isEnabled());
  screen->consolidate_button()->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Cannot Consolidate this Company by itself.");
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::OkHelp);
  EXPECT_EQ(prompter_.messages[0].help_topic, 20);
  EXPECT_EQ(screen->NumSelComp(), 1);
}

// The root's text is the database file name, which matches no company. The transfer button accepts
// it, the run is refused, and a refused run must leave both names in the list and open no save
// dialog.
TEST_F(ConsolidationScreenTest, RootNameStopsWithCompanyNotFoundAndKeepsTheSelection) {
  use_country("AUS");
  add_company("A", {.periods = 1});
  auto screen = open_screen();
  pick(*screen, "work.mdb");
  pick(*screen, "A");
  screen->consolidate_button()->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Company cannot be found. Consolidation terminated.");
  EXPECT_EQ(screen->NumSelComp(), 2);
  EXPECT_EQ(save_dialogs_, 0);
}

TEST_F(ConsolidationScreenTest, StoppedRunEmptiesTheSelection) {
  use_country("AUS");
  add_company("A", {.periods = 2});
  // A year end of 12 against the default 6 is the one difference from the companies in the
  // completed run below, and it is enough to stop this one.
  add_company("B", {.periods = 2}, 12);
  auto screen = open_screen();
  pick(*screen, "A");
  pick(*screen, "B");
  screen->consolidate_button()->click();
  EXPECT_EQ(screen->NumSelComp(), 0);
  EXPECT_EQ(screen->selection_list()->count(), 0);
  EXPECT_FALSE(screen->consolidate_button()->isEnabled());
  EXPECT_FALSE(screen->undo_button()->isEnabled());
  // A stop disables the other two commands and leaves this one alone, so a new selection can begin
  // at once.
  EXPECT_TRUE(screen->transfer_button()->isEnabled());
  EXPECT_EQ(save_dialogs_, 0);
}

TEST_F(ConsolidationScreenTest, CompletedRunShowsTheSaveDialogAndCloseLeavesNoCompany) {
  use_country("AUS");
  add_company("A", {.periods = 2});
  add_company("B", {.periods = 2});
  // Names a company that was open before the run, so the empty name after closing shows that it
  // does not come back.
  company().CurrComName = "Open before";
  auto screen = open_screen();
  pick(*screen, "A");
  pick(*screen, "B");
  screen->consolidate_button()->click();
  EXPECT_EQ(save_dialogs_, 1);
  EXPECT_EQ(screen->NumSelComp(), 2) << "kept while the save dialog is open";
  EXPECT_TRUE(screen->result_in_tables());

  // With no close_company hook the screen unloads itself first and reads the labels afterwards,
  // which is why the main menu and the caption get an empty name.
  screen->close_button()->click();
  EXPECT_EQ(company().FormUnloaded, kTrue);
  EXPECT_EQ(company().CurrComName, "") << "the unsaved result is closed";
  EXPECT_EQ(company().NumYrs, 0);
  ASSERT_TRUE(main_menu_.has_value());
  EXPECT_EQ(main_menu_->company, "");
  EXPECT_EQ(view_.company_caption, "");
}

// Closing the unsaved result is a change of the tables as a whole, as the
// run is: each runs in the hook, once.
TEST_F(ConsolidationScreenTest, TheUnsavedResultIsClosedInTheReplaceHook) {
  use_country("AUS");
  add_company("A", {.periods = 2});
  add_company("B", {.periods = 2});
  int runs = 0;
  // Starts at a value no table can have, so a hook that was never called cannot pass for one that
  // saw zero periods.
  int16_t periods_in_hook = -1;  // the periods in the tables as the hook starts its change
  ConsolidationScreen::Hooks hooks;
  hooks.replace_tables = [&](const std::function<void(const StatementWrites&)>& run) {
    ++runs;
    // Read before the change runs: the second call must still see the result's two periods, which
    // proves that they are cleared inside the hook and not ahead of it.
    periods_in_hook = company().NumYrs;
    run(test_writes(state()));
  };
  ConsolidationScreen screen(state(), view_, hooks);
  pick(screen, "A");
  pick(screen, "B");
  screen.consolidate_button()->click();
  ASSERT_TRUE(screen.result_in_tables());
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(company().NumYrs, 2);

  screen.unload();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(periods_in_hook, 2);
  EXPECT_EQ(company().NumYrs, 0);
  // The first unload has already cleared the result, and a second change of the tables would raise
  // the count to three.
  screen.unload();  // once unloaded, nothing more
  EXPECT_EQ(runs, 2);
}

TEST_F(ConsolidationScreenTest, CloseWithoutRunKeepsTheCompany) {
  use_country("AUS");
  company().CurrComName = "Kept";
  // Set by hand with no company stored, because closing without a run must pass these values on to
  // the labels and the caption unchanged.
  company().NumYrs = 3;
  auto screen = open_screen();
  screen->close_button()->click();
  EXPECT_EQ(company().CurrComName, "Kept");
  ASSERT_TRUE(main_menu_.has_value());
  EXPECT_EQ(main_menu_->company, "Kept");
  EXPECT_EQ(main_menu_->num_years, 3);
  EXPECT_EQ(view_.company_caption, "Kept");
}

}  // namespace
}  // namespace qv::testing
