// The graph screen frmAnalysis offscreen, its charts recorded: the opening
// state, the lists, the base, the number of periods, the selection in both
// layouts, the name list, the redisplays from outside and printing.
#include "analysis_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "analysis.h"
#include "key_results_window.h"
#include "qt_chart.h"
#include "qt_page_target.h"
#include "recalc_fixture.h"
#include "recording_chart.h"
#include "recording_page_target.h"
#include "scripted_prompter.h"
#include "screenshot.h"

namespace qv {
namespace {

using testing::RecordingChart;

// A company of `periods` periods whose analysis item i holds i * 100 + p in
// period p (the cost of capital 10 + p percent).
std::unique_ptr<AppState> analysis_company(int16_t periods) {
  auto s = testing::make_empty_company("AUS", periods);
  EngineState& e = s->engine;
  const char* groups[] = {"CVA", "SWC", "SVC", "SVA", "Ecn.V"};
  for (int i = 1; i <= 5; ++i) e.GRP_Labels(i) = groups[i - 1];
  e.GraphSeries.EcnV_Label = "Ecn.V";
  Load_Labels(*s);
  for (int item = 1; item <= 45; ++item)
    for (int p = 1; p <= periods; ++p) e.Analysis.GraphDataRec(item, p) = Cell(item * 100.0 + p);
  for (int p = 1; p <= periods; ++p) e.Analysis.GraphDataRec(13, p) = Cell(10.0 + p);
  s->company.FirstDispPeriod = 1;
  s->company.NumDispPeriods = periods;
  s->company.PLRep_Loaded = kTrue;
  s->company.BSRep_Loaded = kTrue;
  s->company.ValueReport_Loaded = kTrue;
  return s;
}

class AnalysisScreen : public ::testing::Test {
 protected:
  std::unique_ptr<frmAnalysis> open(AppState& s) {
    return std::make_unique<frmAnalysis>(s, nullptr, [this](int n) {
      auto chart = std::make_unique<RecordingChart>();
      g[static_cast<size_t>(n)] = chart.get();
      return chart;
    });
  }
  static void key(QWidget* w, int code, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
  }

  testing::ScriptedPrompter prompter_;
  std::array<RecordingChart*, 4> g{};  // g[1] Graph1, g[2] Graph2, g[3] Graph3
};

TEST_F(AnalysisScreen, OpensOnTheLastPeriodWithBothEconomicValuesAsTwoBarGraphs) {
  auto s = analysis_company(6);
  auto w = open(*s);
  const CompanyState& c = s->company;
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(c.CurrScreenType, ScreenCode::Graph);
  EXPECT_TRUE(is_true(c.Analysis_Loaded));
  EXPECT_FALSE(is_true(c.PLRep_Loaded) || is_true(c.BSRep_Loaded) || is_true(c.ValueReport_Loaded));
  EXPECT_EQ(c.GraphOption, 2);
  const GraphSelection& sel = w->screen_state().Selection;
  EXPECT_EQ(sel.DataTable[8], 1);
  EXPECT_EQ(sel.DataTable[9], 2);
  EXPECT_EQ(sel.FreeGraphNum, 0);
  EXPECT_TRUE(w->optOpen[0]->isChecked());
  EXPECT_TRUE(w->optBar->isChecked());
  EXPECT_TRUE(w->optTwo->isChecked());
  EXPECT_TRUE(w->chkItem[7]->isChecked() && w->chkItem[8]->isChecked());
  EXPECT_FALSE(w->chkItem[0]->isChecked());

  // Lists: "Opening" and the headings of periods 2-6; data year 6, graphs from 2.
  ASSERT_EQ(w->cboYearData->count(), 6);
  EXPECT_EQ(w->cboYearData->itemText(0), "Opening");
  EXPECT_EQ(w->cboStartYrGrph->itemText(1), "Dec - 2002");
  EXPECT_EQ(w->cboYearData->currentIndex(), 5);
  EXPECT_EQ(w->CurrDataYear(), 6);
  EXPECT_EQ(w->CurrGraphYear(), 2);
  EXPECT_EQ(w->txtNumYrs->text(), "5");  // six shown, five from period 2
  EXPECT_EQ(w->Result[0]->text(), "106");
  EXPECT_EQ(w->Result[4]->text(), "16.00%");
  EXPECT_EQ(w->lblItem[4]->text(), "VBA Open. ");
  EXPECT_EQ(w->lstName->currentItem()->text(), "Ecn.V");

  // Both charts drawn: row 8 above, row 9 below, periods 2 to 6.
  ASSERT_FALSE(g[1]->drawn.empty());
  ASSERT_FALSE(g[2]->drawn.empty());
  const ChartData& upper = g[1]->drawn.back();
  EXPECT_EQ(upper.title, "VBA Open. Ecn.V");
  EXPECT_EQ(upper.axis_caption, "$");
  EXPECT_EQ(upper.type, kGraph2DBar);
  ASSERT_EQ(upper.num_points, 5);
  EXPECT_EQ(upper.plotted(1, 1), 2302);
  EXPECT_EQ(upper.labels[4], "Dec - 2006");
  EXPECT_EQ(upper.axis_max, 2306);
  EXPECT_EQ(upper.axis_min, 0);
  EXPECT_EQ(g[2]->drawn.back().title, "Stat. Open. Ecn.V");
  EXPECT_TRUE(g[3]->drawn.empty());
  EXPECT_TRUE(g[1]->visible() && g[2]->visible());
  EXPECT_TRUE(g[3]->visible());  // the combined chart is shown in either layout

  // "Opening" in either list: the message, nothing changes.
  w->cboYearData->setCurrentIndex(0);
  w->cboYearData_Click();
  w->cboStartYrGrph->setCurrentIndex(0);
  w->cboStartYrGrph_Click();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].text, "Please select a year other than the opening year as it has no data.");
  EXPECT_EQ(prompter_.messages[0].title, "Select Data Year");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(w->CurrDataYear(), 6);
  EXPECT_EQ(w->CurrGraphYear(), 2);
}

TEST_F(AnalysisScreen, ClosingInTwoInOneReopensWithTwoGraphs) {
  auto s = analysis_company(6);
  {
    auto w = open(*s);
    w->optOne->click();
    EXPECT_EQ(s->company.GraphOption, 1);
    EXPECT_TRUE(g[3]->visible());
    EXPECT_FALSE(g[1]->visible());
    w->unload(*s);
    EXPECT_EQ(s->company.GraphOption, 0);
    EXPECT_FALSE(is_true(s->company.Analysis_Loaded));
  }
  auto w = open(*s);
  EXPECT_TRUE(w->optTwo->isChecked());
  EXPECT_EQ(s->company.GraphOption, 2);
}

TEST_F(AnalysisScreen, ClosingBaseChangesRowsThreeToThirteenOnly) {
  auto s = analysis_company(6);
  auto w = open(*s);
  std::vector<QString> before;
  for (QLineEdit* box : w->Result) before.push_back(box->text());
  w->optOpen[1]->click();
  for (int k = 1; k <= 13; ++k) {
    const bool fixed = k == 1 || k == 2 || k == 5;
    EXPECT_EQ(w->Result[static_cast<size_t>(k - 1)]->text() == before[static_cast<size_t>(k - 1)], fixed) << k;
  }
  EXPECT_EQ(w->lblItem[4]->text(), "VBA Clos. ");
  EXPECT_EQ(w->lblItem[0]->text(), "VBA Clos. Capital");
  EXPECT_EQ(w->Result[2]->text(), "606");  // item 6
  EXPECT_EQ(g[1]->drawn.back().title, "VBA Clos. Ecn.V");
  EXPECT_EQ(g[1]->drawn.back().plotted(1, 1), 2402);
  EXPECT_EQ(w->key_results_choice().DatType, 2);
}

TEST_F(AnalysisScreen, NumberBoxLimitsEachAcceptedKeyAndRefusesOthers) {
  auto s = analysis_company(6);
  auto w = open(*s);
  w->txtNumYrs->setText("12");
  key(w->txtNumYrs, Qt::Key_Return, "\r");
  EXPECT_EQ(w->txtNumYrs->text(), "5");
  EXPECT_EQ(g[1]->drawn.back().num_points, 5);
  w->txtNumYrs->setText("3");
  key(w->txtNumYrs, Qt::Key_1, "1");  // the 3 is drawn first, then the key is typed
  EXPECT_EQ(g[1]->drawn.back().num_points, 3);
  EXPECT_EQ(w->txtNumYrs->text(), "31");
  w->txtNumYrs_LostFocus();
  EXPECT_EQ(w->txtNumYrs->text(), "5");
  const size_t drawn = g[1]->drawn.size();
  key(w->txtNumYrs, Qt::Key_X, "x");
  EXPECT_EQ(w->txtNumYrs->text(), "5");
  EXPECT_EQ(g[1]->drawn.size(), drawn);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Not a valid digit.");
  EXPECT_EQ(prompter_.messages[0].title, "Edit Check");
  EXPECT_EQ(prompter_.messages[0].help_topic, 8);
  EXPECT_EQ(prompter_.beeps, 1);

  // The spinner stays within 2 to NumYrs - 1.
  w->txtNumYrs->setText("4");
  w->UpDown1Up->click();
  w->UpDown1Up->click();
  EXPECT_EQ(w->txtNumYrs->text(), "5");
  EXPECT_EQ(g[1]->drawn.back().num_points, 5);
  w->txtNumYrs->setText("2");
  w->UpDown1Down->click();
  EXPECT_EQ(w->txtNumYrs->text(), "2");
}

TEST_F(AnalysisScreen, StartingAtTheLastPeriodDrawsTwoZeroPointsAndDisablesTheOptions) {
  auto s = analysis_company(6);
  auto w = open(*s);
  w->cboStartYrGrph->setCurrentIndex(5);
  w->cboStartYrGrph_Click();
  EXPECT_EQ(w->txtNumYrs->text(), "1");
  EXPECT_FALSE(w->optBar->isEnabled());
  EXPECT_FALSE(w->optOne->isEnabled());
  const ChartData& upper = g[1]->drawn.back();
  ASSERT_EQ(upper.num_points, 2);
  EXPECT_EQ(upper.plotted(1, 1), 0);
  EXPECT_EQ(upper.plotted(1, 2), 0);
  EXPECT_EQ(upper.labels[0], "");
  EXPECT_EQ(upper.axis_min, 0);
  EXPECT_EQ(upper.axis_max, 6);
  w->optOne_Click();  // the combined chart at the last period
  const ChartData& both = g[3]->drawn.back();
  EXPECT_EQ(both.num_points, 2);
  EXPECT_EQ(both.axis_max, 5);
  EXPECT_EQ(both.plotted(2, 2), 0);
  // Back to period 3: the options are enabled again.
  w->cboStartYrGrph->setCurrentIndex(2);
  w->cboStartYrGrph_Click();
  EXPECT_TRUE(w->optBar->isEnabled());
}

TEST_F(AnalysisScreen, SelectionInTwoGraphs) {
  auto s = analysis_company(6);
  auto w = open(*s);
  const GraphSelection& sel = w->screen_state().Selection;
  w->chkItem[7]->click();  // untick row 8
  EXPECT_EQ(g[1]->clears, 1);
  EXPECT_EQ(sel.FreeGraphNum, 1);
  w->chkItem[0]->click();  // tick row 1: the upper chart
  EXPECT_EQ(g[1]->drawn.back().title, s->engine.Analysis.GraphData_Labels(1));
  EXPECT_EQ(g[1]->drawn.back().plotted(1, 1), 102);
  w->chkItem[2]->click();  // a third
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Only two data items can be displayed at one time. ");
  EXPECT_EQ(prompter_.messages[0].title, "VBA Analysis");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_FALSE(w->chkItem[2]->isChecked());
  w->chkItem[8]->click();  // untick row 9
  EXPECT_EQ(g[2]->clears, 1);
  w->chkItem[0]->click();  // untick the last one
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text,
            "Please select the next data to be graphed. You cannot \"Unselect\" both data items at once.");
  EXPECT_EQ(prompter_.messages[1].title, "");
  EXPECT_TRUE(w->chkItem[0]->isChecked());
  // A redraw leaves the cleared lower chart alone; a percentage row takes "%".
  const size_t lower = g[2]->drawn.size();
  w->Update_Graph();
  EXPECT_EQ(g[2]->drawn.size(), lower);
  w->chkItem[11]->click();  // row 12 into the free lower chart
  EXPECT_EQ(g[2]->drawn.back().axis_caption, "%");
  EXPECT_EQ(w->key_results_choice().Item1Pos, 1);
  EXPECT_EQ(w->key_results_choice().Item2Pos, 12);
  // "Details": the key-results window shows the two results now graphed.
  std::string heading1, heading2;
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<frmGraph*>(QApplication::activeModalWidget());
    if (!f) return;
    heading1 = f->Grid_Text(0, 1);
    heading2 = f->Grid_Text(0, 2);
    f->cmdClose()->click();
  });
  w->Show_Key_Results();
  EXPECT_EQ(heading1, s->engine.Analysis.OpenBal_Labels(1));
  EXPECT_EQ(heading2, s->engine.Analysis.OpenBal_Labels(12));
}

TEST_F(AnalysisScreen, SelectionInTwoInOne) {
  auto s = analysis_company(6);
  auto w = open(*s);
  w->optOne->click();
  const ChartData& first = g[3]->drawn.back();
  EXPECT_EQ(first.title, "VBA Open. Ecn.V - Stat. Open. Ecn.V");
  EXPECT_EQ(first.plotted(1, 1), 2302);  // set 1: position 1
  EXPECT_EQ(first.plotted(2, 1), 2702);
  EXPECT_EQ(first.legends[0], "VBA Open. Ecn.V");

  // Untick row 8: its bars, its part of the title and its legend go; the
  // chart shows row 9 alone. Any redraw keeps it so.
  auto expect_row_9_alone = [](const ChartData& alone) {
    EXPECT_EQ(alone.num_sets, 1);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(alone.plotted(1, p), 2701 + p) << p;
    EXPECT_EQ(alone.legends, std::vector<std::string>{"Stat. Open. Ecn.V"});
    EXPECT_EQ(alone.title, "Stat. Open. Ecn.V");
  };
  w->chkItem[7]->click();
  expect_row_9_alone(g[3]->drawn.back());
  w->optOpen[0]->click();
  expect_row_9_alone(g[3]->drawn.back());
  w->optLine->click();
  expect_row_9_alone(g[3]->drawn.back());
  w->optBar->click();

  w->chkItem[0]->click();  // tick row 1 into the free position 1
  EXPECT_EQ(g[3]->drawn.back().num_sets, 2);
  EXPECT_EQ(g[3]->drawn.back().plotted(1, 1), 102);
  EXPECT_EQ(g[3]->drawn.back().plotted(2, 1), 2702);
  EXPECT_EQ(g[3]->drawn.back().title, s->engine.Analysis.GraphData_Labels(1) + " - Stat. Open. Ecn.V");
  EXPECT_EQ(g[3]->drawn.back().legends,
            (std::vector<std::string>{s->engine.Analysis.GraphData_Labels(1), "Stat. Open. Ecn.V"}));

  // Row 9 unticked in its turn: row 1 alone.
  w->chkItem[8]->click();
  EXPECT_EQ(g[3]->drawn.back().num_sets, 1);
  EXPECT_EQ(g[3]->drawn.back().title, s->engine.Analysis.GraphData_Labels(1));
  w->chkItem[8]->click();  // back into position 2

  // Untick in one layout, switch, tick: the freed position.
  w->chkItem[8]->click();  // row 9 frees position 2
  w->optTwo->click();
  w->chkItem[2]->click();  // row 3
  EXPECT_EQ(w->screen_state().Selection.DataTable[3], 2);
  EXPECT_EQ(g[2]->drawn.back().title, "VBA Open. Capital");
}

// "2-in-1" of an amount and a percentage (Ecn.V beside the cost of
// capital): the percentage on an axis of its own on the right, captioned
// "%" and scaled to its values; the amount on the left, captioned "$". Two
// amounts share the left-hand axis; a result alone has no right-hand one.
TEST_F(AnalysisScreen, TwoInOneGivesAPercentageBesideAnAmountItsOwnAxis) {
  auto s = analysis_company(6);
  auto w = open(*s);
  w->optOne->click();
  EXPECT_FALSE(g[3]->drawn.back().has_right_axis());  // two amounts
  EXPECT_EQ(g[3]->drawn.back().axis_caption, "$");
  w->chkItem[8]->click();  // untick row 9: position 2 free
  w->chkItem[4]->click();  // tick row 5, the cost of capital
  for (const char* when : {"ticked", "redrawn"}) {
    SCOPED_TRACE(when);
    const ChartData& d = g[3]->drawn.back();
    ASSERT_EQ(d.num_sets, 2);
    EXPECT_EQ(d.on_right, (std::vector<bool>{false, true}));
    EXPECT_EQ(d.axis_caption, "$");
    EXPECT_EQ(d.axis_max, 2306);  // row 8, periods 2 to 6
    EXPECT_EQ(d.axis_min, 0);
    EXPECT_EQ(d.right_caption, "%");
    EXPECT_EQ(d.right_max, 16);
    EXPECT_EQ(d.right_min, 0);
    EXPECT_EQ(d.plotted(1, 1), 2302);
    EXPECT_EQ(d.plotted(2, 1), 12);
    w->Update_Graph();
  }
  w->chkItem[7]->click();  // untick row 8: the cost of capital alone
  const ChartData& alone = g[3]->drawn.back();
  EXPECT_EQ(alone.num_sets, 1);
  EXPECT_FALSE(alone.has_right_axis());
  EXPECT_EQ(alone.axis_caption, "%");
  EXPECT_EQ(alone.axis_max, 16);
}

TEST_F(AnalysisScreen, NameListRenamesTheEconomicValues) {
  auto s = analysis_company(6);
  auto w = open(*s);
  w->lstName->setCurrentRow(3);  // as the analyst's click
  const AnalysisEngine& a = s->engine.Analysis;
  EXPECT_EQ(a.GraphData_Labels(23), "VBA Open. SVA");
  EXPECT_EQ(a.GraphData_Labels(25), "VBA Avrg. SVA");
  EXPECT_EQ(a.GraphData_Labels(27), "Stat. Open. SVA");
  EXPECT_EQ(a.GraphData_Labels(29), "Stat. Avrg. SVA");
  EXPECT_EQ(a.CloseBal_Labels(8), "VBA Clos. SVA");
  EXPECT_EQ(a.AvrgBal_Labels(9), "Stat. Avrg. SVA");
  EXPECT_EQ(w->lblItem[5]->text(), "Stat. Open. SVA");
  EXPECT_EQ(s->engine.GraphSeries.EcnV_Label, "SVA");
  EXPECT_EQ(g[1]->drawn.back().title, "VBA Open. SVA");
  EXPECT_EQ(w->name_list_text(), "SVA");

  // The label-renaming dialog refills the list.
  s->engine.GRP_Labels(4) = "MVA";
  w->Analysis_Display_Name_List(*s);
  EXPECT_EQ(w->lstName->count(), 5);
  EXPECT_EQ(w->lstName->item(3)->text(), "MVA");
}

TEST_F(AnalysisScreen, RedisplaysFromOutside) {
  auto s = analysis_company(6);
  auto w = open(*s);
  w->cboYearData->setCurrentIndex(2);
  w->cboYearData_Click();
  w->cboStartYrGrph->setCurrentIndex(3);
  w->cboStartYrGrph_Click();
  EXPECT_EQ(w->CurrDataYear(), 3);
  s->company.FirstDispPeriod = 2;
  w->refresh(*s);  // paging
  EXPECT_EQ(w->cboYearData->currentIndex(), 5);
  EXPECT_EQ(w->cboStartYrGrph->currentIndex(), 1);
  EXPECT_EQ(w->CurrDataYear(), 6);
  EXPECT_EQ(w->CurrGraphYear(), 2);

  // The cost of capital closing over the screen: results and charts anew.
  s->engine.Analysis.GraphDataRec(1, 6) = Cell(5000.0);
  s->engine.Analysis.GraphDataRec(23, 2) = Cell(-77.0);
  w->redisplay_after_dialog(*s);
  EXPECT_EQ(w->Result[0]->text(), "5,000");
  EXPECT_EQ(g[1]->drawn.back().plotted(1, 1), -77);
  EXPECT_EQ(g[1]->drawn.back().axis_min, -77);
}

TEST_F(AnalysisScreen, SinglePeriodShowsNothingToPlot) {
  auto s = analysis_company(1);
  auto w = open(*s);
  ASSERT_EQ(prompter_.messages.size(), 1u);  // the data year can only be "Opening"
  EXPECT_EQ(prompter_.messages[0].title, "Select Data Year");
  for (QLineEdit* box : w->Result) EXPECT_EQ(box->text(), "");
  EXPECT_FALSE(w->cboStartYrGrph->isEnabled());
  EXPECT_FALSE(w->txtNumYrs->isEnabled());
  EXPECT_FALSE(w->UpDown1Up->isEnabled());
  EXPECT_FALSE(w->optBar->isEnabled());
  EXPECT_FALSE(w->optTwo->isEnabled());
  EXPECT_FALSE(w->cmdGraph1->isEnabled());
  w->Update_Graph();
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(g[static_cast<size_t>(n)]->drawn.empty()) << n;

  // Two periods: the spinner is off, the graphs start at the last period.
  auto two = analysis_company(2);
  auto w2 = open(*two);
  EXPECT_FALSE(w2->UpDown1Up->isEnabled());
  EXPECT_FALSE(w2->optBar->isEnabled());
  EXPECT_EQ(w2->CurrGraphYear(), 2);
}

// The screen with its Qt charts: printed through the charts' print route,
// and pictures of both layouts.
TEST_F(AnalysisScreen, QtChartsPrintAndShowBothLayouts) {
  auto s = analysis_company(6);
  // Results that move from period to period, as a company's do.
  const double vba[] = {0, 0, 120, -45, 310, 260, 405};
  const double stat[] = {0, 0, 80, 35, 150, 90, 220};
  for (int p = 2; p <= 6; ++p) {
    s->engine.Analysis.GraphDataRec(23, p) = Cell(vba[p]);
    s->engine.Analysis.GraphDataRec(27, p) = Cell(stat[p]);
  }
  frmAnalysis w(*s);
  w.resize(1200, 800);
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(w.upper_chart_visible());
  // "2 graphs": the combined chart is shown too, under the upper and lower
  // charts, which cover it.
  auto* upper = w.findChild<QWidget*>("Graph1");
  auto* lower = w.findChild<QWidget*>("Graph2");
  auto* under = w.findChild<QWidget*>("Graph3");
  ASSERT_TRUE(upper && lower && under);
  EXPECT_TRUE(under->isVisible());
  EXPECT_TRUE(under->geometry().contains(upper->geometry()));
  EXPECT_TRUE(under->geometry().contains(lower->geometry()));
  EXPECT_GT(lower->geometry().top(), upper->geometry().top());
  auto shows = [&w](QWidget* chart) {
    QWidget* top = w.childAt(chart->geometry().center());
    return top == chart || chart->isAncestorOf(top);
  };
  EXPECT_TRUE(shows(upper));
  EXPECT_TRUE(shows(lower));
  Save_Screenshot(w, "frmAnalysis_2_graphs_bars");
  {
    testing::RecordingPageTarget pr;
    for (int n : {1, 2}) {
      w.chart(n).set_print_option(kPrintAlone);
      w.chart(n).set_draw_action(kDrawPrint);
    }
    pr.end_job();
    ASSERT_EQ(pr.sent.size(), 1u);
    ASSERT_EQ(pr.sent[0].images.size(), 2u);
    EXPECT_GT(pr.sent[0].images[1].y, pr.sent[0].images[0].y);
  }
  {
    // The same route onto a real PDF: upper chart, then lower.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.filePath("graphs").toStdString();
    std::unique_ptr<QtPageTarget> pdf = QtPageTarget::pdf(base);
    PageTarget* previous = set_printer(pdf.get());
    w.chart(1).set_draw_action(kDrawPrint);
    w.chart(2).set_draw_action(kDrawPrint);
    printer().end_job();
    set_printer(previous);
    EXPECT_GT(QFileInfo(QString::fromStdString(base + "1.pdf")).size(), 5000);
  }
  w.optLine->click();
  w.optOne->click();
  QApplication::processEvents();
  EXPECT_FALSE(w.upper_chart_visible());
  EXPECT_TRUE(shows(under));
  auto* combined = dynamic_cast<QtChart*>(&w.chart(3));
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(combined->PlotChart::data().type, kGraphLine);
  EXPECT_EQ(combined->PlotChart::data().num_sets, 2);
  Save_Screenshot(w, "frmAnalysis_2_in_1_lines");
}

}  // namespace
}  // namespace qv
