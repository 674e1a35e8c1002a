#include "form_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "refusal.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

class FormHelpers : public ::testing::Test {
 protected:
  testing::ScriptedPrompter prompter_;
};

// A shown form with two cells, the first to test and another to move to.
struct TwoCellForm {
  TwoCellForm() {
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(cell);
    layout->addWidget(other);
  }
  void show() {
    form.show();
    form.activateWindow();
    QApplication::processEvents();
  }
  QWidget form;
  QLineEdit* cell = new QLineEdit(&form);
  QLineEdit* other = new QLineEdit(&form);
};

TEST_F(FormHelpers, FormatNumberTextBox) {
  struct FormatCase {
    const char* typed;
    const char* shown;
  };
  const FormatCase cases[] = {{"1234", "1,234"}, {"1,234", "1,234"},        {"-42", "-42"},
                              {"0.4", "0"},      {"   ", "0"},              {"", "0"},
                              {"1234567.5", "1,234,568"}, {" 12 ", "12"}};
  for (const FormatCase& c : cases) {
    QLineEdit box;
    box.setText(c.typed);
    Format_Number_TextBox(box);
    EXPECT_EQ(box.text().toStdString(), c.shown) << c.typed;
  }
  EXPECT_EQ(prompter_.beeps, 0);
}

TEST_F(FormHelpers, NonNumericTextBeepsStaysAndKeepsTheFocus) {
  TwoCellForm f;
  QLineEdit* cell = f.cell;
  f.show();
  f.other->setFocus();
  QApplication::processEvents();
  cell->setText("12a");
  Format_Number_TextBox(*cell);
  QApplication::processEvents();
  EXPECT_EQ(cell->text().toStdString(), "12a");
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(QApplication::focusWidget(), cell);
}

TEST_F(FormHelpers, NumericCellFilterFormatsOnLeaving) {
  TwoCellForm f;
  QLineEdit* cell = f.cell;
  NumericCellFilter::install(*cell);
  f.show();
  cell->setFocus();
  QApplication::processEvents();
  cell->setText("5000");
  f.other->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(cell->text().toStdString(), "5,000");
  cell->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(cell->selectedText().toStdString(), "5,000");
}

// Only a focus-out to another control of the window leaves the box: the
// focus going to another window or to a pop-up comes back to it.
TEST_F(FormHelpers, LeavesTextBoxOnlyForAnotherControlOfTheWindow) {
  const struct {
    QEvent::Type type;
    Qt::FocusReason reason;
    bool leaves;
  } cases[] = {
      {QEvent::FocusOut, Qt::TabFocusReason, true},           {QEvent::FocusOut, Qt::BacktabFocusReason, true},
      {QEvent::FocusOut, Qt::MouseFocusReason, true},         {QEvent::FocusOut, Qt::OtherFocusReason, true},
      {QEvent::FocusOut, Qt::ShortcutFocusReason, true},      {QEvent::FocusOut, Qt::ActiveWindowFocusReason, false},
      {QEvent::FocusOut, Qt::PopupFocusReason, false},        {QEvent::FocusIn, Qt::TabFocusReason, false},
      {QEvent::FocusIn, Qt::ActiveWindowFocusReason, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.reason);
    EXPECT_EQ(Leaves_TextBox(QFocusEvent(c.type, c.reason)), c.leaves);
  }
  EXPECT_FALSE(Leaves_TextBox(QEvent(QEvent::KeyPress)));
}

// The text is selected once the focus has come, and not in a box the focus
// has left again before then.
TEST_F(FormHelpers, SelectTextBoxTextLaterOnlyWhileTheBoxHasTheFocus) {
  TwoCellForm f;
  f.show();
  f.cell->setText("1,234");
  f.cell->setFocus();
  QApplication::processEvents();
  f.cell->deselect();
  Select_TextBox_Text_Later(*f.cell);
  EXPECT_EQ(f.cell->selectedText().toStdString(), "");  // not yet: the event that gave the focus is not done
  QApplication::processEvents();
  EXPECT_EQ(f.cell->selectedText().toStdString(), "1,234");

  f.other->setText("5,000");
  f.other->setFocus();
  QApplication::processEvents();
  f.other->deselect();
  Select_TextBox_Text_Later(*f.other);
  f.cell->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.other->selectedText().toStdString(), "");
}

// A refused box gets the focus back once the event that took it away is done.
TEST_F(FormHelpers, FocusLaterGivesTheFocusBackAfterTheEvent) {
  TwoCellForm f;
  f.show();
  f.other->setFocus();
  QApplication::processEvents();
  Focus_Later(*f.cell);
  EXPECT_EQ(QApplication::focusWidget(), f.other);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), f.cell);
}

// A form opens at its design whatever the main window's growth (its controls
// and fonts do not grow with it), never beyond the screen, centred.
TEST_F(FormHelpers, SetFormSizeOpensAtTheDesignWithinTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
  for (VbBool resize : {kFalse, kTrue}) {
    CompanyState company;
    company.ResizeForms = resize;
    company.Percent_Increase_W = 0.5f;
    company.Percent_Increase_H = 0.25f;
    QWidget sized;  // sized by its code: kept
    sized.resize(200, 100);
    QWidget designed;
    Set_Designed_Size(designed, 3000, 1500);
    const QSize design(static_cast<int>(std::lround(3000 * designed.logicalDpiX() / 1440.0)),
                       static_cast<int>(std::lround(1500 * designed.logicalDpiY() / 1440.0)));
    EXPECT_EQ(Designed_Size(designed), design);
    EXPECT_TRUE(Designed_Size(sized).isEmpty());
    QWidget huge;
    Set_Designed_Size(huge, 200000, 200000);
    const std::pair<QWidget*, QSize> cases[] = {{&sized, QSize(200, 100)}, {&designed, design}, {&huge, free}};
    for (const auto& [form, expected] : cases) {
      Set_Form_Size(company, *form);
      EXPECT_EQ(form->size(), expected);
      EXPECT_EQ(form->x(), screen.x() + (screen.width() - expected.width()) / 2);
      EXPECT_EQ(form->y(), screen.y() + (screen.height() - expected.height()) / 2);
    }
  }
}

TEST_F(FormHelpers, LockingSetsReadOnlyAndColour) {
  QLineEdit box;
  Lock_TextBox(box);
  EXPECT_TRUE(box.isReadOnly());
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0, 255, 255));
  Lock_TextBox_Red(box, "Not worked out: no figure.");
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 0, 0));
  Unlock_TextBox(box);
  EXPECT_FALSE(box.isReadOnly());
  EXPECT_EQ(box.palette().color(QPalette::Base), QColor(255, 255, 255));
}

// A red box says why, in its tip and in the main window's status bar; the
// reason goes with the red, and the tip the box had before comes back.
TEST_F(FormHelpers, ARedBoxSaysWhyWhileItIsRed) {
  QMainWindow main;
  main.show();
  QLineEdit box;
  box.setToolTip("Opening NOPAT");
  Lock_TextBox_Red(box, "Not varied: the opening NOPAT is below 0.");
  EXPECT_EQ(box.toolTip(), "Not varied: the opening NOPAT is below 0.");
  EXPECT_EQ(Red_Reason(box), "Not varied: the opening NOPAT is below 0.");
  EXPECT_EQ(Status_Text(), "Not varied: the opening NOPAT is below 0.");
  Lock_TextBox_Red(box, "Not found: no change reaches the price.");
  EXPECT_EQ(box.toolTip(), "Not found: no change reaches the price.");
  Lock_TextBox(box);
  EXPECT_EQ(box.toolTip(), "Opening NOPAT");
  EXPECT_EQ(Red_Reason(box), "");
  EXPECT_EQ(Status_Text(), "");
  // Another box's reason in the status bar stays there.
  QLineEdit other;
  Lock_TextBox_Red(box, "First reason.");
  Lock_TextBox_Red(other, "Second reason.");
  Unlock_TextBox(box);
  EXPECT_EQ(Status_Text(), "Second reason.");
  EXPECT_EQ(box.toolTip(), "Opening NOPAT");
}

TEST_F(FormHelpers, PlaceAndSelect) {
  QWidget form;
  auto* box = new QLineEdit(&form);
  box->setVisible(false);
  Place_TextBox(*box, 3, 17, 40, 250);
  EXPECT_EQ(box->pos(), QPoint(250, 40));
  EXPECT_EQ(box->property("TabIndex").toInt(), 17);
  EXPECT_FALSE(box->isHidden());
  box->setText("1,234");
  Select_TextBox_Text(*box);
  EXPECT_EQ(box->selectedText().toStdString(), "1,234");
}

TEST_F(FormHelpers, KeyCodesOfKeyEvents) {
  struct KeyCase {
    int key;
    QString text;
    int16_t code;
  };
  const KeyCase cases[] = {{Qt::Key_Left, "", 37}, {Qt::Key_Up, "", 38},  {Qt::Key_Right, "", 39},
                           {Qt::Key_Down, "", 40}, {Qt::Key_Home, "", 36}, {Qt::Key_5, "5", '5'},
                           {Qt::Key_Minus, "-", '-'}, {Qt::Key_F1, "", 0}};
  for (const KeyCase& c : cases) {
    QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(key_code_of(e), c.code) << c.key;
  }
}

}  // namespace
}  // namespace qv
