// File "Comparison" as the analyst reaches it: the menu item opens the
// company search, whose search opens the comparison.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "compare_window.h"
#include "main_window.h"
#include "search_criteria_window.h"
#include "search_fixture.h"

namespace qv {
namespace {

class ComparisonMenu : public testing::SearchFixture {
 protected:
  template <typename W>
  static std::vector<W*> open_windows(const char* name) {
    std::vector<W*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == name && top->isVisible())
        if (auto* w = qobject_cast<W*>(top)) found.push_back(w);
    return found;
  }

};

TEST_F(ComparisonMenu, FileComparisonOpensTheSearchWhichOpensTheComparison) {
  QPointer<SearchCriteriaWindow> search;
  QPointer<CompareWindow> comparison;
  {
    MainWindow w(state());
    QAction* item = w.menu_item(MainMenu::File, 12);
    ASSERT_EQ(item->text(), "Comparison");
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto searches = open_windows<SearchCriteriaWindow>("frmSearchCriteria");
    ASSERT_EQ(searches.size(), 1u);
    search = searches.front();
    EXPECT_EQ(search->parent(), nullptr);
    item->trigger();  // the open one, brought forward
    EXPECT_EQ(open_windows<SearchCriteriaWindow>("frmSearchCriteria").size(), 1u);

    search->Option1()->click();
    search->Text2()->setText("Mining");
    search->Command(1)->click();
    auto comparisons = open_windows<CompareWindow>("frmCompare");
    ASSERT_EQ(comparisons.size(), 1u);
    comparison = comparisons.front();
    EXPECT_TRUE(open_windows<SearchCriteriaWindow>("frmSearchCriteria").empty());
    EXPECT_EQ(comparison->grid()->model()->rowCount(), 2);
    EXPECT_TRUE(prompter_.messages.empty());

    comparison->Command(1)->click();  // "&Close": back to a fresh search
    ASSERT_EQ(open_windows<SearchCriteriaWindow>("frmSearchCriteria").size(), 1u);
    search = open_windows<SearchCriteriaWindow>("frmSearchCriteria").front();
    EXPECT_TRUE(open_windows<CompareWindow>("frmCompare").empty());
  }
  // They go with the main window.
  EXPECT_TRUE(search.isNull());
}

// The selection window the comparison's "&Close" returned to goes once the
// analyst turns to another screen of the main window: it stays over none.
// Coming back to the main window without a command leaves it open.
TEST_F(ComparisonMenu, TheSearchGoesWhenTheNextScreenComes) {
  MainWindow w(state());
  w.show();
  w.menu_item(MainMenu::File, 12)->trigger();  // "Comparison"
  ASSERT_EQ(open_windows<SearchCriteriaWindow>("frmSearchCriteria").size(), 1u);
  SearchCriteriaWindow* search = open_windows<SearchCriteriaWindow>("frmSearchCriteria").front();
  search->Option1()->click();
  search->Text2()->setText("Mining");
  search->Command(1)->click();  // "SELECT NOW"
  ASSERT_EQ(open_windows<CompareWindow>("frmCompare").size(), 1u);
  open_windows<CompareWindow>("frmCompare").front()->Command(1)->click();  // "&Close"
  ASSERT_EQ(open_windows<SearchCriteriaWindow>("frmSearchCriteria").size(), 1u);

  w.activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(open_windows<SearchCriteriaWindow>("frmSearchCriteria").size(), 1u);

  w.menu_item(MainMenu::File, 1)->trigger();  // "&Open"
  QApplication::processEvents();
  EXPECT_EQ(w.screens().active_form_name(), "frmOpen");
  EXPECT_TRUE(open_windows<SearchCriteriaWindow>("frmSearchCriteria").empty());
  EXPECT_TRUE(open_windows<CompareWindow>("frmCompare").empty());
  EXPECT_TRUE(prompter_.messages.empty());

  // File "Comparison" again shows it as before.
  w.menu_item(MainMenu::File, 12)->trigger();
  EXPECT_EQ(open_windows<SearchCriteriaWindow>("frmSearchCriteria").size(), 1u);
}

TEST_F(ComparisonMenu, WithoutAWorkingDatabaseNothingOpens) {
  company().CurrDB.clear();
  MainWindow w(state());
  w.menu_item(MainMenu::File, 12)->trigger();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"You need to nominate a working Database."});
  EXPECT_TRUE(open_windows<SearchCriteriaWindow>("frmSearchCriteria").empty());
}

}  // namespace
}  // namespace qv
