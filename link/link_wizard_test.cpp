/*
 * Drives the link wizard and its template and sign dialogs as an analyst would, and checks the
 * controls, the messages and the link state afterwards. WizardRig gives each test a working
 * database in its own folder and a fake data source, while FixtureRun goes through the real driver
 * on fixture data. A scripted prompter answers the message, input and file boxes in the order its
 * answers were queued and records what was shown. Steps for a modal window are queued on a timer
 * before it opens, because the opening call returns only when the window closes.
 */
#include "link_wizard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "data_sources.h"
#include "database.h"
#include "database_schema.h"
#include "entry_refused.h"
#include "link_items.h"
#include "link_queries_page.h"
#include "link_setup_page.h"
#include "link_source_page.h"
#include "link_templates.h"
#include "link_wizard_runner.h"
#include "main_window_view.h"
#include "number_format.h"
#include "period_pages.h"
#include "program_end.h"
#include "reconciliation_panel.h"
#include "quarvel_gen_func.h"
#include "recalc_fixture.h"
#include "statement_table_test_support.h"
#include "scoped_reader_settings.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "sign_dialog.h"
#include "template_dialog.h"
#include "workbook_run.h"
#include "test_dir.h"
#include "working_db_schema.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;

// A source whose connection attempts are recorded; it fails while `fail` is
// set and has one table Results.
struct FakeSource {
  // Holds the name of each attempted source, failed attempts included, so a test can tell a retry
  // from a connection that was never tried.
  std::vector<std::string> connects;
  bool fail = false;
  // The returned function keeps a pointer to this object, so the fake has to stay in place for as
  // long as a wizard may connect.
  SourceConnector connector() {
    return [this](const std::string& dsn, const std::string&, const std::string&) -> std::unique_ptr<SourceConnection> {
      connects.push_back(dsn);
      // Two errors in one exception let a test check that each gets a message of its own.
      if (fail) throw SourceError({{"unable to open database file", 14}, {"connection refused", 2}});
      return std::make_unique<Table>();
    };
  }
  // Gives the same four columns for either table and no rows for a query: enough to link and map,
  // but nothing to retrieve.
  class Table : public SourceConnection {
   public:
    std::vector<std::string> tables() override { return {"Results", "Balances"}; }
    std::vector<std::string> columns(const std::string&) override { return {"CompanyID", "PeriodNum", "Sales", "Cost"}; }
    std::string identifier_quote() override { return "\""; }
    SourceRows query(const std::string&, const std::vector<Cell>&, int) override { return {}; }
  };
};

// Finds a control by type and object name. A wrong name or type is reported by name, but the null
// still comes back, because a helper that returns a value cannot use ASSERT.
template <class W>
W* child(QWidget& w, const QString& name) {
  W* c = w.findChild<W*>(name);
  EXPECT_NE(c, nullptr) << name.toStdString();
  return c;
}

// Holds everything a wizard refers to. It is declared before the wizard in each test so that it
// outlives it, and it must not be copied or moved once built, since the context points at lib and
// at source inside the same object.
struct WizardRig {
  testing::TestDir dir;
  LinkState link;
  FakeSource source;
  QuarvelGenFunc lib;
  LinkWizardContext context;
  explicit WizardRig(const std::string& country = "AUS", int16_t N = 3) {
    context.Settings.Country = country;
    context.CurrDB = dir.file("work.mdb");
    create_working_database(context.CurrDB, working_db::tables());
    context.NumYrs = N;
    context.Lib = &lib;
    context.Connect = source.connector();
    // The names are deliberately out of order, so that the sorted list seen in OpeningState is the
    // wizard's own doing.
    context.DriverManager = [] {
      return std::vector<DataSourceEntry>{{"Zeta", "SQLite3"}, {"Alpha", "SQLite3"}, {"Mid", "SQLite3"}};
    };
  }
};

// Calls the handler itself as well, because a combo box sends no change signal when the entry is
// already current, as "Alpha" is when the wizard opens.
void choose_dsn(LinkWizard& w, const char* dsn) {
  child<QComboBox>(w, "cboServer")->setCurrentText(dsn);
  w.cboServer_Click();
}

// Checks what the constructor alone sets up: the buttons and tabs, the write mode, the item counts
// of the country and the list of sources. Nothing has been clicked, so no message may have
// appeared.
TEST(LinkWizard, OpeningState) {
  ScriptedPrompter box;
  WizardRig rig;
  LinkWizard w(rig.link, rig.context);
  EXPECT_EQ(child<QPushButton>(w, "cmdBttn_0")->text(), "Co&nnect");
  EXPECT_FALSE(child<QPushButton>(w, "cmdBttn_2")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w, "cmdBttn_3")->isEnabled());
  auto* tabs = child<QTabWidget>(w, "SSTab1");
  EXPECT_TRUE(tabs->isTabEnabled(0));
  for (int t = 1; t <= 3; ++t) EXPECT_FALSE(tabs->isTabEnabled(t));
  EXPECT_EQ(rig.link.LinkWriteMode, kLinkOverwriteAll);
  EXPECT_EQ(rig.link.NumPLItems, 42);
  EXPECT_EQ(rig.link.NumBSItems, 81);
  auto* servers = child<QComboBox>(w, "cboServer");
  // Three sources from the driver manager and the workbook entry, which is sorted in among them:
  // it stands at index 2, before "Zeta", and not at the end.
  ASSERT_EQ(servers->count(), 4);
  EXPECT_EQ(servers->itemText(0), "Alpha");
  EXPECT_EQ(servers->itemText(2), QString(kWorkbookSourceName));
  EXPECT_EQ(servers->itemText(3), "Zeta");
  EXPECT_TRUE(box.messages.empty());

  // The same constructor with another country: the item counts come from the country's layout, so
  // the Profit & Loss has 100 items here against 42 above.
  WizardRig us("US");
  LinkWizard wu(us.link, us.context);
  EXPECT_EQ(us.link.NumPLItems, 100);
  EXPECT_EQ(us.link.NumSHEqtyItems, 19);
}

// Each control belongs to the page it sits on: the page class builds it and
// alone handles it; the shell holds the tabs and the command buttons.
TEST(LinkWizard, EachPageHoldsItsOwnControls) {
  ScriptedPrompter box;
  WizardRig rig;
  LinkWizard w(rig.link, rig.context);
  auto* source = w.findChild<LinkSourcePage*>();
  auto* setup = w.findChild<LinkSetupPage*>();
  auto* queries = w.findChild<LinkQueriesPage*>();
  auto* reconciliation = w.findChild<ReconciliationPanel*>();
  ASSERT_TRUE(source && setup && queries && reconciliation);
  auto* tabs = child<QTabWidget>(w, "SSTab1");
  // The tab numbers are fixed points for the wizard and for other tests: 0 Data Source, 1 mapping,
  // 2 queries, 3 reconciliation.
  EXPECT_EQ(tabs->widget(0), source);
  EXPECT_EQ(tabs->widget(1), setup);
  EXPECT_EQ(tabs->widget(2), queries);
  EXPECT_EQ(tabs->widget(3), reconciliation);
  const struct {
    QWidget* page;
    std::vector<const char*> controls;
  } cases[] = {
      {source,
       {"cmdTemplate_0", "cmdTemplate_2", "lblTemplate", "lblLinkedPath", "cboServer", "txtUID", "txtPWD",
        "cboTableName", "FrameLink", "lblTabName_3", "bttnTable_0", "chkLinked"}},
      {setup, {"cboDataType", "lstFieldNames", "Combo1", "MSFlexGrid1", "lstSelFieldName", "cmdUnSelect",
               "cmdSignNotes"}},
      {queries,
       {"lstKeyFields", "lblKeyCode_0", "cmdSelKeyField_3", "MatchCase_2", "txtStartYr", "cboEndPeriod",
        "bttnQuestion", "txtRow_1", "txtCol_0", "txtSheetNum", "lblDBPath", "lblDBName", "optAppendLast",
        "optOverWriteAll"}},
      {reconciliation, {"Year_0", "Diff_5", "bttnArrow_3", "txtPage"}},
  };
  // Each name is looked for in all four pages and must be found in its own page only. A control
  // that is built twice, or moved to another page, fails here with its name.
  for (const auto& c : cases)
    for (const char* name : c.controls) {
      EXPECT_NE(c.page->findChild<QWidget*>(name), nullptr) << name;
      for (QWidget* other : {static_cast<QWidget*>(source), static_cast<QWidget*>(setup),
                             static_cast<QWidget*>(queries), static_cast<QWidget*>(reconciliation)})
        if (other != c.page) {
          EXPECT_EQ(other->findChild<QWidget*>(name), nullptr) << name;
        }
    }
  // The search through children is recursive, so finding a button under the wizard would not show
  // that it sits outside the pages; its direct parent does.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(child<QPushButton>(w, QString("cmdBttn_%1").arg(i))->parentWidget(), &w);
  EXPECT_EQ(child<QProgressBar>(w, "ProgressBar1")->parentWidget(), &w);
}

// Every event of the wizard runs at the program's command boundary: an error
// of a handler is the boundary's one message and the wizard goes on as it
// was; a refused entry stops the handler quietly; a request to end the
// program ends it, with no message.
TEST(LinkWizard, EventsRunAtTheCommandBoundary) {
  ScriptedPrompter box;
  WizardRig rig;
  // The connector holds this by reference, so each step below can change how connecting fails
  // while the same wizard stays open.
  std::function<void()> connecting;
  rig.context.Connect = [&connecting](const std::string&, const std::string&,
                                      const std::string&) -> std::unique_ptr<SourceConnection> {
    connecting();
    return nullptr;
  };
  LinkWizard w(rig.link, rig.context);
  w.show();
  choose_dsn(w, "Mid");
  // Choosing a source shows its own hint, which is removed so that the counts below hold only what
  // the click brings.
  box.messages.clear();
  QPushButton* action = child<QPushButton>(w, "cmdBttn_0");

  connecting = [] { throw std::runtime_error("the driver went away"); };
  // Clicks the real button rather than calling cmdBttn_Click, because the boundary under test lies
  // between the signal and the handler.
  action->click();
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text, "The command could not be completed.\nthe driver went away");
  EXPECT_EQ(box.messages[0].title, "Quarvex");
  EXPECT_EQ(box.messages[0].icon, MsgIcon::Critical);
  EXPECT_FALSE(child<QProgressBar>(w, "ProgressBar1")->isVisible());
  // The failed attempt leaves the stage where it was, so the next click tries to connect again.
  EXPECT_EQ(rig.link.ConnectStage, 1);
  EXPECT_TRUE(w.isVisible());

  connecting = [] { throw EntryRefused(); };
  action->click();
  // The count is still 1: the refused entry added no message to the one from the error before.
  EXPECT_EQ(box.messages.size(), 1u);

  std::optional<int> ended;
  // The hook records the status in place of ending the process. The previous hook is put back
  // straight after the click, so that later tests end as usual.
  TerminateHook previous = set_terminate_hook([&ended](int status) { ended = status; });
  connecting = [] { End_Program(kExitStatusFailure); };
  action->click();
  set_terminate_hook(std::move(previous));
  EXPECT_EQ(ended, kExitStatusFailure);
  EXPECT_EQ(box.messages.size(), 1u);
}

// Walks the first button through its stages: a failed and a repeated connection, a table that does
// not exist, and then a real one. The stage moves on only when a step succeeds, and the same
// button serves each step.
TEST(LinkWizard, ConnectRetriesAndUsesTheChosenSource) {
  ScriptedPrompter box;
  WizardRig rig;
  LinkWizard w(rig.link, rig.context);
  choose_dsn(w, "Mid");
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].title, "Link To Data Source");
  EXPECT_EQ(box.messages[0].text,
            "Type in the User ID and Password if required, then click the Connect button to connect to the selected "
            "data source.");
  rig.source.fail = true;
  w.cmdBttn_Click(0);
  // One hint from choosing the source, one message for each of the two source errors and the
  // closing connection error make four.
  ASSERT_EQ(box.messages.size(), 4u);
  EXPECT_EQ(box.messages[1].text, "unable to open database file\n14");
  EXPECT_EQ(box.messages[2].text, "connection refused\n2");
  EXPECT_EQ(box.messages[3].text, "Error. Unable to establish connection.");
  EXPECT_EQ(box.messages[3].title, "Connection Error");
  EXPECT_EQ(rig.link.ConnectStage, 1);
  rig.source.fail = false;
  w.cmdBttn_Click(0);
  // The second click used the source chosen at the start, without choosing it again.
  EXPECT_EQ(rig.source.connects, (std::vector<std::string>{"Mid", "Mid"}));
  EXPECT_EQ(rig.link.ConnectStage, 2);
  EXPECT_EQ(child<QPushButton>(w, "cmdBttn_0")->text(), "&OK");
  EXPECT_EQ(child<QComboBox>(w, "cboTableName")->count(), 2);

  // A table the source does not have.
  child<QComboBox>(w, "cboTableName")->setCurrentText("Missing");
  w.bttnTable_Click(0);
  box.messages.clear();
  w.cmdBttn_Click(0);
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text,
            "Table Missing does not exist. Please select one from the list of available source tables the try again.");

  // With no first condition the button waits for one.
  child<QComboBox>(w, "cboTableName")->setCurrentText("Results");
  w.bttnTable_Click(0);
  box.messages.clear();
  w.cmdBttn_Click(0);
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text, "You have now linked to the Data Source. ");
  EXPECT_EQ(box.messages[0].title, "Quarvex - DATA LINKING");
  EXPECT_FALSE(child<QPushButton>(w, "cmdBttn_0")->isEnabled());
  EXPECT_EQ(rig.link.ConnectStage, 3);
  // Only the first table button was used, so the Profit & Loss is the only data type on offer.
  EXPECT_EQ(w.data_types(), (std::vector<int16_t>{kLinkPL}));
  EXPECT_EQ(rig.link.LinkSources[kLinkPL].ColumnNames.size(), 4u);
  // Four columns and the spare row that the program's grid keeps at its end.
  EXPECT_EQ(child<QTableWidget>(w, "MSFlexGrid1")->rowCount(), 5);
}

// Maps two source columns to one item, removes one of them, and leaves without saving. The first
// steps only bring the wizard to the mapping stage.
TEST(LinkWizard, MappingAndExit) {
  ScriptedPrompter box;
  WizardRig rig;
  LinkWizard w(rig.link, rig.context);
  choose_dsn(w, "Alpha");
  w.cmdBttn_Click(0);
  child<QComboBox>(w, "cboTableName")->setCurrentText("Results");
  w.bttnTable_Click(0);
  w.cmdBttn_Click(0);
  box.messages.clear();

  // A single click on a field only highlights it. Mapping needs a double click first, so the
  // attempt on the next line brings a message and links nothing.
  w.lstFieldNames_Click(2);
  w.MSFlexGrid1_DblClick(2, 0);
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text,
            "Please select a Quarvex field from the list (by double-clicking on each field name) before you can link it "
            "to this field.");
  w.lstFieldNames_DblClick(2);  // item 3
  w.MSFlexGrid1_DblClick(2, 0);  // Sales, source row 3
  w.MSFlexGrid1_DblClick(3, 0);  // Cost
  // Entries are kept from column 2 of an item's row, in the order they were linked. Grid row 2
  // counts from 0, so the source position stored for Sales is 3, and 4 for Cost.
  EXPECT_EQ(rig.link.LinkPLItems.at(3, 2), (LinkEntry{"Sales", 3}));
  EXPECT_EQ(rig.link.LinkPLItems.at(3, 3), (LinkEntry{"Cost", 4}));
  EXPECT_EQ(child<QTableWidget>(w, "MSFlexGrid1")->item(2, 1)->text(), "Statutory Sales");
  // Item 4 is chosen now, but Sales already belongs to item 3, and a source column can be linked
  // once only.
  w.lstFieldNames_DblClick(3);
  box.messages.clear();
  w.MSFlexGrid1_DblClick(2, 0);
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text, "This item has already been allocated.");
  EXPECT_EQ(child<QComboBox>(w, "Combo1")->count(), 2);  // item 4 listed, not yet mapped

  // UnSelect the first entry of item 3.
  w.lstFieldNames_DblClick(2);
  // Double-clicking item 3 again lists what is linked to it, so that one of its two entries can be
  // picked for removal.
  auto* selected = child<QListWidget>(w, "lstSelFieldName");
  ASSERT_EQ(selected->count(), 2);
  selected->setCurrentRow(0);
  w.lstSelFieldName_Click();
  w.cmdUnSelect_Click();
  // Removing the first entry moves the rest up: Cost goes from column 3 to column 2, and no gap is
  // left.
  EXPECT_EQ(rig.link.LinkPLItems.at(3, 2), (LinkEntry{"Cost", 4}));
  EXPECT_EQ(selected->count(), 1);

  // Leaving with unsaved links, declining to save.
  box.messages.clear();
  // The one answer for the save question. Declining still leaves the wizard, as a cancel and with
  // nothing marked as updated.
  box.answers = {MsgAnswer::No};
  w.cmdBttn_Click(1);
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text, "You have unsaved linked data. Do you want to save before you exit this screen?");
  EXPECT_EQ(rig.link.DetailsUpdated, 0);
  EXPECT_EQ(rig.link.LinkButtonClicked, kLinkButtonCancel);
}

// Sends the key straight to the box and returns once it is handled, so no window focus or event
// loop is needed.
void press(QWidget* box, Qt::Key key, const QString& text = {}) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(box, &e);
}

// The link library's wizard: its ending year is a box of four digits, and
// its year and range boxes follow the library's key rules. Tab moves on in
// both wizards.
TEST(LinkWizard, LibraryKeyRulesReachTheBoxes) {
  for (bool library : {false, true}) {
    SCOPED_TRACE(library ? "library" : "program");
    ScriptedPrompter box;
    WizardRig rig;
    rig.context.Library = library;
    LinkWizard w(rig.link, rig.context);
    choose_dsn(w, "Mid");  // the conditions open for typing
    // The tab is closed until a table is linked; it is opened by hand because only the key
    // handling matters here.
    child<QTabWidget>(w, "SSTab1")->setTabEnabled(2, true);
    box.messages.clear();
    auto* row = child<QLineEdit>(w, "txtRow_0");
    press(row, Qt::Key_Tab, "\t");
    EXPECT_TRUE(box.messages.empty());
    // The letter is refused with one beep in both wizards, but only the program's wizard explains
    // it with a message.
    press(row, Qt::Key_X, "x");  // a letter in a row box
    EXPECT_EQ(box.messages.size(), library ? 0u : 1u);
    EXPECT_EQ(box.beeps, 1);
    // The two wizards differ in the control itself: the program has a list for the end period, the
    // library a text box for the end year.
    EXPECT_EQ(w.findChild<QComboBox*>("cboEndPeriod") == nullptr, library);
    if (!library) continue;

    auto* end = child<QLineEdit>(w, "txtEndYr");
    EXPECT_EQ(end->maxLength(), 4);
    auto* action = child<QPushButton>(w, "cmdBttn_0");
    // The button is first disabled and its font made plain, so that the checks below see what the
    // digit does and not a state left from before.
    action->setEnabled(false);
    QFont plain = action->font();
    plain.setBold(false);
    action->setFont(plain);
    rig.link.LinksChanged = kFalse;
    press(end, Qt::Key_2, "2");
    EXPECT_EQ(end->text(), "2");
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->font().bold());
    // Typing an end year readies the button but is no change to the links, unlike Return in a row
    // box further down.
    EXPECT_FALSE(is_true(rig.link.LinksChanged));
    press(child<QLineEdit>(w, "txtStartYr"), Qt::Key_Return);
    ASSERT_EQ(box.messages.size(), 1u);
    EXPECT_EQ(box.messages[0].text, "Not a valid digit");
    press(row, Qt::Key_Return);  // stays in the box, marks the links
    EXPECT_TRUE(is_true(rig.link.LinksChanged));
    EXPECT_EQ(box.messages.size(), 1u);
  }
}

// Workbook rows 5 to 9: the library puts their labels straight into a grid
// of five rows; the program's grid keeps a row more.
TEST(LinkWizard, WorkbookRowLabelsInTheGrid) {
  for (bool library : {false, true}) {
    SCOPED_TRACE(library ? "library" : "program");
    ScriptedPrompter box;
    WizardRig rig;
    rig.context.Library = library;
    // Takes the place of the workbook dialog: it fills in the fields as the dialog would and reads
    // the labels of rows 5 to 9 on sheet 2, and its result tells the wizard whether a workbook was
    // chosen.
    rig.context.WorkbookDialogRunner = [&rig](WorkbookFields& f) {
      f.DBPath = std::string(QV_LINK_TESTDATA) + "/";
      f.DBName = "link_fixture.xls";
      f.LinkedPath = f.DBPath + f.DBName;
      f.Row = {"5", "9"};
      f.SheetNum = "2";
      return Read_Workbook_Row_Labels(rig.link, f.LinkedPath, 5, 9, 2);
    };
    LinkWizard w(rig.link, rig.context);
    choose_dsn(w, kWorkbookSourceName);
    EXPECT_TRUE(box.messages.empty());
    auto* grid = child<QTableWidget>(w, "MSFlexGrid1");
    // Rows 5 to 9 are five labels, and the program's spare row makes six.
    ASSERT_EQ(grid->rowCount(), library ? 5 : 6);
    EXPECT_EQ(grid->item(0, 0)->text(), "Cash");
    EXPECT_EQ(grid->item(4, 0)->text(), "Loans");
    EXPECT_EQ(rig.link.CurrDataType, kLinkPL);
    EXPECT_EQ(child<QComboBox>(w, "cboDataType")->currentText(), "Statutory Profit & Loss");
    // In the library the labels live in the grid alone; the program keeps them in the link state
    // too.
    EXPECT_EQ(rig.link.WorkbookRowLabels.empty(), library);
    // Item 3 mapped to the third row: worksheet row 7.
    w.lstFieldNames_DblClick(2);
    w.MSFlexGrid1_DblClick(2, 0);
    // The grid row counts from 0 and the range starts at worksheet row 5, so grid row 2 is row 5 +
    // 2 = 7.
    EXPECT_EQ(rig.link.LinkPLItems.at(3, 2), (LinkEntry{"Stock", 7}));
  }
}

// The wizard's workbook: a copy of the fixture in the rig's folder, rows 1 to
// 5, columns B to D of sheet 1, its labels read when the dialog is "shown".
std::string use_workbook(WizardRig& rig) {
  // A copy, because some tests overwrite the workbook with a damaged one after its labels have
  // been read. The runner keeps the path by value but the rig by reference, so the rig has to
  // outlive the wizard.
  const std::string book = rig.dir.file("book.xls");
  std::filesystem::copy_file(std::string(QV_LINK_TESTDATA) + "/link_fixture.xls", book);
  rig.context.WorkbookDialogRunner = [&rig, book](WorkbookFields& f) {
    f.DBPath = rig.dir.path().string() + "/";
    f.DBName = "book.xls";
    f.LinkedPath = book;
    f.Row = {"1", "5"};
    f.Col = {"B", "D"};
    return Read_Workbook_Row_Labels(rig.link, book, 1, 5, 1);
  };
  return book;
}

// Shows the wizard on the workbook and maps P&L item 3 to its Sales row.
void map_sales_row(LinkWizard& w, WizardRig& rig) {
  // The window is shown because the callers check afterwards that it is still open. The ASSERT at
  // the end leaves only this helper; the calling test would go on.
  w.show();
  choose_dsn(w, kWorkbookSourceName);
  w.lstFieldNames_DblClick(2);   // item 3
  w.MSFlexGrid1_DblClick(3, 0);  // Sales, worksheet row 4
  // The range starts at worksheet row 1 here, so grid row 3 is row 4.
  ASSERT_EQ(rig.link.LinkPLItems.at(3, 2), (LinkEntry{"Sales", 4}));
}

// A workbook found damaged at Finish, or a reader that does not answer in
// time: one message naming the file; the wizard stays open with its settings,
// nothing retrieved and nothing to start with.
TEST(LinkWizard, UnreadableWorkbookAtFinish) {
  const std::string testdata = QV_LINK_TESTDATA;
  for (bool hang : {false, true}) {
    SCOPED_TRACE(hang ? "hanging reader" : "damaged file");
    ScriptedPrompter box;
    WizardRig rig;
    const std::string book = use_workbook(rig);
    LinkWizard w(rig.link, rig.context);
    map_sales_row(w, rig);
    // Takes the texts of the eight boxes and labels that describe the workbook, so that the state
    // before and after the failed read can be compared in one step.
    auto fields = [&w] {
      std::vector<QString> f;
      for (const char* name : {"txtRow_0", "txtRow_1", "txtCol_0", "txtCol_1", "txtSheetNum"})
        f.push_back(child<QLineEdit>(w, name)->text());
      for (const char* name : {"lblDBPath", "lblDBName", "lblLinkedPath"}) f.push_back(child<QLabel>(w, name)->text());
      return f;
    };
    const std::vector<QString> before = fields();

    // Filled only in the hanging pass. It goes out of scope at the end of each pass, so the reader
    // settings do not carry over to the next one.
    std::optional<testing::ScopedReaderSettings> hanging;
    if (hang)
      hanging.emplace([](WorkbookReaderSettings& s) { testing::ScopedReaderSettings::hanging(s); });
    else
      std::filesystem::copy_file(testdata + "/damaged/one_byte_changed.xls", book,
                                 std::filesystem::copy_options::overwrite_existing);
    // The damage is done only after the labels were read and mapped, so Finish is the first step
    // to meet it.
    box.messages.clear();
    w.cmdBttn_Click(0);  // Finish
    // Compares the whole list, so a second message about the same file would fail as well.
    EXPECT_EQ(box.texts(), std::vector<std::string>{Workbook_Unreadable_Message(book)});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(fields(), before);
    EXPECT_EQ(rig.link.LinkPLItems.at(3, 2), (LinkEntry{"Sales", 4}));
    // No period was taken over and the stage is still 3, so the analyst can click Finish again
    // once the file is readable.
    EXPECT_EQ(rig.link.NumLinkedPeriods, 0);
    EXPECT_EQ(rig.link.DetailsUpdated, 0);
    EXPECT_FALSE(child<QPushButton>(w, "cmdBttn_2")->isEnabled());
    EXPECT_EQ(rig.link.ConnectStage, 3);
  }
}

// A workbook is read with the window running: a timer ticks all through a
// read. A reader slow to answer shows the progress dialog, whose Cancel
// ends the read without a message, the wizard open with its settings; the
// heavy workbook (sheets declaring 65,535 x 255 cells in 5,632 bytes) is
// refused at once.
TEST(LinkWizard, WorkbooksAreReadWithTheWindowRunning) {
  using std::chrono::steady_clock;
  const std::string testdata = QV_LINK_TESTDATA;
  ScriptedPrompter box;
  WizardRig rig;
  const std::string book = use_workbook(rig);
  LinkWizard w(rig.link, rig.context);
  map_sales_row(w, rig);
  // Counts the timer's ticks. The timer fires only while an event loop runs, so the count shows
  // whether the window was alive during the read.
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(10);

  {
    // The reader hangs for 60 seconds, longer than the test allows, so only the Cancel click can
    // end the read in time. The settings last for this block only.
    testing::ScopedReaderSettings slow([](WorkbookReaderSettings& s) { testing::ScopedReaderSettings::hanging(s, 60); });
    bool dialog_shown = false;
    // Queued before Finish, because Finish does not return until the read ends. One second later
    // it looks through the open windows for the progress dialog, notes its label and bar, and
    // cancels it.
    QTimer::singleShot(1000, [&dialog_shown] {
      for (QWidget* t : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QProgressDialog*>(t);
        if (!d || !d->isVisible()) continue;
        dialog_shown = d->labelText() == "Reading the workbook..." && d->findChild<QProgressBar*>();
        if (auto* cancel = d->findChild<QPushButton*>()) cancel->click();
      }
    });
    box.messages.clear();
    const auto start = steady_clock::now();
    w.cmdBttn_Click(0);  // Finish
    const auto took = steady_clock::now() - start;
    // Also guards the checks below: without the dialog nothing would have been cancelled, and an
    // unchanged state would prove little.
    EXPECT_TRUE(dialog_shown);
    // A blocked event loop delivers a repeating timer's timeout at most once
    // after it is free again; more than one tick shows the loop ran during
    // the read (how many depends on how loaded the machine is).
    EXPECT_GE(ticks, 2) << "the timer stood still during the read";
    EXPECT_LT(took, std::chrono::seconds(40));  // the reader would hang for 60
    // A cancel by the analyst is no error, so it passes without a message, unlike the damaged file
    // above.
    EXPECT_TRUE(box.messages.empty()) << ::testing::PrintToString(box.texts());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(rig.link.NumLinkedPeriods, 0);
    EXPECT_EQ(rig.link.LinkPLItems.at(3, 2), (LinkEntry{"Sales", 4}));
  }

  // Put in place after the slow reader's block has ended, so the short time measured next belongs
  // to the normal reader.
  std::filesystem::copy_file(testdata + "/damaged/heavy_dimensions.xls", book,
                             std::filesystem::copy_options::overwrite_existing);
  box.messages.clear();
  const auto start = steady_clock::now();
  w.cmdBttn_Click(0);  // Finish
  EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(15));  // refused before any cell is read
  EXPECT_EQ(box.texts(), std::vector<std::string>{Workbook_Too_Large_Message(book)});
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(rig.link.NumLinkedPeriods, 0);
}

// With a template name already set, saving goes to the overwrite question instead of the dialog.
// Its Cancel makes Save_Link_Details return false, and the wizard then neither closes nor drops
// its changes.
TEST(LinkWizard, SaveCancelledKeepsTheWizardOpen) {
  ScriptedPrompter box;
  WizardRig rig;
  LinkWizard w(rig.link, rig.context);
  w.LinkTemplateName = "Gone";
  rig.link.LinksChanged = kTrue;
  box.answers = {MsgAnswer::Yes, MsgAnswer::Cancel};  // save? then cancel the overwrite question
  w.show();
  w.cmdBttn_Click(1);
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(is_true(rig.link.LinksChanged));
}

// Goes through the three modes of the dialog, then through saving without a name and deleting. The
// two templates belong to different countries, so one child in the tree shows that the list is
// kept to the country asked for.
TEST(TemplateDialog, ModesAndRootClick) {
  ScriptedPrompter box;
  WizardRig rig;
  {
    // The block closes the store before the dialogs open the same database.
    StoreSession session(rig.context.CurrDB, StoreSession::Mode::Connection);
    Add_New_Template(session, "Mine", "AUS");
    Add_New_Template(session, "Theirs", "US");
  }
  struct Case {
    int16_t mode;
    const char* caption;
    const char* ok;
    bool source_shown;
  } cases[] = {{kTemplateOpen, "Open Existing Templates", "&Open", true},
               {kTemplateSave, "Save Current Links", "&Save", false},
               {kTemplateDelete, "Delete Existing Templates", "&Delete", false}};
  for (const Case& c : cases) {
    TemplateDialog d(c.mode, rig.context.CurrDB, "AUS", "", {});
    EXPECT_EQ(d.windowTitle(), c.caption);
    EXPECT_EQ(child<QPushButton>(d, "cmdOK")->text(), c.ok);
    // OK is off until a template is chosen, whichever mode the dialog is in.
    EXPECT_FALSE(child<QPushButton>(d, "cmdOK")->isEnabled());
    EXPECT_EQ(!child<QLineEdit>(d, "txtSrcFileLoc")->isHidden(), c.source_shown);
    auto* tree = child<QTreeWidget>(d, "MyTree");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "work.mdb");
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);  // the US template is not listed
    // The root stands for the database and not for a template, so clicking it gives no name; the
    // child below it does.
    d.MyTree_Click(tree->topLevelItem(0));
    EXPECT_EQ(d.TemplateName, "");
    d.MyTree_Click(tree->topLevelItem(0)->child(0));
    EXPECT_EQ(d.TemplateName, "Mine");
  }
  TemplateDialog save(kTemplateSave, rig.context.CurrDB, "AUS", "", {});
  // Calls the handler directly, since the button itself is still disabled without a name. The
  // handler has to check for the empty name too.
  save.cmdOK_Click();
  ASSERT_EQ(box.messages.size(), 1u);
  EXPECT_EQ(box.messages[0].text, "Please select a Template from the list or type in a new Template name to save.");
  bool reset = false;
  // The first hook is left empty because only the opening mode uses it. The second is what the
  // wizard uses to reset itself after a delete.
  TemplateDialog del(kTemplateDelete, rig.context.CurrDB, "AUS", "Mine", {{}, [&] { reset = true; }});
  // Confirms the question the dialog asks before deleting.
  box.answers = {MsgAnswer::Ok};
  del.cmdOK_Click();
  EXPECT_TRUE(reset);
  EXPECT_EQ(child<QTreeWidget>(del, "MyTree")->topLevelItem(0)->childCount(), 0);
}

// The same dialog names its rows differently for the library and for the program. Each pass finds
// the heading under its own name and makes sure that the other name is absent.
TEST(SignDialog, LibraryRowsAreLabels) {
  WizardRig rig;
  // The wizard is not used again, but its constructor fills in the item counts and arrays of
  // rig.link that the dialog builds its rows from.
  LinkWizard w(rig.link, rig.context);
  for (bool labels : {false, true}) {
    SignDialog d(rig.link, "AUS", false, nullptr, labels);
    auto* heading = d.findChild<QLabel*>(labels ? "lblFieldName_0" : "FieldName_0");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "Statutory Profit & Loss");
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(d.findChild<QLabel*>(labels ? "FieldName_0" : "lblFieldName_0"), nullptr);
    EXPECT_NE(d.findChild<QLabel*>(labels ? "lblFieldName_1" : "FieldName_1"), nullptr);
  }
}

// A mouse press on a check box, as the analyst's click starts.
void press(QCheckBox& box) {
  // A mouse event needs the position within the box and on the screen; the second is worked out
  // from the first.
  const QPointF at(2, 2);
  QMouseEvent e(QEvent::MouseButtonPress, at, box.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&box, &e);
}

// A box toggled from the keyboard alone is no change: OK stores nothing.
TEST(SignDialog, KeyboardToggleAloneStoresNothing) {
  WizardRig rig("AUS");
  LinkWizard w(rig.link, rig.context);
  SignDialog d(rig.link, "AUS", false);
  auto* box = child<QCheckBox>(d, "chkBox_0");
  box->setFocus();
  // A check box toggles when the space bar is released, so both halves of the key stroke are sent.
  QKeyEvent space_down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
  QKeyEvent space_up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(box, &space_down);
  QApplication::sendEvent(box, &space_up);
  // Shows that the box did change on screen; otherwise the unchanged flag below would prove
  // nothing.
  ASSERT_TRUE(box->isChecked());
  rig.link.LinksChanged = kFalse;
  d.cmdOK_Click();
  EXPECT_EQ(rig.link.SignPLArr[3], 0);
  EXPECT_FALSE(is_true(rig.link.LinksChanged));
}

// Checks the order of the boxes, the stored flags and the locked dialog for two countries with
// different layouts.
TEST(SignDialog, BoxesFollowTheItems) {
  for (const std::string country : {"AUS", "US"}) {
    WizardRig rig(country);
    LinkWizard w(rig.link, rig.context);
    // Set before the dialog is built, so that its first box, which belongs to item 3, has to open
    // ticked.
    rig.link.SignPLArr[3] = 1;
    SignDialog d(rig.link, country, false);
    // Only the headings are bold, so counting bold labels counts the sections: three for AUS and
    // four for US.
    int headings = 0;
    for (auto* l : d.findChildren<QLabel*>())
      if (l->font().bold()) ++headings;
    EXPECT_EQ(headings, country == "AUS" ? 3 : 4);
    EXPECT_EQ(d.boxes()[0].Item, 3);
    EXPECT_TRUE(child<QCheckBox>(d, "chkBox_0")->isChecked());
    // The boxes run through the Profit & Loss from item 3, then the balance sheet, then the
    // adjustments. For AUS that is 42 - 2 = 40 boxes and 81 more, so the first adjustment is box
    // 121, counted from 0.
    const int first_adj = rig.link.NumPLItems - 2 + rig.link.NumBSItems;
    EXPECT_EQ(d.boxes()[static_cast<size_t>(first_adj)].DataType, kLinkAdj);
    EXPECT_EQ(d.boxes()[static_cast<size_t>(first_adj)].Item, 1);
    auto* first_adj_box = child<QCheckBox>(d, QString("chkBox_%1").arg(first_adj));
    // The press marks the box as touched by the analyst and the toggle changes it. The toggle
    // without the press would not be stored, as the keyboard test shows.
    press(*first_adj_box);
    first_adj_box->toggle();
    rig.link.LinksChanged = kFalse;
    d.cmdOK_Click();
    EXPECT_EQ(rig.link.SignAdjArr[1], 1);
    // The box that was not touched keeps its flag: OK leaves it at 1.
    EXPECT_EQ(rig.link.SignPLArr[3], 1);
    EXPECT_FALSE(is_true(rig.link.LinksChanged));  // the flags reach a template at its next save
    SignDialog locked(rig.link, country, true);
    EXPECT_FALSE(child<QCheckBox>(locked, "chkBox_0")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(locked, "cmdOK")->isEnabled());
  }
}

// Through the real driver on the fixture data source.
struct FixtureRun {
  // The prompter comes before the rig so that it is in place for whatever is built after it.
  ScriptedPrompter box;
  WizardRig rig;
  FixtureRun() {
    // Emptying the two functions removes the rig's fakes, and the wizard then uses the real driver
    // and the machine's own list of sources.
    rig.context.Connect = {};
    rig.context.DriverManager = {};
  }
  // Items count from 1 and list rows from 0, while the grid row is passed on as it is.
  void map(LinkWizard& w, int item, int grid_row) {
    w.lstFieldNames_DblClick(item - 1);
    w.MSFlexGrid1_DblClick(grid_row, 0);
  }
  // Maps the items (1 Year, 2 No. Months, 3 Sales, 4 Other Income) to the
  // columns Yr, Mths, Sales and OthInc and finishes.
  void run(LinkWizard& w, const std::vector<int>& items = {1, 2, 3, 4}) {
    // Connects, links Results, maps, and sets the conditions: company 10, division North and the
    // period column as the fourth key. In the grid Yr is row 3, counted from 0, so item 1 goes to
    // row 1 + 2 = 3 and Sales, item 3, to row 5.
    choose_dsn(w, "QvLinkSecond");
    w.cmdBttn_Click(0);
    child<QComboBox>(w, "cboTableName")->setCurrentText("Results");
    w.bttnTable_Click(0);
    w.cmdBttn_Click(0);
    // Columns: CompanyID, Division, PeriodNum, Yr, Mths, Sales, OthInc.
    for (int item : items) map(w, item, item + 2);
    auto* keys = child<QListWidget>(w, "lstKeyFields");
    keys->setCurrentRow(0);
    w.cmdSelKeyField_Click(0);
    child<QComboBox>(w, "MatchCase_0")->setCurrentText("10");
    keys->setCurrentRow(1);
    w.cmdSelKeyField_Click(1);  // the divisions of company 10
    // The choices for the second key depend on the first one, so company 10 has to be set before
    // the divisions are fetched.
    EXPECT_EQ(child<QComboBox>(w, "MatchCase_1")->count(), 2);
    child<QComboBox>(w, "MatchCase_1")->setCurrentText("North");
    keys->setCurrentRow(2);
    w.cmdSelKeyField_Click(3);
    // Cleared just before Finish, so that the caller finds only the messages of the retrieval.
    box.messages.clear();
    w.cmdBttn_Click(0);
  }
};

// A password that reads like connection settings connects to the chosen
// data source's own database, and shows nowhere.
TEST(LinkWizardFixture, HostileLoginConnectsToTheChosenSource) {
  FixtureRun f;
  // A second database with a table of its own: if the connection went there, the list would show
  // Secret instead of the fixture's tables.
  const std::string other = f.rig.dir.file("other.db");
  Database::create(other).execute("CREATE TABLE Secret (x)");
  // Braces quote a value in an ODBC connection string. The closing brace would end the quoted
  // password early and turn the rest into a Database setting, unless the wizard escapes it.
  const std::string password = "a};Database=" + other + ";{b";
  LinkWizard w(f.rig.link, f.rig.context);
  choose_dsn(w, "QvLinkFixture");
  child<QLineEdit>(w, "txtUID")->setText("analyst");
  child<QLineEdit>(w, "txtPWD")->setText(QString::fromStdString(password));
  f.box.messages.clear();
  w.cmdBttn_Click(0);
  EXPECT_TRUE(f.box.messages.empty());
  auto* tables = child<QComboBox>(w, "cboTableName");
  std::vector<QString> names;
  for (int i = 0; i < tables->count(); ++i) names.push_back(tables->itemText(i));
  // Sorted because the order in which a driver lists its tables is not what is tested.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<QString>{"Balances", "Results"}));
  EXPECT_EQ(f.rig.link.ConnectStage, 2);
}

TEST(LinkWizardFixture, FinishSaveAndReopen) {
  // The whole round trip: retrieve, save as a new template, open it in a second wizard, and then
  // try one with an unknown source and one that does not exist.
  FixtureRun f;
  LinkWizard w(f.rig.link, f.rig.context);
  f.run(w);
  EXPECT_EQ(child<QLineEdit>(w, "txtStartYr")->text(), "1");
  ASSERT_FALSE(f.box.messages.empty());
  EXPECT_EQ(f.box.messages.back().text,
            "Please select one of the 3 options : \n\n1.  Append to Last Period?\n2.  Overwrite Last Period?\n3.  "
            "Overwrite ALL Periods");
  ASSERT_EQ(f.rig.link.NumLinkedPeriods, 3);
  // The three retained incomes as the reconciliation page shows them, one for each linked year.
  EXPECT_EQ(child<QLineEdit>(w, "RetInc_0")->text(), "1,010");
  EXPECT_EQ(child<QLineEdit>(w, "RetInc_1")->text(), "2,130");
  EXPECT_EQ(child<QLineEdit>(w, "RetInc_2")->text(), "3,360");
  EXPECT_EQ(child<QLineEdit>(w, "txtPage")->text(), "2001 - 2003");
  EXPECT_TRUE(child<QPushButton>(w, "cmdBttn_2")->isEnabled());

  // First save: the template dialog names it; the source file is asked for.
  f.box.files = {std::string("/data/fixture.db")};
  w.show();
  // Save_Link_Details blocks in the dialog's own event loop, so the typing is queued first and
  // runs there. The ASSERT inside leaves only the lambda.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TemplateDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->findChild<QLineEdit*>("txtTemplate")->setText("Fixture");
    d->cmdOK_Click();
  });
  ASSERT_TRUE(w.Save_Link_Details());
  EXPECT_FALSE(is_true(f.rig.link.LinksChanged));
  EXPECT_EQ(w.LinkTemplateName, "Fixture");

  // A second wizard opens it with the same links and conditions.
  LinkState again;
  LinkWizard w2(again, f.rig.context);
  ASSERT_TRUE(w2.Open_Template("Fixture", ""));
  for (int item = 1; item <= 4; ++item) EXPECT_EQ(again.LinkPLItems.at(item, 2), f.rig.link.LinkPLItems.at(item, 2));
  EXPECT_EQ(Build_Link_Conditions(w2.condition_screen()), Build_Link_Conditions(w.condition_screen()));
  EXPECT_EQ(child<QComboBox>(w2, "cboServer")->currentText(), "QvLinkSecond");
  EXPECT_TRUE(w2.ConnectionOpen);

  // An unknown data source in a template is refused.
  {
    // Renames the stored data source behind the wizard's back. The block closes this connection
    // before the template is read again.
    Database db = Database::open(f.rig.context.CurrDB);
    db.execute("UPDATE LinkedTableName SET DSN = 'Elsewhere'");
  }
  f.box.messages.clear();
  EXPECT_FALSE(w2.Open_Template("Fixture", ""));
  ASSERT_EQ(f.box.messages.size(), 1u);
  EXPECT_EQ(f.box.messages[0].text, "Source Driver = Null or the saved DSN does not exist.");
  // An unknown name fails earlier, at reading the row, and so gives another message than an
  // unknown source.
  EXPECT_FALSE(w2.Open_Template("Nothing", ""));
  EXPECT_EQ(f.box.messages.back().text, "Error in retrieving Linked details.");
}

// Stores an AUS template over the fixture data source: item 3 <- Sales.
void store_fixture_template(const std::string& db_path, const std::string& name, const std::string& uid,
                            const std::array<std::string, 4>& conditions) {
  // The template is added before it is saved, as in the wizard, since Save_Template fills one that
  // exists. Type "*.mdb" makes Open_Template take its database branch, which shows the login and
  // the conditions.
  StoreSession session(db_path, StoreSession::Mode::Connection);
  Add_New_Template(session, name, "AUS");
  TemplateSource s;
  s.Path = "/data/fixture.db";
  s.FileType = "*.mdb";
  s.DSN = "QvLinkFixture";
  s.UID = uid;
  s.Conditions = conditions;
  LinkState link;
  // The tables need their dimensions and a second column before entry (3, 2) can be set. Sales is
  // the sixth of the fixture's seven columns, counted from 1.
  Dimension_Link_Tables(link, "AUS");
  link.LinkSources[kLinkPL].TableName = "Results";
  link.LinkPLItems.resize_columns(2);
  link.LinkPLItems.at(3, 2) = {"Sales", 6};
  ASSERT_TRUE(Save_Template(session, name, "AUS", s, link));
}

TEST(LinkWizardFixture, LibraryTemplateGivesTheYears) {
  FixtureRun f;
  f.rig.context.Library = true;
  // The fourth condition carries both years in one text; opening it in the library has to split
  // "2001to2003" into the start and the end box.
  store_fixture_template(f.rig.context.CurrDB, "Years", "", {"CompanyID=10", "Division=North", "None", "Yr=2001to2003"});
  LinkWizard w(f.rig.link, f.rig.context);
  ASSERT_TRUE(w.Open_Template("Years", ""));
  EXPECT_EQ(child<QLabel>(w, "lblKeyCode_3")->text(), "Yr");
  EXPECT_EQ(child<QLineEdit>(w, "txtStartYr")->text(), "2001");
  EXPECT_EQ(child<QLineEdit>(w, "txtEndYr")->text(), "2003");
}

TEST(LinkWizardFixture, PasswordAskedAndNeverStored) {
  FixtureRun f;
  // Stored with a user ID, and that is what makes the opening ask for a password; the template
  // above has none and asks nothing.
  store_fixture_template(f.rig.context.CurrDB, "Secured", "analyst", TemplateSource().Conditions);
  LinkWizard w(f.rig.link, f.rig.context);
  f.box.inputs = {std::string("s3cret-pass")};
  ASSERT_TRUE(w.Open_Template("Secured", ""));
  ASSERT_EQ(f.box.input_requests.size(), 1u);
  EXPECT_EQ(f.box.input_requests[0].prompt, "Password :");
  // The input box must hide what is typed.
  EXPECT_TRUE(f.box.input_requests[0].masked);
  EXPECT_EQ(child<QLineEdit>(w, "txtPWD")->text(), "s3cret-pass");
  EXPECT_EQ(child<QLineEdit>(w, "txtUID")->text(), "analyst");
  w.LinkTemplateName = "Secured";
  // The name is set, so saving asks only whether to overwrite; Yes keeps the name.
  f.box.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(w.Save_Link_Details());
  // Searches the raw bytes of the database file instead of its tables, so the password would be
  // found wherever it had been written.
  std::ifstream in(f.rig.context.CurrDB, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find("s3cret-pass"), std::string::npos);
}

TEST(LinkWizardFixture, StartMergesIntoTheCompany) {
  // Runs the wizard from the company's side: the runner opens it, the second function works it,
  // and Start merges the linked periods into the company.
  FixtureRun f;
  auto state = testing::make_empty_company("AUS", 3);
  // The company uses the rig's working database, which has the tables the wizard needs.
  state->company.CurrDB = f.rig.context.CurrDB;
  QtLinkWizardRunner runner(nullptr, f.rig.lib, [&](LinkWizardContext& c) { c.Connect = {}; },
                            [&](LinkWizard& w) {
                              f.run(w);
                              f.box.answers = {MsgAnswer::No};  // not saved at Start
                              // Queued, because the wizard begins its own event loop only after
                              // this function returns; the click on Start then arrives in it.
                              QTimer::singleShot(0, &w, [&w] { w.cmdBttn_Click(2); });
                            });
  bool headings = false;
  EXPECT_EQ(Link_External_Data_Source(*state, test_writes(*state), runner, f.rig.lib, [&] { headings = true; }),
            kLinkButtonStart);
  EXPECT_TRUE(headings);
  EXPECT_EQ(state->company.NumYrs, 3);
  // Row 3 is Sales, the item mapped by the run. Row 92 in the third period is the 3,360 that the
  // reconciliation page shows for the last year.
  EXPECT_EQ(state->engine.StatPLArr(3, 1), Cell(int32_t{1000}));
  EXPECT_EQ(state->engine.StatPLArr(92, 3).number(), 3360);
}

// The data source the list shows when the wizard opens is the chosen one,
// whatever an earlier wizard left: Connect connects to it at once. An entry
// shown later is the one the next Connect uses.
TEST(LinkWizard, ConnectsToTheSourceShownFromTheStart) {
  ScriptedPrompter box;
  WizardRig rig;
  // A leftover from an earlier wizard. If it still decided what Connect does, the workbook dialog
  // would run, return false, and no connection would be recorded.
  rig.link.LinkSourceFileType = "*.xls";
  rig.context.WorkbookDialogRunner = [](WorkbookFields&) { return false; };
  LinkWizard w(rig.link, rig.context);
  w.show();
  auto* servers = child<QComboBox>(w, "cboServer");
  ASSERT_EQ(servers->currentText(), "Alpha");
  QPushButton* action = child<QPushButton>(w, "cmdBttn_0");
  // No source is chosen first; the entry on show has to be enough.
  action->click();
  EXPECT_EQ(rig.source.connects, (std::vector<std::string>{"Alpha"}));
  EXPECT_EQ(rig.link.ConnectStage, 2);
  EXPECT_EQ(child<QComboBox>(w, "cboTableName")->count(), 2);

  // Changes the list without calling the handler, so the fall back to stage 1 has to come from the
  // list's own signal.
  servers->setCurrentText("Mid");
  EXPECT_EQ(rig.link.ConnectStage, 1);
  action->click();
  EXPECT_EQ(rig.source.connects, (std::vector<std::string>{"Alpha", "Mid"}));
  EXPECT_TRUE(box.messages.empty());
}

// The period boxes of the Queries tab show a whole year, and a finished
// retrieval leaves no bar part-way: full while its messages show, then gone.
TEST(LinkWizardFixture, WholeYearsAndAFullBar) {
  for (bool library : {false, true}) {
    SCOPED_TRACE(library ? "library" : "program");
    WizardRig rig;
    rig.context.Library = library;
    LinkWizard w(rig.link, rig.context);
    w.show();
    child<QTabWidget>(w, "SSTab1")->setCurrentIndex(2);
    // Lets the layout give the boxes their real widths before they are measured.
    QApplication::processEvents();
    std::vector<const char*> boxes = {"txtStartYr"};
    if (library) boxes.push_back("txtEndYr");
    for (const char* name : boxes) {
      SCOPED_TRACE(name);
      auto* box = child<QLineEdit>(w, name);
      // Setting the text leaves the cursor at the end, so a box that is too narrow would scroll
      // the first digits out of view.
      box->setText("2020");  // the cursor at its end
      EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance("2020"));
      // Nothing of the year is scrolled out at the left.
      EXPECT_EQ(box->cursorPositionAt(QPoint(box->contentsRect().left() + 3, box->height() / 2)), 0);
    }
    Save_Screenshot(w, library ? "link_wizard_queries_library" : "link_wizard_queries");
  }

  // Notes the bar at the moment each message appears, which the messages alone could not show
  // afterwards.
  struct Watching : ScriptedPrompter {
    QProgressBar* bar = nullptr;
    std::vector<int> seen;  // the bar at each message, -1 when hidden
    MsgAnswer show(const MessageRequest& r) override {
      seen.push_back(bar && bar->isVisible() ? bar->value() : -1);
      return ScriptedPrompter::show(r);
    }
  };
  FixtureRun f;
  // Built after the prompter in FixtureRun, so that the messages of this run come here.
  Watching watch;
  LinkWizard w(f.rig.link, f.rig.context);
  watch.bar = child<QProgressBar>(w, "ProgressBar1");
  w.show();
  f.run(w);
  ASSERT_EQ(f.rig.link.NumLinkedPeriods, 3);
  ASSERT_FALSE(watch.seen.empty());
  // At the last message the bar is either full or already hidden; any other value would be a bar
  // stopped part-way.
  EXPECT_TRUE(watch.seen.back() == 100 || watch.seen.back() == -1) << watch.seen.back();
  EXPECT_FALSE(watch.bar->isVisible());
}

// Compares the sizes first, so that the loops never read a cell the second table does not have.
// Rows and columns count from 1.
bool same_cells(const Table& a, const Table& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (int r = 1; r <= a.rows(); ++r)
    for (int c = 1; c <= a.cols(); ++c)
      if (!(a(r, c) == b(r, c))) return false;
  return true;
}

// The linked periods' years and months decide the headings. A company of 3
// periods whose year ends in June takes 3 periods of the fixture source.
// Without "No. Months" each period is taken as 12 months, and the analyst is
// told; without "Year" the headings have no year to start from when the
// first period is overwritten: Start is refused and nothing is merged, while
// an append keeps the company's own first year.
TEST(LinkWizardFixture, PeriodsNeedTheirYearAndMonths) {
  const std::string twelve =
      "No number of months was retrieved for the linked periods: each period without one is taken as 12 months. Map "
      "\"No. Months\" of the Statutory Profit & Loss to take them from the source.";
  const std::string no_year =
      "The linked periods have no year, and cannot be loaded. Map \"Year\" of the Statutory Profit & Loss, click "
      "Finish, then Start again.";
  struct Case {
    const char* name;
    std::vector<int> items;
    int16_t mode;
    std::string said;  // a message shown, or empty
    int16_t periods;   // 0: refused
    int first_year;    // of the headings afterwards
  };
  // Each case leaves out one item. Appending 3 periods to the company's 3 gives 6, and the
  // headings then start from its own 1991 instead of the linked 2001.
  const std::vector<Case> cases = {
      {"all mapped", {1, 2, 3, 4}, kLinkOverwriteAll, "", 3, 2001},
      {"no months", {1, 3, 4}, kLinkOverwriteAll, twelve, 3, 2001},
      {"no year", {2, 3, 4}, kLinkOverwriteAll, no_year, 0, 0},
      {"no year, appended", {2, 3, 4}, kLinkAppend, "", 6, 1991},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureRun f;
    auto state = testing::make_empty_company("AUS", 3);
    state->company.CurrDB = f.rig.context.CurrDB;
    state->company.CurrYearEndMonth = 6;
    // The first period's heading gives the company a year of its own for the append case, and the
    // 55 in row 3 is a figure that a refused Start must leave alone.
    writable(state->engine.StatPLArr)(1, 1) = Cell("Jun - 1991");
    writable(state->engine.StatPLArr)(3, 2) = Cell(int32_t{55});
    // A copy and not a reference, so that it still holds the old cells after the run.
    const EngineState before = state->engine;
    QtLinkWizardRunner runner(nullptr, f.rig.lib, [&](LinkWizardContext& x) { x.Connect = {}; },
                              [&](LinkWizard& w) {
                                f.run(w, c.items);
                                // Chosen after Finish and before Start; the other cases keep the
                                // wizard's default of overwriting all periods.
                                if (c.mode == kLinkAppend) w.option_Click(kLinkAppend);
                                QTimer::singleShot(0, &w, [&w] {
                                  // A Start that succeeds closes the wizard. If it is still open,
                                  // Start was refused, and the second button has to close it or
                                  // the runner would never return.
                                  child<QPushButton>(w, "cmdBttn_2")->click();                   // Start
                                  if (w.isVisible()) child<QPushButton>(w, "cmdBttn_1")->click();  // refused
                                });
                              });
    RecordingMainWindowView view;
    const int16_t button = Link_External_Data_Source(*state, test_writes(*state), runner, f.rig.lib,
                                                     [&] { Set_Period_Headings(*state, view); });
    const std::vector<std::string> texts = f.box.texts();
    const auto shown = [&texts](const std::string& t) {
      return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    // A case that expects no message is only checked for the twelve-month notice; the other texts
    // of the run do not matter here.
    EXPECT_TRUE(c.said.empty() ? !shown(twelve) : shown(c.said)) << ::testing::PrintToString(texts);
    if (c.periods == 0) {
      EXPECT_EQ(button, kLinkButtonCancel);
      EXPECT_EQ(state->company.NumYrs, 3);
      EXPECT_TRUE(same_cells(state->engine.StatPLArr, before.StatPLArr));
      EXPECT_TRUE(same_cells(state->engine.BSArr, before.BSArr));
      continue;
    }
    ASSERT_EQ(button, kLinkButtonStart);
    ASSERT_EQ(state->company.NumYrs, c.periods);
    for (int p = 1; p <= c.periods; ++p) {
      // The headings count up by a year from the first: 2001 to 2003 when overwritten, 1991 to
      // 1996 when appended.
      EXPECT_EQ(cell_text(state->engine.StatPLArr(1, p)), "Jun - " + std::to_string(c.first_year + p - 1)) << p;
      EXPECT_EQ(cell_leading_number(state->engine.StatPLArr(2, p)), 12) << p;
    }
    EXPECT_EQ(state->engine.StatPLArr(3, c.periods), Cell(int32_t{1200}));  // the last linked sales
  }
}

// From a workbook the headings are the linked years as they stand, so every
// period needs its year and its months: without either, Start is refused
// naming what to map, and nothing is merged.
TEST(LinkWizard, WorkbookPeriodsNeedTheirYearAndMonths) {
  struct Case {
    const char* name;
    std::vector<int> items;  // 1 Year, 2 No. Months, 3 Sales: worksheet rows 2, 3, 4
    std::string refused;     // empty: merged
  };
  const std::vector<Case> cases = {
      {"all mapped", {1, 2, 3}, ""},
      {"no year", {2, 3}, "The linked periods have no year, and cannot be loaded. Map \"Year\" of the Statutory "
                          "Profit & Loss, click Finish, then Start again."},
      {"no months", {1, 3}, "The linked periods have no number of months, and cannot be loaded. Map \"No. Months\" "
                            "of the Statutory Profit & Loss, click Finish, then Start again."},
      {"neither", {3}, "The linked periods have no year and no number of months, and cannot be loaded. Map \"Year\" "
                       "and \"No. Months\" of the Statutory Profit & Loss, click Finish, then Start again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPrompter box;
    WizardRig rig;
    auto state = testing::make_empty_company("AUS", 3);
    state->company.CurrDB = rig.context.CurrDB;
    // Kept to show that a refused Start has changed nothing in the Profit & Loss.
    const EngineState before = state->engine;
    QtLinkWizardRunner runner(
        nullptr, rig.lib,
        [&](LinkWizardContext& x) {
          x.DriverManager = rig.context.DriverManager;
          // Reads the labels into the company's own link state and not the rig's, because the
          // runner opens the wizard on that one.
          x.WorkbookDialogRunner = [&state](WorkbookFields& f) {
            f.DBPath = std::string(QV_LINK_TESTDATA) + "/";
            f.DBName = "link_fixture.xls";
            f.LinkedPath = f.DBPath + f.DBName;
            f.Row = {"1", "5"};
            f.Col = {"B", "D"};
            return Read_Workbook_Row_Labels(state->link, f.LinkedPath, 1, 5, 1);
          };
        },
        [&](LinkWizard& w) {
          choose_dsn(w, kWorkbookSourceName);
          for (int item : c.items) {
            w.lstFieldNames_DblClick(item - 1);
            // The range starts at worksheet row 1 and the grid counts from 0, so item 1 goes to
            // grid row 1, which is worksheet row 2 with the years.
            w.MSFlexGrid1_DblClick(item, 0);
          }
          w.cmdBttn_Click(0);  // Finish
          // Queued for the wizard's event loop. A refused Start leaves it open, and the cancel
          // then lets the runner return.
          QTimer::singleShot(0, &w, [&w] {
            child<QPushButton>(w, "cmdBttn_2")->click();                   // Start
            if (w.isVisible()) child<QPushButton>(w, "cmdBttn_1")->click();  // refused: Cancel
          });
        });
    const int16_t button = Link_External_Data_Source(*state, test_writes(*state), runner, rig.lib, [] {});
    const std::vector<std::string> texts = box.texts();
    if (!c.refused.empty()) {
      EXPECT_NE(std::find(texts.begin(), texts.end(), c.refused), texts.end()) << ::testing::PrintToString(texts);
      EXPECT_EQ(button, kLinkButtonCancel);
      EXPECT_TRUE(same_cells(state->engine.StatPLArr, before.StatPLArr));
      continue;
    }
    ASSERT_EQ(button, kLinkButtonStart) << ::testing::PrintToString(texts);
    ASSERT_EQ(state->company.NumYrs, 3);
    for (int p = 1; p <= 3; ++p) {
      // The heading is the bare year, 2001 to 2003, without the closing month that a database
      // source gets in front.
      EXPECT_EQ(cell_text(state->engine.StatPLArr(1, p)), std::to_string(2000 + p)) << p;
      EXPECT_EQ(cell_leading_number(state->engine.StatPLArr(2, p)), 12) << p;
    }
  }
}

}  // namespace
}  // namespace qv
