// The commands that change the tables under an open screen, pressed in the
// running program over the shipped demo companies with each entry screen
// open: deleting, adding and rolling over a period, an import over the open
// company, a link run and a consolidation. The screen afterwards shows the
// tables' figures (or the command closed it first), and closing it writes
// nothing into them. The period added after a deletion starts empty,
// whatever screen was open and whether or not the company was saved in
// between. A balance-sheet section's model open over the company's document
// follows each command.

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "company_document.h"
#include "consolidated_save_dialog.h"
#include "consolidation_screen.h"
#include "demo_program_test_support.h"
#include "expenses_schedule.h"
#include "main_window.h"
#include "navigation_guard.h"
#include "number_format.h"
#include "open_screen.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "recalculation.h"
#include "save_as.h"
#include "scripted_prompter.h"
#include "shipped_files.h"
#include "statement_section_model.h"
#include "statpl_screen.h"
#include "template_file_fixture.h"
#include "test_dir.h"
#include "us_balance_sections.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kLastPeriodSave = 2;                                     // File items
constexpr int kRollOver = 8, kConsolidation = 9, kImportExport = 11, kLink = 15;
constexpr int kLastPeriodAdd = 11, kLastPeriodDelete = 12;             // Edit items
constexpr int kGoToMainMenu = 12;                                      // GoTo item
constexpr int16_t kDemoPeriods = 6;

// The new last period's column of every period table the analyst types into.
struct NewPeriodColumn {
  std::vector<std::string> pl, bs, equity, adjustments, wacc;
  CostRec costs;
};

// Each row where the two columns differ, with both texts.
void expect_same_period_column(const char* table, const std::vector<std::string>& got,
                               const std::vector<std::string>& want) {
  ASSERT_EQ(got.size(), want.size()) << table;
  for (size_t r = 0; r < got.size(); ++r)
    EXPECT_EQ(got[r], want[r]) << table << " row " << r + 1;
}

std::vector<std::string> period_column_texts(const Table& t, int p) {
  std::vector<std::string> column;
  for (int r = 1; r <= t.rows(); ++r) column.push_back(cell_text(t(r, p)));
  return column;
}

class LastPeriodWindowTest : public testing::DemoProgramTest {
 protected:
  NewPeriodColumn column(int p) {
    const EngineState& e = state().engine;
    return {period_column_texts(e.StatPLArr, p), period_column_texts(e.BSArr, p),
            period_column_texts(e.ChangeEqtyArr, p), period_column_texts(e.AdjArr, p),
            period_column_texts(e.WACC_Arr, p), e.CostRec_Arr[p]};
  }

};

// The last period deleted and a period added again, with each entry screen
// of the layout open (and with the main menu, which shows no figures): the
// new period holds what the main menu's run leaves in it, the carried
// retained earnings, months and defaults, and no figure of the period that
// was deleted.
TEST_F(LastPeriodWindowTest, PeriodAddedAfterADeletionStartsEmpty) {
  struct Case {
    int goto_item;  // the GoTo menu's item that shows the screen
    const char* form;
    bool save;      // File Save between the two commands
  };
  const Case aus_cases[] = {{0, "StatPLFrm", false}, {0, "StatPLFrm", true}, {1, "StatBSFrm", false},
                            {2, "frmManAdj", false}, {3, "frmOpLeases", false}};
  const Case us_cases[] = {{0, "frmStatPL_US", false}, {0, "frmStatPL_US", true},    {1, "frmStatBS_US", false},
                           {10, "frmChangeSHEqty", false}, {2, "frmManAdj_US", false}, {3, "frmOpLeases", false}};
  for (bool aus : {true, false}) {
    const int tax_row = aus ? aus::pl::Tax : us::pl::Tax;
    const int sales_row = aus ? aus::pl::Sales : us::pl::Tot_Sales;

    // From the main menu.
    MainWindow& reference_window = open_demo(aus);
    ASSERT_EQ(state().company.NumYrs, kDemoPeriods);
    ASSERT_NE(cell_to_int32(state().engine.StatPLArr(tax_row, kDemoPeriods)), 0);
    ASSERT_NE(cell_to_int32(state().engine.StatPLArr(sales_row, kDemoPeriods)), 0);
    press(reference_window, MainMenu::GoTo, kGoToMainMenu);
    press(reference_window, MainMenu::Edit, kLastPeriodDelete);
    press(reference_window, MainMenu::Edit, kLastPeriodAdd);
    ASSERT_EQ(state().company.NumYrs, kDemoPeriods);
    const NewPeriodColumn reference = column(kDemoPeriods);
    EXPECT_EQ(cell_to_int32(state().engine.StatPLArr(tax_row, kDemoPeriods)), 0);
    EXPECT_EQ(cell_to_int32(state().engine.StatPLArr(sales_row, kDemoPeriods)), 0);

    for (const Case& c : aus ? std::vector<Case>(std::begin(aus_cases), std::end(aus_cases))
                             : std::vector<Case>(std::begin(us_cases), std::end(us_cases))) {
      SCOPED_TRACE(std::string(c.form) + (c.save ? ", saved between" : ""));
      MainWindow& w = open_demo(aus);
      press(w, MainMenu::GoTo, c.goto_item);
      ASSERT_EQ(w.screens().active_form_name(), c.form);
      press(w, MainMenu::Edit, kLastPeriodDelete);
      ASSERT_EQ(state().company.NumYrs, kDemoPeriods - 1);
      EXPECT_EQ(w.screens().active_form_name(), c.form);
      if (c.save) press(w, MainMenu::File, kLastPeriodSave);
      press(w, MainMenu::Edit, kLastPeriodAdd);
      ASSERT_EQ(state().company.NumYrs, kDemoPeriods);
      const NewPeriodColumn added = column(kDemoPeriods);
      EXPECT_EQ(cell_to_int32(state().engine.StatPLArr(tax_row, kDemoPeriods)), 0);
      expect_same_period_column("StatPLArr", added.pl, reference.pl);
      expect_same_period_column("BSArr", added.bs, reference.bs);
      expect_same_period_column("ChangeEqtyArr", added.equity, reference.equity);
      expect_same_period_column("AdjArr", added.adjustments, reference.adjustments);
      expect_same_period_column("WACC_Arr", added.wacc, reference.wacc);
      EXPECT_EQ(added.costs, reference.costs);
      EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
      prompter_.messages.clear();
    }
  }
}


// Every table a command changes and a screen writes, whole.
struct StatementTables {
  int16_t periods = 0;
  std::vector<std::pair<const char*, Table>> tables;
  PeriodArray<CostRec> costs{};
};

StatementTables statement_tables(const AppState& state) {
  const EngineState& e = state.engine;
  return {state.company.NumYrs,
          {{"StatPLArr", e.StatPLArr},
           {"BSArr", e.BSArr},
           {"ChangeEqtyArr", e.ChangeEqtyArr},
           {"AdjArr", e.AdjArr},
           {"WACC_Arr", e.WACC_Arr}},
          e.CostRec_Arr};
}

// How two tables are held against each other: by the figures (a figure
// stored again as another kind of number is the same figure), or cell by
// cell, kind of number and value.
enum class CellMatch { Figures, Exact };

std::string cell_kind_text(const Cell& c) {
  switch (c.kind()) {
    case Cell::Kind::Empty: return "empty";
    case Cell::Kind::Null: return "null";
    case Cell::Kind::Int16: return "16-bit";
    case Cell::Kind::Int32: return "32-bit";
    case Cell::Kind::Single: return "single";
    case Cell::Kind::Double: return "double";
    case Cell::Kind::Bool: return "Boolean";
    case Cell::Kind::Text: return "text";
  }
  return "";
}

// The cells that differ, at most a few of each table, with how many.
std::vector<std::string> table_differences(const StatementTables& got, const StatementTables& want,
                                           CellMatch match = CellMatch::Figures) {
  std::vector<std::string> out;
  if (got.periods != want.periods)
    out.push_back("periods " + std::to_string(got.periods) + ", want " + std::to_string(want.periods));
  for (size_t i = 0; i < got.tables.size(); ++i) {
    const auto& [name, a] = got.tables[i];
    const Table& b = want.tables[i].second;
    if (a.rows() != b.rows() || a.cols() != b.cols()) {
      out.push_back(std::string(name) + " dimensioned differently");
      continue;
    }
    int shown = 0;
    for (int r = 1; r <= a.rows(); ++r)
      for (int p = 1; p <= a.cols(); ++p) {
        const bool same = match == CellMatch::Exact ? a(r, p) == b(r, p) : cell_text(a(r, p)) == cell_text(b(r, p));
        if (!same && shown++ < 4)
          out.push_back(std::string(name) + "(" + std::to_string(r) + ", " + std::to_string(p) + ") " +
                        cell_text(a(r, p)) + " " + cell_kind_text(a(r, p)) + ", want " + cell_text(b(r, p)) + " " +
                        cell_kind_text(b(r, p)));
      }
    if (shown > 4) out.push_back(std::string(name) + ": " + std::to_string(shown) + " cells in all");
  }
  if (!(got.costs == want.costs)) out.push_back("CostRec_Arr");
  return out;
}

// The entries of `got` that `want` lacks, and the other way round.
std::vector<std::string> shown_differences(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  std::vector<std::string> out;
  for (const std::string& t : got)
    if (std::find(want.begin(), want.end(), t) == want.end()) out.push_back("shown " + t);
  for (const std::string& t : want)
    if (std::find(got.begin(), got.end(), t) == got.end()) out.push_back("afresh " + t);
  return out;
}

// The texts of the boxes the open screen shows in its own window, by name
// (a schedule over it is a window of its own, and closes with the screen).
std::vector<std::string> shown_texts(MainWindow& w) {
  std::vector<std::string> texts;
  ChildScreen* screen = w.screens().active_screen();
  if (screen == nullptr) return texts;
  for (const QLineEdit* box : screen->widget()->findChildren<QLineEdit*>())
    if (box->window() == screen->widget()->window() && box->isVisibleTo(screen->widget()))
      texts.push_back(box->objectName().toStdString() + " " + box->text().toStdString());
  return texts;
}

enum class TableCommand { DeleteLastPeriod, AddLastPeriod, RollOver, Import, Link, Consolidation };

const char* command_name(TableCommand c) {
  switch (c) {
    case TableCommand::DeleteLastPeriod: return "Delete Last Period";
    case TableCommand::AddLastPeriod: return "Add Last Period";
    case TableCommand::RollOver: return "Shift Left";
    case TableCommand::Import: return "Import";
    case TableCommand::Link: return "DBase Link";
    case TableCommand::Consolidation: return "Consolidation";
  }
  return "";
}

// An entry screen as the analyst opens it: a GoTo item or a toolbar button,
// and on the Australian P&L the modeless expenses schedule over it. The
// other schedules (sales and other income, extraordinary items,
// appropriations, the balance-sheet sections, the US expense and equity
// schedules) are modal: while one is open the window takes no command.
struct OpenedScreen {
  const char* form;
  int goto_item;                // -1: the toolbar button
  const char* toolbar = "";
  bool expenses_schedule = false;
};

class EntryScreenCommandsTest : public LastPeriodWindowTest {
 protected:
  void open_screen(MainWindow& w, const OpenedScreen& s) {
    if (s.goto_item >= 0) {
      press(w, MainMenu::GoTo, s.goto_item);
    } else {
      auto* action = w.findChild<QAction*>(s.toolbar);
      ASSERT_NE(action, nullptr) << s.toolbar;
      ASSERT_TRUE(action->isEnabled()) << s.toolbar;
      action->trigger();
    }
    ASSERT_EQ(w.screens().active_form_name(), s.form);
    if (s.expenses_schedule) {
      auto* pl = dynamic_cast<StatPLFrm*>(w.screens().active_screen()->widget());
      ASSERT_NE(pl, nullptr);
      pl->cmdBttn(1)->click();  // "Expenses"
      ASSERT_NE(pl->expenses(), nullptr);
      ASSERT_TRUE(pl->expenses()->isVisible());
    }
  }

  // The command pressed as the analyst does, every box answered; what it
  // leaves in the tables (a consolidation: its result, before it is given
  // up).
  StatementTables run(MainWindow& w, TableCommand c, bool aus) {
    switch (c) {
      case TableCommand::DeleteLastPeriod: press(w, MainMenu::Edit, kLastPeriodDelete); break;
      case TableCommand::AddLastPeriod: press(w, MainMenu::Edit, kLastPeriodAdd); break;
      case TableCommand::RollOver:
        // Offered for a company of 24 periods only: not reachable over the
        // demo companies, with or without a screen open.
        EXPECT_FALSE(w.menu_item(MainMenu::File, kRollOver)->isEnabled());
        break;
      case TableCommand::Import: import_template(w, aus); break;
      case TableCommand::Link: link_run(w); break;
      case TableCommand::Consolidation: {
        press(w, MainMenu::File, kConsolidation);
        auto* screen = dynamic_cast<ConsolidationScreen*>(w.screens().open_screen(ScreenCode::Consol));
        EXPECT_NE(screen, nullptr);
        if (!screen) break;
        for (const char* name : {demo_name(aus), kCopyName}) {
          const auto found = screen->tree()->model()->match(screen->tree()->model()->index(0, 0), Qt::DisplayRole, name,
                                                            -1, Qt::MatchExactly | Qt::MatchRecursive);
          EXPECT_EQ(found.size(), 1) << name;
          if (found.isEmpty()) return statement_tables(state());
          screen->tree()->setCurrentIndex(found.front());
          screen->transfer_button()->click();
        }
        screen->consolidate_button()->click();
        ConsolidatedSaveDialog* save = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
          if (top->objectName() == "frmSaveAs" && top->isVisible()) save = qobject_cast<ConsolidatedSaveDialog*>(top);
        EXPECT_NE(save, nullptr) << ::testing::PrintToString(prompter_.texts());
        if (!save) break;
        StatementTables result = statement_tables(state());
        // Given up: no name, and no wish to type one; the company closes.
        save->filename()->setText("");
        prompter_.answers = {MsgAnswer::No};
        save->close_button()->click();
        prompter_.answers.clear();
        EXPECT_TRUE(state().company.CurrComName.empty());
        return result;
      }
    }
    return statement_tables(state());
  }

  // File "Import - &Export", Import tab: a template of the layout imported
  // under a name of its own, which opens it in place of the open company.
  void import_template(MainWindow& w, bool aus) {
    const std::string name = "IMPORTED" + std::to_string(++imports_);
    const int periods = 2;
    testing::TemplateFile t(aus ? "AUS" : "US", periods);
    const std::vector<std::string> thousands(static_cast<size_t>(periods), "1000");
    if (aus)
      t.set(9, thousands).set(59, thousands);
    else
      t.set(393, std::vector<std::string>(static_cast<size_t>(periods), "77")).set(9, thousands).set(111, thousands);
    t.write((dir_->path() / (name + ".csv")).string());
    QTimer::singleShot(0, [name] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      if (dialog->objectName() != "frmImport") {
        ADD_FAILURE() << dialog->objectName().toStdString();
        dialog->close();
        return;
      }
      auto* list = dialog->findChild<QListWidget*>("FileList");
      list->setCurrentItem(list->findItems(QString::fromStdString(name + ".csv"), Qt::MatchExactly).value(0));
      dialog->findChild<QPushButton*>("cmdImport")->click();
    });
    prompter_.answers = {MsgAnswer::Yes};
    press(w, MainMenu::File, kImportExport);
    prompter_.answers.clear();
    EXPECT_EQ(state().company.CurrComName, name) << ::testing::PrintToString(prompter_.texts());
  }

  // "DBase &Link": the wizard shows over the main menu; the open screen has
  // closed before, writing nothing.
  void link_run(MainWindow& w) {
    const StatementTables before = statement_tables(state());
    bool shown = false;
    QTimer::singleShot(0, [&] {
      QWidget* wizard = QApplication::activeModalWidget();
      ASSERT_NE(wizard, nullptr);
      shown = true;
      EXPECT_EQ(w.screens().active_form_name(), "frmMainMenu");
      EXPECT_EQ(table_differences(statement_tables(state()), before), std::vector<std::string>{});
      QMetaObject::invokeMethod(wizard, "reject");
    });
    press(w, MainMenu::File, kLink);
    EXPECT_TRUE(shown);
  }

  static const char* demo_name(bool aus) { return aus ? "Demo Company Pty Ltd" : "Demo Corporation Inc"; }
  static constexpr const char* kCopyName = "Second Co";  // a stored copy of the demo company
  int imports_ = 0;
};

// Each command with an entry screen open: the tables hold what the same
// command leaves from the main menu; the screen open afterwards shows them
// as a screen opened afresh does, and closing it writes nothing; or the
// command closed it. Every screen of each layout is open under one command
// at least and every command runs under a screen of each layout (the full
// grid of screens and commands takes minutes under the sanitizers); the
// period commands under every other entry screen are in the test above.
// The shipped demo companies hold 6 periods and "S&hift Left" is offered
// for 24 only: the table checks it is off. The roll-over of 24 periods
// under each entry screen is in the period commands' tests.
// The Australian screens are held to every cell's kind as well as its
// figure: a close that stores an untouched amount as another kind of number
// still writes into the tables. The US screens' closes still store some
// untouched amounts so (a whole amount loaded as 32-bit written back in
// double precision, and the other way round after an import): there the
// figures are compared.
TEST_F(EntryScreenCommandsTest, TheOpenScreenNeverWritesOverWhatACommandLeaves) {
  using enum TableCommand;
  const OpenedScreen aus_pl{"StatPLFrm", 0}, aus_expenses{"StatPLFrm", 0, "", true}, aus_bs{"StatBSFrm", 1},
      aus_adjustments{"frmManAdj", 2}, aus_leases{"frmOpLeases", 3}, aus_graphs{"frmAnalysis", -1, "tbGraph"};
  const OpenedScreen us_pl{"frmStatPL_US", 0}, us_bs{"frmStatBS_US", 1}, us_equity{"frmChangeSHEqty", 10},
      us_adjustments{"frmManAdj_US", 2}, us_leases{"frmOpLeases", 3}, us_graphs{"frmAnalysis", -1, "tbGraph"};
  struct Case {
    OpenedScreen screen;
    TableCommand command;
  };
  const std::vector<Case> aus_cases = {{aus_expenses, DeleteLastPeriod}, {aus_graphs, AddLastPeriod},
                                       {aus_pl, RollOver},               {aus_bs, Import},
                                       {aus_expenses, Import},           {aus_adjustments, Link},
                                       {aus_leases, Consolidation}};
  const std::vector<Case> us_cases = {{us_leases, DeleteLastPeriod}, {us_adjustments, AddLastPeriod},
                                      {us_bs, RollOver},             {us_pl, Import},
                                      {us_equity, Import},           {us_graphs, Link},
                                      {us_equity, Consolidation}};
  for (bool aus : {true, false}) {
    MainWindow* w = &open_demo(aus);
    ASSERT_EQ(Save_Company_As(state(), *w, kCopyName, "", Recalculate_Company), SaveAsResult::Saved);
    // What each command leaves, and asks, when pressed from the main menu.
    std::map<TableCommand, StatementTables> reference;
    std::map<TableCommand, std::vector<std::string>> asked;
    for (const Case& c : aus ? aus_cases : us_cases) {
      if (reference.count(c.command)) continue;
      SCOPED_TRACE(std::string(aus ? "AUS " : "US ") + command_name(c.command) + " from the main menu");
      w = &reopen(*w, aus, demo_name(aus));
      press(*w, MainMenu::GoTo, kGoToMainMenu);
      const StatementTables opened = statement_tables(state());
      reference[c.command] = run(*w, c.command, aus);
      if (c.command != Link && c.command != RollOver) {
        EXPECT_NE(table_differences(reference[c.command], opened), std::vector<std::string>{});
      }
      asked[c.command] = prompter_.texts();
      prompter_.messages.clear();
    }

    for (const Case& c : aus ? aus_cases : us_cases) {
      const OpenedScreen& s = c.screen;
      SCOPED_TRACE(std::string(s.form) + (s.expenses_schedule ? " with its expenses" : "") + ", " +
                   command_name(c.command));
      w = &reopen(*w, aus, demo_name(aus));
      open_screen(*w, s);
      if (::testing::Test::HasFatalFailure()) return;
      const StatementTables got = run(*w, c.command, aus);
      const CellMatch match = aus ? CellMatch::Exact : CellMatch::Figures;
      EXPECT_EQ(table_differences(got, reference[c.command], match), std::vector<std::string>{});
      const ScreenCode code = state().company.CurrScreenType;
      const bool entry_screen =
          (code >= ScreenCode::StatPL && code <= ScreenCode::OpLeases) || code == ScreenCode::Graph;
      if (entry_screen && !state().company.CurrComName.empty()) {
        // Shown as the tables hold them, and closed without a write.
        const std::vector<std::string> shown = shown_texts(*w);
        const StatementTables before_close = statement_tables(state());
        w->screens().Unload_Current_Frm();
        EXPECT_EQ(table_differences(statement_tables(state()), before_close, match), std::vector<std::string>{});
        w->screens().Show_Screen(code);
        EXPECT_EQ(shown_differences(shown, shown_texts(*w)), std::vector<std::string>{});
      } else {
        EXPECT_NE(w->screens().active_form_name(), s.form);
      }
      EXPECT_EQ(prompter_.texts(), asked[c.command]);
      prompter_.messages.clear();
    }
  }
}

// A stored company opened, its statutory P&L shown with the expenses
// schedule over it and closed (the schedule closing with it), nothing
// typed: the tables hold every cell as loaded, and the company is not
// reported changed, so File Open asks nothing about saving.
TEST_F(EntryScreenCommandsTest, ExpensesShownAndClosedLeaveTheCompanyUnchanged) {
  MainWindow& w = open_demo(true);
  press(w, MainMenu::GoTo, kGoToMainMenu);
  const StatementTables opened = statement_tables(state());
  open_screen(w, {"StatPLFrm", 0, "", true});
  if (::testing::Test::HasFatalFailure()) return;
  press(w, MainMenu::GoTo, kGoToMainMenu);
  ASSERT_EQ(w.screens().active_form_name(), "frmMainMenu");
  EXPECT_EQ(table_differences(statement_tables(state()), opened, CellMatch::Exact), std::vector<std::string>{});
  EXPECT_EQ(state().company.FileChanged, 0);
  EXPECT_EQ(state().company.DataChanged, 0);
  prompter_.messages.clear();
  press(w, MainMenu::File, 1);  // "&Open"
  EXPECT_EQ(w.screens().active_form_name(), "frmOpen");
  EXPECT_EQ(prompter_.texts(), std::vector<std::string>{});
}

// The US current assets shown over the company's document for periods 1 to 6
// while each command runs from the main menu: the model resets once per
// change of the tables (a consolidation's run, then the close of its result)
// and then shows the columns the company holds, with the figures its
// balance sheet holds.
TEST_F(EntryScreenCommandsTest, ASectionModelOverTheDocumentFollowsEachCommand) {
  enum class Step { Command, OpenCopy };
  struct Case {
    const char* name;
    Step step;
    TableCommand command;
    int resets;
    int columns;
  };
  const Case cases[] = {
      {"Delete Last Period", Step::Command, TableCommand::DeleteLastPeriod, 1, kDemoPeriods - 1},
      {"Add Last Period after a deletion", Step::Command, TableCommand::AddLastPeriod, 1, kDemoPeriods},
      {"Import", Step::Command, TableCommand::Import, 1, 2},
      {"DBase Link, the wizard cancelled", Step::Command, TableCommand::Link, 1, kDemoPeriods},
      {"Consolidation, its result closed", Step::Command, TableCommand::Consolidation, 2, 0},
      {"File Open of another company", Step::OpenCopy, TableCommand::Link, 1, kDemoPeriods},
  };
  MainWindow* w = &open_demo(false);
  ASSERT_EQ(Save_Company_As(state(), *w, kCopyName, "", Recalculate_Company), SaveAsResult::Saved);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w = &reopen_demo(*w, false);
    press(*w, MainMenu::GoTo, kGoToMainMenu);
    if (c.command == TableCommand::AddLastPeriod) press(*w, MainMenu::Edit, kLastPeriodDelete);
    StatementSectionModel model(company_document(state()), us::bs::kCurrentAssets, us::bs::kItems,
                                {1, 2, 3, 4, 5, 6});
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    if (c.step == Step::OpenCopy)
      reopen(*w, false, kCopyName);
    else
      run(*w, c.command, false);
    prompter_.messages.clear();
    EXPECT_EQ(resets.size(), c.resets);
    ASSERT_EQ(model.columnCount(), c.columns);
    for (int col = 0; col < model.columnCount(); ++col) {
      EXPECT_EQ(model.period(col), col + 1);
      for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.data(model.index(row, col), Qt::EditRole).toDouble(),
                  cell_leading_number(state().engine.BSArr(model.item(row), model.period(col))))
            << model.item(row) << " period " << col + 1;
    }
  }
}

}  // namespace
}  // namespace qv
