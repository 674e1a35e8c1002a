/*
 * Checks the panel by filling a LinkState, handing it to show_linked and reading the controls back
 * by object name, so the names are part of what is tested. One test fills the tables through the
 * real placing and completion steps; the others write cells directly to control headings and the
 * difference. The paging rule is also run alone, each result fed into the next click. The last two
 * tests cover neighbours of the panel: filling an item list box and recording a link source from
 * the screen.
 */
#include "reconciliation_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "item_list_box.h"
#include "link_completion.h"
#include "link_items.h"
#include "link_placing.h"
#include "link_sources.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

// Looks for a box first, then a label, so one helper serves both. A name that matches neither
// fails the test and gives an empty text, which a check for an empty box alone would not notice.
std::string text(const QWidget& panel, const QString& name) {
  if (auto* e = panel.findChild<QLineEdit*>(name)) return e->text().toStdString();
  if (auto* l = panel.findChild<QLabel*>(name)) return l->text().toStdString();
  ADD_FAILURE() << "no control " << name.toStdString();
  return {};
}
// The arrow's number must exist: the result of findChild is used without a check.
bool enabled(const QWidget& panel, int arrow) {
  return panel.findChild<QPushButton*>(QString("bttnArrow_%1").arg(arrow))->isEnabled();
}
// isHidden tells whether the box itself was hidden. The panel is never shown here, so isVisible
// would be false for every box.
bool hidden(const QWidget& panel, const QString& name) { return panel.findChild<QLineEdit*>(name)->isHidden(); }

// n linked periods with years 2001.. and a balance difference of -1234 in
// period 1.
LinkState linked_years(const std::string& country, int16_t n) {
  // The cells are written straight into the linked tables, without placing or completing items, so
  // totals other than the difference stay empty.
  LinkState link;
  LinkSettings s;
  s.Country = country;
  Dimension_Linked_Tables(link, s);
  link.NumLinkedPeriods = n;
  for (int p = 1; p <= n; ++p) {
    link.LinkedPLArr(1, p) = Cell(int32_t{2000 + p});
    link.LinkedPLArr(2, p) = Cell(int32_t{12});
  }
  // These must be the rows the panel reads as Diff in each layout's balance sheet; elsewhere the
  // value would not reach Diff_0.
  link.LinkedBSArr(country == "AUS" ? 157 : 169, 1) = Cell(int32_t{-1234});
  return link;
}

// Retained income builds up over the periods. Rows 3 and 4 add up to 1,010, 1,120 and 1,230, so
// the boxes show 1,010, then 1,010 + 1,120 = 2,130, then 2,130 + 1,230 = 3,360.
TEST(ReconciliationPanel, CompletedAustralianPeriods) {
  testing::ScriptedPrompter prompter;
  LinkState link;
  LinkSettings s;
  Dimension_Link_Tables(link, "AUS");
  Dimension_Linked_Tables(link, s);
  link.NumLinkedPeriods = 3;
  for (int16_t p = 1; p <= 3; ++p) {
    Place_Linked_Item(link, kLinkPL, Cell(2000.0 + p), 1, p, s);
    Place_Linked_Item(link, kLinkPL, Cell(12.0), 2, p, s);
    Place_Linked_Item(link, kLinkPL, Cell(900.0 + 100 * p), 3, p, s);
    Place_Linked_Item(link, kLinkPL, Cell(10.0 * p), 4, p, s);
  }
  Complete_Linked_Statements(link, s);
  ReconciliationPanel panel;
  panel.show_linked(link, "AUS");
  EXPECT_EQ(text(panel, "Year_0"), "2001");
  EXPECT_EQ(text(panel, "Month_2"), "12");
  EXPECT_EQ(text(panel, "RetInc_0"), "1,010");
  EXPECT_EQ(text(panel, "RetInc_1"), "2,130");
  EXPECT_EQ(text(panel, "RetInc_2"), "3,360");
  // No balance sheet item was placed, so nothing offsets the first period's retained income of
  // 1,010.
  EXPECT_EQ(text(panel, "Diff_0"), "-1,010");
  EXPECT_EQ(text(panel, "txtPage"), "2001 - 2003");
  // Three periods fill columns 0 to 2, so column 3 is the first one hidden.
  EXPECT_TRUE(hidden(panel, "Year_3"));
  EXPECT_FALSE(hidden(panel, "Diff_2"));
}

TEST(ReconciliationPanel, LabelsAndFormatsByLayout) {
  struct Case {
    const char* country;
    const char* ret_inc;
    const char* tna;
    const char* te;
    const char* diff;
  } cases[] = {
      {"AUS", "Retained Income", "Total Net Assets", "Total Equity", "Differ.(TA - TE should = 0)"},
      {"US", "Net Inc(Loss) to Common S/H", "Total Shareholders Equity", "Total Liability & Equity",
       "Differ.(TA - TLE should = 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.country);
    const LinkState link = linked_years(c.country, 4);
    ReconciliationPanel panel;
    panel.show_linked(link, c.country);
    EXPECT_EQ(text(panel, "Label3_22"), c.ret_inc);
    EXPECT_EQ(text(panel, "Label3_23"), "Total Assets");
    EXPECT_EQ(text(panel, "Label3_24"), "Total Liabilities");
    EXPECT_EQ(text(panel, "Label3_25"), c.tna);
    EXPECT_EQ(text(panel, "Label3_26"), c.te);
    EXPECT_EQ(text(panel, "Label3_27"), c.diff);
    // The label numbers do not run in row order: the top row carries the highest one, 28.
    EXPECT_EQ(text(panel, "Label3_28"), "Year No.");
    EXPECT_EQ(text(panel, "Diff_0"), "-1,234");
    EXPECT_EQ(text(panel, "TA_0"), "");  // empty cells show nothing
    EXPECT_EQ(text(panel, "txtPage"), "2001 - 2004");
    EXPECT_FALSE(hidden(panel, "Diff_3"));
    EXPECT_TRUE(hidden(panel, "Year_4"));
    EXPECT_TRUE(hidden(panel, "Diff_5"));
    // Four periods fit in the six columns, so there is nothing to page.
    for (int a = 0; a < 4; ++a) EXPECT_FALSE(enabled(panel, a));
  }
}

// With 8 periods the last first period is 3, so "<" and ">" style single steps stop there. From
// 15, "<<" goes to 10, 5 and 1, then stays. With 12 periods ">>" goes to 6, then only to 7, as a
// full step would pass N - 5.
TEST(ReconciliationPanel, Paging) {
  struct Case {
    int16_t n;
    int arrow;
    std::vector<int16_t> firsts;  // the first period after each click, from 1 (or the case's start)
    int16_t start;
  } cases[] = {
      {8, kArrowNext, {2, 3, 3}, 1},
      {8, kArrowLast, {3}, 1},
      {20, kArrowLast, {6, 11, 15, 15}, 1},
      {20, kArrowFirst, {10, 5, 1, 1}, 15},
      {12, kArrowLast, {6, 7}, 1},
      {12, kArrowFirst, {2, 1}, 7},
      {12, kArrowPrev, {6}, 7},
  };
  for (const Case& c : cases) {
    int16_t f = c.start;
    for (int16_t expected : c.firsts) {
      f = Reconciled_First_Period(f, c.n, c.arrow);
      EXPECT_EQ(f, expected) << "N " << c.n << " arrow " << c.arrow;
    }
  }
}

TEST(ReconciliationPanel, ArrowsPageTheGrid) {
  LinkState link = linked_years("AUS", 20);
  // A heading with a month, placed where the first page ends and the second begins, so that both
  // page texts must take the year out of it.
  link.LinkedPLArr(1, 6) = Cell("Jun - 2006");
  ReconciliationPanel panel;
  panel.show_linked(link, "AUS");
  EXPECT_FALSE(enabled(panel, kArrowFirst));
  EXPECT_FALSE(enabled(panel, kArrowPrev));
  EXPECT_TRUE(enabled(panel, kArrowLast));
  EXPECT_EQ(text(panel, "txtPage"), "2001 - 2006");
  // A real click, so the button's connection is tested along with the step from 1 to 6.
  panel.findChild<QPushButton*>("bttnArrow_3")->click();
  EXPECT_EQ(panel.RecFirstPeriod, 6);
  EXPECT_EQ(text(panel, "Year_0"), "Jun - 2006");
  EXPECT_EQ(text(panel, "txtPage"), "2006 - 2011");
  // show_linked had turned this arrow off; the redraw after the click turns it on again.
  EXPECT_TRUE(enabled(panel, kArrowFirst));
  EXPECT_FALSE(hidden(panel, "Diff_5"));
}

TEST(ReconciliationPanel, PageTextFromYearPartsOrAsHeld) {
  LinkState link = linked_years("AUS", 3);
  link.LinkedPLArr(1, 1) = Cell("Jun - 2001");
  link.LinkedPLArr(1, 3) = Cell("Dec - 2003");
  const struct {
    bool as_held;
    const char* page;
  } cases[] = {{false, "2001 - 2003"}, {true, "Jun - 2001 - Dec - 2003"}};
  for (const auto& c : cases) {
    ReconciliationPanel panel;
    // Set before show_linked, since the page text is made during the draw and a later change would
    // not show until the next one.
    panel.PageTextAsHeld = c.as_held;
    panel.show_linked(link, "AUS");
    EXPECT_EQ(text(panel, "txtPage"), c.page);
  }
}

// The fill replaces what the list held: "stale" is gone after the first one, and a count of 0
// empties the list although the items are still there.
TEST(ItemListBox, FillsCaptionsInItemOrder) {
  LinkState link;
  Dimension_Link_Tables(link, "US");
  Load_All_Item_Lists(link, "US");
  QListWidget list;
  list.addItem("stale");
  Fill_Item_ListBox(list, link.LinkSHEqtyItems, link.NumSHEqtyItems);
  ASSERT_EQ(list.count(), 19);
  EXPECT_EQ(list.item(0)->text().toStdString(), "Common Shares");
  EXPECT_EQ(list.item(11)->text().toStdString(), "Adjust.for Re-Organization");
  Fill_Item_ListBox(list, link.LinkSHEqtyItems, 0);
  EXPECT_EQ(list.count(), 0);
}

// For "*.mdb" the table name is the trimmed tab name of the statement, here the second, and the
// conditions are copied. For "*.xls" it is the trimmed DBName, and the record's earlier condition
// and column names stay.
TEST(LinkSources, RecordFromScreen) {
  LinkSourceScreen screen;
  screen.LinkedPath = "  /data/source.db ";
  screen.TabName = {"Results", " Balances ", "", ""};
  screen.DBName = " Book.xls ";
  screen.Conditions = {"CompanyID=10", "None", "None", "PeriodNum=1to3"};

  LinkState link;
  link.LinkSourceFileType = "*.mdb";
  Record_Link_Source(link, kLinkBS, screen);
  const LinkSourceRecord& rec = link.LinkSources[kLinkBS];
  EXPECT_EQ(rec.SourcePath, "/data/source.db");
  EXPECT_EQ(rec.TableName, "Balances");
  EXPECT_EQ(rec.FileType, "*.mdb");
  EXPECT_EQ(rec.DataType, kLinkBS);
  EXPECT_EQ(rec.Cond1, "CompanyID=10");
  EXPECT_EQ(rec.Cond4, "PeriodNum=1to3");
  EXPECT_EQ(link.LinksChanged, kTrue);

  link.LinkSourceFileType = "*.xls";
  link.LinkSources[kLinkPL].Cond1 = "Old";
  link.LinkSources[kLinkPL].ColumnNames = {"A"};
  Record_Link_Source(link, kLinkPL, screen);
  EXPECT_EQ(link.LinkSources[kLinkPL].TableName, "Book.xls");
  EXPECT_EQ(link.LinkSources[kLinkPL].Cond1, "Old");
  EXPECT_EQ(link.LinkSources[kLinkPL].ColumnNames.size(), 1u);
}

}  // namespace
}  // namespace qv
