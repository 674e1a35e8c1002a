// The valuation screen's graphs: which graphs show, what is plotted into
// them, their ranges and the two lists.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <cstdlib>

#include "page_target.h"
#include "qt_chart.h"
#include "qt_page_target.h"
#include "screenshot.h"

#include "recording_chart.h"
#include "valuation_test_support.h"

namespace qv {
namespace {

using testing::RecordingChart;
using testing::ValuationScreenTest;
using testing::WatchedValHist;

// Puts recording charts in place of the screen's own, so tests can read what was plotted and in
// which order the calls came.
class GraphTest : public ValuationScreenTest {
 protected:
  // The screen with recording graphs, and a report of three periods after
  // the start (columns 2-4) and the "Future" column 5: row r holds r * 100 +
  // the column, the headings "H2".."H5".
  frmValHist& screen(int16_t method, int16_t report_type, int16_t graph_type) {
    company();
    frmValHist& s = open_watched();
    attach(s, charts_);
    s.session().SWCMethodInd = method;
    s.session().ReportTypeInd = report_type;
    s.session().GraphTypeInd = graph_type;
    // Start 1 and end 4 give a difference of 3, which passes the minimum of 2 that Update_Graph
    // needs before it draws.
    s.session().StartYearInd = 1;
    s.session().EndYearInd = 4;
    Table& d = s.session().report.ReportData;
    for (int col = 1; col <= 5; ++col) {
      d(1, col) = Cell("H" + std::to_string(col));
      // Each figure names its own cell: 1603 can only come from row 16, column 3, so a wrong row
      // or a shifted column shows at once. The four rows are those that Graph_Rows can choose.
      for (int row : {11, 16, 28, 44}) d(row, col) = Cell(static_cast<double>(row * 100 + col));
    }
    return s;
  }
  // Reads a set back by its points, which count from 1, so the result also shows how many points
  // were set.
  static std::vector<double> values(const ChartData& d, int set) {
    std::vector<double> v;
    for (int p = 1; p <= d.num_points; ++p) v.push_back(d.plotted(set, p));
    return v;
  }

  struct Charts {
    RecordingChart value, stat, combined, single;
  };
  // The screen gets plain pointers into c, so c must still exist whenever the screen draws.
  static void attach(frmValHist& s, Charts& c) {
    controls(s.graph()).ValueGraph = &c.value;
    controls(s.graph()).StatGraph = &c.stat;
    controls(s.graph()).CombinedGraph = &c.combined;
    controls(s.graph()).SingleGraph = &c.single;
  }
  // Declared ahead of the references below, because members are initialised in declaration order
  // and the references bind to its parts.
  Charts charts_;
  RecordingChart& value_ = charts_.value;
  RecordingChart& stat_ = charts_.stat;
  RecordingChart& combined_ = charts_.combined;
  RecordingChart& single_ = charts_.single;
};

TEST_F(GraphTest, PlotsTheRowsAndTitlesOfMethodReportTypeAndGraphType) {
  struct Case {
    int16_t method, report_type, graph_type;
    const char* graph;  // the graph plotted into
    int row;            // of its (first) set
    const char* title;
  };
  // Report type 3 is the special case: it has a statutory title but reads row 16, where report
  // type 2 reads row 44 for the same title.
  const Case cases[] = {
      {1, 1, 3, "single", 16, "Value Based Ecn.V"},
      {3, 1, 3, "single", 11, "Value Based FCF"},
      {2, 2, 3, "single", 16, "Value Based Ecn.V"},
      {1, 2, 4, "single", 44, "Statutory Ecn.V"},
      {3, 2, 4, "single", 28, "Statutory FCF"},
      {1, 3, 4, "single", 16, "Statutory Ecn.V"},  // the statutory figures sit in the value-based rows
      {2, 2, 1, "combined", 16, "Value Based & Statutory Ecn.V"},
      {3, 2, 1, "combined", 11, "Value Based & Statutory FCF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.title) + " " + c.graph);
    frmValHist& s = screen(c.method, c.report_type, c.graph_type);
    // Fresh charts for each case, so the count of drawings below covers this case alone.
    Charts charts;
    attach(s, charts);
    s.Update_Graph();
    RecordingChart& g = std::string(c.graph) == "single" ? charts.single : charts.combined;
    // Fatal on failure, since the next line reads the first drawing.
    ASSERT_EQ(g.drawn.size(), 1u);
    const ChartData& d = g.drawn[0];
    EXPECT_EQ(d.title, c.title);
    // No style is chosen here, so this is the screen's starting style, the same value that list
    // index 1 sets.
    EXPECT_EQ(d.type, 4);
    // H1 is the start column and H5 the "Future" one, and neither is plotted.
    EXPECT_EQ(d.labels, (std::vector<std::string>{"H2", "H3", "H4"}));
    const double r = c.row * 100;
    EXPECT_EQ(values(d, 1), (std::vector<double>{r + 2, r + 3, r + 4}));
    EXPECT_TRUE(g.shown);
    EXPECT_FALSE(charts.value.shown);
    EXPECT_FALSE(charts.stat.shown);
    EXPECT_TRUE(charts.value.drawn.empty() && charts.stat.drawn.empty());
    if (g.drawn[0].num_sets == 2) {
      const int stat_row = c.method == 3 ? 28 : 44;
      EXPECT_EQ(values(d, 2), (std::vector<double>{stat_row * 100 + 2.0, stat_row * 100 + 3.0, stat_row * 100 + 4.0}));
      EXPECT_EQ(d.legends, (std::vector<std::string>{"Value", "Statutory"}));
      // The union of both ranges, "Future" included.
      EXPECT_EQ(d.axis_min, 0);
      // For method 1 this is 4405 from row 44, above the 1605 of row 16; for method 3 it is 2805
      // from row 28.
      EXPECT_EQ(d.axis_max, stat_row * 100 + 5);
      EXPECT_FALSE(charts.single.shown);
    } else {
      // The maximum comes from column 5 (1605 for row 16), although the last plotted point is
      // 1604.
      EXPECT_EQ(d.axis_max, r + 5);
      EXPECT_EQ(d.axis_caption, "$");
      EXPECT_FALSE(charts.combined.shown);
    }
  }
}

TEST_F(GraphTest, SeparatelyEachGraphHasItsOwnRange) {
  frmValHist& s = screen(1, 2, 2);
  // One negative figure in the statutory row must move only that graph's minimum. Its maximum
  // stays at 4405, and the value-based graph keeps 0 to 1605.
  s.session().report.ReportData(44, 3) = Cell(-900.0);
  s.Update_Graph();
  ASSERT_EQ(value_.drawn.size(), 1u);
  ASSERT_EQ(stat_.drawn.size(), 1u);
  EXPECT_EQ(value_.drawn[0].title, "Value Based Ecn.V");
  EXPECT_EQ(stat_.drawn[0].title, "Statutory Ecn.V");
  EXPECT_EQ(value_.drawn[0].axis_min, 0);
  EXPECT_EQ(value_.drawn[0].axis_max, 1605);
  EXPECT_EQ(stat_.drawn[0].axis_min, -900);
  EXPECT_EQ(stat_.drawn[0].axis_max, 4405);
  EXPECT_TRUE(value_.shown && stat_.shown);
  EXPECT_FALSE(combined_.shown || single_.shown);
}

TEST_F(GraphTest, ASingleGraphIsClearedThenGivenItsRolesInOrder) {
  frmValHist& s = screen(1, 1, 3);
  s.Update_Graph();
  // Visibility calls are skipped, because Update_Graph shows and hides charts before it plots. The
  // first eight others are the set-up that comes ahead of any point.
  std::vector<std::string> head;
  for (const std::string& c : single_.calls)
    if (c.rfind("visible", 0) != 0 && head.size() < 8) head.push_back(c);
  EXPECT_EQ(head, (std::vector<std::string>{"action 1", "type 4", "points 3", "caption $", "max 1605", "min 0",
                                            "sets 1", "title Value Based Ecn.V"}));
  EXPECT_EQ(single_.calls.back(), "action 2");
  EXPECT_EQ(single_.clears, 1);
}

TEST_F(GraphTest, RangeTakesTheFutureColumnAndStaysValid) {
  struct Case {
    std::vector<double> cols;  // columns 2, 3, 4 and "Future"
    double max, min;
  };
  // In the second case the maximum starts at -5 and rises to -3, while the minimum falls from 0 to
  // -5. In the third both ends are 0.
  const Case cases[] = {
      {{10, 20, 15, 500}, 500, 0},
      {{-5, -3, -3.5, -4}, -3, -5},
      {{0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    frmValHist& s = screen(1, 1, 3);
    for (int i = 0; i < 4; ++i) s.session().report.ReportData(16, i + 2) = Cell(c.cols[static_cast<size_t>(i)]);
    // Neither 99 is an expected result, so an output that was left unwritten would fail the
    // checks.
    double y_max = 99, y_min = 99;
    s.graph().Get_Graph_Range(16, y_max, y_min);
    EXPECT_EQ(y_max, c.max);
    EXPECT_EQ(y_min, c.min);
    s.Update_Graph();
    // The stored ends may be equal, as with the row of zeros, yet the range the chart data gives
    // must still have some height.
    const auto [low, high] = single_.drawn.back().axis_range();
    EXPECT_LT(low, high);
  }
}

TEST_F(GraphTest, OnePeriodAfterTheStartPlotsNothingAndKeepsTheGraphs) {
  frmValHist& s = screen(1, 2, 2);
  s.Update_Graph();
  const size_t calls = value_.calls.size();
  // The difference is now 1, so Update_Graph returns before it touches any chart, visibility
  // included.
  s.session().EndYearInd = 2;
  s.Update_Graph();
  EXPECT_EQ(value_.calls.size(), calls);
  EXPECT_EQ(value_.drawn.size(), 1u);
  EXPECT_EQ(value_.data().labels.size(), 3u);
}

TEST_F(GraphTest, StyleListSetsTheGraphTypeAndLineMarkersStay) {
  // Report type 2 with graph type 1 draws into the combined graph, the one that receives the line
  // marker option.
  frmValHist& s = screen(1, 2, 1);
  QComboBox& style = *controls(s.graph()).cboGraphStyle;
  const int16_t expected[] = {3, 4, 6};
  for (int i : {0, 1, 2}) {
    style.setCurrentIndex(i);  // as the analyst picks it
    EXPECT_EQ(s.session().GraphStyleInd, expected[i]);
    EXPECT_EQ(combined_.drawn.back().type, expected[i]);
  }
  EXPECT_EQ(combined_.data().line_option, 8);
  style.setCurrentIndex(0);  // "2D Bar" after "Line"
  EXPECT_EQ(combined_.drawn.back().type, 3);
  // Plot_2_In_1 sets the option only for lines and never resets it, so the bars drawn afterwards
  // still carry it.
  EXPECT_EQ(combined_.drawn.back().line_option, 8);
}

TEST_F(GraphTest, TypeListFollowsTheReportType) {
  frmValHist& s = screen(1, 2, 1);
  s.Fill_Graph_Print_Lists(2);
  QComboBox& type = *controls(s.graph()).cboGraphType;
  // Index 0 comes last so that picking it is a real change, from 3 to 0. Qt emits
  // currentIndexChanged only when the index differs.
  for (int i : {1, 2, 3, 0}) {
    type.setCurrentIndex(i);
    EXPECT_EQ(s.session().GraphTypeInd, i + 1);
  }
  // The list still stands at index 0, which would mean type 1, so getting 3 and then 4 proves that
  // the report type overrides it.
  s.session().ReportTypeInd = 1;
  s.cboGraphType_Click();
  EXPECT_EQ(s.session().GraphTypeInd, 3);
  s.session().ReportTypeInd = 3;
  s.cboGraphType_Click();
  EXPECT_EQ(s.session().GraphTypeInd, 4);
  EXPECT_EQ(single_.drawn.back().title, "Statutory Ecn.V");
}

TEST_F(GraphTest, TitlesTakeTheReportTitle) {
  frmValHist& s = screen(2, 1, 3);
  // The label is read on every Update_Graph, so a change made after the screen opened shows at the
  // next redraw.
  state_->engine.GraphSeries.EcnV_Label = "SVA";
  s.Update_Graph();
  EXPECT_EQ(single_.drawn.back().title, "Value Based SVA");
}

// Pictures of the graphs, the end-value frame and a printed page, for a
// reviewer (written only when QV_SCREENSHOT_DIR is set).
TEST_F(ValuationScreenTest, GraphEndValueAndPrintScreenshots) {
  // Runs on the base fixture without recording charts, so the real Qt chart views are drawn and
  // can be pictured.
  company("AUS", 8);
  state_->company.CurrComName = "Pictured Holdings";
  // Set before the screen opens, since the list positions checked below follow from these
  // settings.
  settings().ValuationMethod = 1;
  settings().ReportType = 2;
  auto& s = open_watched();
  s.resize(1100, 760);
  s.show();
  controls(s).SSTab1->setCurrentIndex(1);
  // Lets Qt handle the pending show and layout events before visibility is checked and the picture
  // taken.
  QApplication::processEvents();
  // Together, "3D Bar" (the lists as the report type fills them).
  ASSERT_EQ(controls(s.graph()).cboGraphType->currentIndex(), 0);
  ASSERT_EQ(controls(s.graph()).cboGraphStyle->currentText(), "3D Bar");
  EXPECT_TRUE(controls(s.graph()).combined_view->isVisible());
  EXPECT_EQ(controls(s.graph()).combined_view->chart()->title(), "Value Based & Statutory Ecn.V");
  Save_Screenshot(s, "valuation_graphs_together_3d_bar");
  // Separately, "Line".
  controls(s.graph()).cboGraphType->setCurrentIndex(1);
  controls(s.graph()).cboGraphStyle->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_TRUE(controls(s.graph()).value_view->isVisible());
  EXPECT_TRUE(controls(s.graph()).stat_view->isVisible());
  EXPECT_FALSE(controls(s.graph()).combined_view->isVisible());
  Save_Screenshot(s, "valuation_graphs_separately_line");

  // The end-value frame with growth in perpetuity.
  controls(s).SSTab1->setCurrentIndex(0);
  controls(s.settings()).optPerpetuity[2]->click();
  controls(s.settings()).txtGrowth->setText("3");
  // 13 is the carriage return code, so this acts as Enter in the growth field, after which "3"
  // must read "3.00".
  int16_t enter = 13;
  s.settings().txtGrowth_KeyPress(enter);
  QApplication::processEvents();
  EXPECT_EQ(controls(s.settings()).txtGrowth->text(), "3.00");
  Save_Screenshot(*controls(s.settings()).fraValuations, "valuation_end_values_growth");

  // Page 1 of the printed data, as a PDF and, where Ghostscript is at hand, as a picture.
  const char* dir = std::getenv("QV_SCREENSHOT_DIR");
  // The checks above run in every case; only the printed page depends on the variable.
  if (dir == nullptr || *dir == '\0') return;
  QDir().mkpath(dir);
  const std::string base = std::string(dir) + "/valuation_printed_page";
  auto pdf = QtPageTarget::pdf(base);
  // The former printer is kept and put back ahead of the next ASSERT, which would leave the test
  // at once and skip the restore.
  PageTarget* previous = set_printer(pdf.get());
  s.settings().optReportType_LostFocus(1);  // the three data choices of a report of both
  // Index 1 prints both the value-based and the statutory section.
  controls(s.print()).cboPrintData->setCurrentIndex(1);
  s.Print_Valuation_Data();
  set_printer(previous);
  ASSERT_EQ(pdf->files().size(), 1u);
  const QString gs = QStandardPaths::findExecutable("gs");
  if (gs.isEmpty()) return;
  // Waits for Ghostscript to finish. Its exit code is not checked, so a failed conversion does not
  // fail the test.
  QProcess::execute(gs, {"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=png16m", "-r100", "-dFirstPage=1",
                         "-dLastPage=1", QString::fromStdString("-sOutputFile=" + base + "1.png"),
                         QString::fromStdString(pdf->files()[0])});
}

}  // namespace
}  // namespace qv
