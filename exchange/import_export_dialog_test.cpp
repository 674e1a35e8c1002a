#include "import_export_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <QAbstractButton>
#include <QApplication>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include "company_tree.h"
#include "analyst_input.h"
#include "exchange_test_support.h"
#include "name_lists_test_support.h"
#include "qt_prompter.h"
#include "refusal.h"
#include "screenshot.h"
#include "template_file_fixture.h"

namespace qv {
namespace {

class ImportExportDialog : public testing::ExchangeTest {
 protected:
  ImportExportDialog() {
    company().AppPath = dir_.path().string();
    company().HelpFileName = "help.chm";
    alpha_ = add_company("Alpha Holdings", "AUS");
    add_subsidiary(alpha_, "Alpha One", "AUS");
    beta_ = add_company("Beta Ltd", "AUS");
    add_subsidiary(beta_, "Zed Sub", "AUS");
    twin_sub_ = add_subsidiary(beta_, "Twin", "AUS");
    add_subsidiary(beta_, "Foreign Sub", "US");
    twin_ = add_company("Twin", "AUS");
    add_company("Yankee", "US");
    add_pl_row(twin_, 0, 1);
    add_pl_row(twin_, 0, 2);
    add_pl_row(beta_, twin_sub_, 1, {}, 500000);
    add_pl_row(beta_, twin_sub_, 2, {}, 500000);
    add_pl_row(alpha_, 0, 1);
  }

  template <typename T>
  T* child(frmImport& d, const char* name) {
    T* w = d.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Chooses the node at that path of texts below the root ({} the root).
  void choose(frmImport& d, std::vector<QString> path) {
    auto* tree = child<QTreeView>(d, "MyTree");
    const QAbstractItemModel& model = *tree->model();
    QModelIndex node = model.index(0, 0);
    for (const QString& text : path) {
      QModelIndex next;
      for (int i = 0; i < model.rowCount(node); ++i)
        if (model.index(i, 0, node).data().toString() == text) next = model.index(i, 0, node);
      ASSERT_TRUE(next.isValid()) << text.toStdString();
      node = next;
    }
    tree->setCurrentIndex(node);
    d.MyTree_NodeClick();
  }
  // The node at those rows below the root of the tree.
  static QModelIndex node_at(const QTreeView& tree, std::initializer_list<int> rows) {
    QModelIndex node = tree.model()->index(0, 0);
    for (const int row : rows) node = tree.model()->index(row, 0, node);
    return node;
  }
  void type(frmImport& d, const QString& text, const char* box_name = "txtExpFile") {
    auto* box = child<QLineEdit>(d, box_name);
    for (QChar ch : text) {
      QKeyEvent key(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &key);
      QApplication::processEvents();
    }
  }
  static std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> file_lines(const std::string& name) {
    std::vector<std::string> out{""};
    std::string text = read(dir_.path() / name);
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      out.push_back(text.substr(start, end - start));
    return out;
  }

  int32_t alpha_ = 0, beta_ = 0, twin_ = 0, twin_sub_ = 0;
};

// The export tree shows a long company name whole, scrolling sideways to it.
TEST_F(ImportExportDialog, TheExportTreeShowsLongNamesWhole) {
  const QString longest = "Demo Corporation International Holdings Proprietary Limited of Australia";
  const int32_t demo = add_company(longest.toStdString(), "AUS");
  add_subsidiary(demo, "Demo Company Pty Ltd Subsidiary Operations", "AUS");
  frmImport d(state(), view_);
  d.show();
  child<QTabWidget>(d, "tabExport")->setCurrentIndex(1);
  auto* tree = child<QTreeView>(d, "MyTree");
  testing::expect_whole_names(*tree, longest);
  Save_Screenshot(d, "export_tree_long_name");
}

// Long names are read whole in the export tree without scrolling: the tree
// is as wide as its widest name (within reason), subsidiaries included.
TEST_F(ImportExportDialog, TheExportTreeIsAsWideAsItsNames) {
  const QString company = "Northern Territory Mining and Exploration Holdings";  // 50 characters
  const QString subsidiary = "Northern Territory Mining Services Pty Ltd";
  const int32_t mining = add_company(company.toStdString(), "AUS");
  add_subsidiary(mining, subsidiary.toStdString(), "AUS");
  frmImport d(state(), view_);
  d.show();
  child<QTabWidget>(d, "tabExport")->setCurrentIndex(1);
  auto* tree = child<QTreeView>(d, "MyTree");
  tree->expandAll();
  QApplication::processEvents();
  const QFontMetrics fm(tree->font());
  const QAbstractItemModel& model = *tree->model();
  for (const QString& name : {company, subsidiary}) {
    const QModelIndexList found =
        model.match(model.index(0, 0), Qt::DisplayRole, name, -1, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    const QRect r = tree->visualRect(found.front());
    EXPECT_LE(r.left() + fm.horizontalAdvance(name), tree->viewport()->width()) << name.toStdString();
  }
  EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
}

TEST_F(ImportExportDialog, StartingStateAndTree) {
  frmImport d(state(), view_);
  EXPECT_EQ(d.windowTitle(), "Quarvel - IMPORT/EXPORT FILES");
  EXPECT_TRUE(d.isModal());
  EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(child<QTabWidget>(d, "tabExport")->currentIndex(), 0);
  EXPECT_EQ(child<QTabWidget>(d, "tabExport")->tabText(1), "Export");
  EXPECT_EQ(d.HelpTopic(), 78);
  EXPECT_TRUE(child<QRadioButton>(d, "optBasic")->isChecked());
  EXPECT_FALSE(child<QPushButton>(d, "cmdImport")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(d, "cmdExport")->isEnabled());
  EXPECT_EQ(child<QLabel>(d, "lblFileToExp")->text(), "");
  EXPECT_FALSE(d.ImportSuccess());

  const QString folder = QString::fromStdString(dir_.path().string());
  EXPECT_EQ(d.FolderPath(), folder);
  ASSERT_NE(folder, folder.toUpper());  // the path is shown as it is
  EXPECT_EQ(child<QLabel>(d, "Label1_1")->text(), "Export data from Quarvex to " + folder);
  EXPECT_EQ(child<QLabel>(d, "Label1_7")->text(), "Import data from " + folder + " to Quarvex.");

  auto* tree = child<QTreeView>(d, "MyTree");
  const QAbstractItemModel& model = *tree->model();
  ASSERT_EQ(model.rowCount(), 1);
  const QModelIndex root = model.index(0, 0);
  EXPECT_EQ(root.data().toString(), "work.mdb");
  EXPECT_TRUE(tree->isExpanded(root));
  std::vector<std::pair<QString, QStringList>> shown;
  for (int i = 0; i < model.rowCount(root); ++i) {
    const QModelIndex company = model.index(i, 0, root);
    QStringList subs;
    for (int k = 0; k < model.rowCount(company); ++k) subs << model.index(k, 0, company).data().toString();
    shown.emplace_back(company.data().toString(), subs);
  }
  const std::vector<std::pair<QString, QStringList>> expected = {
      {"Alpha Holdings", {"Alpha One"}}, {"Beta Ltd", {"Twin", "Zed Sub"}}, {"Twin", {}}};
  EXPECT_EQ(shown, expected);

  d.tabExport_Click(1);
  EXPECT_EQ(d.HelpTopic(), 77);
  d.tabExport_Click(0);
  EXPECT_EQ(d.HelpTopic(), 78);
}

TEST_F(ImportExportDialog, ChoosingTheSourceAndExportEnabling) {
  frmImport d(state(), view_);
  auto* export_button = child<QPushButton>(d, "cmdExport");
  choose(d, {});  // the root
  EXPECT_EQ(child<QLabel>(d, "lblFileToExp")->text(), "");
  EXPECT_FALSE(export_button->isEnabled());

  choose(d, {"Alpha Holdings"});
  EXPECT_EQ(child<QLabel>(d, "lblFileToExp")->text(), "Alpha Holdings");
  EXPECT_EQ(child<QLineEdit>(d, "txtExpFile")->text(), "Alpha Holdings");  // in full
  EXPECT_TRUE(export_button->isEnabled());
  child<QLineEdit>(d, "txtExpFile")->setText("  ");
  EXPECT_FALSE(export_button->isEnabled());
  type(d, "A");
  EXPECT_TRUE(export_button->isEnabled());
}

// As the analyst works it: a single click chooses the source and enables
// Export; the name box follows the tree until the analyst types a name,
// which then stays; every file written is confirmed by name.
TEST_F(ImportExportDialog, SingleClickTypedNameKeptAndTheFileWrittenConfirmed) {
  frmImport d(state(), view_);
  child<QTabWidget>(d, "tabExport")->setCurrentIndex(1);
  d.show();
  QApplication::processEvents();
  auto* tree = child<QTreeView>(d, "MyTree");
  auto* box = child<QLineEdit>(d, "txtExpFile");
  auto* export_button = child<QPushButton>(d, "cmdExport");
  testing::Click_Index(*tree, node_at(*tree, {0}));  // Alpha Holdings
  EXPECT_EQ(child<QLabel>(d, "lblFileToExp")->text(), "Alpha Holdings");
  EXPECT_EQ(box->text(), "Alpha Holdings");
  EXPECT_TRUE(export_button->isEnabled());
  testing::Click_Index(*tree, node_at(*tree, {2}));  // Twin
  EXPECT_EQ(box->text(), "Twin");  // nothing typed yet: the box follows
  Save_Screenshot(d, "export_tab");

  export_button->click();
  const std::string twin_path = (dir_.path() / "Twin.CSV").string();
  ASSERT_FALSE(prompter_.messages.empty());
  const auto& done = prompter_.messages.back();  // after the notes on sections without rows
  EXPECT_EQ(done.text, "The export file " + twin_path + " has been written.");
  EXPECT_EQ(done.icon, MsgIcon::Information);
  EXPECT_EQ(done.title, "Quarvex");
  EXPECT_EQ(file_lines("Twin.CSV")[1], "Twin,AUS,189,2,6");

  box->selectAll();
  type(d, "Mine");
  testing::Click_Index(*tree, node_at(*tree, {1, 0}));  // the subsidiary Twin under Beta Ltd
  EXPECT_EQ(child<QLabel>(d, "lblFileToExp")->text(), "Twin");
  EXPECT_EQ(box->text(), "Mine");  // typed: kept
  testing::Click_Index(*tree, node_at(*tree, {0}));
  EXPECT_EQ(box->text(), "Mine");
  testing::Click_Index(*tree, node_at(*tree, {1, 0}));
  prompter_.messages.clear();
  export_button->click();
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().text,
            "The export file " + (dir_.path() / "Mine.CSV").string() + " has been written.");
  EXPECT_EQ(file_lines("Mine.CSV")[4], std::to_string(amount(field_position("Sales"), 1, 500000)) + "," +
                                           std::to_string(amount(field_position("Sales"), 2, 500000)));

  box->clear();  // a blank box takes the tree's name again
  testing::Click_Index(*tree, node_at(*tree, {2}));
  EXPECT_EQ(box->text(), "Twin");
}

// A company clicked on the Export tab puts its name into the name box
// selected, so what the analyst then types replaces it; the folder tree
// opens down to the program folder its captions name, shown chosen.
TEST_F(ImportExportDialog, ClickedNameIsReplacedByTypingAndTheFolderTreeOpensAtTheProgramFolder) {
  frmImport d(state(), view_);
  child<QTabWidget>(d, "tabExport")->setCurrentIndex(1);
  d.show();
  QApplication::processEvents();
  auto* tree = child<QTreeView>(d, "MyTree");
  auto* box = child<QLineEdit>(d, "txtExpFile");
  testing::Click_Index(*tree, node_at(*tree, {0}));  // Alpha Holdings
  EXPECT_EQ(box->text(), "Alpha Holdings");
  box->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(box->selectedText(), "Alpha Holdings");
  type(d, "alpha");
  EXPECT_EQ(box->text(), "alpha");
  testing::Click_Index(*tree, node_at(*tree, {2}));  // Twin: the typed name stays
  EXPECT_EQ(box->text(), "alpha");

  auto* folders = child<QTreeView>(d, "Dir1");
  auto* model = qobject_cast<QFileSystemModel*>(folders->model());
  ASSERT_NE(model, nullptr);
  const QModelIndex current = folders->currentIndex();
  ASSERT_TRUE(current.isValid());
  EXPECT_EQ(model->filePath(current), QString::fromStdString(dir_.path().string()));
  for (QModelIndex above = current.parent(); above.isValid(); above = above.parent())
    EXPECT_TRUE(folders->isExpanded(above)) << model->filePath(above).toStdString();
  // The folders are read in the background.
  auto shown = [&] { return folders->viewport()->rect().contains(folders->visualRect(folders->currentIndex())); };
  for (int i = 0; i < 200 && !shown(); ++i) {
    QApplication::processEvents();
    QThread::msleep(25);
  }
  EXPECT_TRUE(shown());
  Save_Screenshot(d, "export_tab_name_selected");
}

TEST_F(ImportExportDialog, ACompanyAndASubsidiaryOfOneNameExportTheirOwnFigures) {
  frmImport d(state(), view_);
  choose(d, {"Twin"});
  d.cmdExport_Click();
  choose(d, {"Beta Ltd", "Twin"});
  child<QLineEdit>(d, "txtExpFile")->setText("TWINSUB");
  d.cmdExport_Click();
  for (const auto& text : prompter_.texts()) {
    // Only the sections without rows say so, and each file written.
    EXPECT_TRUE(text == "Error. Statutory B/Sheet Record not found." ||
                text == "Error. Additional Adjustments Record not found." ||
                text.starts_with("The export file "))
        << text;
  }

  const auto company_file = file_lines("Twin.CSV");
  const auto sub_file = file_lines("TWINSUB.CSV");
  ASSERT_EQ(company_file.size(), 190u);
  ASSERT_EQ(sub_file.size(), 190u);
  EXPECT_EQ(company_file[1], "Twin,AUS,189,2,6");
  EXPECT_EQ(sub_file[1], "Twin,AUS,189,2,6");
  EXPECT_EQ(company_file[4], amount_text("Sales", 1) + "," + amount_text("Sales", 2));
  EXPECT_EQ(sub_file[4], std::to_string(amount(field_position("Sales"), 1, 500000)) + "," +
                             std::to_string(amount(field_position("Sales"), 2, 500000)));
}

TEST_F(ImportExportDialog, DetailedExportOfALongTreeNameIsListedOnTheImportTab) {
  frmImport d(state(), view_);
  choose(d, {"Alpha Holdings"});
  child<QRadioButton>(d, "optDetail")->setChecked(true);
  d.cmdExport_Click();
  const auto lines = file_lines("Alpha Holdings.CSV");
  ASSERT_EQ(lines.size(), 345u);
  EXPECT_EQ(lines[1], "Alpha Holdings,AUS,344,2,6");
  EXPECT_EQ(lines[343], "Extraord.Items");
  auto* list = child<QListWidget>(d, "FileList");
  EXPECT_EQ(list->findItems("Alpha Holdings.CSV", Qt::MatchExactly).size(), 1);
}

TEST_F(ImportExportDialog, RefusedNameCharactersTypedOrPasted) {
  frmImport d(state(), view_);
  auto* box = child<QLineEdit>(d, "txtExpFile");
  type(d, "AB_1 x");
  EXPECT_EQ(box->text(), "AB_1 x");
  EXPECT_EQ(prompter_.beeps, 0);
  for (const QString& refused : {QString("."), QString("-")}) {
    type(d, refused);
    box->insert("z" + refused + "z");  // as a paste does
    QApplication::processEvents();
  }
  EXPECT_EQ(box->text(), "AB_1 x");
  EXPECT_EQ(prompter_.beeps, 4);
  ASSERT_EQ(prompter_.messages.size(), 4u);
  for (const auto& m : prompter_.messages) {
    EXPECT_EQ(m.text, "Invalid Name character.");
    EXPECT_EQ(m.title, "Edit Check");
    EXPECT_EQ(m.icon, MsgIcon::Information);
    EXPECT_EQ(m.help_topic, 8);
    EXPECT_EQ(m.help_file, "help.chm");
  }
  type(d, "yzw");  // at most 8 characters typed
  EXPECT_EQ(box->text(), "AB_1 xyz");
}

// The export file's name box frames a refused name as the import's does,
// the character named: a refused key is dropped with its message and the
// box framed until the next edit; a name put there that breaks the rule
// stays framed, and Export refuses it, writing nothing, until it is put
// right.
TEST_F(ImportExportDialog, TheExportNameIsFramedWithTheCharacterNamedAndExportRefusedWhileItBreaksTheRule) {
  const std::string dot = "Not a valid character: \".\". A name may hold only the letters A to Z and a to z, the "
                          "digits 0 to 9, blanks and \"_\".";
  const std::string amp = "Not a valid character: \"&\". A name may hold only the letters A to Z and a to z, the "
                          "digits 0 to 9, blanks and \"_\".";
  frmImport d(state(), view_);
  child<QTabWidget>(d, "tabExport")->setCurrentIndex(1);
  d.show();
  QApplication::processEvents();
  choose(d, {"Twin"});
  auto* box = child<QLineEdit>(d, "txtExpFile");
  auto* export_button = child<QPushButton>(d, "cmdExport");
  EXPECT_FALSE(Is_Marked_Refused(box));

  box->end(false);
  type(d, ".");
  EXPECT_EQ(box->text(), "Twin");
  EXPECT_TRUE(Is_Marked_Refused(box));
  EXPECT_EQ(box->toolTip().toStdString(), dot);
  EXPECT_EQ(prompter_.beeps, 1);
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Invalid Name character."});
  type(d, "2");
  EXPECT_EQ(box->text(), "Twin2");
  EXPECT_FALSE(Is_Marked_Refused(box));

  prompter_.messages.clear();
  box->setText("Tw&n");
  EXPECT_TRUE(Is_Marked_Refused(box));
  EXPECT_EQ(box->toolTip().toStdString(), amp);
  Save_Screenshot(d, "export_tab_name_refused");
  ASSERT_TRUE(export_button->isEnabled());
  export_button->click();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Invalid Name character."});
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  EXPECT_EQ(prompter_.messages[0].help_topic, 8);
  EXPECT_EQ(box->text(), "Tw&n");
  EXPECT_TRUE(Is_Marked_Refused(box));
  EXPECT_EQ(box->toolTip().toStdString(), amp);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "Tw&n.CSV"));

  box->setText("Twin3");
  EXPECT_FALSE(Is_Marked_Refused(box));
  prompter_.messages.clear();
  export_button->click();
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "Twin3.CSV"));
  for (const std::string& text : prompter_.texts()) EXPECT_EQ(text.find("Invalid"), std::string::npos) << text;
}

TEST_F(ImportExportDialog, EmptyNameAndOverwriteQuestion) {
  frmImport d(state(), view_);
  choose(d, {"Twin"});
  auto* box = child<QLineEdit>(d, "txtExpFile");
  box->setText("   ");
  d.cmdExport_Click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Enter destination file name for the export file.");
  EXPECT_EQ(prompter_.messages[0].title, "File Name");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(prompter_.messages[0].help_topic, 23);

  const auto file = dir_.path() / "OLD.CSV";
  std::ofstream(file) << "old";
  box->setText("OLD");
  prompter_.messages.clear();
  prompter_.answers = {MsgAnswer::Cancel};
  d.cmdExport_Click();
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"This file already exist. Overwrite the existing file?"});
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_EQ(prompter_.messages[0].buttons, MsgButtons::OkCancel);
  EXPECT_EQ(read(file), "old");
  EXPECT_EQ(box->text(), "");

  box->setText("OLD");
  prompter_.answers = {MsgAnswer::Ok};
  d.cmdExport_Click();
  EXPECT_EQ(read(file).substr(0, 17), "Twin,AUS,189,2,6\r");
}

// A name from the tree that would leave the folder is made a file name of
// the folder; such a name put into the box any other way is refused.
TEST_F(ImportExportDialog, ATreeNameThatLeavesTheFolderIsRefused) {
  add_company("../x", "AUS");
  frmImport d(state(), view_);
  choose(d, {"../x"});
  EXPECT_EQ(child<QLineEdit>(d, "txtExpFile")->text(), "x");
  child<QLineEdit>(d, "txtExpFile")->setText("../x");
  d.cmdExport_Click();
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{"Invalid Name character."});
  EXPECT_FALSE(std::filesystem::exists(dir_.path().parent_path() / "x.CSV"));
}

TEST_F(ImportExportDialog, ADatabaseErrorIsReportedAndTheOldFileKept) {
  frmImport d(state(), view_);
  choose(d, {"Twin"});
  const auto file = dir_.path() / "Twin.CSV";
  std::ofstream(file) << "old";
  {
    Database db = Database::open(path());
    db.execute("ALTER TABLE StatPL DROP COLUMN Tot_Costs");
  }
  prompter_.answers = {MsgAnswer::Ok};  // overwrite
  d.cmdExport_Click();
  const auto texts = prompter_.texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_NE(texts[1].find("Tot_Costs"), std::string::npos);
  EXPECT_EQ(prompter_.messages[1].title, "Export File");
  EXPECT_EQ(texts[2], "Error in loading data for export. Export process terminated.");
  EXPECT_EQ(prompter_.messages[2].icon, MsgIcon::Critical);
  EXPECT_EQ(read(file), "old");
}

// The Import tab: a file chosen proposes the name before its first ".".
TEST_F(ImportExportDialog, ChoosingAFileProposesTheName) {
  for (const char* name : {"ACME.csv", "a.b.csv", "notes.txt"}) std::ofstream(dir_.path() / name) << "x";
  frmImport d(state(), view_);
  auto* list = child<QListWidget>(d, "FileList");
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
  EXPECT_EQ(shown, QStringList({"a.b.csv", "ACME.csv"}));
  list->addItem("noext");  // as a file list of another pattern would show it
  struct Case {
    QString file, name;
    bool enabled;
  };
  for (const Case& c : {Case{"ACME.csv", "ACME", true}, Case{"a.b.csv", "a", true}, Case{"noext", "", false}}) {
    list->setCurrentItem(list->findItems(c.file, Qt::MatchExactly).value(0));
    EXPECT_EQ(child<QLineEdit>(d, "txtFileName")->text(), c.file);
    EXPECT_EQ(child<QLineEdit>(d, "txtNewFileName")->text(), c.name);
    EXPECT_EQ(child<QPushButton>(d, "cmdImport")->isEnabled(), c.enabled) << c.file.toStdString();
  }
  EXPECT_TRUE(child<QLineEdit>(d, "txtFileName")->isReadOnly());
}

TEST_F(ImportExportDialog, ImportTabRefusals) {
  frmImport d(state(), view_);
  d.cmdImport_Click();
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"No file name to import. Please select from list."});
  EXPECT_EQ(prompter_.messages[0].title, "File Name");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(prompter_.messages[0].help_topic, 24);
  EXPECT_FALSE(d.ImportSuccess());

  // The name has no limit of eight characters.
  type(d, "A long name beyond eight", "txtNewFileName");
  EXPECT_EQ(child<QLineEdit>(d, "txtNewFileName")->text(), "A long name beyond eight");
  EXPECT_FALSE(Is_Marked_Refused(child<QLineEdit>(d, "txtNewFileName")));
}

// The new company's name box holds what was typed, pasted or proposed, all
// of it: a name that breaks the name rule (a character, or more characters
// than a stored name holds) is framed with what is wrong, with no box that
// would interrupt the typing, and Import refuses it before reading the file.
// The frame goes once the name is put right.
TEST_F(ImportExportDialog, TheImportNameIsFramedWhileItBreaksTheRuleAndNothingTypedIsLost) {
  std::ofstream(dir_.path() / "NEWCO.csv") << "not read";
  const std::string amp = "Not a valid character: \"&\". A name may hold only the letters A to Z and a to z, the "
                          "digits 0 to 9, blanks and \"_\".";
  const std::string dot = "Not a valid character: \".\". A name may hold only the letters A to Z and a to z, the "
                          "digits 0 to 9, blanks and \"_\".";
  struct Case {
    const char* what;
    QString proposed, typed, pasted;
    QString held;
    std::string reason;
  };
  const Case cases[] = {
      {"typed", "", "Harbor & Co", "", "Harbor & Co", amp},
      {"typed after the proposal", "NEWCO", "_2.", "", "NEWCO_2.", dot},
      {"pasted", "", "", "Harbor & Co", "Harbor & Co", amp},
      {"proposed", "Harbor & Co", "", "", "Harbor & Co", amp},
      {"typed past the stored length", QString(254, 'N'), "ab", "", QString(254, 'N') + "ab",
       "A name can have at most 255 characters."},
      {"pasted past the stored length", QString(250, 'N'), "", "vwxyz_", QString(250, 'N') + "vwxyz_",
       "A name can have at most 255 characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter_.messages.clear();
    prompter_.beeps = 0;
    frmImport d(state(), view_);
    auto* list = child<QListWidget>(d, "FileList");
    list->setCurrentItem(list->findItems("NEWCO.csv", Qt::MatchExactly).value(0));
    auto* box = child<QLineEdit>(d, "txtNewFileName");
    box->setText(c.proposed);
    type(d, c.typed, "txtNewFileName");
    box->insert(c.pasted);  // as a paste does
    QApplication::processEvents();
    EXPECT_EQ(box->text(), c.held);
    EXPECT_TRUE(Is_Marked_Refused(box));
    EXPECT_EQ(box->toolTip().toStdString(), c.reason);
    EXPECT_EQ(prompter_.beeps, 1);
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());

    // Import refuses it, reading nothing: the file's question is not asked.
    child<QPushButton>(d, "cmdImport")->click();
    EXPECT_FALSE(d.ImportSuccess());
    EXPECT_EQ(box->text(), c.held);
    EXPECT_TRUE(Is_Marked_Refused(box));
    EXPECT_EQ(prompter_.beeps, 2);
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());

    // Put right, the frame goes.
    box->setText(c.held.left(2) + " Co");
    EXPECT_FALSE(Is_Marked_Refused(box));
    EXPECT_TRUE(box->toolTip().isEmpty());
  }
}

// The import's prompt for another name takes what is typed whole: a name
// longer than a stored one is refused with the limit named and offered
// again whole for the analyst to shorten, never cut to the limit without a
// word. (The prompt and its boxes as Qt shows them.)
TEST_F(ImportExportDialog, ThePromptForAnotherNameCutsNothing) {
  testing::TemplateFile t("AUS", 2);
  t.write((dir_.path() / "Twin.csv").string());  // proposes "Twin", a name taken
  frmImport d(state(), view_);
  auto* list = child<QListWidget>(d, "FileList");
  list->setCurrentItem(list->findItems("Twin.csv", Qt::MatchExactly).value(0));
  const QString long_name(300, 'L');
  std::vector<QString> offered;
  std::vector<std::string> said;
  QTimer answers;
  answers.setInterval(5);
  QObject::connect(&answers, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
      offered.push_back(prompt->textValue());
      prompt->findChild<QLineEdit*>()->setText(offered.size() == 1 ? long_name : "Harbor Co");
      prompt->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      said.push_back(box->text().toStdString());
      QAbstractButton* yes = box->button(QMessageBox::Yes);
      (yes ? yes : box->button(QMessageBox::Ok))->click();
    }
  });
  QtPrompter boxes;
  Prompter* previous = set_prompter(&boxes);
  answers.start();
  child<QPushButton>(d, "cmdImport")->click();
  answers.stop();
  set_prompter(previous);
  EXPECT_TRUE(d.ImportSuccess()) << ::testing::PrintToString(said);
  EXPECT_EQ(company().CurrComName, "Harbor Co");
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0], "Twin");
  EXPECT_EQ(offered[1], long_name);
  EXPECT_NE(std::find(said.begin(), said.end(), "A name can have at most 255 characters."), said.end())
      << ::testing::PrintToString(said);
}

// The export's name box takes the name the tree puts there, made a valid
// file name when the company's name is not one, and the file is written
// under it.
TEST_F(ImportExportDialog, TheTreeFillsAFileNameTheBoxAccepts) {
  for (const char* name : {"O'Brien \"S\xC3\xB6hne\" & Co.", "Smith, Jones Inc"}) {
    const int32_t code = add_company(name, "AUS");
    add_pl_row(code, 0, 1);
    add_pl_row(code, 0, 2);
  }
  struct Case {
    QString tree, file;
  };
  for (const Case& c : {Case{QString::fromUtf8("O'Brien \"S\xC3\xB6hne\" & Co."), "OBrien Sohne Co"},
                        Case{"Smith, Jones Inc", "Smith Jones Inc"}, Case{"Alpha Holdings", "Alpha Holdings"}}) {
    SCOPED_TRACE(c.file.toStdString());
    frmImport d(state(), view_);
    choose(d, {c.tree});
    auto* box = child<QLineEdit>(d, "txtExpFile");
    EXPECT_EQ(box->text(), c.file);
    EXPECT_EQ(child<QLabel>(d, "lblFileToExp")->text(), c.tree);
    // The box's own rule lets the analyst edit it: end and Backspace.
    box->setFocus();
    box->end(false);
    prompter_.messages.clear();
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(box, &backspace);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), c.file.chopped(1));
    EXPECT_TRUE(prompter_.messages.empty()) << ::testing::PrintToString(prompter_.texts());
    box->setText(c.file);
    d.cmdExport_Click();
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / (c.file.toStdString() + ".CSV")));
    for (const std::string& text : prompter_.texts()) EXPECT_EQ(text.find("Invalid"), std::string::npos) << text;
  }
}

TEST_F(ImportExportDialog, ImportingAFileOpensTheNewCompany) {
  testing::TemplateFile t("AUS", 2);
  t.set(9, {"1000", "1200"}).set(92, {"500", "600"}).set(93, {"50", "60"});
  t.write((dir_.path() / "NEWCO.csv").string());
  frmImport d(state(), view_);
  auto* list = child<QListWidget>(d, "FileList");
  list->setCurrentItem(list->findItems("NEWCO.csv", Qt::MatchExactly).value(0));
  d.show();
  Save_Screenshot(d, "import_tab");
  prompter_.answers = {MsgAnswer::Yes};
  child<QPushButton>(d, "cmdImport")->click();
  EXPECT_TRUE(d.ImportSuccess()) << ::testing::PrintToString(prompter_.texts());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(company().CurrComName, "NEWCO");
  EXPECT_EQ(engine().StatPLArr(3, 2), Cell("1200"));
  EXPECT_EQ(engine().BSArr(5, 2), Cell(540.0));  // net debtors, worked out
  // The tree's last node is the company "Twin" (node 7): the new key is "Com8".
  const QAbstractItemModel& model = *child<QTreeView>(d, "MyTree")->model();
  const QModelIndex root = model.index(0, 0);
  const QModelIndex added = model.index(model.rowCount(root) - 1, 0, root);
  EXPECT_EQ(added.data().toString(), "NEWCO");
  EXPECT_EQ(Node_Key(added), "Com8");
  EXPECT_EQ(Node_CCode(added), company().CurrComCode);
}

// A failed import leaves the dialog open and the open company as it was; a
// further Import reads the file again from the start.
TEST_F(ImportExportDialog, AFailedImportLeavesTheDialogOpen) {
  testing::TemplateFile t("AUS", 1);
  t.set(9, {"700"});
  t.write((dir_.path() / "Twin.csv").string());  // "Twin" is taken in this country
  company().CurrComName = "Open Co";
  frmImport d(state(), view_);
  auto* list = child<QListWidget>(d, "FileList");
  list->setCurrentItem(list->findItems("Twin.csv", Qt::MatchExactly).value(0));
  const QAbstractItemModel& model = *child<QTreeView>(d, "MyTree")->model();
  const QModelIndex root = model.index(0, 0);
  const int nodes = model.rowCount(root);
  d.show();
  view_.progress_bar_visible = true;

  prompter_.answers = {MsgAnswer::Yes};
  prompter_.inputs = {std::nullopt};  // Cancel in the name box
  child<QPushButton>(d, "cmdImport")->click();
  EXPECT_FALSE(d.ImportSuccess());
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(view_.progress_bar_visible);
  EXPECT_EQ(company().CurrComName, "Open Co");
  EXPECT_EQ(model.rowCount(root), nodes);
  ASSERT_EQ(prompter_.input_requests.size(), 1u);
  EXPECT_EQ(prompter_.input_requests[0].prompt, "This company already existed. Please enter in a different name.");

  prompter_.answers = {MsgAnswer::Yes};
  prompter_.inputs = {std::string("Twin B")};
  child<QPushButton>(d, "cmdImport")->click();
  EXPECT_TRUE(d.ImportSuccess()) << ::testing::PrintToString(prompter_.texts());
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(company().CurrComName, "Twin B");
  EXPECT_EQ(engine().StatPLArr(3, 1), Cell("700"));
  EXPECT_EQ(model.rowCount(root), nodes + 1);
}

}  // namespace
}  // namespace qv
