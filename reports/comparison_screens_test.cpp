/*
 * Drives the search window and the comparison window through their buttons, lists and boxes, and
 * checks what they then show. A search leaves its result in the company state, the comparison is
 * loaded from there, and the tests read the grid back as text through its model. The windows are
 * opened through one ComparisonWindows object for each test. A closed window lives on until its
 * deferred deletion runs, so the helpers that look for an open window also ask whether it is
 * visible.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <string>
#include <vector>

#include "compare_window.h"
#include "comparison_columns.h"
#include "comparison_windows.h"
#include "name_lists_test_support.h"
#include "notifier.h"
#include "screenshot.h"
#include "search_criteria_window.h"
#include "search_fixture.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// Holds the windows under test and short ways to read them. They work on the fixture's own company
// state, so what a test writes to company() is what the next window opened will load.
class ComparisonScreens : public testing::SearchFixture {
 protected:
  // The F1 test expects this file name back from the help handler.
  ComparisonScreens() { company().HelpFileName = "help.chm"; }
  // The body of a destructor runs before the members go, so closed windows are deleted while
  // windows_ and the company state still exist.
  ~ComparisonScreens() override { flush(); }

  // Windows closed are deleted once the event loop turns.
  static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // After a close this gives a new window, so a reference taken earlier is not the one returned
  // now.
  SearchCriteriaWindow& search() {
    SearchCriteriaWindow* w = windows_.Show_Search_Window();
    w->activateWindow();
    return *w;
  }
  // The pointer stays set for a closed window that is not yet deleted, so a hidden one counts as
  // none.
  CompareWindow* comparison() const {
    CompareWindow* w = windows_.compare_window();
    return w && w->isVisible() ? w : nullptr;
  }
  bool search_open() const { return windows_.search_window() && windows_.search_window()->isVisible(); }

  // Reads the model, not the screen, so names scrolled out of sight are included.
  static Names list(const QListView& l) {
    Names names;
    for (int i = 0; i < l.model()->rowCount(); ++i)
      names.push_back(l.model()->index(i, 0).data().toString().toStdString());
    return names;
  }
  // The texts run from top to bottom in the order of the last sort.
  static Names column(const QTableView& g, int col) {
    Names texts;
    for (int r = 0; r < rows(g); ++r) texts.push_back(g.model()->index(r, col).data().toString().toStdString());
    return texts;
  }
  static int rows(const QTableView& g) { return g.model()->rowCount(); }
  static int columns(const QTableView& g) { return g.model()->columnCount(); }
  static std::string heading(const QTableView& g, int col) {
    return g.model()->headerData(col, Qt::Horizontal).toString().toStdString();
  }
  // Moves the current row and the selection together and drops any earlier selection, as a plain
  // click does.
  static void select(QListView& l, int row) {
    l.selectionModel()->setCurrentIndex(l.model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
  }

  // A member of the derived class is destroyed before the base fixture, whose company state it
  // refers to.
  ComparisonWindows windows_{company()};
};

TEST_F(ComparisonScreens, TheSearchWindowLoadsWithEveryCompanyAndNoOptionChosen) {
  SearchCriteriaWindow& w = search();
  EXPECT_EQ(w.windowTitle(), "Quarvex - Selection Criteria");
  EXPECT_TRUE(w.isWindow());
  EXPECT_EQ(w.parent(), nullptr);
  // Two companies share the name "Delta", and each has its own row.
  EXPECT_EQ(list(*w.List1()), (Names{"Alpha Mining", "Bravo Mining", "Charlie Retail", "Delta", "Delta",
                                     "Dingo Group", "Echo Co", "O'Neil Ltd"}));
  EXPECT_TRUE(list(*w.List2()).empty());
  ASSERT_EQ(w.Combo1()->count(), 20);
  EXPECT_EQ(w.Combo1()->itemText(0), "1");
  EXPECT_EQ(w.Combo1()->itemText(19), "20");
  EXPECT_EQ(w.Combo1()->currentText(), "");
  EXPECT_FALSE(w.Option1()->isChecked());
  EXPECT_FALSE(w.Option2()->isChecked());
  // Neither frame can be used until an option is chosen; after that, each option enables its own
  // frame and disables the other.
  EXPECT_FALSE(w.fields_frame()->isEnabled());
  EXPECT_FALSE(w.companies_frame()->isEnabled());
  EXPECT_TRUE(w.Command(7)->isEnabled());

  w.Option1()->click();
  EXPECT_TRUE(w.fields_frame()->isEnabled());
  EXPECT_FALSE(w.companies_frame()->isEnabled());
  Save_Screenshot(w, "frmSearchCriteria_specific_fields");
  w.Option2()->click();
  EXPECT_FALSE(w.fields_frame()->isEnabled());
  EXPECT_TRUE(w.companies_frame()->isEnabled());

  // One window: File "Comparison" again brings the same one forward.
  EXPECT_EQ(windows_.Show_Search_Window(), &w);
}

// The topic is set when a window is built, so the test closes the window and changes the country
// before search() builds another. The first window would go on sending 81.
TEST_F(ComparisonScreens, F1ShowsTheHelpTopicOfTheCountry) {
  std::vector<std::pair<std::string, int>> shown;
  // The handler holds a reference to a local vector, so the earlier handler must be put back
  // before the test ends.
  const HelpHandler previous =
      set_help_handler([&shown](const std::string& file, int topic) { shown.emplace_back(file, topic); });
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&search(), &f1);
  search().close();
  company().CurrCountry = "US";
  QApplication::sendEvent(&search(), &f1);
  set_help_handler(previous);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"help.chm", 81}, {"help.chm", 86}}));
}

TEST_F(ComparisonScreens, AFieldSearchShowsTheComparisonWithItsCriteria) {
  SearchCriteriaWindow& w = search();
  w.Option1()->click();
  w.Text2()->setText("mining");
  w.Command(1)->click();
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_FALSE(search_open());
  CompareWindow* c = comparison();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), "Quarvex - Comparison");
  EXPECT_EQ(c->parent(), nullptr);
  EXPECT_EQ(column(*c->grid(), 0), (Names{"Alpha Mining", "Bravo Mining"}));
  EXPECT_EQ(column(*c->grid(), 1), (Names{"1,234.50", "20.00"}));
  EXPECT_TRUE(c->criteria_frame()->isEnabled());
  EXPECT_EQ(c->Text(2)->text(), "mining");
  for (int n : {1, 3, 4, 5}) EXPECT_EQ(c->Text(n)->text(), "") << n;
  EXPECT_TRUE(c->Text(2)->isReadOnly());
  // The colour marks the box of a criterion in a field search; the test of a selection by name
  // checks that it is absent there.
  EXPECT_NE(c->Text(2)->styleSheet().indexOf("#c0c0ff"), -1);
  EXPECT_FALSE(c->Command(3)->isEnabled());
  // Shown once, then cleared.
  EXPECT_EQ(company().SearchByFields, kFalse);
  // The box above still shows "mining" while the company state is already blank, so the window
  // must take the criteria over before they are cleared.
  EXPECT_EQ(company().SelIndustry, "");
  EXPECT_EQ(scratch_rows(), 0);

  QHeaderView* h = c->grid()->horizontalHeader();
  ASSERT_EQ(columns(*c->grid()), 18);
  for (int col = 0; col < 18; ++col) EXPECT_EQ(heading(*c->grid(), col), Compare_Columns()[col].heading());
  EXPECT_GT(h->sectionSize(0), h->sectionSize(15));  // "Company" is padded wider than "WACC"
}

TEST_F(ComparisonScreens, EveryCriterionTypedShowsInItsBox) {
  SearchCriteriaWindow& w = search();
  w.Option1()->click();
  w.Text1()->setText("Australia");
  w.Text3()->setText("12");
  w.Combo1()->setEditText("5");
  w.Command(1)->click();
  CompareWindow* c = comparison();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(column(*c->grid(), 0), (Names{"Alpha Mining", "Dingo Group"}));
  EXPECT_EQ(c->Text(1)->text(), "Australia");
  // The box numbers of the two windows differ: the 5 typed in Combo1 shows in box 3, and the 12
  // typed in Text3 shows in box 5.
  EXPECT_EQ(c->Text(3)->text(), "5");
  EXPECT_EQ(c->Text(5)->text(), "12");
  EXPECT_EQ(c->Text(4)->text(), "");
}

// Four searches that must open no comparison, run in turn on one window: a text that is not a
// number, a search without matches, an empty search and a failing database. Messages are cleared
// after the steps that leave some, so each check sees its own step's messages.
TEST_F(ComparisonScreens, RefusedOrUnmatchedSearchesKeepTheWindowOpen) {
  SearchCriteriaWindow& w = search();
  w.show();
  // focusWidget() answers for the active window, so the window is made active before the focus is
  // checked.
  QApplication::setActiveWindow(&w);
  w.Option1()->click();
  w.Text3()->setText("abc");
  w.Command(1)->click();
  EXPECT_EQ(prompter_.texts(), Names{"No of Months must be a whole number."});
  EXPECT_EQ(QApplication::focusWidget(), w.Text3());

  prompter_.messages.clear();
  w.Text3()->setText("");
  // The quotes must count as part of the text looked for. Read as SQL, the condition would hold
  // for rows that do not match, and the answer would not be "No matches".
  w.Text1()->setText("x' OR ''='");
  w.Command(1)->click();
  EXPECT_EQ(prompter_.texts(), Names{"No matches"});
  EXPECT_TRUE(search_open());
  EXPECT_EQ(comparison(), nullptr);

  prompter_.messages.clear();
  w.Text1()->setText("");
  w.Command(1)->click();  // nothing typed
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_TRUE(search_open());
  EXPECT_EQ(comparison(), nullptr);

  // A database error is reported; the window stays.
  Database::open(path()).execute("ALTER TABLE Companies RENAME COLUMN Industry TO Sector");
  // The industry column now has another name, so the search fails in the database instead of
  // finding nothing.
  w.Text2()->setText("Mining");
  w.Command(1)->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_TRUE(search_open());
  EXPECT_EQ(comparison(), nullptr);
}

// Takes the chosen list through adding one name, taking one back, adding all and emptying, with
// the cases of no selection and an empty list in between.
TEST_F(ComparisonScreens, TheChosenListTakesAndGivesBackNames) {
  SearchCriteriaWindow& w = search();
  w.Option2()->click();
  QListView& from = *w.List1();
  QListView& to = *w.List2();
  w.Command(2)->click();  // nothing selected: nothing added
  EXPECT_TRUE(list(to).empty());
  select(from, 0);
  w.Command(2)->click();
  // The second click adds the same name again: the chosen list keeps duplicates.
  w.Command(2)->click();
  select(from, 2);
  // The signal is emitted by hand and adds its row once, as a click on Command(2) would.
  emit from.doubleClicked(from.model()->index(2, 0));
  EXPECT_EQ(list(to), (Names{"Alpha Mining", "Alpha Mining", "Charlie Retail"}));
  select(to, 2);
  w.Command(3)->click();  // the selected one
  EXPECT_EQ(list(to), (Names{"Alpha Mining", "Alpha Mining"}));
  // Drops whatever selection the removal left, to reach the case where no row is selected.
  to.clearSelection();
  w.Command(3)->click();  // none selected: the first
  EXPECT_EQ(list(to), (Names{"Alpha Mining"}));
  w.Command(4)->click();
  // Adding all appends the eight names to the one still there and does not skip the name already
  // chosen: 1 + 8 = 9.
  EXPECT_EQ(to.model()->rowCount(), 9);
  w.Command(5)->click();
  EXPECT_TRUE(list(to).empty());
  // Taking a name back from an empty list changes nothing.
  w.Command(3)->click();
  EXPECT_TRUE(list(to).empty());
}

// Both lists of the search window show a long company name whole,
// scrolling sideways to it.
TEST_F(ComparisonScreens, TheNameListsShowLongNamesWhole) {
  const QString longest = "Demo Corporation International Holdings Proprietary Limited of Australia";
  // The company is added before the window opens, so that the list it loads has the name.
  add_company(99, longest.toStdString(), "Australia", "Mining");
  SearchCriteriaWindow& w = search();
  w.show();
  w.Option2()->click();
  testing::expect_whole_names(*w.List1(), longest);
  const QAbstractItemModel& names = *w.List1()->model();
  // The row is looked up by its text because the place of the new name depends on the order of the
  // list. front() needs at least one match, so the name must be present.
  select(*w.List1(), names.match(names.index(0, 0), Qt::DisplayRole, longest, 1, Qt::MatchExactly).front().row());
  w.Command(2)->click();
  testing::expect_whole_names(*w.List2(), longest);
  Save_Screenshot(w, "frmSearchCriteria_long_name");
}

// Rows come in the order the names were chosen, and a name chosen twice gives two rows. The
// premium of 70.00 shows that the "Delta" picked by its row is the one compared, although another
// company has the same name.
TEST_F(ComparisonScreens, ASelectionByNameComparesEachChosenCompany) {
  SearchCriteriaWindow& w = search();
  w.Option2()->click();
  select(*w.List1(), 4);  // the second "Delta", of the USA
  w.Command(2)->click();
  select(*w.List1(), 0);
  w.Command(2)->click();
  w.Command(2)->click();
  w.Command(6)->click();
  CompareWindow* c = comparison();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(column(*c->grid(), 0), (Names{"Delta", "Alpha Mining", "Alpha Mining"}));
  EXPECT_EQ(column(*c->grid(), 1), (Names{"70.00", "1,234.50", "1,234.50"}));
  // No criteria led to this comparison, so the frame is disabled and its boxes are blank and
  // without the colour.
  EXPECT_FALSE(c->criteria_frame()->isEnabled());
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(c->Text(n)->text(), "") << n;
    EXPECT_EQ(c->Text(n)->styleSheet().indexOf("#c0c0ff"), -1) << n;
  }
  Save_Screenshot(*c, "frmCompare_three_rows_by_name");
}

// An empty selection still opens the comparison, unlike a field search without matches, which
// keeps the search window open.
TEST_F(ComparisonScreens, AnEmptyChosenListShowsTheHeadingRowOnly) {
  SearchCriteriaWindow& w = search();
  w.Option2()->click();
  w.Command(6)->click();
  ASSERT_NE(comparison(), nullptr);
  // The headings belong to the header and not to the model's rows, hence 0 rows with 18 columns.
  EXPECT_EQ(rows(*comparison()->grid()), 0);
  EXPECT_EQ(columns(*comparison()->grid()), 18);
}

// Fills the company state by hand, without a search, with figures whose order as text differs from
// their order as numbers. As text, "1,234.00" and "10,000.00" come before "987.00"; as numbers,
// 987 comes first.
TEST_F(ComparisonScreens, SortingMovesWholeRowsByTheNumbersBehindTheCells) {
  company().NumCompared = 4;
  company().CompareArr = Table(compare_item::kCount, 4);
  const char* names[4] = {"Ten thousand", "Nine eight seven", "Blank", "Twelve three four"};
  // The empty cell has no number, so its row must come last in both directions.
  const Cell premiums[4] = {Cell(10000.0), Cell(987.0), Cell(), Cell(1234.0)};
  for (int i = 1; i <= 4; ++i) {
    company().CompareArr(compare_item::kName, i) = Cell(names[i - 1]);
    company().CompareArr(compare_item::kCapGrowthPremium, i) = premiums[i - 1];
    // The indicator runs 4, 3, 2, 1 down the rows, so sorting it upwards must turn the loaded
    // order round.
    company().CompareArr(compare_item::kNopatIndicator, i) = Cell(static_cast<double>(5 - i));
  }
  // The window loads from the company state when it is built, so the table and NumCompared are set
  // before this call.
  CompareWindow& c = *windows_.Show_Compare_Window();
  QTableView& g = *c.grid();
  const Names loaded = {"10,000.00", "987.00", "", "1,234.00"};
  EXPECT_EQ(column(g, 7), loaded);

  c.Command(2)->click();  // nothing chosen: nothing happens
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(column(g, 7), loaded);

  c.Option1()->click();
  c.Command(2)->click();  // no direction
  EXPECT_EQ(prompter_.texts(), Names{"Please specify Ascending or Descending"});
  EXPECT_EQ(prompter_.messages[0].title, "Nil selection warning.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(column(g, 7), loaded);
  // The chosen column becomes the current one even though the sort is refused and the rows stay.
  EXPECT_EQ(g.currentIndex().column(), 7);

  c.optAsc()->click();
  c.Command(2)->click();
  EXPECT_EQ(column(g, 7), (Names{"987.00", "1,234.00", "10,000.00", ""}));
  EXPECT_EQ(column(g, 0), (Names{"Nine eight seven", "Twelve three four", "Ten thousand", "Blank"}));
  c.optDesc()->click();
  c.Command(2)->click();
  EXPECT_EQ(column(g, 7), (Names{"10,000.00", "1,234.00", "987.00", ""}));
  // The names have moved with their figures, and the row without a number is still last although
  // the direction is reversed.
  EXPECT_EQ(column(g, 0), (Names{"Ten thousand", "Twelve three four", "Nine eight seven", "Blank"}));

  c.optNopat()->click();
  c.optAsc()->click();
  c.Command(2)->click();
  EXPECT_EQ(column(g, 0), (Names{"Twelve three four", "Blank", "Nine eight seven", "Ten thousand"}));
  EXPECT_EQ(heading(g, 0), "Company");
}

TEST_F(ComparisonScreens, EverySearchShowsAFreshComparisonAndCloseReturnsToTheSearch) {
  SearchCriteriaWindow& w = search();
  w.Option1()->click();
  w.Text2()->setText("Retail");
  w.Command(1)->click();
  CompareWindow* first = comparison();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(column(*first->grid(), 0), Names{"Charlie Retail"});

  // A second search while the comparison is open.
  SearchCriteriaWindow& again = search();
  // The first search closed w, but its deletion is still waiting, so the two addresses can be
  // compared and must differ.
  EXPECT_NE(&again, &w);
  again.Option1()->click();
  again.Text2()->setText("Transport");
  again.Command(1)->click();
  CompareWindow* second = comparison();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(column(*second->grid(), 0), (Names{"Delta", "Delta"}));
  EXPECT_EQ(second->Text(2)->text(), "Transport");
  // Deletes the closed windows. From here on w and first point to nothing and must not be used;
  // second is still open.
  flush();

  // "&Close": a fresh search window.
  second->Command(1)->click();
  EXPECT_EQ(comparison(), nullptr);
  ASSERT_TRUE(search_open());
  // The search window is a new one, so the list, the option and the text of the last search are
  // gone.
  EXPECT_TRUE(list(*windows_.search_window()->List2()).empty());
  EXPECT_FALSE(windows_.search_window()->Option1()->isChecked());
  EXPECT_EQ(windows_.search_window()->Text2()->text(), "");

  // The close box leaves without the search window.
  windows_.search_window()->close();
  // With no companies the comparison opens without rows, which is enough to try its close box.
  company().NumCompared = 0;
  windows_.Show_Compare_Window()->close();
  EXPECT_EQ(comparison(), nullptr);
  EXPECT_FALSE(search_open());
}

TEST_F(ComparisonScreens, LeavingTheSearchWindowEmptiesTheScratchTables) {
  SearchCriteriaWindow& w = search();
  {
    Database db = Database::open(path());
    // One row goes into each of two scratch tables, so leaving the window has something to clear.
    for (const char* t : {"Compare1", "Compare3"}) db.execute(std::string("INSERT INTO ") + t + " (ccode) VALUES (1)");
  }
  ASSERT_EQ(scratch_rows(), 2);
  w.Command(7)->click();
  EXPECT_FALSE(search_open());
  EXPECT_EQ(scratch_rows(), 0);
  EXPECT_TRUE(prompter_.messages.empty());
}

// A picture of the comparison as a field search leaves it, widened to show
// the whole heading row.
TEST_F(ComparisonScreens, TheGridShowsThreeFieldSearchRows) {
  {
    Database db = Database::open(path());
    // Many amounts are multiples of the company's code, so a figure taken from the wrong company
    // would show up in the grid.
    db.execute(
        "UPDATE Projection_Table SET exmva = 1500 * CCode, MVA = 2500 * CCode, vfg = 700 * CCode, vfgpercent = 12.5, "
        "nopatinc = 3.14159 * CCode, GrowthRate = 2.5, NumProjYears = 5, actualvbanopat = 4100 * CCode, "
        "openenroce = 7.25, opencapspread = 1.5 + CCode, ecnva = 320 * CCode, MarketValue = 98000 * CCode, "
        "capgrprempercent = 4.75 * CCode WHERE SCode = 0");
  }
  for (int32_t code : {testing::kAlpha, testing::kBravo, testing::kDingo})
    insert("Specific_Projection_Table", {{"CCode", Cell(code)},
                                         {"SCode", Cell(int32_t{0})},
                                         {"YearNum", Cell("1")},
                                         {"VBAActualCapital", Cell(1234567.0 * code)},
                                         {"WACC", Cell(9.5f)}});
  SearchCriteriaWindow& w = search();
  w.Option1()->click();
  w.Text3()->setText("12");
  w.Combo1()->setEditText("5");
  w.Command(1)->click();
  CompareWindow* c = comparison();
  ASSERT_NE(c, nullptr);
  QTableView& g = *c->grid();
  EXPECT_EQ(column(g, 0), (Names{"Alpha Mining", "Bravo Mining", "Dingo Group"}));
  // 1,234,567 times the codes 1, 2 and 4, shown as grouped whole numbers.
  EXPECT_EQ(column(g, 2), (Names{"1,234,567", "2,469,134", "4,938,268"}));
  // Rounded to two decimals: 3.14159 * 4 = 12.56636 shows as 12.57.
  EXPECT_EQ(column(g, 8), (Names{"3.14", "6.28", "12.57"}));
  EXPECT_EQ(column(g, 9), (Names{"12.5", "12.5", "12.5"}));
  // The 6 stands beside a search for 12 months, so this column need not equal the criterion.
  EXPECT_EQ(column(g, 12), (Names{"12", "6", "6"}));  // the months of each one's last period
  EXPECT_EQ(column(g, 15), (Names{"9.50", "9.50", "9.50"}));
  EXPECT_EQ(c->Text(3)->text(), "5");
  EXPECT_EQ(c->Text(5)->text(), "12");
  // length() is the sum of the column widths, so the window is made wide enough for the last
  // heading.
  c->resize(g.horizontalHeader()->length() + 40, c->height());
  Save_Screenshot(*c, "frmCompare_field_search");
}

}  // namespace
}  // namespace qv
