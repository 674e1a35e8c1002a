// The consolidation's save dialog, headless over a working database: its
// design, the companies it offers to overwrite, the name box, and a save that
// fails part way leaving nothing behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>

#include "consolidated_save_dialog.h"
#include "consolidation_test_support.h"
#include "form_helpers.h"
#include "quarvel_gen_func.h"
#include "screenshot.h"

namespace qv::testing {
namespace {

// Keys as the window system delivers them: to the box, handed on to the
// dialog when the box leaves them.
void type(QWidget* box, const QString& text) {
  for (QChar ch : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(box, &press);
  }
}

void press(QWidget* box, Qt::Key key) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(box, &event);
}

class ConsolidatedSaveDialogTest : public ConsolidationTest {
 protected:
  ConsolidatedSaveDialogTest() { main_window_ = std::make_unique<QWidget>(); }

  std::unique_ptr<ConsolidatedSaveDialog> open_dialog() {
    auto d = std::make_unique<ConsolidatedSaveDialog>(state(), main_window_.get(), [this] { ++closed_; });
    d->show();
    QApplication::processEvents();
    return d;
  }

  bool exists(const std::string& name) {
    QuarvelGenFunc lib;
    return is_true(lib.IsCompanyExist(path(), name, company().CurrCountry));
  }

  int count(const std::string& table) {
    Database db = Database::open(path());
    RecordSet rs = db.snapshot("SELECT COUNT(*) AS n FROM " + table);
    return static_cast<int>(rs.field("n").number());
  }

  std::unique_ptr<QWidget> main_window_;  // the window the dialog disables
  int closed_ = 0;
};

TEST_F(ConsolidatedSaveDialogTest, OpensAtItsDesignAndOffersCompaniesWithoutSubsidiariesWhole) {
  use_country("AUS");
  const std::string beyond(120, 'W');
  add_company("beta", {.periods = 1});
  add_company("Alpha", {.periods = 1});
  const int32_t parent = add_company("Parent", {.periods = 1});
  add_subsidiary(parent, "Child", {.periods = 1});
  add_company(beyond, {.periods = 1});
  company().CurrCountry = "US";
  add_company("Yankee", {.periods = 1});
  company().CurrCountry = "AUS";

  auto d = open_dialog();
  EXPECT_EQ(d->windowTitle(), " SAVE AS...");
  EXPECT_EQ(d->size(), Designed_Size(*d));
  EXPECT_LE(d->frameGeometry().width(), 1024);
  EXPECT_LE(d->frameGeometry().height(), 768);
  EXPECT_FALSE(main_window_->isEnabled());
  EXPECT_EQ(d->findChild<QLabel*>("Label1")->text(), "Consolidated File Name (NO extension)");
  EXPECT_EQ(d->findChild<QLabel*>("Label2")->text(), "Or choose from list to overwrite.");
  EXPECT_EQ(d->save_button()->text(), "&Save");
  EXPECT_TRUE(d->save_button()->isDefault());
  EXPECT_EQ(d->close_button()->text(), "Cl&ose");
  EXPECT_EQ(d->NotSaved(), 1);

  QStringList listed;
  for (int i = 0; i < d->List1()->count(); ++i) listed << d->List1()->item(i)->text();
  EXPECT_EQ(listed, QStringList({"Alpha", "beta", QString::fromStdString(beyond)}));
  EXPECT_EQ(d->List1()->textElideMode(), Qt::ElideNone);
  EXPECT_GT(d->List1()->horizontalScrollBar()->maximum(), 0);  // the long name scrolls into view
  Save_Screenshot(*d, "consolidation_save_dialog");

  // A double click with no entry chosen beeps; with one, it becomes the name.
  d->List1_DblClick();
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(d->filename()->text(), "");
  d->List1()->setCurrentRow(1);
  d->List1_DblClick();
  EXPECT_EQ(d->filename()->text(), "beta");

  // Keys that cannot stand in a name are refused with a message.
  d->filename()->clear();
  type(d->filename(), "Group_1 !");
  EXPECT_EQ(d->filename()->text(), "Group_1 ");
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Not a valid character");
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  EXPECT_EQ(prompter_.messages[0].help_topic, 8);

  // The name stops at the length of a stored name, and says so.
  EXPECT_EQ(d->filename()->maxLength(), 255);
  d->filename()->setText(QString(254, 'G'));
  prompter_.messages.clear();
  type(d->filename(), "hi");
  EXPECT_EQ(d->filename()->text(), QString(254, 'G') + "h");
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"A name can have at most 255 characters."});

  d.reset();
  EXPECT_TRUE(main_window_->isEnabled());
  EXPECT_EQ(closed_, 0);
}

// Enter in the name box saves; a store that fails part way rolls the whole
// save back, the new company's row included, and the dialog stays for another try.
TEST_F(ConsolidatedSaveDialogTest, FailedSaveLeavesNothingAndTheDialogOpen) {
  use_country("AUS");
  add_company("A", {.periods = 2});
  add_company("B", {.periods = 2});
  ASSERT_EQ(consolidate({"A", "B"}), consolidation::Outcome::Completed);
  refuse("GraphData", "INSERT");
  const int companies = count("Companies");
  const int pl_rows = count("StatPL");

  auto d = open_dialog();
  type(d->filename(), "Group");
  press(d->filename(), Qt::Key_Return);
  EXPECT_EQ(prompter_.messages.size(), 1u) << "reported once";
  EXPECT_FALSE(exists("Group"));
  EXPECT_EQ(count("Companies"), companies);
  EXPECT_EQ(count("StatPL"), pl_rows);
  EXPECT_EQ(d->NotSaved(), 1);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(closed_, 0);
}

}  // namespace
}  // namespace qv::testing
