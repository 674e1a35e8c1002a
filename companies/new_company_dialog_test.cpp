// The new-company dialog, headless: its lists on load, leaving a list box,
// and the main window disabled while it lives.

#include "new_company_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "core_test_support.h"
#include "shipped_files.h"

namespace qv {
namespace {

class NewCompanyDialogTest : public testing::WorkingDbTest {
 protected:
  NewCompanyDialogTest() {
    company().CurrCountry = "AUS";
    company().DBNamesFileName = dir_.file("DBNames.mdb");
    shipped::Write_Names_Database(company().DBNamesFileName);
    for (const char* name : {"Zed", "Abacus"})
      insert("Companies", {{"CName", Cell(std::string(name))},
                           {"Country", Cell(std::string("AUS"))},
                           {"Periods", Cell(int16_t{2})},
                           {"YearEnd", Cell(int16_t{6})}});
  }
  RecordingMainWindowView view_;
};

TEST_F(NewCompanyDialogTest, LoadsItsListsAndKeepsListBoxesOnAnEntry) {
  QWidget main_window;
  {
    NewCompanyDialog d(state(), view_, &main_window, {});
    EXPECT_FALSE(main_window.isEnabled());
    EXPECT_TRUE(d.isEnabled());
    EXPECT_EQ(d.windowTitle(), "Quarvel - NEW");
    EXPECT_EQ(d.cboNumYears()->currentText(), "6");
    EXPECT_EQ(d.cboNumYears()->itemText(0), "2");
    EXPECT_EQ(d.cboNumYears()->count(), 23);
    EXPECT_EQ(d.cboNumMonths()->currentText(), "12");
    EXPECT_EQ(d.cboYearEnd()->currentText(), "6 - June");
    EXPECT_EQ(d.cboCountry()->currentText(), "Australia");
    ASSERT_EQ(d.CompList()->count(), 2);
    EXPECT_EQ(d.CompList()->itemText(0), "Abacus");
    EXPECT_GT(d.cboLastYr()->count(), 0);

    struct Case {
      QComboBox* box;
      const char* typed;
      const char* shown;
      bool found;
    };
    for (const Case& k : {Case{d.cboNumYears(), "30", "2", false}, Case{d.cboYearEnd(), "3", "3 - March", true},
                          Case{d.cboNumMonths(), "13", "1", false}}) {
      EXPECT_EQ(NewCompanyDialog::Match_List_Entry(*k.box, k.typed), k.found) << k.typed;
      EXPECT_EQ(k.box->currentText(), k.shown) << k.typed;
    }
  }
  EXPECT_TRUE(main_window.isEnabled());
}

}  // namespace
}  // namespace qv

#include <QLabel>
#include <QScreen>
#include <QtTest/QTest>

#include "form_helpers.h"
#include "screenshot.h"

namespace qv {
namespace {

// The dialog opens at its design, within a 1024 x 768 screen, with every
// label beside its box rather than spread over the screen.
TEST_F(NewCompanyDialogTest, OpensAtItsDesignWithinTheScreen) {
  QWidget main_window;
  NewCompanyDialog d(state(), view_, &main_window, {});
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.size(), Designed_Size(d));
  EXPECT_LE(d.frameGeometry().width(), 1024);
  EXPECT_LE(d.frameGeometry().height(), 768);
  EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry()));
  // The company box shows a name of 32 characters whole.
  const QString name = "Consolidated Pastoral Holdings 2";
  d.CompList()->setEditText(name);
  EXPECT_GE(d.CompList()->lineEdit()->width(), QFontMetrics(d.CompList()->font()).horizontalAdvance(name));
  for (QLabel* label : d.findChildren<QLabel*>()) EXPECT_LE(label->width(), d.width() / 2) << label->text().toStdString();
  Save_Screenshot(d, "new_company_dialog");
}

// Keys reach an editable list box, not its text box: letters in the count
// boxes are still refused, Enter still moves on, and leaving a box still
// takes the nearest entry.
TEST_F(NewCompanyDialogTest, ListBoxesTakeTheirKeysAsTheirTextBoxesDo) {
  QWidget main_window;
  NewCompanyDialog d(state(), view_, &main_window, {});
  d.show();
  d.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QComboBox* years = d.cboNumYears();
  years->setFocus();
  years->lineEdit()->clear();
  QTest::keyClicks(years, "6x");
  EXPECT_EQ(years->currentText(), "6");
  QTest::keyClick(years, Qt::Key_Return);
  EXPECT_FALSE(years->hasFocus());

  QComboBox* months = d.cboNumMonths();
  months->setFocus();
  months->lineEdit()->clear();
  QTest::keyClicks(months, "13");
  QTest::keyClick(months, Qt::Key_Return);
  EXPECT_EQ(months->currentText(), "1");
}

}  // namespace
}  // namespace qv
