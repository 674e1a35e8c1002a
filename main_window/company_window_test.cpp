// The company commands as the analyst reaches them in the running program:
// saving from the menu and the keyboard (with the valuation's target
// results), the main menu after the period count changes, deleting the open
// company, and printing without a printer.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <cmath>
#include <memory>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "database.h"
#include "delete_dialog.h"
#include "import_export_dialog.h"
#include "main_commands.h"
#include "main_window.h"
#include "number_format.h"
#include "open_screen.h"
#include "page_target.h"
#include "period_pages.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "recalc_fixture.h"
#include "recording_page_target.h"
#include "refusal.h"
#include "report_print_test_support.h"
#include "screenshot.h"
#include "scripted_prompter.h"
#include "shipped_files.h"
#include "statpl_screen.h"
#include "target_results.h"
#include "test_dir.h"
#include "valuation_screen.h"
#include "valuation_tab_controls.h"
#include "year_column_grid.h"

namespace qv {
namespace {

using testing::ScriptedPrompter;
using testing::TestDir;

constexpr int kSave = 2, kSaveAs = 3, kDelete = 4, kPrint = 6, kDataBase = 14;  // File items
constexpr int kTbPrint = 1, kTbSave = 3;                                        // toolbar positions
constexpr int kAddLastPeriod = 11, kDeleteLastPeriod = 12;                      // Edit items

class CompanyWindowTest : public ::testing::Test {
 protected:
  CompanyWindowTest() {
    previous_hook_ = set_terminate_hook([](int) {});
    previous_cursor_ = set_busy_cursor(&busy_cursor_);
  }
  ~CompanyWindowTest() override {
    set_busy_cursor(previous_cursor_);
    set_terminate_hook(previous_hook_);
  }

  // The program over a copy of the shipped files, its main window loaded.
  MainWindow& start() {
    shipped::Write_Shipped_Files(dir_.path().string(), "Test123");
    program_ = std::make_unique<Program>(StartUpEnvironment{1280, 1024, dir_.path().string()});
    program_->start();
    program_->splash()->tick();
    MainWindow* w = program_->main_window();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  AppState& state() { return program_->state(); }

  // A main window over an empty Australian company of `periods` yearly
  // periods, named `name` and paged from `first`, its main menu shown.
  static std::unique_ptr<MainWindow> window_over(AppState& state, const char* name, int16_t first) {
    state.company.CurrComName = name;
    state.company.CurrDB = "work.mdb";
    state.company.LastPeriodMonths = 12;
    state.company.FirstDispPeriod = first;
    RecordingMainWindowView headings;
    Set_Period_Headings(state, headings);
    auto w = std::make_unique<MainWindow>(state);
    Enable_Main_Commands(state, *w);
    Set_Period_Page_Controls(state, *w);
    w->show_main_menu();
    return w;
  }

  // File "&Open", then the company `name` opened on the Open Files screen.
  void open_company(MainWindow& w, const QString& name) {
    w.menu_item(MainMenu::File, 1)->trigger();
    auto* open = dynamic_cast<OpenFilesScreen*>(w.screens().active_screen());
    ASSERT_NE(open, nullptr);
    int16_t found = 0;
    for (int16_t i = 1; open->node(i).isValid(); ++i)
      if (open->node(i).data().toString() == name) found = i;
    ASSERT_NE(found, 0);
    open->MyTree_NodeClick(found);
    open->cmdOpen_Click();
    ASSERT_EQ(state().company.CurrComName, name.toStdString());
  }

  // Types `text` into cell (row, first column) of a year-column grid and
  // confirms it with Down.
  static void enter(YearColumnGrid& grid, int row, const QString& text) {
    QLineEdit* box = grid.cell(row, 0);
    box->setFocus();
    box->setText(text);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(box, &down);
  }

  // On the Australian P&L: income tax up by 1,000 and minority interest
  // down by as much (the retained profit, and so the balance, stay).
  void edit_statpl(MainWindow& w, int32_t& tax) {
    w.toolbar_item(14)->trigger();  // tbStatPL
    auto* screen = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
    ASSERT_NE(screen, nullptr);
    YearColumnGrid& grid = screen->grid();
    tax = grid.amount(StatPLFrm::kIncTax, 0) + 1000;
    enter(grid, StatPLFrm::kIncTax, QString::number(tax));
    enter(grid, StatPLFrm::kEqtyInt, QString::number(grid.amount(StatPLFrm::kEqtyInt, 0) - 1000));
    ASSERT_EQ(state().company.DataChanged, 1);
  }

  // The stored income tax of the open company's first period.
  double stored_tax() {
    Database db = Database::open(state().company.CurrDB);
    RecordSet rows = db.snapshot("SELECT Tax FROM StatPL WHERE CCode = ? AND SCode = 0 ORDER BY PeriodNum",
                                 {Cell(state().company.CurrComCode)});
    return rows.eof() ? -1 : cell_leading_number(rows.field("Tax"));
  }

  struct CommandStates {
    bool save, save_as, print, data_base, tb_save, tb_print;
  };
  static CommandStates command_states(MainWindow& w) {
    return {w.menu_item(MainMenu::File, kSave)->isEnabled(),     w.menu_item(MainMenu::File, kSaveAs)->isEnabled(),
            w.menu_item(MainMenu::File, kPrint)->isEnabled(),    w.menu_item(MainMenu::File, kDataBase)->isEnabled(),
            w.toolbar_item(kTbSave)->isEnabled(),                w.toolbar_item(kTbPrint)->isEnabled()};
  }
  static void expect_commands(MainWindow& w, bool enabled) {
    const CommandStates s = command_states(w);
    EXPECT_EQ(s.save, enabled);
    EXPECT_EQ(s.save_as, enabled);
    EXPECT_EQ(s.print, enabled);
    EXPECT_EQ(s.data_base, enabled);
    EXPECT_EQ(s.tb_save, enabled);
    EXPECT_EQ(s.tb_print, enabled);
  }

  TestDir dir_;
  ScriptedPrompter prompter_;
  TerminateHook previous_hook_;
  QtBusyCursor busy_cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  std::unique_ptr<Program> program_;
};

// Save, Save As, Print and Data Base are there while a company is open; the
// keyboard's Ctrl+S saves the typed amounts into the working database.
TEST_F(CompanyWindowTest, SaveCommandsFollowTheOpenCompanyAndCtrlSSaves) {
  MainWindow& w = start();
  expect_commands(w, false);
  open_company(w, "Demo Company Pty Ltd");
  expect_commands(w, true);

  int32_t tax = 0;
  edit_statpl(w, tax);
  ASSERT_NE(stored_tax(), tax);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(stored_tax(), tax);
  EXPECT_EQ(state().company.DataChanged, 0);
  EXPECT_EQ(state().company.FileChanged, 0);
  EXPECT_EQ(w.screens().active_form_name(), "StatPLFrm");  // the screen stays
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;

  // Switching the country leaves no company open: the commands go off again.
  w.menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
  ASSERT_EQ(state().company.CurrCountry, "US");
  expect_commands(w, false);
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);  // nothing to save
  EXPECT_TRUE(prompter_.messages.empty());
}

// The main menu's period count, last year and its months follow the Edit
// menu's adding and deleting of the last period.
TEST_F(CompanyWindowTest, MainMenuFollowsAddingAndDeletingTheLastPeriod) {
  MainWindow& w = start();
  open_company(w, "Demo Company Pty Ltd");
  MainMenuScreen* menu = w.main_menu_screen();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->lblNumYears()->text(), "6");
  EXPECT_EQ(menu->lblLastYear()->text(), "2024");

  w.menu_item(MainMenu::Edit, kAddLastPeriod)->trigger();
  ASSERT_EQ(state().company.NumYrs, 7);
  ASSERT_EQ(w.main_menu_screen(), menu);
  EXPECT_EQ(menu->lblNumYears()->text(), "7");
  EXPECT_EQ(menu->lblLastYear()->text(), "2025");
  EXPECT_EQ(menu->lblPeriods()->text(), "12");
  EXPECT_EQ(w.page_box()->text(), "2020 - 2025");

  w.menu_item(MainMenu::Edit, kDeleteLastPeriod)->trigger();
  w.menu_item(MainMenu::Edit, kDeleteLastPeriod)->trigger();
  ASSERT_EQ(state().company.NumYrs, 5);
  EXPECT_EQ(menu->lblNumYears()->text(), "5");
  EXPECT_EQ(menu->lblLastYear()->text(), "2023");
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// The page box follows the Edit menu's deleting down to one period: the
// years of the periods left, then the one year alone with the arrows off;
// the added period shows beside it again.
TEST_F(CompanyWindowTest, PageBoxFollowsTheCompanyCutToOnePeriod) {
  MainWindow& w = start();
  open_company(w, "Demo Company Pty Ltd");
  ASSERT_EQ(w.page_box()->text(), "2019 - 2024");
  for (int n = 0; n < 4; ++n) w.menu_item(MainMenu::Edit, kDeleteLastPeriod)->trigger();
  ASSERT_EQ(state().company.NumYrs, 2);
  EXPECT_EQ(w.page_box()->text(), "2019 - 2020");
  w.menu_item(MainMenu::Edit, kDeleteLastPeriod)->trigger();
  ASSERT_EQ(state().company.NumYrs, 1);
  EXPECT_EQ(w.page_box()->text().toStdString(), "2019");
  for (int arrow = 0; arrow < 4; ++arrow) EXPECT_FALSE(w.arrow(arrow)->isEnabled()) << arrow;
  EXPECT_FALSE(w.menu_item(MainMenu::Edit, kDeleteLastPeriod)->isEnabled());
  w.menu_item(MainMenu::Edit, kAddLastPeriod)->trigger();
  EXPECT_EQ(w.page_box()->text(), "2019 - 2020");
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// The Australian P&L opens on the first periods: the main window's page box
// and arrows show that page, not the one the analyst left.
TEST_F(CompanyWindowTest, StatPLOpensOnTheFirstPageTheWindowShows) {
  auto state = testing::make_empty_company("AUS", 14);
  const std::unique_ptr<MainWindow> window = window_over(*state, "Paging", 9);
  MainWindow& w = *window;
  w.show();
  ASSERT_EQ(w.page_box()->text().toStdString(), "2009 - 2014");

  w.menu_item(MainMenu::GoTo, 0)->trigger();  // the statutory P&L
  QApplication::processEvents();              // its first layout pages back
  ASSERT_EQ(w.screens().active_form_name(), "StatPLFrm");
  EXPECT_EQ(state->company.FirstDispPeriod, 1);
  EXPECT_EQ(w.page_box()->text().toStdString(), "2001 - 2006");
  EXPECT_FALSE(w.arrow(0)->isEnabled());
  EXPECT_FALSE(w.arrow(1)->isEnabled());
  EXPECT_TRUE(w.arrow(2)->isEnabled());
  EXPECT_TRUE(w.arrow(3)->isEnabled());
  auto* screen = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->grid().text(StatPLFrm::kYear, 0).toStdString(), "Dec - 2001");
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
}

// The roll-over of a 24-period company from the File menu ends on the main
// menu showing the new last year.
TEST_F(CompanyWindowTest, MainMenuFollowsTheRollOver) {
  auto state = testing::make_empty_company("AUS", 24);
  const std::unique_ptr<MainWindow> window = window_over(*state, "Rolling", 1);
  MainWindow& w = *window;
  const int last_year = state->company.LastPeriodYear;
  ASSERT_EQ(w.main_menu_screen()->lblLastYear()->text(), QString::number(last_year));

  prompter_.answers = {MsgAnswer::Yes};  // "Shift Left this Company ?"
  w.menu_item(MainMenu::File, 8)->trigger();
  ASSERT_EQ(prompter_.texts(), std::vector<std::string>{"Shift Left this Company ?"});
  EXPECT_EQ(state->company.LastPeriodYear, last_year + 1);
  MainMenuScreen* menu = w.main_menu_screen();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->lblNumYears()->text(), "24");
  EXPECT_EQ(menu->lblLastYear()->text(), QString::number(last_year + 1));
}

// Shift Left pressed with a figure typed on an entry screen of a 24-period
// company and not yet confirmed stores it before anything is checked: the
// P&L's income tax that makes the balance sheet balance lets the company
// roll over; an adjustment goes into the tables before the command asks;
// letters stop the command with the typing kept, marked and named, and
// nothing rolled.
TEST_F(CompanyWindowTest, ShiftLeftStoresTheTypingFirstOrRefusesAndKeepsIt) {
  enum class Outcome { Rolls, Asks, Refused };
  struct Case {
    const char* country;
    ScreenCode screen;
    const char* line;
    const char* typed;
    Outcome outcome;
  };
  const Case cases[] = {
      {"AUS", ScreenCode::StatPL, "IncTax", "1000", Outcome::Rolls},
      {"AUS", ScreenCode::StatPL, "IncTax", "abc", Outcome::Refused},
      {"AUS", ScreenCode::ManAdj, "DecrFixExp_NCA", "12345", Outcome::Asks},
      {"AUS", ScreenCode::ManAdj, "DecrFixExp_NCA", "abc", Outcome::Refused},
      {"AUS", ScreenCode::OpLeases, "Pay1", "12345", Outcome::Asks},
      {"AUS", ScreenCode::OpLeases, "Pay1", "abc", Outcome::Refused},
      {"US", ScreenCode::StatPL, "OpInc", "abc", Outcome::Refused},
      {"US", ScreenCode::ChangeSHEqty, "ComShares", "abc", Outcome::Refused},
      {"US", ScreenCode::ManAdj, "DecrFixExp_NCA", "12345", Outcome::Asks},
  };
  const std::string save_changes = "Changes have been made to the existing file. Save changes to the existing file ?";
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.country) + " " + std::to_string(static_cast<int>(k.screen)) + " " + k.typed);
    auto state = testing::make_empty_company(k.country, 24);
    state->company.CurrComName = "Rolling";
    state->company.CurrDB = "work.mdb";
    state->company.LastPeriodMonths = 12;
    state->company.FirstDispPeriod = 1;
    if (k.outcome == Outcome::Rolls) {
      // Every period's net assets stand 1,000 below the equity the stored
      // P&L gives: an income tax of 1,000 in the first period balances them.
      for (int p = 1; p <= 24; ++p)
        for (const int16_t row : {aus::bs::Cash, aus::bs::TCA, aus::bs::TA, aus::bs::TNA, aus::bs::Diff})
          writable(state->engine.BSArr)(row, p) = Cell(int32_t{-1000});
    }
    RecordingMainWindowView headings;
    Set_Period_Headings(*state, headings);
    MainWindow w(*state);
    Enable_Main_Commands(*state, w);
    Set_Period_Page_Controls(*state, w);
    w.screens().Show_Screen(k.screen);
    const std::string form = w.screens().active_form_name();
    YearColumnGrid* grid = w.screens().active_screen()->widget()->findChild<YearColumnGrid*>();
    ASSERT_NE(grid, nullptr);
    const int row = grid->row_of(k.line);
    ASSERT_GE(row, 0);
    QLineEdit* box = grid->cell(row, 0);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, k.typed);  // no Enter
    const int last_year = state->company.LastPeriodYear;

    prompter_.messages.clear();
    // "Save changes ...?", "Shift Left this Company ?"
    prompter_.answers = {MsgAnswer::No, k.outcome == Outcome::Rolls ? MsgAnswer::Yes : MsgAnswer::No};
    w.menu_item(MainMenu::File, 8)->trigger();
    prompter_.answers.clear();
    if (k.outcome == Outcome::Refused) {
      EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
      EXPECT_EQ(state->company.LastPeriodYear, last_year);
      ASSERT_EQ(w.screens().active_form_name(), form);
      YearColumnGrid* kept = w.screens().active_screen()->widget()->findChild<YearColumnGrid*>();
      ASSERT_NE(kept, nullptr);
      EXPECT_EQ(kept->text(row, 0), k.typed);
      EXPECT_TRUE(Is_Marked_Refused(kept->cell(row, 0)));
      EXPECT_EQ(Status_Text().toStdString(), kRefusedCellRule);
      continue;
    }
    EXPECT_EQ(prompter_.texts(), (std::vector<std::string>{save_changes, "Shift Left this Company ?"}));
    if (k.outcome == Outcome::Rolls) {
      EXPECT_EQ(state->company.LastPeriodYear, last_year + 1);
      EXPECT_EQ(w.screens().active_form_name(), "frmMainMenu");
      // The typed tax is in the retained profit the periods carry.
      EXPECT_EQ(cell_to_int32(state->engine.BSArr(aus::bs::Ret_Prof_EYr_BS, 1)), -1000);
    } else {
      EXPECT_EQ(state->company.LastPeriodYear, last_year);
      bool held = false;
      for (int r = 1; r <= state->engine.AdjArr.rows(); ++r)
        held = held || cell_to_int32(state->engine.AdjArr(r, 1)) == 12345;
      EXPECT_TRUE(held);
    }
  }
}

// Deleting the open company takes its changes with it: the next Open asks
// nothing about a company that no longer exists.
TEST_F(CompanyWindowTest, DeletingTheOpenCompanyLeavesNothingToSave) {
  MainWindow& w = start();
  open_company(w, "Demo Company Pty Ltd");
  int32_t tax = 0;
  edit_statpl(w, tax);  // typed and still on the screen

  bool deleted = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<DeleteDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    const QAbstractItemModel& nodes = *dialog->tree()->model();
    const QModelIndexList found = nodes.match(nodes.index(0, 0), Qt::DisplayRole, "Demo Company Pty Ltd", -1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    const int16_t index =
        found.isEmpty() ? int16_t{0} : static_cast<int16_t>(found.back().data(OpenFilesScreen::kIndexRole).toInt());
    ASSERT_NE(index, 0);
    dialog->Select_Companies_For_Deletion(index);
    prompter_.answers = {MsgAnswer::Ok};  // "Delete all of the selected ...?"
    dialog->cmdDel_Click();
    deleted = dialog->DelCurCom();
    dialog->Close_Click();
  });
  w.menu_item(MainMenu::File, kDelete)->trigger();
  ASSERT_TRUE(deleted);
  const CompanyState& c = state().company;
  EXPECT_EQ(c.CurrComName, "");
  EXPECT_EQ(c.NumYrs, 0);
  EXPECT_EQ(c.FileChanged, 0);
  EXPECT_EQ(c.DataChanged, 0);
  EXPECT_EQ(w.screens().active_form_name(), "frmMainMenu");
  MainMenuScreen* menu = w.main_menu_screen();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->lblComp()->text(), "");
  EXPECT_EQ(menu->lblNumYears()->text(), "0");
  EXPECT_EQ(menu->txtYearEnd()->text(), "");
  EXPECT_FALSE(menu->button(0)->isEnabled());
  EXPECT_EQ(w.company_panel()->text(), "");
  EXPECT_EQ(w.page_box()->text(), "");
  for (int arrow = 0; arrow < 4; ++arrow) EXPECT_FALSE(w.arrow(arrow)->isEnabled()) << arrow;
  expect_commands(w, false);
  Save_Screenshot(w, "main_menu_after_deleting_the_open_company");

  prompter_.messages.clear();
  w.menu_item(MainMenu::File, 1)->trigger();  // "&Open"
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(w.screens().active_form_name(), "frmOpen");
}

// Opening, importing and viewing change nothing the analyst made: after the
// statements, the valuation, the framework, the graphs and the value report
// have only been looked at, File Open and the country switch ask nothing
// about saving.
TEST_F(CompanyWindowTest, ViewingLeavesNothingToSave) {
  const char* const views[] = {"tbStatPL", "tbStatBS", "tbValuation", "tbECN", "tbGraph", "tbValueReport",
                               "tbAT",     "tbValuePL", "tbValueBS",  "tbSHEqty", "tbMainMenu"};
  MainWindow& w = start();
  // `allowed`: a message the company's figures call for on the way.
  auto view_all = [&](const char* company, const std::string& allowed = "") {
    for (const char* key : views) {
      SCOPED_TRACE(std::string(company) + ": " + key);
      auto* action = w.findChild<QAction*>(key);
      ASSERT_NE(action, nullptr);
      if (!action->isEnabled()) continue;  // the equity statement is the US layout's
      action->trigger();
      QApplication::processEvents();
      // The framework opens over the window: looked at, then closed.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      QApplication::processEvents();
      EXPECT_EQ(state().company.FileChanged, 0);
      EXPECT_EQ(state().company.DataChanged, 0);
    }
    for (const std::string& text : prompter_.texts()) EXPECT_EQ(text, allowed);
    prompter_.messages.clear();
  };
  auto expect_nothing_asked = [&] {
    for (const MessageRequest& m : prompter_.messages)
      EXPECT_EQ(m.text.find("Changes have been made"), std::string::npos) << m.text;
    prompter_.messages.clear();
  };

  open_company(w, "Demo Company Pty Ltd");
  view_all("Demo Company Pty Ltd");
  w.menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
  expect_nothing_asked();
  ASSERT_EQ(state().company.CurrCountry, "US");
  open_company(w, "Demo Corporation Inc");
  expect_nothing_asked();
  view_all("Demo Corporation Inc");

  // Exported, imported under another name (which opens it), then viewed.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmImport*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    auto* tree = d->findChild<QTreeView*>("MyTree");
    const auto found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, "Demo Corporation Inc", -1,
                                            Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentIndex(found.front());
    d->findChild<QLineEdit*>("txtExpFile")->setText("DEMOUS");
    d->cmdExport_Click();
    auto* files = d->findChild<QListWidget*>("FileList");
    const auto listed = files->findItems("DEMOUS.CSV", Qt::MatchExactly);
    ASSERT_EQ(listed.size(), 1);
    files->setCurrentItem(listed.front());
    d->findChild<QLineEdit*>("txtNewFileName")->setText("Demo Imported");
    prompter_.messages.clear();
    prompter_.answers = {MsgAnswer::Yes};  // "... exported from Quarvel. Do you want to continue?"
    d->cmdImport_Click();
    if (d->isVisible()) d->reject();
  });
  w.menu_item(MainMenu::File, 11)->trigger();  // "Import - &Export"
  ASSERT_EQ(state().company.CurrComName, "Demo Imported") << ::testing::PrintToString(prompter_.texts());
  prompter_.messages.clear();
  EXPECT_EQ(state().company.FileChanged, 0);
  // An exchange file carries no valuation settings: growth and perpetuity
  // WACC come in equal, which the valuation says.
  view_all("Demo Imported", "Error. The Growth % cannot be equal to the Perpetuity WACC %. Please correct.");
  w.menu_item(MainMenu::File, 1)->trigger();  // "&Open"
  expect_nothing_asked();
  EXPECT_EQ(w.screens().active_form_name(), "frmOpen");
}

// With no printer installed, the toolbar's print offers a PDF file, which
// receives the pages a printer would have.
TEST_F(CompanyWindowTest, PrintWithoutAPrinterWritesThePagesToAPdfFile) {
  MainWindow& w = start();
  open_company(w, "Demo Company Pty Ltd");
  w.menu_item(MainMenu::GoTo, 6)->trigger();  // "VBA Balance &Sheet"
  ASSERT_EQ(state().company.CurrScreenType, ScreenCode::BSRep);

  size_t pages = 0;  // as a printer receives them
  {
    testing::RecordingPageTarget recording;
    w.toolbar_item(kTbPrint)->trigger();
    pages = recording.sent.size();
  }
  ASSERT_GT(pages, 0u);
  ASSERT_TRUE(prompter_.messages.empty());

  QTemporaryDir dir;
  const QString path = dir.filePath("balance sheet.pdf");
  PageTarget* installed = set_printer(nullptr);  // no printer at all
  prompter_.answers = {MsgAnswer::Yes};
  prompter_.files = {path.toStdString()};
  w.toolbar_item(kTbPrint)->trigger();
  EXPECT_EQ(testing::pdf_pages(path), static_cast<int>(pages));
  ASSERT_EQ(prompter_.texts(), (std::vector<std::string>{
                                   "No printer is installed. Write the pages to a PDF file instead?",
                                   "The pages were written to " + path.toStdString() + "."}));
  ASSERT_EQ(prompter_.file_requests.size(), 1u);
  EXPECT_EQ(prompter_.file_requests[0].kind, FileRequest::Kind::Save);

  // Declined: nothing printed, nothing more said.
  prompter_.messages.clear();
  QFile::remove(path);
  w.toolbar_item(kTbPrint)->trigger();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(prompter_.messages.size(), 1u);
  EXPECT_FALSE(w.progress_bar()->isVisible());
  set_printer(installed);
}

// Saved with the company: the target results of a company stored with the
// free-cash-flow method. Opened on "Free Cash Flow (FCF)", the valuation
// screen shows the opening capital and MVA of the period after the start; a
// targeted price over five periods then requires shares x target + debt and
// other balances - opening capital, and Save stores the MVA and its
// percentage as the boxes show them.
TEST_F(CompanyWindowTest, TargetResultsOfAFreeCashFlowCompanyWorkFromTheOpeningCapital) {
  MainWindow& w = start();
  {
    // The demo company stored with the free-cash-flow method and a WACC of 12 %.
    Database db = Database::open(state().company.CurrDB);
    const std::vector<Cell> demo = {Cell(std::string("Demo Company Pty Ltd"))};
    db.execute("UPDATE Projection_Table SET ValuationMethod = 3 WHERE CCode IN "
               "(SELECT CCode FROM Companies WHERE CName = ?)", demo);
    db.execute("UPDATE CostOfEqty SET WACC = 12 WHERE CCode IN (SELECT CCode FROM Companies WHERE CName = ?)", demo);
  }
  w.show();
  open_company(w, "Demo Company Pty Ltd");
  ASSERT_EQ(state().engine.ProjectionSettings.ValuationMethod, 3);
  w.findChild<QAction*>("tbValuation")->trigger();
  auto* s = dynamic_cast<frmValHist*>(w.screens().active_screen()->widget());
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(controls(s->settings()).cboSWCMethod->currentText(), "Free Cash Flow (FCF)");
  EXPECT_EQ(s->session().SWCMethodInd, 3);
  const std::array<QLineEdit*, 12>& t = controls(s->settings()).Text1;
  const Table& v = state().engine.ValuationArr;
  auto shown_as_capital_charge = [&] {
    const int col = s->session().StartYearInd + 1;
    return t[0]->text().toStdString() == format_cell(v(25, col), kPicAmount) &&
           t[1]->text().toStdString() == format_cell(v(26, col), kPicAmount);
  };
  auto number = [](const QLineEdit* box) { return box_number(box->text().toStdString()); };
  EXPECT_TRUE(shown_as_capital_charge());
  EXPECT_NE(number(t[0]), 0);

  // Target tab: five periods, then a price 0.50 above the current one.
  auto type = [](QLineEdit* box, const QString& keys) {
    box->setFocus();
    for (QChar ch : keys) {
      QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(box, &enter);
  };
  controls(*s).SSTab1->setCurrentIndex(6);
  type(controls(s->target()).txtTargetNumberOfYears, "5");
  ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  const double T = std::round((number(controls(s->target()).txtTargetCurrentPrice) + 0.5) * 100) / 100;
  type(controls(s->target()).txtTargetedPrice, QString::fromStdString(number_text(T)));
  ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(s->session().SWCMethodInd, 3);
  EXPECT_TRUE(shown_as_capital_charge());
  const double opening = number(t[0]);
  EXPECT_NE(opening, 0);
  EXPECT_EQ(number(t[6]), T);
  EXPECT_EQ(t[9]->text().toStdString(), format_number(number(t[5]) * T + number(t[3]) - opening, kPicAmount));
  const double vfg = number(t[7]);
  ASSERT_NE(number(t[9]), 0);
  const double q = std::abs(vfg / number(t[9]) * 100);
  EXPECT_EQ(t[8]->text().toStdString(), format_number(vfg < 0 ? -q : q, kPicRate));
  EXPECT_EQ(t[11]->text().toStdString(), format_number(opening + number(t[9]), kPicAmount));

  // Saved as shown.
  w.toolbar_item(kTbSave)->trigger();
  ASSERT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(state().company.FileChanged, 0);
  Database db = Database::open(state().company.CurrDB);
  RecordSet row = db.snapshot("SELECT MVA, vfgpercent, tgprice, ValuationMethod FROM Projection_Table "
                              "WHERE CCode = ? AND SCode = 0",
                              {Cell(state().company.CurrComCode)});
  ASSERT_FALSE(row.eof());
  EXPECT_EQ(cell_to_double(row.field("MVA")), number(t[9]));
  EXPECT_EQ(cell_to_double(row.field("vfgpercent")), number(t[8]));
  EXPECT_EQ(cell_to_double(row.field("tgprice")), T);
  EXPECT_EQ(cell_to_int16(row.field("ValuationMethod")), 3);
}

}  // namespace
}  // namespace qv
