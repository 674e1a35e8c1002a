// The save-as dialog, headless: the lists on load, names offered for
// completion, the subsidiary box emptied by typing in the company box, the
// character filter and the main window kept disabled while the dialog lives.

#include "save_as_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

#include "analyst_input.h"
#include "core_test_support.h"
#include "name_box.h"
#include "recalc_fixture.h"

namespace qv {
namespace {

class SaveAsDialogTest : public testing::WorkingDbTest {
 protected:
  SaveAsDialogTest() {
    company().CurrCountry = "AUS";
    for (const char* name : {"Abbey", "Abacus", "Zed"})
      insert("Companies", {{"CName", Cell(std::string(name))},
                           {"Country", Cell(std::string("AUS"))},
                           {"Periods", Cell(int16_t{2})},
                           {"YearEnd", Cell(int16_t{6})}});
    company().CurrComName = "Zed";
  }
  RecordingMainWindowView view_;
};

TEST_F(SaveAsDialogTest, OffersNamesAndFiltersCharacters) {
  QWidget main_window;
  {
    SaveAsDialog d(state(), view_, &main_window, {}, testing::recalculate_tables);
    EXPECT_FALSE(main_window.isEnabled());
    ASSERT_EQ(d.CompList()->count(), 3);
    EXPECT_EQ(d.CompList()->itemText(0), "Abacus");
    EXPECT_EQ(d.CompList()->currentText(), "Zed");

    d.show();
    d.activateWindow();
    d.CompList()->setFocus();
    QApplication::processEvents();
    QLineEdit& box = *d.CompList()->lineEdit();
    d.SubList()->setEditText("Old");
    box.clear();
    testing::Type_Keys("ab");
    EXPECT_EQ(box.text(), "ab");  // offered, not written in
    QCompleter* completer = d.CompList()->completer();
    ASSERT_NE(completer, nullptr);
    EXPECT_TRUE(completer->popup()->isVisible());
    EXPECT_EQ(completer->completionCount(), 2);
    EXPECT_EQ(d.SubList()->currentText(), "");  // typing in the company box empties it

    testing::Type_Keys("-");  // refused with the list open too
    EXPECT_EQ(box.text(), "ab");
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "Not a valid character");
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
    EXPECT_EQ(prompter_.messages[0].help_topic, 8);

    testing::Press_Key(Qt::Key_Backspace, "\b");
    QApplication::processEvents();
    EXPECT_TRUE(d.company_filter()->completion_off());
    EXPECT_EQ(d.CompList()->completer(), nullptr);
    d.activateWindow();  // the offscreen platform does not hand activation back when a popup closes
    QApplication::processEvents();
    testing::Type_Keys("b");
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // nothing offered any more

    testing::Type_Keys("'");
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(prompter_.messages.size(), 2u);
    EXPECT_FALSE(NameBoxFilter::Valid_Name_Text("O'Neil"));
    EXPECT_TRUE(NameBoxFilter::Valid_Name_Text("Acme_2 Ltd"));
  }
  EXPECT_TRUE(main_window.isEnabled());
}

}  // namespace
}  // namespace qv
