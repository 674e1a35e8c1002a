// The Edit menu's "Delete Last Period" and "Add Last Period" pressed in the
// running program over the shipped demo companies, with each entry screen
// open: the period added after a deletion starts empty, whatever screen was
// open and whether or not the company was saved in between.

#include <gtest/gtest.h>

#include <QAction>
#include <QTreeWidget>
#include <memory>
#include <string>

#include "aus_rows.h"
#include "busy_cursor.h"
#include "main_window.h"
#include "number_format.h"
#include "open_screen.h"
#include "program.h"
#include "program_end.h"
#include "qt_busy_cursor.h"
#include "scripted_prompter.h"
#include "shipped_files.h"
#include "test_dir.h"
#include "us_rows.h"

namespace qv {
namespace {

constexpr int kLastPeriodSave = 2;                                     // File item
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

class LastPeriodWindowTest : public ::testing::Test {
 protected:
  LastPeriodWindowTest() {
    previous_hook_ = set_terminate_hook([](int) {});
    previous_cursor_ = set_busy_cursor(&busy_cursor_);
  }
  ~LastPeriodWindowTest() override {
    program_.reset();
    set_busy_cursor(previous_cursor_);
    set_terminate_hook(previous_hook_);
  }

  // The program over fresh shipped files with the demo company of the
  // layout open.
  MainWindow& open_demo(bool aus) {
    program_.reset();
    dir_ = std::make_unique<testing::TestDir>();
    shipped::Write_Shipped_Files(dir_->path().string(), "Test123");
    program_ = std::make_unique<Program>(StartUpEnvironment{1280, 1024, dir_->path().string()});
    program_->start();
    program_->splash()->tick();
    MainWindow& w = *program_->main_window();
    if (!aus) w.menu_item(MainMenu::Country, 0)->trigger();  // "&United States"
    w.menu_item(MainMenu::File, 1)->trigger();              // "&Open"
    auto* open = dynamic_cast<OpenFilesScreen*>(w.screens().active_screen());
    EXPECT_NE(open, nullptr);
    const QString name = aus ? "Demo Company Pty Ltd" : "Demo Corporation Inc";
    for (int16_t i = 1; open && open->node(i); ++i) {
      if (open->node(i)->text(0) == name) {
        open->MyTree_NodeClick(i);
        open->cmdOpen_Click();
      }
    }
    EXPECT_EQ(state().company.CurrComName, name.toStdString());
    return w;
  }
  AppState& state() { return program_->state(); }

  static void press(MainWindow& w, MainMenu menu, int item) {
    QAction* action = w.menu_item(menu, item);
    ASSERT_TRUE(action->isEnabled()) << action->text().toStdString();
    action->trigger();
  }

  NewPeriodColumn column(int p) {
    const EngineState& e = state().engine;
    return {period_column_texts(e.StatPLArr, p), period_column_texts(e.BSArr, p),
            period_column_texts(e.ChangeEqtyArr, p), period_column_texts(e.AdjArr, p),
            period_column_texts(e.WACC_Arr, p), e.CostRec_Arr[p]};
  }

  testing::ScriptedPrompter prompter_;
  std::unique_ptr<testing::TestDir> dir_;
  TerminateHook previous_hook_;
  QtBusyCursor busy_cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  std::unique_ptr<Program> program_;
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

}  // namespace
}  // namespace qv
