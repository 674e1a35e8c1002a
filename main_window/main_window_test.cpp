/*
 * Drives the real window, and in some tests the whole program, through menu items, toolbar
 * positions, arrows and typed text, then checks the tables, change flags and screens that result.
 * The window keeps a reference to the state, so the state is created first and outlives it.
 * Dialogs that block the call opening them are worked by a timer queued beforehand, which fires
 * inside the dialog's own event loop. Messages go to a scripted prompter, whose list shows what
 * the user would have seen, and files live in a temporary folder.
 */
#include "main_window.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "app_state.h"
#include "busy_cursor.h"
#include "command_boundary.h"
#include "company_panel.h"
#include "display_check.h"
#include "kept_connection.h"
#include "main_menu_screen.h"
#include "consolidation_screen.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "qv_error.h"
#include "recalc_fixture.h"
#include "current_liabilities_section.h"
#include "rec_asset_dialog.h"
#include "statbs_screen.h"
#include "statement_table_test_support.h"
#include "statpl_screen.h"
#include "statpl_us_screen.h"
#include "statbs_us_screen.h"
#include "us_balance_sections.h"
#include "us_current_assets_section.h"
#include "us_current_liabilities_section.h"
#include "us_other_assets_section.h"
#include "us_other_liabilities_section.h"
#include "change_equity_screen.h"
#include "retained_earnings_screen.h"
#include "open_screen.h"
#include "screenshot.h"
#include "year_column_dialog.h"
#include "year_column_grid.h"
#include "additional_adjustments_screen.h"
#include "adjustment_commands.h"
#include "operating_leases_screen.h"
#include "scripted_prompter.h"
#include "quarvel_dbase.h"
#include "screen_registry.h"
#include "screenshot.h"
#include "shipped_files.h"
#include "template_file_fixture.h"
#include "test_dir.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;
using testing::TestDir;

class MainWindowTest : public ::testing::Test {
 protected:
  // Two process-wide settings are replaced for the length of a test: the terminate hook, so that a
  // program end leaves its status in ended_, and the busy cursor, so that an hourglass becomes a
  // Qt override cursor the tests can look for.
  MainWindowTest() {
    previous_hook_ = set_terminate_hook([this](int status) { ended_ = status; });
    previous_cursor_ = set_busy_cursor(&busy_cursor_);
  }
  // The body runs before the members are destroyed, so the earlier cursor and hook are back in
  // place while busy_cursor_ and ended_ still exist. Without this the process would keep a pointer
  // to a destroyed cursor and a hook into a destroyed fixture.
  ~MainWindowTest() override {
    set_busy_cursor(previous_cursor_);
    set_terminate_hook(previous_hook_);
  }

  // A program folder holding the shipped files as the build writes them
  // (the build's own copies change once the program has run beside them).
  void copy_shipped_files() { shipped::Write_Shipped_Files(dir_.path().string(), "Test123"); }

  TestDir dir_;
  ScriptedPrompter prompter_;
  std::optional<int> ended_;
  TerminateHook previous_hook_;
  QtBusyCursor busy_cursor_;
  BusyCursor* previous_cursor_ = nullptr;
};

// The environment names a display for the platform the window system will
// use, or the program says it has none before asking.
TEST(DisplayCheck, MissingOnlyWhenThePlatformsDisplayIsNotNamed) {
  // A null pointer stands for a variable that is not set and "" for one set to nothing; both count
  // as not named. With no platform given, either display will do. A named platform needs its own:
  // xcb is missing with just "wayland-0" there, and wayland is missing with just ":0". The
  // platforms offscreen and vnc need neither.
  struct Case {
    const char* platform;
    const char* display;
    const char* wayland;
    bool missing;
  } cases[] = {
      {nullptr, nullptr, nullptr, true},   {"", "", "", true},           {nullptr, ":0", nullptr, false},
      {nullptr, nullptr, "wayland-0", false}, {"xcb", nullptr, "wayland-0", true}, {"xcb:foo=1", ":1", nullptr, false},
      {"wayland", ":0", nullptr, true},    {"wayland-egl", nullptr, "w", false}, {"offscreen", nullptr, nullptr, false},
      {"vnc", nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    const auto missing = Missing_Display(c.platform, c.display, c.wayland);
    EXPECT_EQ(missing.has_value(), c.missing) << (c.platform ? c.platform : "(none)") << " / "
                                              << (c.display ? c.display : "(none)");
    // The expectation above lets the test go on after a mismatch, so the optional is tested again
    // before it is dereferenced.
    if (missing) {
      EXPECT_EQ(*missing, kNoDisplayMessage);
    }
  }
}

TEST_F(MainWindowTest, OpensWithAnEmptyDocumentArea) {
  AppState state;
  MainWindow w(state);
  EXPECT_EQ(w.windowTitle(), "Quarvex");
  ASSERT_NE(w.mdi_area(), nullptr);
  // load() is not called here: the constructor alone builds the menus and bars and opens no child
  // screen. The main menu screen arrives with show_main_menu.
  EXPECT_TRUE(w.mdi_area()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, ToolbarKeysAndTipsInOrder) {
  AppState state;
  MainWindow w(state);
  // Row i describes position i + 1, and a null key marks a separator. The row of tbStatPL has
  // index 13, so the button is position 14, the number the other tests use for it. The doubled
  // ampersands are compared as stored, not as they would be painted.
  const char* expected[][2] = {{"tbPrint", "Print"},
                               {"tbOpen", "Open"},
                               {"tbSave", "Save"},
                               {nullptr, nullptr},
                               {"tbView", "View Reports"},
                               {nullptr, nullptr},
                               {"tbConsol", "Consolidate Files"},
                               {"tbTransf", "Transfer File to Ostrapel"},
                               {nullptr, nullptr},
                               {"tbMainMenu", "Main Menu"},
                               {nullptr, nullptr},
                               {"tbLock", "Lock/Unlock Password"},
                               {nullptr, nullptr},
                               {"tbStatPL", "Statutory Profit && Loss"},
                               {"tbSHEqty", "S/H Equity"},
                               {"tbStatBS", "Statutory Balance Sheet"},
                               {"tbAdj", "Additional Adjustments"},
                               {"tbAT", "Audit Trail"},
                               {"tbValuePL", "Value Profit && Loss"},
                               {"tbValueBS", "Value Balance Sheet"},
                               {"tbValueReport", "Value Report"},
                               {"tbGraph", "Graphical Comparison"},
                               {"tbValuation", "Valuation"},
                               {"tbECN", "Economic Value Added "},
                               {"tbSpread", "Spread"}};
  for (int position = 1; position <= 25; ++position) {
    QAction* a = w.toolbar_item(position);
    const auto& e = expected[position - 1];
    if (!e[0]) {
      EXPECT_TRUE(a->isSeparator()) << position;
      continue;
    }
    EXPECT_FALSE(a->isSeparator()) << position;
    EXPECT_EQ(a->objectName().toStdString(), e[0]) << position;
    EXPECT_EQ(a->toolTip().toStdString(), e[1]) << position;
  }
  QAction* panel = w.toolbar_item(26);
  EXPECT_EQ(panel->objectName(), "QVCurrComp");
  EXPECT_EQ(w.toolbar()->widgetForAction(panel), w.company_panel());
  EXPECT_EQ(w.company_panel()->objectName(), "CurrCom");
  EXPECT_EQ(w.toolbar()->actions().size(), 26);
  // The toolbar ends at position 26. Asking for the next one raises an error in place of returning
  // a null action, so a wrong position shows at the call and not at a later use of the pointer.
  EXPECT_THROW(w.toolbar_item(27), QvError);
}

TEST_F(MainWindowTest, MenusByIndexWithCaptionsAndShortcuts) {
  AppState state;
  MainWindow w(state);
  struct Item {
    const char* caption;
    const char* shortcut;
  };
  // An item's place in its list is the index by which commands and view calls address it, so
  // adding or removing an entry moves the numbers of those after it. Counted this way "E&xit" is
  // File 17, "Import - &Export" is File 11 and "Statement of Changes in S/H &Eqty" is GoTo 10.
  const std::pair<MainMenu, std::vector<Item>> menus[] = {
      {MainMenu::File,
       {{"&New", "Ctrl+N"}, {"&Open", "Ctrl+O"}, {"&Save", "Ctrl+S"}, {"Save &As", ""}, {"&Delete", ""},
        {"-", ""}, {"&Print", "Ctrl+P"}, {"-", ""}, {"S&hift Left", ""}, {"&Consolidation", ""},
        {"&Transfer", ""}, {"Import - &Export", ""}, {"Comparison", ""}, {"-", ""}, {"Data &Base", ""},
        {"DBase &Link", ""}, {"-", ""}, {"E&xit", ""}}},
      {MainMenu::View, {{"&Reports", "Ctrl+R"}}},
      {MainMenu::GoTo,
       {{"Statutory &Profit &&Loss", ""}, {"Statutory &Balance Sheet", ""}, {"&Additional VBA Adjustments", ""},
        {"&Operating Leases", ""}, {"A&udit Trail", ""}, {"VBA Profit && &Loss", ""}, {"VBA Balance &Sheet", ""},
        {"Value &Report", ""}, {"&Cost of Capital (WACC)", ""}, {"W/Off of Asset &Depreciation", ""},
        {"Statement of Changes in S/H &Eqty", ""}, {"-", ""}, {"&Main Menu", ""}}},
      {MainMenu::Edit,
       {{"Turn All EcnV Adjustments ON", ""}, {"Turn All CVA Adjustments ON", ""}, {"Turn All Adjustments OFF", ""},
        {"-", ""}, {"Adjustment &Table", ""}, {"-", ""}, {"&Lock Adjustments", ""}, {"&Unlock Adjustments", ""},
        {"-", ""}, {"Update &Database Adjustments", ""}, {"-", ""}, {"Add Last Period", ""},
        {"Delete Last Period", ""}, {"-", ""}, {"Change Field Names", ""}}},
      {MainMenu::Country, {{"&United States", ""}, {"&Australia", ""}, {"United &Kingdom", ""}}},
      {MainMenu::Help,
       {{"&Contents", ""}, {"&Search for Help On..", ""}, {"-", ""}, {"&Overview of Quarvel", ""},
        {"System Requirements", ""}, {"-", ""}, {"&About Quarvel", ""}}},
      {MainMenu::Tool, {{"&Calculator", "Ctrl+K"}}}};
  const char* titles[] = {"&File", "&View", "&GoTo", "&Edit", "&Country", "&Help", "&Tool"};
  int m = 0;
  for (const auto& [menu, items] : menus) {
    // The titles run parallel to the menus through m, so both lists have to keep the same order.
    EXPECT_EQ(w.menu(menu)->title().toStdString(), titles[m++]);
    // A different count ends the test here, because the loop below asks the window for as many
    // items as the list expects.
    ASSERT_EQ(w.menu_item_count(menu), static_cast<int>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      QAction* a = w.menu_item(menu, static_cast<int>(i));
      if (std::string(items[i].caption) == "-") {
        EXPECT_TRUE(a->isSeparator()) << i;
        continue;
      }
      EXPECT_EQ(a->text().toStdString(), items[i].caption);
      // An action without a shortcut gives an empty text, so the entries with "" also check that
      // no shortcut has been assigned.
      EXPECT_EQ(a->shortcut().toString().toStdString(), items[i].shortcut) << items[i].caption;
    }
  }
}

// The company panel keeps to its room on the toolbar whatever the name: a
// name longer than the room shows cut with "…" at its end and whole in the
// panel's tool tip, and every toolbar button stays on the toolbar; a name
// that fits shows whole.
TEST_F(MainWindowTest, ALongCompanyNameIsCutToThePanelWithTheWholeNameAsItsTip) {
  AppState state;
  MainWindow w(state);
  w.resize(1024, 768);
  w.show();
  struct Case {
    QString name;
    bool cut;
  };
  // The names follow one another on the same window, so the empty name at the end also shows that
  // nothing of a cut name is left behind. The first long name is one unbroken run of wide letters;
  // the second has spaces, 15 times 16 characters less the trailing one, 239 in length.
  for (const Case& c : {Case{"Demo Company Pty Ltd", false}, Case{QString(255, 'W'), true},
                        Case{QString("Harbor Holdings ").repeated(15).trimmed(), true}, Case{"", false}}) {
    SCOPED_TRACE(c.name.left(20).toStdString());
    w.set_company_caption(c.name.toStdString());
    // A change of text reaches the layout through posted events. They have to be processed before
    // the geometry and the shown text are measured, or the old sizes would be compared.
    QApplication::processEvents();
    CompanyPanel* panel = w.company_panel();
    EXPECT_EQ(panel->text(), c.name);
    EXPECT_EQ(panel->toolTip(), c.name);
    // text() keeps the whole name while shown_text() is the piece that fits, so the two differ
    // exactly when the name has been cut.
    EXPECT_EQ(panel->shown_text() != c.name, c.cut) << panel->shown_text().toStdString();
    if (c.cut) {
      EXPECT_TRUE(panel->shown_text().endsWith(QChar(0x2026)));
    }
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->shown_text()), panel->contentsRect().width());
    EXPECT_LE(panel->geometry().right(), w.toolbar()->contentsRect().right());
    // A Qt toolbar that runs out of room hides the widgets that no longer fit behind its extension
    // button. A company panel that grew with its name would therefore show up here as a button
    // that is not visible.
    for (QAction* a : w.toolbar()->actions()) {
      if (!a->isSeparator()) {
        EXPECT_TRUE(w.toolbar()->widgetForAction(a)->isVisible()) << a->objectName().toStdString();
      }
    }
    if (c.cut) Save_Screenshot(w, "main_window_long_company_name");
  }
}

TEST_F(MainWindowTest, ViewCallsSetTheWidgets) {
  AppState state;
  MainWindow w(state);
  // The calls go through the interface the load and the commands use, while the results are read
  // from the widgets themselves.
  MainWindowView& view = w;
  view.set_toolbar_button_enabled(14, false);
  EXPECT_FALSE(w.toolbar_item(14)->isEnabled());
  // Position 26 holds a widget in place of a button, so the call has to reach the panel itself.
  view.set_toolbar_button_enabled(26, false);
  EXPECT_FALSE(w.company_panel()->isEnabled());
  view.set_menu_item_enabled(MainMenu::GoTo, 10, false);
  EXPECT_FALSE(w.menu_item(MainMenu::GoTo, 10)->isEnabled());
  view.set_menu_item_checked(MainMenu::Country, 1, true);
  EXPECT_TRUE(w.menu_item(MainMenu::Country, 1)->isChecked());
  view.set_page_text("2001 - 2006");
  EXPECT_EQ(w.page_box()->text(), "2001 - 2006");
  EXPECT_TRUE(w.page_box()->isReadOnly());
  view.set_company_caption("Demo Company Pty Ltd");
  EXPECT_EQ(w.company_panel()->text(), "Demo Company Pty Ltd");
  view.set_arrow_enabled(3, false);
  EXPECT_FALSE(w.arrow(3)->isEnabled());
  EXPECT_EQ(w.arrow(0)->toolTip(), "View Previous Years");
  EXPECT_EQ(w.arrow(3)->toolTip(), "View Next Years");
  view.set_progress_bar_visible(true);
  view.set_progress_value(42);
  EXPECT_EQ(w.progress_bar()->value(), 42);
  // The bar runs to 100, so the values given to set_progress_value are percentages.
  EXPECT_EQ(w.progress_bar()->maximum(), 100);
}

TEST_F(MainWindowTest, LoadLeavesTheWindowWithoutACompany) {
  // The load reads the configuration and lock files under the names held in the state. The copies
  // have to exist and the paths have to be set before load() is called, otherwise it would end the
  // program at the lock file.
  copy_shipped_files();
  auto state = std::make_unique<AppState>();
  Set_Program_Paths(state->company, dir_.path().string());
  MainWindow w(*state);
  w.load();
  EXPECT_EQ(state->company.CurrCountry, "AUS");
  EXPECT_TRUE(w.menu_item(MainMenu::Country, 1)->isChecked());
  EXPECT_FALSE(w.menu_item(MainMenu::Country, 0)->isChecked());
  EXPECT_FALSE(w.toolbar_item(14)->isEnabled());
  // Open and Exit need no company and stay on, while the statutory P&L button and the GoTo entry
  // of the equity statement wait for one.
  EXPECT_TRUE(w.toolbar_item(2)->isEnabled());
  EXPECT_FALSE(w.menu_item(MainMenu::GoTo, 10)->isEnabled());
  EXPECT_TRUE(w.menu_item(MainMenu::File, 17)->isEnabled());
  // isVisibleTo asks whether the bar has been hidden itself. isVisible() would also be false for a
  // bar whose window is not on the screen, and would then say nothing about the load.
  EXPECT_FALSE(w.progress_bar()->isVisibleTo(&w));
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.arrow(i)->isEnabled()) << i;
  ASSERT_NE(w.main_menu_screen(), nullptr);
  EXPECT_EQ(w.mdi_area()->subWindowList().size(), 1);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(w.main_menu_screen()->button(i)->isEnabled()) << i;
  EXPECT_EQ(w.main_menu_screen()->button(0)->text(), "Statutory Profit && Loss");
  EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
  // load() shows an hourglass while it runs; an override cursor left at this point would mean one
  // that was put on and not taken off.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(MainWindowTest, SplashHandsOverOnlyOnceLoaded) {
  CompanyState company;
  int shown = 0;
  // The callback stands for the hand-over to the main window and counts how often it happens. The
  // timer is checked but not waited for: the test calls tick() itself, so it does not depend on
  // the 750 milliseconds passing.
  auto* splash = new WelcomeScreen(company, [&] { ++shown; });
  EXPECT_EQ(splash->timer()->interval(), 750);
  EXPECT_TRUE(splash->timer()->isActive());
  splash->show();
  // A tick before the loading is finished must change nothing: the splash stays up and the next
  // tick tries again.
  splash->tick();  // still loading
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(splash->isVisible());
  splash->load();
  EXPECT_TRUE(splash->loaded());
  splash->tick();
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_FALSE(splash->timer()->isActive());
  // A tick that arrives after the hand-over must not start a second main window, so the count
  // stays at 1.
  splash->tick();
  EXPECT_EQ(shown, 1);
  delete splash;
}

TEST_F(MainWindowTest, ProgramStartsOverACopyOfTheShippedFolder) {
  copy_shipped_files();
  Program program(StartUpEnvironment{1024, 768, dir_.path().string()});
  // start() leaves the splash loaded and no main window yet. The main window is made by the
  // splash's tick, which the tests of the whole program call directly in place of running the
  // event loop until the timer fires.
  program.start();
  ASSERT_NE(program.splash(), nullptr);
  EXPECT_EQ(program.main_window(), nullptr);
  program.splash()->tick();
  ASSERT_NE(program.main_window(), nullptr);
  EXPECT_TRUE(program.main_window()->isVisible());
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(program.state().company.CurrDB, dir_.file("DEMODB2.mdb"));
  EXPECT_EQ(program.state().company.CurrCountry, "AUS");
  EXPECT_EQ(program.state().company.AdjLocked, 0);
  EXPECT_FALSE(program.exit_status());
  EXPECT_FALSE(ended_);
}

// Ended by the system (a logout, a shutdown), the program does what Exit
// does without a question: the country is kept in the configuration file,
// the unsaved changes are left unsaved, the working database's connection
// closes, and the event loop ends with status 0.
TEST_F(MainWindowTest, ProgramEndedByTheSystemEndsAsExitDoesWithoutAQuestion) {
  copy_shipped_files();
  const std::string demo = dir_.file("DEMODB2.mdb");
  // Binary mode gives the bytes as they lie on the disk, so the comparison of the database before
  // and after is exact and the CRLF of the configuration file can be searched for.
  auto bytes = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  Program program(StartUpEnvironment{1024, 768, dir_.path().string()});
  program.start();
  program.splash()->tick();
  ASSERT_NE(program.main_window(), nullptr);
  // The connection has to be open before the signal, otherwise finding it closed afterwards would
  // prove nothing. The bytes are taken after it is open, so whatever opening may write does not
  // count as a change.
  ASSERT_TRUE(keep_working_connection(program.state().working_database, demo));
  const std::string stored = bytes(demo);
  program.state().company.CurrCountry = "US";
  // With both flags set there are unsaved changes at the end. The empty message list and the
  // unchanged database then show that they were neither asked about nor stored.
  program.state().company.DataChanged = 1;
  program.state().company.FileChanged = 1;
  // A guard against hanging: if the signal does not end the event loop within ten seconds, the
  // loop ends with 99 and the comparison with 0 fails.
  QTimer stop;
  stop.setSingleShot(true);
  QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  stop.start(10000);
  // The signal is raised from inside the running event loop, since it is exec() that has to return
  // because of it. The leading :: picks the C library's function; a plain raise in this namespace
  // is the program's own call for raising an error.
  QTimer::singleShot(0, qApp, [] { ::raise(SIGTERM); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_FALSE(working_connection_open(program.state().working_database));
  EXPECT_EQ(bytes(demo), stored);
  // These are the files SQLite keeps beside an open database. One left over would mean that the
  // connection did not close properly or that a transaction was still pending.
  for (const char* side : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(std::filesystem::exists(demo + side)) << side;
  const std::string ini = bytes(dir_.file("Quarvel.ini"));
  EXPECT_NE(ini.find("US\r\n"), std::string::npos) << ini;
  // The status comes from the event loop's return value here, so the program's own exit status
  // stays unset, unlike after a failed start.
  EXPECT_FALSE(program.exit_status());
}

TEST_F(MainWindowTest, CorruptLockFileEndsTheProgramBeforeTheMainWindow) {
  copy_shipped_files();
  // The shipped lock file is replaced by two short lines. The splash loads without trouble; the
  // failure has to appear when the tick loads the main window.
  std::ofstream(dir_.file("AdjFile.txt"), std::ios::binary | std::ios::trunc) << "\"x\"\r\n0\r\n";
  Program program(StartUpEnvironment{1024, 768, dir_.path().string()});
  program.start();
  program.splash()->tick();
  // A window whose load has ended the program is not kept, so the caller finds a null pointer
  // together with a failure status. The hook and exit_status() must agree on that status.
  EXPECT_EQ(program.main_window(), nullptr);
  EXPECT_EQ(program.exit_status(), kExitStatusFailure);
  EXPECT_EQ(ended_, kExitStatusFailure);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [25].", 0), 0u);
}

TEST_F(MainWindowTest, CommandBoundaryReportsAndKeepsTheState) {
  AppState state;
  MainWindow w(state);
  state.company.DataChanged = 1;
  state.company.FileChanged = 1;
  // The pointer is set directly, without a guard object that would take it off as the stack
  // unwinds. If it is gone afterwards, the command boundary removed it.
  w.run_command([&] {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    raise(kSubscript);
  });
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(prompter_.messages[0].title, "Quarvex");
  EXPECT_NE(prompter_.messages[0].text.find("Subscript out of range"), std::string::npos);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // The boundary undoes nothing: flags that were set before the failing command are still set, so
  // changes the user has made still count as unsaved.
  EXPECT_EQ(state.company.DataChanged, 1);
  EXPECT_EQ(state.company.FileChanged, 1);

  // Ending the program is not an error to report.
  w.run_command([] { End_Program(kExitStatusOk); });
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(ended_, kExitStatusOk);
}

// A recalculation step that fails with a std::exception inside a command:
// whether the command runs its steps inside their own boundary or lets the
// error reach the window's, the analyst sees one message of the same form,
// the pointer is back, and the typed figure and the change flags stay.
TEST_F(MainWindowTest, FailingRecalculationStepInsideACommand) {
  // The two rounds differ in where the exception stops. With its own boundary,
  // Run_At_Command_Boundary returns false and the command goes on to set went_on; without it the
  // exception leaves the command and went_on stays false. The prompter belongs to the fixture, so
  // its messages are cleared for each round.
  for (bool own_boundary : {true, false}) {
    AppState state;
    MainWindow w(state);
    prompter_.messages.clear();
    writable(state.engine.StatPLArr) = Table(3, 44);
    bool went_on = false;
    w.run_command([&] {
      // One hourglass is put on here and another inside the step, so two are on when the exception
      // is thrown. The pointer is back only if both come off.
      HourglassGuard command_hourglass;
      writable(state.engine.StatPLArr)(3, 1) = Cell(int32_t{1250});  // the commit stores the analyst's figure
      state.company.DataChanged = 1;
      state.company.FileChanged = 1;
      auto steps = [] {
        HourglassGuard step_hourglass;
        // A standard exception, not the program's own error type. Its text appears under the fixed
        // first line of the message, so the reader learns what failed as well as that it failed.
        throw std::out_of_range("period 45 of the valuation table");
      };
      if (own_boundary)
        EXPECT_FALSE(Run_At_Command_Boundary(steps));
      else
        steps();
      went_on = true;
    });
    ASSERT_EQ(prompter_.messages.size(), 1u) << own_boundary;
    const MessageRequest& m = prompter_.messages[0];
    EXPECT_EQ(m.text, "The command could not be completed.\nperiod 45 of the valuation table");
    EXPECT_EQ(m.title, "Quarvex");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);
    EXPECT_EQ(went_on, own_boundary);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(state.engine.StatPLArr(3, 1), Cell(int32_t{1250}));
    EXPECT_EQ(state.company.DataChanged, 1);
    EXPECT_EQ(state.company.FileChanged, 1);
  }
}

// The window closes only when the guard lets it (File "Exit" included), and
// then writes the country back once.
TEST_F(MainWindowTest, ClosesOnlyWhenTheBalanceSheetBalances) {
  auto state = std::make_unique<AppState>();
  state->company.CurrCountry = "AUS";
  state->company.NumYrs = 1;
  writable(state->engine.BSArr) = Table(161, 44);
  writable(state->engine.StatPLArr) = Table(96, 44);
  // Row 140 holds 10 while row 155 is still empty, so the two totals the guard compares disagree
  // for the single period. Writing the same 10 into row 155 further down is what lets the window
  // close.
  writable(state->engine.BSArr)(140, 1) = Cell(int32_t{10});
  state->company.IniFileName = dir_.file("Quarvel.ini");
  MainWindow w(*state);
  w.show();
  w.show_main_menu();
  // Exit takes the same way as closing the window. Being refused, it leaves the window open on the
  // balance sheet screen, where the difference can be corrected.
  w.menu_item(MainMenu::File, 17)->trigger();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.screens().active_form_name(), "StatBSFrm");
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text.rfind("Total Net Asset is NOT equal", 0), 0u);
  // The country is written after the guard has agreed, so a refused close leaves no configuration
  // file behind.
  EXPECT_FALSE(std::filesystem::exists(state->company.IniFileName));

  writable(state->engine.BSArr)(155, 1) = Cell(int32_t{10});
  EXPECT_TRUE(w.close());
  EXPECT_FALSE(w.isVisible());
  std::ifstream ini(state->company.IniFileName, std::ios::binary);
  // There was no file before, so the two lines ahead of the country come out empty. The country
  // still lands on the third line, which is where the next load looks for it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(ini), {}), "\r\n\r\nCountry Last Accessed = AUS\r\n");
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, ArrowClickStoresThenMovesThePage) {
  auto state = testing::make_empty_company("AUS", 12);
  // The page box takes its years from these headings. Starting at period 2 the six shown periods
  // run from "Jun - 2002" to "Jun - 2007", which gives "2002 - 2007" below.
  for (int p = 1; p <= 12; ++p) writable(state->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  state->company.FirstDispPeriod = 1;
  MainWindow w(*state);
  w.show();
  // The arrow stores the columns of the open entry screen, so one has to be open before the click.
  // Its dynamic type is checked, because the grid and its row names belong to this class.
  w.commands().Process_StatPL_Cmd();
  auto* statpl = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
  ASSERT_NE(statpl, nullptr);
  // The operating profit typed into the first shown period reaches the
  // P&L table (row 64) before the page moves.
  statpl->grid().cell(StatPLFrm::kOpProf, 0)->setText("1234");
  // setText alone confirms nothing: no key is pressed and no focus moves, so the figure exists in
  // the box alone. The click has to collect it from there, and it must do so for period 1 before
  // the column stands for period 2.
  w.arrow(2)->click();
  EXPECT_EQ(cell_leading_number(state->engine.StatPLArr(64, 1)), 1234.0);
  EXPECT_EQ(state->company.FirstDispPeriod, 2);
  EXPECT_EQ(w.page_box()->text(), "2002 - 2007");
}

// The window is destroyed while the main menu's year-end box has the focus
// and holds a month not yet taken: none of the box's handlers runs on the
// window being taken apart, so the month and the period headings stay.
TEST_F(MainWindowTest, DestroyedWithTheFocusInTheYearEndBoxRunsNoHandler) {
  auto state = testing::make_empty_company("AUS", 12);
  for (int p = 1; p <= 12; ++p) writable(state->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  state->company.CurrComName = "Acme";
  state->company.CurrYearEndMonth = 6;
  // The window is held by a pointer so that the test can destroy it at a chosen moment while the
  // state lives on and can be examined.
  auto w = std::make_unique<MainWindow>(*state);
  w->show();
  w->activateWindow();
  w->show_main_menu();
  MainMenuScreen* menu = w->main_menu_screen();
  ASSERT_NE(menu, nullptr);
  // Showing a company is what makes the year-end box ready for typing; the assertion below makes
  // sure of it before the focus is set.
  menu->Show_Company(*state);
  QLineEdit* box = menu->txtYearEnd();
  ASSERT_FALSE(box->isReadOnly());
  box->setFocus();
  QApplication::processEvents();
  // The focus is the point of the test: a widget that has it loses it while being destroyed, and
  // that could start the handler. Without the focus the test would pass without checking anything.
  ASSERT_EQ(QApplication::focusWidget(), box);
  box->setText("3");
  w.reset();
  // The box held 3 and the state 6. A handler run during the destruction would have taken the
  // month over and changed the headings, so an unchanged 6 and "Jun - 2001" show that none ran.
  EXPECT_EQ(state->company.CurrYearEndMonth, 6);
  EXPECT_EQ(state->engine.StatPLArr(1, 1).text(), "Jun - 2001");
  EXPECT_TRUE(prompter_.messages.empty());
}

// A US company of eight periods on its statement of changes in shareholders'
// equity: a figure typed into the first period without confirming it is
// stored with the period's equity totals before the page moves on.
TEST_F(MainWindowTest, ArrowClickStoresTheEquityPageWithItsTotals) {
  auto state = testing::make_empty_company("US", 8);
  for (int p = 1; p <= 8; ++p) writable(state->engine.StatPLArr)(1, p) = Cell("Dec - " + std::to_string(2000 + p));
  writable(state->engine.BSArr)(79, 1) = Cell(1000.0);
  writable(state->engine.BSArr)(31, 1) = Cell(1000.0);  // the current assets' total that gives it
  state->company.FirstDispPeriod = 1;
  MainWindow w(*state);
  // The equity screen is opened on period 1, where the assets of 1,000 have nothing against them
  // yet.
  w.show();
  w.commands().Process_ChangeSHEqty_Cmd();
  ASSERT_EQ(w.screens().active_form_name(), "frmChangeSHEqty");
  auto* screen = dynamic_cast<frmChangeSHEqty*>(w.screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  screen->grid().cell(frmChangeSHEqty::kOther, 0)->setText("250");
  w.arrow(2)->click();
  EXPECT_EQ(state->company.FirstDispPeriod, 2);
  EXPECT_EQ(cell_leading_number(state->engine.ChangeEqtyArr(10, 1)), 250);
  EXPECT_EQ(cell_leading_number(state->engine.BSArr(155, 1)), 250);
  EXPECT_EQ(cell_leading_number(state->engine.BSArr(159, 1)), 250);
  // The typed 250 raises the equity totals in rows 155 and 159 from nothing to 250. Against assets
  // of 1,000 this leaves a difference of 1,000 - 250 = 750. It proves that the totals were worked
  // out during the store and not just the typed cell copied.
  EXPECT_EQ(cell_leading_number(state->engine.BSArr(169, 1)), 750);
  EXPECT_EQ(screen->grid().text(frmChangeSHEqty::kYear, 0).toStdString(), "Dec - 2002");
  // The first column now stands for period 2, which has a figure of its own. A 250 here would mean
  // that the typed text had stayed in the box when the page moved.
  EXPECT_EQ(screen->grid().text(frmChangeSHEqty::kOther, 0).toStdString(), "0");
}

// An analyst starts the program, switches to the United States, opens the US
// demo company and chooses the statutory P&L on the toolbar: the US entry
// screen shows the company's periods. A change of operating income reaches
// the tables, the retained earnings and the company's changed flag when the
// analyst goes on to the main menu.
TEST_F(MainWindowTest, StatutoryPLOfTheUSDemoCompanyFromTheToolbar) {
  copy_shipped_files();
  Program program(StartUpEnvironment{1280, 1024, dir_.path().string()});
  program.start();
  program.splash()->tick();
  MainWindow* w = program.main_window();
  ASSERT_NE(w, nullptr);
  AppState& state = program.state();
  // The country is switched through the menu before a company is opened, as a user would do it;
  // the shipped configuration starts the program with Australia.
  w->menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
  EXPECT_EQ(state.company.CurrCountry, "US");
  w->toolbar_item(2)->trigger();  // tbOpen
  auto* open = dynamic_cast<OpenFilesScreen*>(w->screens().active_screen());
  ASSERT_NE(open, nullptr);
  int16_t demo = 0;
  // The nodes count from 1 and the first invalid one ends the list. demo keeps 0 when the name is
  // not found, which the assertion after the loop turns into a failure.
  for (int16_t i = 1; open->node(i).isValid(); ++i)
    if (open->node(i).data().toString() == "Demo Corporation Inc") demo = i;
  ASSERT_NE(demo, 0);
  // The click selects the node and cmdOpen opens what is selected, so the two calls have to come
  // in this order.
  open->MyTree_NodeClick(demo);
  open->cmdOpen_Click();
  ASSERT_EQ(state.company.CurrComName, "Demo Corporation Inc");

  QAction* statpl = w->toolbar_item(14);
  // The button is off as long as no company is open; that it is on here is an effect of opening
  // one.
  ASSERT_TRUE(statpl->isEnabled());
  statpl->trigger();
  EXPECT_EQ(w->screens().active_form_name(), "frmStatPL_US");
  auto* screen = dynamic_cast<frmStatPL_US*>(w->screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(state.company.CurrScreenType, ScreenCode::StatPL);
  EXPECT_TRUE(is_true(state.company.StatPL_US_Loaded));
  YearColumnGrid& grid = screen->grid();
  EXPECT_EQ(grid.n(), 6);
  EXPECT_EQ(grid.text(frmStatPL_US::kYear, 0).toStdString(), "Dec - 2019");
  EXPECT_EQ(grid.text(frmStatPL_US::kSale, 0).toStdString(), "2,400,000");
  EXPECT_EQ(grid.text(frmStatPL_US::kOpInc, 0).toStdString(), "552,000");
  EXPECT_EQ(grid.text(frmStatPL_US::kNetIncComSh, 0).toStdString(), "386,400");
  Save_Screenshot(*w, "main_window_frmStatPL_US");

  // Income tax up by 10,000 and minority interest down by as much, each
  // confirmed with Down: net income to common shareholders stays.
  auto enter = [&](int row, const char* text) {
    // The key event is sent to the box directly, so it arrives whether or not the window is the
    // active one. Down confirms the figure and starts the recalculation, which setText on its own
    // does not do.
    QLineEdit* box = grid.cell(row, 0);
    box->setFocus();
    box->setText(text);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
  };
  // Income of 552,000 less tax of 175,600 leaves 376,400, which is 10,000 below the earlier
  // figure. Taking away a minority interest of -10,000 adds the amount back, and net income to
  // common shareholders is 386,400 again.
  enter(frmStatPL_US::kIncTax, "175600");
  enter(frmStatPL_US::kMinInt, "-10000");
  EXPECT_EQ(grid.text(frmStatPL_US::kIncContAT, 0).toStdString(), "376,400");
  EXPECT_EQ(grid.text(frmStatPL_US::kNetIncComSh, 0).toStdString(), "386,400");
  EXPECT_EQ(state.company.DataChanged, 1);
  // The changed flag of the file is cleared on purpose, so that the 1 found at the end can come
  // only from leaving the screen.
  state.company.FileChanged = 0;
  w->toolbar_item(10)->trigger();  // tbMainMenu: the screen is left
  EXPECT_NE(w->screens().active_form_name(), "frmStatPL_US");
  EXPECT_FALSE(is_true(state.company.StatPL_US_Loaded));
  // The tables are read after the screen has been left, since that is when the edited columns are
  // stored in them for good.
  EXPECT_EQ(cell_leading_number(state.engine.StatPLArr(152, 1)), 175600);
  EXPECT_EQ(cell_leading_number(state.engine.StatPLArr(154, 1)), 376400);
  EXPECT_EQ(cell_leading_number(state.engine.StatPLArr(205, 1)), -10000);
  EXPECT_EQ(cell_leading_number(state.engine.ChangeEqtyArr(15, 1)), 386400);
  // Row 19 of the first period carries over into row 14 of the second, so a change of income has
  // to move later periods as well as the one it was typed in.
  EXPECT_EQ(cell_leading_number(state.engine.ChangeEqtyArr(14, 2)),
            cell_leading_number(state.engine.ChangeEqtyArr(19, 1)));
  // Leaving the screen turns one flag into the other: the pending change of the screen is settled,
  // and the company now differs from what is stored in the database.
  EXPECT_EQ(state.company.DataChanged, 0);
  EXPECT_EQ(state.company.FileChanged, 1);
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// The US demo company's statutory balance sheet from the toolbar: the
// summary of code 2; its "Total Curr. &Assets" and "Total &Other Assets"
// buttons open the sections, where cash rises by 1,000 and the investment
// in associated companies falls by as much, and "Total Curr. &Liabilities"
// and "Total Other Liabilities" theirs, where 500 of accounts payable move
// from the other to the current liabilities; the summary shows the totals
// moved and the balance kept, and leaving it commits the figures.
TEST_F(MainWindowTest, StatutoryBalanceSheetOfTheUSDemoCompanyFromTheToolbar) {
  copy_shipped_files();
  Program program(StartUpEnvironment{1280, 1024, dir_.path().string()});
  program.start();
  program.splash()->tick();
  MainWindow* w = program.main_window();
  ASSERT_NE(w, nullptr);
  AppState& state = program.state();
  w->menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
  w->toolbar_item(2)->trigger();                   // tbOpen
  auto* open = dynamic_cast<OpenFilesScreen*>(w->screens().active_screen());
  ASSERT_NE(open, nullptr);
  int16_t demo = 0;
  for (int16_t i = 1; open->node(i).isValid(); ++i)
    if (open->node(i).data().toString() == "Demo Corporation Inc") demo = i;
  ASSERT_NE(demo, 0);
  open->MyTree_NodeClick(demo);
  open->cmdOpen_Click();
  ASSERT_EQ(state.company.CurrComName, "Demo Corporation Inc");
  // Reads the table anew at each call, so the same expression gives the figures before and after
  // an edit. Values needed for a comparison have to be copied first.
  auto bs = [&](int r) { return cell_leading_number(state.engine.BSArr(r, 1)); };
  // Taken before the screen opens, because the edits below end up in the same rows.
  const double tca = bs(31), tnca = bs(77), diff = bs(169);

  QAction* statbs = w->toolbar_item(16);
  ASSERT_EQ(statbs->objectName(), "tbStatBS");
  ASSERT_TRUE(statbs->isEnabled());
  statbs->trigger();
  ASSERT_EQ(w->screens().active_form_name(), "frmStatBS_US");
  auto* screen = dynamic_cast<frmStatBS_US*>(w->screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(state.company.CurrScreenType, ScreenCode::StatBS);
  YearColumnGrid& grid = screen->grid();
  EXPECT_EQ(grid.text(frmStatBS_US::kYear, 0).toStdString(), "Dec - 2019");
  EXPECT_EQ(grid.text(frmStatBS_US::kTCA, 0).toStdString(), format_number(tca, kPicAmount));

  // Types `change` onto the cell `row` of the first column and closes.
  auto edit_and_close = [](int row, double change) {
    // The timer has to be queued before the click that opens the section, since that click does
    // not return until the dialog closes. row and change are captured by value: the call that
    // received them has long returned when the timer fires.
    QTimer::singleShot(0, [row, change] {
      auto* d = qobject_cast<YearColumnDialog*>(QApplication::activeModalWidget());
      // The assertion leaves this lambda and not the test. The totals compared after the click
      // would then fail as well, since nothing had been typed.
      ASSERT_NE(d, nullptr);
      QLineEdit* box = d->grid().cell(row, 0);
      box->setFocus();
      // The format gives plain digits, without an exponent or separators, whatever the size of the
      // amount.
      box->setText(QString::number(d->grid().amount(row, 0) + change, 'f', 0));
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QApplication::sendEvent(box, &down);
      // The dialog has to be closed in the same step, otherwise the click that opened it would not
      // return.
      d->close_button()->click();
    });
  };
  ASSERT_TRUE(screen->CmdBttn(0)->isEnabled());
  edit_and_close(Section_Grid_Row(us::bs::kCurrentAssets, us::bs::Cash), 1000);
  screen->CmdBttn(0)->click();
  // The opposite amount goes into the other section, so the sum of both totals and the difference
  // stay as they were while each total moves by 1,000. An edit that failed to reach one of the
  // sections would show as a difference.
  edit_and_close(Section_Grid_Row(us::bs::kOtherAssets, us::bs::Inv_Eqty), -1000);
  screen->CmdBttn(1)->click();
  EXPECT_EQ(grid.text(frmStatBS_US::kTCA, 0).toStdString(), format_number(tca + 1000, kPicAmount));
  EXPECT_EQ(grid.text(frmStatBS_US::kTNCA, 0).toStdString(), format_number(tnca - 1000, kPicAmount));
  EXPECT_EQ(grid.text(frmStatBS_US::kDiff, 0).toStdString(), format_number(diff, kPicAmount));
  EXPECT_EQ(state.company.DataChanged, 1);
  // The liabilities sections: accounts payable move from the other to the
  // current liabilities; total liabilities and the balance are kept.
  const double tcl = bs(114), tncl = bs(145), tl = bs(147);
  ASSERT_TRUE(screen->CmdBttn(2)->isEnabled());
  edit_and_close(Section_Grid_Row(us::bs::kCurrentLiabilities, us::bs::AccntPayable_CL), 500);
  screen->CmdBttn(2)->click();
  edit_and_close(Section_Grid_Row(us::bs::kOtherLiabilities, us::bs::AccntPayable_NCL), -500);
  screen->CmdBttn(3)->click();
  EXPECT_EQ(grid.text(frmStatBS_US::kTCL, 0).toStdString(), format_number(tcl + 500, kPicAmount));
  EXPECT_EQ(grid.text(frmStatBS_US::kTNCL, 0).toStdString(), format_number(tncl - 500, kPicAmount));
  // The worked-out totals keep their thousands separators once a section
  // has closed.
  EXPECT_EQ(grid.text(frmStatBS_US::kTL, 0).toStdString(), format_number(tl, kPicAmount));
  // 500 more in the current and 500 less in the other liabilities cancel out. diff is still the
  // value read before the first edit, so this covers the four edits together.
  EXPECT_EQ(grid.text(frmStatBS_US::kDiff, 0).toStdString(), format_number(diff, kPicAmount));
  Save_Screenshot(*w, "main_window_frmStatBS_US");

  state.company.FileChanged = 0;
  w->toolbar_item(10)->trigger();  // tbMainMenu: the screen is left
  EXPECT_NE(w->screens().active_form_name(), "frmStatBS_US");
  // Up to here the summary's boxes were compared; from here on it is the table, after leaving the
  // screen has committed the figures.
  EXPECT_EQ(bs(31), tca + 1000);
  EXPECT_EQ(bs(77), tnca - 1000);
  // Row 79 is the sum of rows 31 and 77: (tca + 1000) + (tnca - 1000) gives tca + tnca, the total
  // from before the edits.
  EXPECT_EQ(bs(79), tca + tnca);
  EXPECT_EQ(bs(114), tcl + 500);
  EXPECT_EQ(bs(145), tncl - 500);
  EXPECT_EQ(bs(147), tl);
  EXPECT_EQ(state.company.DataChanged, 0);
  EXPECT_EQ(state.company.FileChanged, 1);
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// The US demo company's statement of changes in shareholders' equity from
// the toolbar: a new figure of common shares, confirmed with Down, reaches
// the equity table and the balance sheet when the analyst goes on to the
// main menu; the GoTo menu shows the screen again with it.
TEST_F(MainWindowTest, ChangesInEquityOfTheUSDemoCompanyFromToolbarAndGoTo) {
  copy_shipped_files();
  Program program(StartUpEnvironment{1280, 1024, dir_.path().string()});
  program.start();
  program.splash()->tick();
  MainWindow* w = program.main_window();
  ASSERT_NE(w, nullptr);
  AppState& state = program.state();
  w->menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
  w->toolbar_item(2)->trigger();                   // tbOpen
  auto* open = dynamic_cast<OpenFilesScreen*>(w->screens().active_screen());
  ASSERT_NE(open, nullptr);
  int16_t demo = 0;
  for (int16_t i = 1; open->node(i).isValid(); ++i)
    if (open->node(i).data().toString() == "Demo Corporation Inc") demo = i;
  ASSERT_NE(demo, 0);
  open->MyTree_NodeClick(demo);
  open->cmdOpen_Click();
  ASSERT_EQ(state.company.CurrComName, "Demo Corporation Inc");
  // The starting figures are read from the tables, so the test adds to whatever the demo company
  // holds and does not depend on its amounts.
  const double shares = cell_leading_number(state.engine.ChangeEqtyArr(1, 1));
  const double equity = cell_leading_number(state.engine.BSArr(165, 1));

  QAction* sheqty = w->toolbar_item(15);
  ASSERT_EQ(sheqty->objectName(), "tbSHEqty");
  ASSERT_TRUE(sheqty->isEnabled());
  sheqty->trigger();
  ASSERT_EQ(w->screens().active_form_name(), "frmChangeSHEqty");
  auto* screen = dynamic_cast<frmChangeSHEqty*>(w->screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(state.company.CurrScreenType, ScreenCode::ChangeSHEqty);
  YearColumnGrid& grid = screen->grid();
  EXPECT_EQ(grid.n(), 6);
  EXPECT_EQ(grid.text(frmChangeSHEqty::kYear, 0).toStdString(), "Dec - 2019");
  EXPECT_EQ(grid.text(frmChangeSHEqty::kComShares, 0).toStdString(), format_number(shares, kPicAmount));
  Save_Screenshot(*w, "main_window_frmChangeSHEqty");

  QLineEdit* box = grid.cell(frmChangeSHEqty::kComShares, 0);
  box->setFocus();
  box->setText(QString::number(shares + 1000, 'f', 0));
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(box, &down);
  // The confirmed figure counts as a pending change of the screen; the tables are compared after
  // the screen has been left.
  EXPECT_EQ(state.company.DataChanged, 1);
  state.company.FileChanged = 0;
  w->toolbar_item(10)->trigger();  // tbMainMenu: the screen is left
  EXPECT_NE(w->screens().active_form_name(), "frmChangeSHEqty");
  EXPECT_EQ(cell_leading_number(state.engine.ChangeEqtyArr(1, 1)), shares + 1000);
  // The same figure arrives in row 150 of the balance sheet, and the equity total in row 165 rises
  // by the 1,000 added, so the two statements stay in step.
  EXPECT_EQ(cell_leading_number(state.engine.BSArr(150, 1)), shares + 1000);
  EXPECT_EQ(cell_leading_number(state.engine.BSArr(165, 1)), equity + 1000);
  EXPECT_EQ(state.company.DataChanged, 0);
  EXPECT_EQ(state.company.FileChanged, 1);

  w->menu_item(MainMenu::GoTo, 10)->trigger();  // "Statement of Changes in S/H &Eqty"
  ASSERT_EQ(w->screens().active_form_name(), "frmChangeSHEqty");
  // The screen from before was left through the main menu, so its pointer may not be used any
  // more; the one now open is looked up again.
  screen = dynamic_cast<frmChangeSHEqty*>(w->screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->grid().text(frmChangeSHEqty::kComShares, 0).toStdString(),
            format_number(shares + 1000, kPicAmount));
  // A group command ticks the boxes of the open screen.
  w->screens().Update_On_Screen_CheckBoxes(1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(screen->chkBox(i)->isChecked()) << i;

  // The row button "Retained Earnings" shows the roll-forward over the
  // screen: dividends of the first period up by 5,000, confirmed with Down,
  // and Close lower the retained earnings shown here in every column.
  state.company.DataChanged = 0;
  // One figure for each shown column, copied before the dialog changes the table. period(i)
  // translates a column of the grid into its period in the table.
  std::vector<double> retained;
  for (int i = 0; i < screen->grid().n(); ++i)
    retained.push_back(cell_leading_number(state.engine.ChangeEqtyArr(24, screen->grid().period(i))));
  const double dividends = cell_leading_number(state.engine.ChangeEqtyArr(16, 1));
  std::string seen;
  // What the timer sees is kept in variables outside it. If no dialog comes up, seen stays empty
  // and the comparison of the title fails.
  QTimer::singleShot(0, [&] {
    auto* re = qobject_cast<frmRetEarn_US*>(QApplication::activeModalWidget());
    ASSERT_NE(re, nullptr);
    seen = re->windowTitle().toStdString();
    Save_Screenshot(*re, "main_window_frmRetEarn_US");
    QLineEdit* cell = re->grid().cell(frmRetEarn_US::kDivDeclared, 0);
    cell->setFocus();
    cell->setText(QString::number(dividends + 5000, 'f', 0));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(cell, &key);
    re->close_button()->click();
  });
  screen->cmdRetEarn()->click();
  EXPECT_EQ(seen, "Retained Earnings");
  EXPECT_EQ(cell_leading_number(state.engine.ChangeEqtyArr(16, 1)), dividends + 5000);
  // Retained earnings carry forward: 5,000 more paid out in the first period lowers its closing
  // balance, which opens the next period, and so on. The difference is therefore 5,000 in the last
  // column too and does not grow from one to the next.
  for (int i = 0; i < screen->grid().n(); ++i)
    EXPECT_EQ(screen->grid().text(frmChangeSHEqty::kRetEarn, i).toStdString(),
              format_number(retained[static_cast<size_t>(i)] - 5000, kPicAmount))
        << i;

  // Messages are allowed in this test as long as they concern the total assets: equity has been
  // raised by 1,000 with no asset to match, so the balance sheet no longer balances.
  for (const MessageRequest& m : prompter_.messages) EXPECT_NE(m.text.find("Total Asset"), std::string::npos) << m.text;
}

// The P&L command of an Australian company shows the entry screen itself,
// with one year column per period, in the document area.
TEST_F(MainWindowTest, ProfitAndLossCommandShowsTheAustralianEntryScreen) {
  auto state = testing::make_empty_company("AUS", 3);
  state->company.CurrYearEndMonth = 6;
  state->company.FirstDispPeriod = 1;
  // As many shown periods as the company has, so the page covers it whole and no arrow is needed.
  state->company.NumDispPeriods = 3;
  for (int p = 1; p <= 3; ++p) {
    writable(state->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
    writable(state->engine.StatPLArr)(2, p) = Cell(int16_t{12});
  }
  MainWindow w(*state);
  w.show();
  w.commands().Process_StatPL_Cmd();
  // The name and the type are checked separately: the name comes from the window's record of open
  // screens, the cast looks at the widget that is really in the document area.
  EXPECT_EQ(w.screens().active_form_name(), "StatPLFrm");
  auto* screen = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(state->company.CurrScreenType, ScreenCode::StatPL);
  EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(MainWindowTest, AdjustmentAndLeaseScreensShowByCodeInEachLayout) {
  // Each round builds a company and a window of its own, so the second layout does not start from
  // screens left open by the first.
  for (const std::string country : {"AUS", "US"}) {
    auto state = testing::make_empty_company(country, 3);
    state->company.FirstDispPeriod = 1;
    state->company.NumDispPeriods = 3;
    MainWindow w(*state);
    w.show();
    w.screens().Show_Screen(ScreenCode::ManAdj);
    // The adjustments screen has a form name for each layout but one class for both, while the
    // leases screen keeps a single name. Code that compares form names has to know both spellings
    // of the first.
    EXPECT_EQ(w.screens().active_form_name(), country == "AUS" ? "frmManAdj" : "frmManAdj_US");
    ASSERT_NE(dynamic_cast<AdditionalAdjustmentsScreen*>(w.screens().active_screen()->widget()), nullptr);
    EXPECT_EQ(state->company.CurrScreenType, ScreenCode::ManAdj);
    // The second screen comes through its command and not by code as the first did, so leaving the
    // adjustments screen is part of the step.
    w.commands().Process_OpLeases_Cmd();
    EXPECT_EQ(w.screens().active_form_name(), "frmOpLeases");
    ASSERT_NE(dynamic_cast<OperatingLeasesScreen*>(w.screens().active_screen()->widget()), nullptr);
    EXPECT_EQ(state->company.CurrScreenType, ScreenCode::OpLeases);
    EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  }
}

// The lock dialogs and the adjustment table reach the switch boxes of the
// additional-adjustment and lease screens through the window's host.
TEST_F(MainWindowTest, AdjustmentDialogsReachTheBoxesOfTheAdjustmentAndLeaseScreens) {
  auto state = testing::make_empty_company("AUS", 3);
  state->company.FirstDispPeriod = 1;
  state->company.NumDispPeriods = 3;
  MainWindow w(*state);
  w.show();
  AdjustmentHost& host = w.adjustment_host();

  w.screens().Show_Screen(ScreenCode::ManAdj);
  auto* manadj = dynamic_cast<AdditionalAdjustmentsScreen*>(w.screens().active_screen()->widget());
  ASSERT_NE(manadj, nullptr);
  // open_screen() is asked again for each step and its result not kept, because it answers for the
  // screen open at that moment and another one is shown halfway through.
  host.open_screen()->enable_switch_boxes(false);
  for (int i = 0; i < manadj->box_count(); ++i) EXPECT_FALSE(manadj->chkBox(i)->isEnabled()) << i;
  Turn_Additional_Adjustments_On(*state);
  host.open_screen()->display_switch_boxes(*state);
  // The boxes were disabled just before and are ticked all the same: a lock keeps the user from
  // changing them, but they still have to show the switches as they stand.
  for (int i = 0; i < manadj->box_count(); ++i) EXPECT_TRUE(manadj->chkBox(i)->isChecked()) << i;

  w.commands().Process_OpLeases_Cmd();
  auto* leases = dynamic_cast<OperatingLeasesScreen*>(w.screens().active_screen()->widget());
  ASSERT_NE(leases, nullptr);
  host.open_screen()->enable_switch_boxes(false);
  EXPECT_FALSE(leases->chkTPV()->isEnabled());
  // The switch goes to 0 first and then to 1, so the box is seen to follow in both directions and
  // cannot pass by standing right from the start.
  state->engine.Switches.Tot_PV_L = 0;
  host.open_screen()->display_switch_boxes(*state);
  EXPECT_FALSE(leases->chkTPV()->isChecked());
  state->engine.Switches.Tot_PV_L = 1;
  host.open_screen()->display_switch_boxes(*state);
  EXPECT_TRUE(leases->chkTPV()->isChecked());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// After a Save As the window is enabled again and the shown screen's first
// year cell has the focus.
TEST_F(MainWindowTest, SaveAsGivesTheFocusToTheFirstYearCell) {
  // The save needs a database to write to, so the shipped demo file is copied and named as the
  // working database before the window is made.
  copy_shipped_files();
  auto state = testing::make_empty_company("US", 3);
  state->company.FirstDispPeriod = 1;
  state->company.NumDispPeriods = 3;
  state->company.CurrDB = (dir_.path() / "DEMODB2.mdb").string();
  state->company.CurrComName = "Focus Test Co";
  MainWindow w(*state);
  w.show();
  w.screens().Show_Screen(ScreenCode::ManAdj);
  auto* screen = dynamic_cast<AdditionalAdjustmentsScreen*>(w.screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  // Item 3 is "Save &As". The call returns while the dialog is still open, with the window
  // disabled in the meantime, so no timer is needed to work the dialog.
  w.commands().fileitem_Click(3);
  QDialog* dialog = nullptr;  // a window of its own, not the main window's child
  // The dialog is no child of the window and has to be looked for among the top-level widgets.
  // Asking for visibility as well passes over a closed one of the same name that has not been
  // deleted yet.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == "frmSave" && top->isVisible()) dialog = qobject_cast<QDialog*>(top);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(w.isEnabled());
  auto* company = dialog->findChild<QComboBox*>("CompList");
  ASSERT_NE(company, nullptr);
  company->setEditText("Focus Copy Co");
  // The click saves and closes in one go; the expectations after it look at the window once the
  // dialog is finished with it.
  dialog->findChild<QPushButton*>("cmdSave")->click();
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(state->company.CurrComName, "Focus Copy Co");
  EXPECT_TRUE(w.isEnabled());
  // The window's own focusWidget() tells which of its children has or would get the focus, so the
  // result does not depend on the window being the active one on the test machine.
  EXPECT_EQ(w.focusWidget(), screen->grid().cell(0, 0));
}

TEST_F(MainWindowTest, AssetDepreciationCommandDisablesTheWindowUntilTheDialogCloses) {
  auto state = testing::make_empty_company("AUS", 3);
  state->company.FirstDispPeriod = 1;
  state->company.NumDispPeriods = 3;
  MainWindow w(*state);
  w.show();
  // Item 9 is "W/Off of Asset &Depreciation". The call returns with the dialog open, so its effect
  // on the window can be examined before it is closed.
  w.commands().gotoitem_Click(9);
  auto* dialog = w.findChild<QDialog*>("frmWOCap");
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(w.isEnabled());
  // This dialog is a child of the window it disables. If it were disabled along with it, its Close
  // button could not be clicked and the window would stay locked.
  EXPECT_TRUE(dialog->isEnabled());
  dialog->findChild<QPushButton*>("cmdClose")->click();
  EXPECT_TRUE(w.isEnabled());
  EXPECT_EQ(state->engine.WOCap_Loaded, kFalse);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// File "&Consolidation" shows the consolidation screen with the working
// database's companies; after a delete the window fills its tree again.
TEST(MainWindowConsolidation, FileConsolidationShowsTheScreen) {
  // No fixture here, so the test makes its own prompter and folder. They come before the state and
  // the window and are therefore destroyed after them.
  testing::ScriptedPrompter prompter;
  testing::TestDir dir;
  shipped::Write_Shipped_Files(dir.path().string(), "Test123");
  AppState state;
  state.company.CurrCountry = "AUS";
  state.company.CurrDB = (dir.path() / "DEMODB2.mdb").string();
  MainWindow w(state);
  w.commands().fileitem_Click(9);
  auto* screen = dynamic_cast<ConsolidationScreen*>(w.screens().active_screen());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(w.screens().active_form_name(), "frmConSol");
  EXPECT_EQ(state.company.CurrScreenType, ScreenCode::Consol);
  // The reference is held across the refill below, so the screen has to empty and fill the same
  // model; a replaced one would leave it dangling. The tree has the database as its single root
  // and the companies under it.
  const QAbstractItemModel& tree = *screen->tree()->model();
  ASSERT_EQ(tree.rowCount(), 1);
  EXPECT_EQ(tree.index(0, 0).data().toString(), "DEMODB2.mdb");
  const int companies = tree.rowCount(tree.index(0, 0));
  w.screens().active_screen()->redisplay_after_dialog(state);
  ASSERT_EQ(tree.rowCount(), 1);
  // Filling the tree again must replace the entries and not add to them: a second root or twice
  // the number of companies would show a refill without clearing.
  EXPECT_EQ(tree.rowCount(tree.index(0, 0)), companies);
  EXPECT_TRUE(prompter.messages.empty());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The Help menu's items reach the window's help layer with the help file of
// the country in force; About waits until it is closed.
TEST(MainWindowHelp, HelpFollowsTheCountryAndAboutIsModal) {
  testing::ScriptedPrompter prompter;
  AppState state;
  state.company.CurrCountry = "AUS";
  state.company.AppPath = "/prog";
  state.company.HelpFileName = "/prog/Quarvex_Aus.chm";
  MainWindow w(state);
  // The help layer answers with a message naming the file and the topic, which is why the prompter
  // can tell what was asked for.
  w.menu_item(MainMenu::Help, 0)->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Quarvex Help");
  EXPECT_NE(prompter.messages[0].text.find("/prog/Quarvex_Aus.chm"), std::string::npos);
  EXPECT_NE(prompter.messages[0].text.find("Contents"), std::string::npos);

  // Changing the country exchanges the help file as well. The next request must use the new one,
  // although the state was set to the Australian file by hand.
  w.menu_item(MainMenu::Country, 0)->trigger();
  prompter.messages.clear();
  w.menu_item(MainMenu::Help, 4)->trigger();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].text.find("/prog/Quarvex_us.chm"), std::string::npos);
  EXPECT_NE(prompter.messages[0].text.find("Topic 2"), std::string::npos);

  bool modal = false;
  QString version;
  // The menu item does not return until the box is closed, so the check and the click on Close run
  // from the timer. A null widget ends the lambda early and leaves modal false.
  QTimer::singleShot(0, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    modal = box->objectName() == "frmAbout";
    if (auto* label = box->findChild<QLabel*>("lblVersion")) version = label->text();
    box->findChild<QPushButton*>("cmdClose")->click();
  });
  w.menu_item(MainMenu::Help, 6)->trigger();
  EXPECT_TRUE(modal);
  EXPECT_EQ(version, "Quarvel Version 2.0");
  // The box has to be gone as the active modal widget once trigger() has returned, or the window
  // would go on refusing input.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// File "Import - &Export" opens the import/export dialog itself, modally;
// the transfer command shows the transfer screen as screen 12.
TEST_F(MainWindowTest, ExchangeCommandsOpenTheirScreens) {
  auto state = testing::make_empty_company("AUS", 2);
  // The database named here is not created. Both screens have to open all the same, since the test
  // is about which screen a command leads to and not about its contents.
  state->company.CurrDB = (dir_.path() / "none.mdb").string();
  state->company.AppPath = dir_.path().string();
  MainWindow w(*state);
  w.show();
  QString opened;
  QTimer::singleShot(0, [&opened] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      opened = dialog->objectName();
      // Noting the name and closing happen in one step; without the close, the menu command would
      // not return and the test would hang.
      dialog->close();
    }
  });
  w.menu_item(MainMenu::File, 11)->trigger();
  EXPECT_EQ(opened, "frmImport");

  w.commands().Process_Transfer_Cmd();
  EXPECT_EQ(w.screens().active_form_name(), "frmTransfer");
  EXPECT_EQ(state->company.CurrScreenType, ScreenCode::Transfer);
}

// File "Import - &Export", Import tab: a template chosen and imported opens
// the new company on the statutory P&L screen of its layout.
TEST_F(MainWindowTest, ImportingATemplateOpensTheNewCompany) {
  auto state = testing::make_empty_company("US", 2);
  const std::string db = (dir_.path() / "work.mdb").string();
  // An empty working database is created so that the import has somewhere to store the new
  // company.
  QuarvelDBase().Create_Database(db);
  state->company.CurrDB = db;
  state->company.AppPath = dir_.path().string();
  // The template is Australian while the company in the state is a US one, so the import has to
  // change the country, the menu tick and the layout of the screen that opens.
  testing::TemplateFile t("AUS", 2);
  t.set(9, {"1000", "1200"}).set(59, {"1000", "1200"});
  t.write((dir_.path() / "NEWCO.csv").string());
  MainWindow w(*state);
  w.show();
  // One prepared answer: the import asks a question before it goes ahead, and Yes lets it.
  prompter_.answers = {MsgAnswer::Yes};
  bool pressed = false;
  QTimer::singleShot(0, [&pressed] {
    QWidget* dialog = QApplication::activeModalWidget();
    // Leaving early keeps pressed false, which the assertion after the menu command reports.
    if (!dialog || dialog->objectName() != "frmImport") return;
    auto* list = dialog->findChild<QListWidget*>("FileList");
    list->setCurrentItem(list->findItems("NEWCO.csv", Qt::MatchExactly).value(0));
    auto* import = dialog->findChild<QPushButton*>("cmdImport");
    // Recorded before the click, because click() on a disabled button does nothing and gives no
    // sign of it. It separates an import that was not possible from one that went wrong.
    pressed = import->isEnabled();
    import->click();
  });
  w.menu_item(MainMenu::File, 11)->trigger();
  ASSERT_TRUE(pressed);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << ::testing::PrintToString(prompter_.texts());
  EXPECT_EQ(state->company.CurrComName, "NEWCO");
  EXPECT_EQ(state->company.CurrCountry, "AUS");
  EXPECT_EQ(state->company.CurrScreenType, ScreenCode::StatPL);
  EXPECT_EQ(w.screens().active_form_name(), Screen_Form_Name(ScreenCode::StatPL, true));
  EXPECT_EQ(w.company_panel()->text(), "NEWCO");
  EXPECT_TRUE(w.menu_item(MainMenu::Country, 1)->isChecked());
  EXPECT_FALSE(w.menu_item(MainMenu::Country, 0)->isChecked());
  // The second period's figure from the template, still as text: 1000 was written for the first
  // period and 1200 for the second.
  EXPECT_EQ(state->engine.StatPLArr(3, 2), Cell("1200"));
  Save_Screenshot(w, "imported_company");
}

// The screen of the company open before the import closes before the new
// company's tables are in place: the Australian P&L screen's closing steps
// (retained profit into the balance sheet) never touch a US company's rows.
TEST_F(MainWindowTest, TheOpenScreenClosesBeforeTheImportedCompanyIsInPlace) {
  auto state = testing::make_empty_company("AUS", 2);
  const std::string db = (dir_.path() / "work.mdb").string();
  QuarvelDBase().Create_Database(db);
  state->company.CurrDB = db;
  state->company.AppPath = dir_.path().string();
  state->company.CurrComName = "Open Co";
  // This time the template is a US one and the open company Australian, so the screen that has to
  // close and the tables that take over belong to different layouts.
  testing::TemplateFile t("US", 2);
  t.set(393, {"77", "78"}).set(9, {"1000", "1000"}).set(111, {"1000", "1000"});
  t.write((dir_.path() / "YANK.csv").string());
  MainWindow w(*state);
  w.show();
  // The entry screen is opened on purpose: without an open screen nothing would have to close and
  // the order of the two steps could not be seen.
  w.commands().Process_StatPL_Cmd();
  ASSERT_EQ(w.screens().active_form_name(), Screen_Form_Name(ScreenCode::StatPL, true));
  prompter_.answers = {MsgAnswer::Yes};
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog->objectName() != "frmImport") return;
    auto* list = dialog->findChild<QListWidget*>("FileList");
    list->setCurrentItem(list->findItems("YANK.csv", Qt::MatchExactly).value(0));
    dialog->findChild<QPushButton*>("cmdImport")->click();
  });
  w.menu_item(MainMenu::File, 11)->trigger();
  EXPECT_EQ(state->company.CurrComName, "YANK") << ::testing::PrintToString(prompter_.texts());
  EXPECT_EQ(state->company.CurrCountry, "US");
  EXPECT_EQ(w.screens().active_form_name(), Screen_Form_Name(ScreenCode::StatPL, false));
  // 77 and 78 were written for the two periods of the template. Had the old screen closed after
  // the tables were exchanged, its closing steps would have worked on these tables with the row
  // numbers of the other layout.
  EXPECT_EQ(state->engine.BSArr(150, 1), Cell("77"));  // common shares, from the statement of changes
  EXPECT_EQ(state->engine.BSArr(150, 2), Cell("78"));
  Save_Screenshot(w, "imported_us_company");
}

}  // namespace
}  // namespace qv

#include "expenses_schedule.h"
#include "reconcile_dialog.h"

namespace qv {
namespace {

// The Australian expenses screen closes through frmReconcile: "&Continue"
// posts each difference to the fixed expenses once.
TEST_F(MainWindowTest, ExpensesScreenClosesThroughTheReconciliationDialog) {
  auto state = testing::make_empty_company("AUS", 2);
  state->company.FirstDispPeriod = 1;
  state->company.NumDispPeriods = 2;
  for (int p = 1; p <= 2; ++p) writable(state->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  // The figures for period 1: 500 in row 43 and 400 in row 45 make 900, while the schedule's costs
  // come to 1,000. The reconciliation record holds both amounts and the difference of -100.
  writable(state->engine.StatPLArr)(43, 1) = Cell(500.0);
  writable(state->engine.StatPLArr)(45, 1) = Cell(400.0);
  writable(state->engine.CostRec_Arr)[1] = {900, 1000, -100};
  MainWindow w(*state);
  w.show();
  w.commands().Process_StatPL_Cmd();
  auto* statpl = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
  ASSERT_NE(statpl, nullptr);
  // Button 1 opens the expenses, and the call returns with them open; the pointer comes from the
  // P&L screen that owns the button.
  statpl->cmdBttn_Click(1);
  Y1Costs* expenses = statpl->expenses();
  ASSERT_NE(expenses, nullptr);

  // Answers the dialog once it is up.
  bool shown = false;
  // A repeating timer and not a single shot: the dialog may not be up at the first pass, so the
  // search is repeated at short intervals until it is found.
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&shown, &answer] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* d = dynamic_cast<ReconcileDialog*>(top);
      if (d && d->isVisible()) {
        shown = true;
        // Stopped before the click, so that a further pass cannot press the button a second time
        // while the dialog is closing.
        answer.stop();
        d->continue_button()->click();
        return;
      }
    }
  });
  answer.start();
  // The call blocks in the dialog until the timer has answered it, so the timer must be running by
  // now. A result of true means that the screen agreed to close.
  EXPECT_TRUE(expenses->cmdClose_Click());
  EXPECT_TRUE(shown);
  // The missing 100 is added to the 400 in row 45 and gives 500, so the two rows now make the
  // 1,000 of the schedule. 600 would mean that the difference had been posted twice.
  EXPECT_EQ(cell_leading_number(state->engine.StatPLArr(45, 1)), 500.0);
  EXPECT_EQ(state->engine.CostRec_Arr[1].Difference, 0);
  EXPECT_EQ(state->company.CmdSel, 0);
  EXPECT_EQ(state->company.DataChanged, 1);
}

// The balance sheet command of an Australian company shows the summary
// screen; posting a difference to bank overdraft rewrites its derived totals
// and shows in the current liabilities at their next opening.
TEST_F(MainWindowTest, BalanceSheetCommandShowsTheSummaryThatTheOverdraftPostingRewrites) {
  auto state = testing::make_empty_company("AUS", 3);
  state->company.NumDispPeriods = 3;
  for (int p = 1; p <= 3; ++p) writable(state->engine.StatPLArr)(1, p) = Cell("Jun - " + std::to_string(2000 + p));
  // The figures stand in period 2, the grid's column 1. Net assets of 1,000 in row 140 face 900 in
  // row 155, and row 157 holds the difference of 100.
  Table& bs = writable(state->engine.BSArr);
  bs(27, 2) = Cell(1000.0);
  bs(84, 2) = Cell(1000.0);
  bs(140, 2) = Cell(1000.0);
  bs(155, 2) = Cell(900.0);
  bs(157, 2) = Cell(100.0);
  MainWindow w(*state);
  w.show();
  w.commands().Process_StatBS_Cmd();
  ASSERT_EQ(w.screens().active_form_name(), "StatBSFrm");
  auto* screen = dynamic_cast<StatBSFrm*>(w.screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(state->company.CurrScreenType, ScreenCode::StatBS);
  EXPECT_EQ(screen->grid().text(StatBSFrm::kDiff, 1), "100");

  // Does what the dialog's button would do, without showing the dialog. The open screens are
  // passed along so that the summary on display is rewritten and not just the table.
  Rec_Asset_Continue(*state, &w.screens());
  const std::pair<int, const char*> shown[] = {
      {StatBSFrm::kTA, "1,000"}, {StatBSFrm::kTCL, "100"}, {StatBSFrm::kTL, "100"},
      {StatBSFrm::kNetAssets, "900"}, {StatBSFrm::kDiff, "0"}};
  // The posted 100 becomes a current liability, so total liabilities are 100 and net assets 1,000
  // - 100 = 900. That equals the 900 on the other side, and the difference is 0.
  for (const auto& [row, text] : shown) EXPECT_EQ(screen->grid().text(row, 1).toStdString(), text) << row;
  // Made after the posting, so it reads the table as it is now. The overdraft is the single entry
  // there, which is why its row and the total show the same 100.
  frmY1CL liabilities(*state, *screen);
  EXPECT_EQ(liabilities.grid().text(liabilities.grid_row_of(aus::bs::Ov_Draft), 1), "100");
  EXPECT_EQ(liabilities.grid().text(liabilities.grid_row_of(aus::bs::TCL), 1), "100");
  EXPECT_TRUE(prompter_.messages.empty());
}

}  // namespace
}  // namespace qv
