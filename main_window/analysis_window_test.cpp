// The graph screen reached as the analyst reaches it: the toolbar's graph
// button and the main menu's "Graphical Comparison", and the main window's
// redisplays of it (paging, the cost of capital, a renamed group label).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QCheckBox>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "analysis.h"
#include "analysis_screen.h"
#include "busy_cursor.h"
#include "group_labels.h"
#include "key_results_window.h"
#include "main_commands.h"
#include "main_menu_screen.h"
#include "main_window.h"
#include "qt_busy_cursor.h"
#include "qt_chart.h"
#include "recalc_driver.h"
#include "recalc_fixture.h"
#include "recording_page_target.h"
#include "report_grid.h"
#include "scripted_prompter.h"

namespace qv {
namespace {

class AnalysisWindow : public ::testing::Test {
 protected:
  AnalysisWindow() {
    previous_cursor_ = set_busy_cursor(&cursor_);
    state_ = testing::make_empty_company("AUS", 6);  // every period balances
    CompanyState& c = state_->company;
    c.FirstDispPeriod = 1;
    c.NumDispPeriods = 6;
    c.CurrComName = "Graphed Co";
    for (int p = 1; p <= 6; ++p) state_->engine.WACC_Arr(14, p) = Cell(10.0f + p);
    const char* groups[] = {"CVA", "SWC", "SVC", "SVA", "Ecn.V"};
    for (int i = 1; i <= 5; ++i) state_->engine.GRP_Labels(i) = groups[i - 1];
    Run_Recalculation_Chain(*state_);
  }
  ~AnalysisWindow() override { set_busy_cursor(previous_cursor_); }

  frmAnalysis* analysis(MainWindow& w) {
    ChildScreen* open = w.screens().active_screen();
    return open ? dynamic_cast<frmAnalysis*>(open->widget()) : nullptr;
  }

  QtBusyCursor cursor_;
  BusyCursor* previous_cursor_ = nullptr;
  testing::ScriptedPrompter prompter_;
  std::unique_ptr<AppState> state_;
};

TEST_F(AnalysisWindow, ToolbarAndMainMenuShowTheScreen) {
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  auto* button = w.findChild<QAction*>("tbGraph");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isEnabled());
  button->trigger();
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  EXPECT_EQ(w.screens().active_form_name(), "frmAnalysis");
  EXPECT_EQ(state_->company.CurrScreenType, ScreenCode::Graph);
  frmAnalysis* screen = analysis(w);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(is_true(state_->company.Analysis_Loaded));
  EXPECT_EQ(screen->cboYearData->currentText(), "Dec - 2006");
  EXPECT_EQ(screen->Result[4]->text(), "16.00%");  // the WACC of the last period
  // "2 graphs", with the combined chart shown as well (under the two).
  auto chart_shown = [](frmAnalysis* s, const char* name) {
    auto* chart = s->findChild<QWidget*>(name);
    return chart && chart->isVisible();
  };
  EXPECT_TRUE(chart_shown(screen, "Graph1") && chart_shown(screen, "Graph2"));
  EXPECT_TRUE(chart_shown(screen, "Graph3"));
  screen->optOne->click();  // "2-in-1"
  EXPECT_FALSE(chart_shown(screen, "Graph1") || chart_shown(screen, "Graph2"));
  EXPECT_TRUE(chart_shown(screen, "Graph3"));

  // Leaving it: the main menu, then its "Graphical Comparison".
  w.commands().Process_MainMenu_Cmd();
  EXPECT_EQ(w.screens().active_form_name(), "frmMainMenu");
  EXPECT_FALSE(is_true(state_->company.Analysis_Loaded));
  EXPECT_EQ(state_->company.GraphOption, 0);
  ASSERT_NE(w.main_menu_screen(), nullptr);
  w.main_menu_screen()->button(7)->click();
  EXPECT_EQ(w.screens().active_form_name(), "frmAnalysis");
  EXPECT_EQ(state_->company.GraphOption, 2);
  frmAnalysis* again = analysis(w);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(chart_shown(again, "Graph1") && chart_shown(again, "Graph3"));
}

// "2-in-1": a result unticked leaves the combined chart whole: its bars,
// its part of the title and its legend entry; ticked again, it comes back.
TEST_F(AnalysisWindow, UntickedResultLeavesTheCombinedChart) {
  Load_Labels(*state_);  // the results' captions, as an opened company has them
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbGraph")->trigger();
  frmAnalysis* screen = analysis(w);
  ASSERT_NE(screen, nullptr);
  screen->optOne->click();
  auto* combined = screen->findChild<QtChart*>("Graph3");
  ASSERT_NE(combined, nullptr);
  struct Shown {
    QString title;
    QStringList legend;
    qsizetype bar_sets = 0;
  };
  auto shown = [&] {
    Shown s;
    QChart* chart = combined->chart();
    s.title = chart->title();
    if (chart->legend()->isVisible())
      for (QLegendMarker* marker : chart->legend()->markers()) s.legend << marker->label();
    for (QAbstractSeries* series : chart->series())
      if (auto* bars = qobject_cast<QBarSeries*>(series)) s.bar_sets += bars->count();
    return s;
  };
  const Shown both = shown();
  ASSERT_EQ(both.bar_sets, 2);
  ASSERT_EQ(both.legend.size(), 2);
  // "<position 1's label> - <position 2's label>": row 8, then row 9.
  const QString statutory = both.title.section(" - ", 1);
  ASSERT_FALSE(statutory.isEmpty()) << both.title.toStdString();

  screen->chkItem[7]->click();  // row 8 unticked
  const Shown alone = shown();
  EXPECT_EQ(alone.bar_sets, 1);
  EXPECT_EQ(alone.title, statutory);
  EXPECT_EQ(alone.legend, QStringList{statutory});

  screen->chkItem[7]->click();  // ticked again
  const Shown again = shown();
  EXPECT_EQ(again.bar_sets, 2);
  EXPECT_EQ(again.title, both.title);
  EXPECT_EQ(again.legend, both.legend);
}

TEST_F(AnalysisWindow, WindowRedisplaysTheOpenScreen) {
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbGraph")->trigger();
  frmAnalysis* screen = analysis(w);
  ASSERT_NE(screen, nullptr);

  // Paging: both lists back to the last period and period 2.
  screen->cboStartYrGrph->setCurrentIndex(3);
  screen->cboStartYrGrph_Click();
  state_->company.FirstDispPeriod = 2;
  w.screens().Refresh_Current_Screen_Data();
  EXPECT_EQ(screen->CurrGraphYear(), 2);
  EXPECT_EQ(screen->cboStartYrGrph->currentIndex(), 1);

  // The cost of capital closing over it: the results anew.
  state_->engine.Analysis.GraphDataRec(1, 6) = Cell(4321.0);
  w.screens().Redisplay_After_Dialog();
  EXPECT_EQ(screen->Result[0]->text(), "4,321");

  // A renamed group label: the name list refilled, the captions anew.
  Update_GraphData_Labels(*state_, "EVA", 5, "Ecn.V");
  EXPECT_EQ(screen->lstName->count(), 5);
  EXPECT_EQ(screen->lstName->item(4)->text(), "EVA");
  EXPECT_EQ(screen->name_list_text(), "EVA");
}

TEST_F(AnalysisWindow, DetailsShowsTheGraphedResultsAndPrintsTheScreensCharts) {
  MainWindow w(*state_);
  w.show();
  Enable_Main_Commands(*state_, w);
  w.findChild<QAction*>("tbGraph")->trigger();
  frmAnalysis* screen = analysis(w);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->cmdGraph1->isEnabled());
  testing::RecordingPageTarget printer;

  // The window is modal: read and drive it once it is up, then close it.
  std::vector<std::string> headings;
  int rows = 0;
  bool seen = false;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<frmGraph*>(QApplication::activeModalWidget());
    if (!f) return;
    seen = true;
    for (int col = 0; col < 3; ++col) headings.push_back(f->Grid_Text(0, col));
    rows = f->MSFlexGrid1()->rows();
    f->optGraph()->click();
    f->cmdPrint()->click();
    f->cmdClose()->click();
  });
  screen->cmdGraph1->click();

  ASSERT_TRUE(seen);
  const auto& a = state_->engine.Analysis;
  EXPECT_EQ(headings, (std::vector<std::string>{"Year", a.OpenBal_Labels(8), a.OpenBal_Labels(9)}));
  EXPECT_EQ(rows, 7);
  // "2 graphs": the upper chart and the lower one, in one print job.
  EXPECT_TRUE(prompter_.messages.empty()) << prompter_.messages.front().text;
  size_t images = 0;
  for (const auto& page : printer.sent) images += page.images.size();
  EXPECT_EQ(images, 2u);
  EXPECT_EQ(printer.begun, 1);
}

}  // namespace
}  // namespace qv
