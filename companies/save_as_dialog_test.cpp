// The save-as dialog, headless: the lists on load, name completion, the
// subsidiary box emptied by typing in the company box, the character filter
// and the main window kept disabled while the dialog lives.

#include "save_as_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "core_test_support.h"
#include "name_box.h"

namespace qv {
namespace {

void type(QLineEdit& box, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&box, &press);
}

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
  // Key events need an application that ends before the input devices go.
  int argc_ = 1;
  char name_[21] = "save_as_dialog_tests";
  char* argv_[2] = {name_, nullptr};
  QApplication app_{argc_, argv_};
  RecordingMainWindowView view_;
};

TEST_F(SaveAsDialogTest, CompletesNamesAndFiltersCharacters) {
  QWidget main_window;
  {
    SaveAsDialog d(state(), view_, &main_window, {});
    EXPECT_FALSE(main_window.isEnabled());
    ASSERT_EQ(d.CompList()->count(), 3);
    EXPECT_EQ(d.CompList()->itemText(0), "Abacus");
    EXPECT_EQ(d.CompList()->currentText(), "Zed");

    QLineEdit& box = *d.CompList()->lineEdit();
    d.SubList()->setEditText("Old");
    box.clear();
    type(box, Qt::Key_A, "a");
    type(box, Qt::Key_B, "b");
    EXPECT_EQ(box.text(), "Abacus");
    EXPECT_EQ(box.selectedText(), "acus");
    EXPECT_EQ(d.SubList()->currentText(), "");  // typing in the company box empties it

    type(box, Qt::Key_Backspace, "\b");
    EXPECT_TRUE(d.company_filter()->completion_off());
    box.setText("Ab");
    type(box, Qt::Key_B, "b");
    EXPECT_EQ(box.text(), "Abb");  // no completion any more

    type(box, Qt::Key_Minus, "-");
    EXPECT_EQ(box.text(), "Abb");
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, "Not a valid character");
    EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
    EXPECT_EQ(prompter_.messages[0].help_topic, 8);
    EXPECT_FALSE(NameBoxFilter::Valid_Name_Text("O'Neil"));
    EXPECT_TRUE(NameBoxFilter::Valid_Name_Text("Acme_2 Ltd"));
  }
  EXPECT_TRUE(main_window.isEnabled());
}

}  // namespace
}  // namespace qv
