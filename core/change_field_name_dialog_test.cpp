/*
 * Exercises the rename dialog through its handlers and widgets, then reads back the engine's label
 * tables, FileChanged, the prompter's messages and the recorded screen calls. The fixture loads
 * the default labels first, and each dialog is built after use_country, so its list shows that
 * country's captions. Within a test the order is choose, then type, then Apply or OK: choosing an
 * entry copies its old name into the box and would overwrite a name typed earlier.
 */
#include "change_field_name_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "group_labels.h"
#include "analyst_input.h"
#include "label_rows.h"
#include "line_labels.h"
#include "open_company_fixture.h"

namespace qv {
namespace {

class ChangeFieldName : public testing::OpenCompanyTest {
 protected:
  // Tests start on the US layout; those that need the Australian one call use_country again and
  // build a new dialog.
  ChangeFieldName() { use_country("US"); }

  // Tables of the country with the default labels in place.
  void use_country(const std::string& country) {
    open_company(country, 2);
    // The Australian list holds only the extraordinary items and the group labels, so the line
    // label loaders are needed for the US alone.
    if (country == "US") {
      Load_SAL_Labels(state(), 0, 0);
      Load_COS_Labels(state(), 0, 0);
      Load_VAR_Labels(state(), 0, 0);
      Load_FIX_Labels(state(), 0, 0);
    }
    // The blanks around these captions matter: the US list shows its entry trimmed, while the
    // Australian one keeps the leading blank.
    engine().StatPL_Labels(country == "AUS" ? 68 : 186) = country == "AUS" ? " Extraord.Items" : " Extraord.Income ";
    Load_GRP_Labels(state(), 0, 0);
  }

  // Finds a widget by its objectName. ASSERT_NE cannot be used in a function that returns a value,
  // so a missing widget is recorded as a failure under its name and null is returned.
  template <typename T>
  T* child(frmChangeFieldName& d, const char* name) {
    T* w = d.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::vector<std::string> entries(frmChangeFieldName& d) {
    std::vector<std::string> out;
    auto* list = child<QListWidget>(d, "lstNames");
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
  }

  // Selecting a row in code emits no click signal, so the handler is called directly after the row
  // is made current.
  void choose(frmChangeFieldName& d, int row) {
    child<QListWidget>(d, "lstNames")->setCurrentRow(row);
    d.lstNames_Click();
  }

  // NameEdited reacts to a key press, which setText does not produce, so a key event goes first.
  // setText then replaces the whole content, including the letter that key may have entered. Keep
  // names within 15 characters, as the box cuts longer ones.
  void type(frmChangeFieldName& d, const QString& text) {
    auto* box = child<QLineEdit>(d, "txtNewName");
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(box, &key);
    box->setText(text);
  }

};

TEST_F(ChangeFieldName, ControlsTextsAndTips) {
  frmChangeFieldName d(state());
  EXPECT_EQ(d.windowTitle(), "Modification of Field Names");
  EXPECT_FALSE(d.isModal());
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(child<QListWidget>(d, "lstNames")->toolTip(), "Double-Click to select");
  EXPECT_EQ(child<QLabel>(d, "Label1_0")->text(), "Available field names :");
  EXPECT_EQ(child<QLabel>(d, "Label1_1")->text(), "Selected field name for change :");
  EXPECT_EQ(child<QLabel>(d, "Label1_2")->text(), "(The new name must be no more than 15 characters long.)");
  EXPECT_EQ(child<QLabel>(d, "Label1_3")->text(), "Type in the new name to change :");
  EXPECT_EQ(child<QLineEdit>(d, "txtNewName")->maxLength(), 15);
  struct Button {
    const char* name;
    const char* caption;
    const char* tip;
  };
  const Button buttons[] = {{"cmdButton_0", "&OK", "Aplly the changes and exit this screen"},
                            {"cmdButton_1", "&Apply", "Apply the changes"},
                            {"cmdButton_2", "&Cancel", "Cancel the chantges and exit this screen"}};
  for (const Button& b : buttons) {
    auto* button = child<QPushButton>(d, b.name);
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->toolTip(), b.tip);
  }
  EXPECT_EQ(d.SelectedPos(), -1);
  EXPECT_EQ(d.NameEdited(), 0);
}

// The US count is 10 sales + 10 costs + 4 variable + 4 fixed + 1 extraordinary + 5 group labels =
// 34; the Australian one is 1 + 5 = 6. The checked positions lie at the edges of these blocks,
// where a shifted offset would show.
TEST_F(ChangeFieldName, TheListByLayout) {
  {
    frmChangeFieldName d(state());
    const auto e = entries(d);
    ASSERT_EQ(e.size(), 34u);
    EXPECT_EQ(e[0], "Sale1");
    EXPECT_EQ(e[10], "  Cost1");  // as the captions hold them
    EXPECT_EQ(e[20], "  Var.Expense1");
    EXPECT_EQ(e[27], "  Fix.Expense4");
    EXPECT_EQ(e[28], "Extraord.Income");  // trimmed
    EXPECT_EQ(e[29], "CVA");
    EXPECT_EQ(e[33], "Ecn.V");
  }
  use_country("AUS");
  frmChangeFieldName d(state());
  const auto e = entries(d);
  EXPECT_EQ(e, (std::vector<std::string>{" Extraord.Items", "CVA", "SWC", "SVC", "SVA", "Ecn.V"}));
}

TEST_F(ChangeFieldName, ChoosingAndApplyingARename) {
  frmChangeFieldName d(state());
  // Position 10 is the first cost of sales line, so the rename lands in StatPL_Labels 22 + (10 -
  // 10) = 22.
  choose(d, 10);
  EXPECT_EQ(d.SelectedPos(), 10);
  EXPECT_EQ(child<QLabel>(d, "lblOldName")->text(), "  Cost1");
  EXPECT_EQ(child<QLineEdit>(d, "txtNewName")->text(), "  Cost1");
  // The typed blanks are dropped and the table's own two-blank indent is put back, so the stored
  // caption has leading blanks but no trailing ones.
  type(d, "  Freight  ");
  EXPECT_EQ(d.NameEdited(), -1);
  d.Apply_Name_Change();
  EXPECT_EQ(engine().StatPL_Labels(22), "  Freight");
  EXPECT_EQ(engine().Audit_Labels(11), "Statutory Freight");
  EXPECT_EQ(entries(d)[10], "Freight");  // trimmed, without indent
  EXPECT_EQ(d.NameEdited(), 0);
  EXPECT_EQ(company().FileChanged, 1);
}

// A single click chooses the entry, as in every list of the program: Apply
// then renames it.
TEST_F(ChangeFieldName, ASingleClickChoosesTheEntryApplyRenames) {
  frmChangeFieldName d(state());
  d.show();
  auto* list = child<QListWidget>(d, "lstNames");
  testing::Click_Item(*list, list->item(2));
  EXPECT_EQ(d.SelectedPos(), 2);
  EXPECT_EQ(child<QLabel>(d, "lblOldName")->text(), "Sale3");
  type(d, "Exports");
  child<QPushButton>(d, "cmdButton_1")->click();
  // Position 2 maps to StatPL_Labels 5 + 2 = 7 and VBAPL_Labels 33 + 2 = 35. The first table
  // stores the name indented, the second without indent.
  EXPECT_EQ(engine().StatPL_Labels(7), "  Exports");
  EXPECT_EQ(engine().VBAPL_Labels(35), "Exports");
  EXPECT_EQ(entries(d)[2], "Exports");
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(ChangeFieldName, ApplyWithoutAChoiceOrANameDoesNothing) {
  frmChangeFieldName d(state());
  // A copy by value, so the comparison after Apply is against the labels as they were before it.
  const EngineState before = engine();
  type(d, "Widgets");
  d.Apply_Name_Change();  // nothing chosen
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(engine().StatPL_Labels(5), before.StatPL_Labels(5));
  EXPECT_EQ(entries(d)[0], "Sale1");

  choose(d, 0);
  // Choosing has just put "Sale1" in the box, so the blanks must be typed after it to reach the
  // blank-name case.
  type(d, "   ");
  d.Apply_Name_Change();  // blank name
  EXPECT_EQ(company().FileChanged, 0);
  EXPECT_EQ(engine().StatPL_Labels(5), "Sale1");
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ChangeFieldName, OkAppliesOnlyATypedName) {
  {
    frmChangeFieldName d(state());
    d.show();
    choose(d, 0);
    // The box already holds "Sale1" from the choice, so its text cannot tell OK whether a name was
    // typed; only the key press does. Applying the unchanged name here would mark the company
    // changed.
    d.Accept_Name_Change();  // chosen but nothing typed
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(engine().StatPL_Labels(5), "Sale1");
    EXPECT_EQ(company().FileChanged, 0);
  }
  frmChangeFieldName d(state());
  d.show();
  choose(d, 0);
  type(d, "Widgets");
  d.Accept_Name_Change();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(engine().StatPL_Labels(5), "  Widgets");
  EXPECT_EQ(engine().VBAPL_Labels(33), "Widgets");
  EXPECT_EQ(company().FileChanged, 1);
}

TEST_F(ChangeFieldName, LeavingTheNameBlankAsksForOne) {
  frmChangeFieldName d(state());
  d.show();
  // focusWidget reports a widget only in the active window, so the dialog is activated and pending
  // events are run before focus is tested.
  d.activateWindow();
  QApplication::processEvents();
  auto* box = child<QLineEdit>(d, "txtNewName");
  box->setText("  ");
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box, &out);
  // Lets anything the dialog queued on losing focus run before the message and the returned focus
  // are checked. No entry was chosen, so the prompt does not depend on a choice.
  QApplication::processEvents();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Please type in a new name for the selected field.");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].title, "");
  EXPECT_EQ(QApplication::focusWidget(), box);

  // Switching to another window is not leaving the box.
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  // The box is still blank, so the focus reason alone keeps the count at 1.
  QApplication::sendEvent(box, &away);
  EXPECT_EQ(prompter_.messages.size(), 1u);
}

TEST_F(ChangeFieldName, GroupLabelsAndTheScreensToRedisplay) {
  // Set equal to group label 5 as it stands, so that renaming that label must carry over to the
  // graph's copy.
  engine().GraphSeries.EcnV_Label = "Ecn.V";
  company().CurrScreenType = ScreenCode::AuditTrail;
  frmChangeFieldName d(state());
  // Group labels start at position 29, so position 33 is GRP_Labels 33 - 28 = 5.
  choose(d, 33);
  type(d, "Value");
  d.Apply_Name_Change();
  EXPECT_EQ(engine().GRP_Labels(5), "Value");
  EXPECT_EQ(engine().GraphSeries.EcnV_Label, "Value");  // it was the label in use
  company().CurrScreenType = ScreenCode::PLRep;
  choose(d, 28);
  type(d, "Windfall");
  d.Apply_Name_Change();
  // The extraordinary items caption is stored without the indent that the sales and cost lines
  // get.
  EXPECT_EQ(engine().StatPL_Labels(186), "Windfall");
  company().CurrScreenType = ScreenCode::Graph;
  choose(d, 29);
  type(d, "EVA");
  d.Apply_Name_Change();
  // The calls add up over the three renames, in order: one for the audit trail, one for the profit
  // and loss report and two for the graph screen. Changing CurrScreenType before each Apply
  // selects which are made.
  EXPECT_EQ(screens_.calls, (std::vector<std::string>{"AuditTrail_Display_Row_Headings", "PLRep_Display_Row_Headings",
                                                      "Analysis_Display_Name_List", "Analysis_Update_Details"}));

  use_country("AUS");
  frmChangeFieldName aus(state());
  choose(aus, 0);
  type(aus, "Abnormals");
  aus.Apply_Name_Change();
  EXPECT_EQ(engine().StatPL_Labels(68), "Abnormals");
  // In the Australian list the group labels follow one entry, so position and GRP_Labels index are
  // the same number.
  choose(aus, 2);
  type(aus, "Spread");
  aus.Apply_Name_Change();
  EXPECT_EQ(engine().GRP_Labels(2), "Spread");
}

TEST_F(ChangeFieldName, ShownAgainWhileOpenItIsTheSameDialog) {
  frmChangeFieldName* first = Show_Change_Field_Name(state(), nullptr);
  EXPECT_EQ(Show_Change_Field_Name(state(), nullptr), first);
  first->close();  // deletes itself
  // Deletion on close is only posted, and no event loop runs here, so it is flushed by hand.
  // Otherwise the next call could still meet the old dialog.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmChangeFieldName* second = Show_Change_Field_Name(state(), nullptr);
  EXPECT_EQ(second->SelectedPos(), -1);
  second->close();
  // The dialog holds a reference to the fixture's state, so it must be gone before the fixture is
  // destroyed.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace qv
