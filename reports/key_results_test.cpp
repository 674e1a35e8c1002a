// The key-results window: its grid of the two graphed results, the print
// choices and their messages, the Data printouts on a recording printer, the
// Graph printout through the graph screen's charts (recorded, and as a real
// PDF), the window opened by its entry point, and a screenshot.
#include "key_results_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <array>

#include "analysis.h"
#include "key_results_grid.h"
#include "key_results_printing.h"
#include "qt_chart.h"
#include "qt_page_target.h"
#include "recalc_fixture.h"
#include "recording_chart.h"
#include "recording_page_target.h"
#include "report_grid.h"
#include "report_print_test_support.h"
#include "scripted_prompter.h"
#include "screenshot.h"

namespace qv {
namespace {

using testing::pdf_pages;
using testing::RecordingChart;
using testing::RecordingPageTarget;

// Key-results row k of period p holds base * 1000 + k * 10 + p (base 1
// opening, 2 closing, 3 average); analysis item i of period p holds
// 100 * i + p, its blank separators empty. Headings "Dec - 2001", ...
std::unique_ptr<AppState> key_results_company(int16_t periods) {
  auto s = testing::make_empty_company("AUS", periods);
  s->company.CurrComName = "Key Results Co";
  // Labels must be loaded before the analysis items are filled, because the loop below looks at
  // each label to decide whether its item is a blank separator.
  Load_Labels(*s);
  AnalysisEngine& a = s->engine.Analysis;
  const std::array<Table*, 3> tables = {&a.OpenBal_Arr, &a.CloseBal_Arr, &a.AvrgBal_Arr};
  // Each cell encodes its own address, so a value read from the wrong table, row or period shows
  // at once: base 2, row 6, period 2 gives 2000 + 60 + 2 = 2062.
  for (int base = 1; base <= 3; ++base)
    for (int k = 1; k <= kKeyResultsRows; ++k)
      for (int p = 1; p <= periods; ++p) (*tables[base - 1])(k, p) = Cell(base * 1000.0 + k * 10 + p);
  // An empty or all-space label marks a separator, and its cells stay empty instead of holding a
  // number. Any other item is numbered by position: item 12 of period 3 holds 1203.
  for (int i = 1; i <= kGraphDataItems; ++i)
    for (int p = 1; p <= periods; ++p)
      a.GraphDataRec(i, p) = a.GraphData_Labels(i).find_first_not_of(' ') == std::string::npos ? Cell()
                                                                                               : Cell(100.0 * i + p);
  return s;
}

// A chart that also notes, in a log shared by the three, which one printed.
class LoggingChart : public RecordingChart {
 public:
  // Not owned, and null means that nothing is logged. The log has to outlive the chart's last
  // print.
  std::vector<int>* order = nullptr;
  int number = 0;

 protected:
  void print(const ChartData& d) override {
    // The base class records the print first, so the checks on the chart's own data and calls
    // still work. The number added afterwards gives the order across charts, which one chart's
    // recording cannot show.
    RecordingChart::print(d);
    if (order) order->push_back(number);
  }
};

// The graph screen as the window sees it.
class FakeSource : public KeyResultsSource {
 public:
  FakeSource() {
    for (int n = 1; n <= 3; ++n) {
      // All three charts write to this object's own list. The pointers refer to this instance, so
      // the source is handed to the window by reference and not copied.
      charts[static_cast<size_t>(n - 1)].order = &printed;
      charts[static_cast<size_t>(n - 1)].number = n;
    }
  }
  std::string name = "SVA";
  bool two_graphs = true;
  std::array<LoggingChart, 3> charts;
  std::vector<int> printed;  // the charts printed, in order

  std::string name_list_text() const override { return name; }
  bool upper_chart_visible() const override { return two_graphs; }
  // Charts are numbered from 1 and stored from 0. A number outside 1 to 3 throws from at() and so
  // fails the test instead of reading past the array.
  Chart& chart(int n) override { return charts.at(static_cast<size_t>(n - 1)); }
};

class KeyResults : public ::testing::Test {
 protected:
  frmGraph& open(const KeyResultsChoice& choice, int16_t periods = 6) {
    // The company is built first because the form keeps a reference to it. The form is not shown
    // here, so its grid stays unfilled until a test shows it.
    state_ = key_results_company(periods);
    form_ = std::make_unique<frmGraph>(*state_, view_, choice, source_);
    return *form_;
  }

  testing::ScriptedPrompter prompter_;
  RecordingPageTarget printer_;
  RecordingMainWindowView view_;
  FakeSource source_;
  std::unique_ptr<AppState> state_;
  // Declared last and therefore destroyed first, while the state, the view and the source it
  // refers to still exist.
  std::unique_ptr<frmGraph> form_;
};

TEST_F(KeyResults, GridShowsTheTwoGraphedResultsOfTheBaseAndIsRefilledAtEachLayout) {
  frmGraph& f = open({2, 6, 10});
  // Changed after the form is built but before it is shown: the figure still appears, since the
  // grid is filled at layout and not in the constructor. It also checks rounding, 1234.567
  // becoming 1234.57.
  state_->engine.Analysis.CloseBal_Arr(6, 3) = Cell(1234.567);
  f.show();
  ASSERT_EQ(f.MSFlexGrid1()->rows(), 7);
  ASSERT_EQ(f.MSFlexGrid1()->cols(), 3);
  // The first period shows 0.00 although the table holds 2061 and 2101 for it, because the row
  // values start at period 2. The second shows 2062 and 2102, read from rows 6 and 10 of the
  // closing table.
  const std::pair<int, std::array<std::string, 3>> expected[] = {
      {0, {"Year", "VBA Clos. Cap. Charge", "VBA Clos. EcRoce(%)"}},
      {1, {"Dec - 2001", "0.00", "0.00"}},
      {2, {"Dec - 2002", "2062.00", "2102.00"}},
      {3, {"Dec - 2003", "1234.57", "2103.00"}},
      {6, {"Dec - 2006", "2066.00", "2106.00"}}};
  for (const auto& [r, row] : expected)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(f.Grid_Text(r, c), row[static_cast<size_t>(c)]) << r << "," << c;
  EXPECT_EQ(f.SSTab1()->tabText(0), "Data");
  EXPECT_EQ(f.SSTab1()->tabText(1), "Print");
  EXPECT_EQ(f.windowTitle(), "Key Results Comparisons");
  // A third of the width for the headings, the rest shared by the values.
  const int w = f.MSFlexGrid1()->width();
  // The tolerances cover the conversion to twips and back, and for the value columns also the room
  // kept for frame and scroll bar: 305 twips split over two columns is about 10 pixels each at 96
  // dpi.
  EXPECT_NEAR(f.MSFlexGrid1()->columnWidth(0), w / 3, 2);
  EXPECT_NEAR(f.MSFlexGrid1()->columnWidth(1), (w - w / 3) / 2, 14);
  EXPECT_EQ(f.MSFlexGrid1()->columnWidth(1), f.MSFlexGrid1()->columnWidth(2));

  // A resize lays the grid out and fills it again from the tables as they stand.
  state_->engine.Analysis.CloseBal_Arr(10, 2) = Cell(77.5);
  // The wider dialog stretches the grid, and the grid's resize event is what triggers the refill.
  // Changing the table alone would leave the old text on show.
  f.resize(f.width() + 40, f.height());
  QApplication::processEvents();
  EXPECT_EQ(f.Grid_Text(2, 2), "77.50");

  // The largest figure shows whole: its column widens to it.
  state_->engine.Analysis.CloseBal_Arr(6, 4) = Cell(-2147483648.0);
  f.resize(f.width() + 40, f.height());
  QApplication::processEvents();
  const ReportGrid& g = *f.MSFlexGrid1();
  const QFontMetrics fm(g.font());
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < 3; ++c)
      EXPECT_GE(g.columnWidth(c), fm.horizontalAdvance(QString::fromStdString(g.text(r, c)))) << g.text(r, c);
  EXPECT_EQ(f.Grid_Text(4, 1), "-2147483648.00");
}

TEST_F(KeyResults, APositionWithNoGraphedResultLeavesItsColumnBlank) {
  struct Case {
    KeyResultsChoice choice;
    std::array<std::string, 3> heading, first, second;
  };
  // A zero in the choice stands for a position without a result. Heading and values of that column
  // stay blank, while the other column keeps its place: {3, 0, 9} still fills the last column,
  // with 3092 for period 2.
  const Case cases[] = {
      {{1, 8, 0}, {"Year", "VBA Open. Ecn.V", ""}, {"Dec - 2001", "0.00", ""}, {"Dec - 2002", "1082.00", ""}},
      {{3, 0, 9}, {"Year", "", "Stat. Avrg. Ecn.V"}, {"Dec - 2001", "", "0.00"}, {"Dec - 2002", "", "3092.00"}},
  };
  for (const Case& c : cases) {
    auto s = key_results_company(3);
    const std::vector<KeyResultsGridRow> grid = Key_Results_Grid(*s, c.choice);
    // Three periods and the heading row.
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0], c.heading);
    EXPECT_EQ(grid[1], c.first);
    EXPECT_EQ(grid[2], c.second);
  }
  // The row's values for periods 2 on, period p in cell p - 1.
  auto s = key_results_company(3);
  // Row 4 of the opening table holds 1041, 1042 and 1043. The result starts at 1042, and its last
  // cell is empty because no fourth period exists to fill it.
  const std::vector<Cell> row = Get_Item_Row(s->engine.Analysis.OpenBal_Arr, 4, 3);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_EQ(cell_text(row[0]), "1042");
  EXPECT_EQ(cell_text(row[1]), "1043");
  EXPECT_TRUE(row[2].is_empty());
}

TEST_F(KeyResults, PrintChoicesFollowTheTypeAndTheirMessages) {
  frmGraph& f = open({1, 8, 9});
  // Reads the choices back from the buttons on each call, so every check sees the state left by
  // the click before it.
  auto chosen = [&] { return std::pair(f.OutputType(), f.BalanceType()); };
  using O = frmGraph::Output;
  EXPECT_EQ(chosen(), std::pair(O::None, int16_t{0}));
  EXPECT_TRUE(f.cmdCancel()->isEnabled());
  EXPECT_EQ(f.Balance(1)->text(), "Openning Balances");

  // A balance with no type: said, and every balance cleared.
  f.Balance(2)->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "You need to select \"Type\" first before selecting these options.");
  EXPECT_EQ(prompter_.messages[0].title, "Print");
  EXPECT_EQ(prompter_.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(chosen(), std::pair(O::None, int16_t{0}));

  // "&Print" with no type.
  f.cmdPrint()->click();
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[1].text, "Printing error.");
  EXPECT_EQ(prompter_.messages[1].title, "Print");
  EXPECT_EQ(prompter_.messages[1].icon, MsgIcon::Exclamation);
  EXPECT_EQ(printer_.begun, 0);

  // Data: "All" stays when Data is chosen again, a single balance does not.
  f.optData()->click();
  f.Balance(4)->click();
  EXPECT_EQ(chosen(), std::pair(O::Data, int16_t{4}));
  f.optData()->click();
  EXPECT_EQ(chosen(), std::pair(O::Data, int16_t{4}));
  f.Balance(1)->click();
  EXPECT_EQ(chosen(), std::pair(O::Data, int16_t{1}));
  f.optData()->click();
  EXPECT_EQ(chosen(), std::pair(O::Data, int16_t{0}));

  // Graph clears and disables the balances, Data enables them with none chosen.
  f.Balance(3)->click();
  f.optGraph()->click();
  EXPECT_EQ(chosen(), std::pair(O::Graph, int16_t{0}));
  for (int16_t b = 1; b <= 4; ++b) EXPECT_FALSE(f.Balance(b)->isEnabled());
  f.optData()->click();
  EXPECT_EQ(chosen(), std::pair(O::Data, int16_t{0}));
  for (int16_t b = 1; b <= 4; ++b) EXPECT_TRUE(f.Balance(b)->isEnabled());
  // Data without a balance prints nothing, silently.
  f.cmdPrint()->click();
  EXPECT_EQ(printer_.begun, 0);
  EXPECT_EQ(prompter_.messages.size(), 2u);

  // "Cance&l Selection" after Graph: no type, balances enabled.
  f.optGraph()->click();
  f.cmdCancel()->click();
  EXPECT_EQ(chosen(), std::pair(O::None, int16_t{0}));
  EXPECT_FALSE(f.optGraph()->isChecked());
  for (int16_t b = 1; b <= 4; ++b) EXPECT_TRUE(f.Balance(b)->isEnabled());
  // The third message shows that cancelling removed the type as well. Had Graph survived, this
  // click would have printed charts, and the source's log would not be empty.
  f.cmdPrint()->click();
  ASSERT_EQ(prompter_.messages.size(), 3u);
  EXPECT_EQ(prompter_.messages[2].text, "Printing error.");
  EXPECT_TRUE(source_.printed.empty());
}

TEST_F(KeyResults, DataPrintsTheBalancesByPeriodPagesEachPageOneOfOne) {
  struct Case {
    int16_t balance;
    std::string title;
    std::string first_label, last_label;
    int rows;
  };
  const Case cases[] = {
      {1, "OPENING BALANCES", "VBA NOPAT", "Stat. Open. Cap. Spread", 13},
      {2, "CLOSING BALANCES", "VBA NOPAT", "Stat. Clos. Cap. Spread", 13},
      {3, "AVERAGE BALANCES", "VBA NOPAT", "Stat. Avrg. Cap. Spread", 13},
      {4, "COMBINED ALL BALANCES", "VBA NOPAT", "Stat. Avrg. Cap. Spread", 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The checks read this target and not the fixture's, so each balance starts with an empty list
    // of sent jobs.
    RecordingPageTarget pr;
    // Fourteen periods at six to a page give pages of 6, 6 and 2, which covers both full pages and
    // a short last one.
    frmGraph& f = open({1, 8, 9}, 14);
    // A copy taken before printing, since the combined printout works with changed captions and
    // must not leave them in the engine.
    const TextTable before = state_->engine.Analysis.GraphData_Labels;
    // Starts as true so that the check below also fails if the hook never sees a job begin.
    bool cancel_enabled_while_printing = true;
    // The fault hook serves as a probe here: it looks at the button at the moment a job begins and
    // returns 0, so no failure is raised.
    pr.fault = [&](const std::string& op, const std::string&) {
      if (op == "begin_job") cancel_enabled_while_printing = f.cmdCancel()->isEnabled();
      return 0;
    };
    f.optData()->click();
    f.Balance(c.balance)->click();
    f.cmdPrint()->click();
    EXPECT_TRUE(prompter_.messages.empty());
    EXPECT_FALSE(cancel_enabled_while_printing);
    EXPECT_TRUE(f.cmdCancel()->isEnabled());
    // Each period page is a job of its own, which is why every one of them is numbered 1 of 1.
    ASSERT_EQ(pr.sent.size(), 3u);
    const std::vector<std::vector<std::string>> periods = {
        {"Dec - 2001", "Dec - 2002", "Dec - 2003", "Dec - 2004", "Dec - 2005", "Dec - 2006"},
        {"Dec - 2007", "Dec - 2008", "Dec - 2009", "Dec - 2010", "Dec - 2011", "Dec - 2012"},
        {"Dec - 2013", "Dec - 2014"}};
    for (size_t j = 0; j < 3; ++j) {
      const testing::Job job = testing::read_job(pr.sent[j]);
      EXPECT_EQ(job.title, c.title);
      EXPECT_EQ(job.page, 1);
      EXPECT_EQ(job.of, 1);
      EXPECT_EQ(job.periods, periods[j]);
      // Every row takes its line, the blank separators included: the first
      // on line 10, the last on line 10 + rows - 1.
      const testing::PrintedText* first = pr.sent[j].find(c.first_label);
      const testing::PrintedText* last = pr.sent[j].find(c.last_label);
      ASSERT_TRUE(first && last);
      const double pitch = pr.height / 60;
      EXPECT_DOUBLE_EQ(first->y, 10 * pitch);
      EXPECT_DOUBLE_EQ(last->y, (10 + c.rows - 1) * pitch);
    }
    // The progress bar ran and is hidden again.
    EXPECT_FALSE(view_.progress_bar_visible);
    // Printing leaves the graph screen's captions as they were.
    const TextTable& labels = state_->engine.Analysis.GraphData_Labels;
    for (int i = 1; i <= labels.size(); ++i) EXPECT_EQ(labels(i), before(i)) << i;
    // Only the combined table carries the name from the graph screen's list, here "SVA" from the
    // fake source, appended to the balance captions.
    if (c.balance == 4) {
      EXPECT_NE(pr.sent[0].find("VBA Closing SVA"), nullptr);
      EXPECT_NE(pr.sent[0].find("STAT Closing SVA"), nullptr);
    }
  }
}

TEST_F(KeyResults, GraphPrintsTheChartsOfTheLayout) {
  struct Case {
    bool two_graphs;
    std::vector<int> printed;
  };
  for (const Case& c : {Case{true, {1, 2}}, Case{false, {3}}}) {
    SCOPED_TRACE(c.two_graphs);
    FakeSource source;
    source.two_graphs = c.two_graphs;
    state_ = key_results_company(6);
    frmGraph f(*state_, view_, {1, 8, 9}, source);
    f.optGraph()->click();
    f.cmdPrint()->click();
    EXPECT_TRUE(prompter_.messages.empty());
    // The lists are compared in order, so the upper chart has to come before the lower one, and
    // the combined chart must not appear beside them.
    EXPECT_EQ(source.printed, c.printed);
    for (int n : c.printed) {
      EXPECT_EQ(source.charts[static_cast<size_t>(n - 1)].data().print_option, kPrintAlone);
      EXPECT_EQ(source.charts[static_cast<size_t>(n - 1)].count("action 5"), 1);
    }
    EXPECT_TRUE(f.cmdCancel()->isEnabled());
  }
}

// Charts on Qt Charts, as the graph screen has them.
class ChartSource : public KeyResultsSource {
 public:
  ChartSource() {
    for (QtChart& g : charts) {
      g.resize(900, 700);
      g.set_num_points(3);
      for (int16_t p = 1; p <= 3; ++p) {
        // The point is selected first, because the calls that set value and label do not say which
        // point they mean.
        g.set_current_point(p);
        g.set_value(Cell(10.0 * p));
        g.set_label("Dec - 200" + std::to_string(p));
      }
      g.set_title("Key result");
      // Drawn last, once points and title are in place, since the printout takes the chart as it
      // is drawn.
      g.set_draw_action(kDrawGraph);
    }
  }
  bool two_graphs = true;
  std::array<QtChart, 3> charts;
  std::string name_list_text() const override { return "Ecn.V"; }
  bool upper_chart_visible() const override { return two_graphs; }
  Chart& chart(int n) override { return charts.at(static_cast<size_t>(n - 1)); }
};

TEST_F(KeyResults, GraphPrintsToARealPdf) {
  // Each chart is taller than half a page: two charts take two pages.
  for (const auto& [two_graphs, pages] : {std::pair(true, 2), std::pair(false, 1)}) {
    SCOPED_TRACE(two_graphs);
    QTemporaryDir dir;
    const QString path = dir.filePath("graphs.pdf");
    auto pdf = QtPageTarget::pdf_document(path.toStdString());
    // The previous printer is kept because the document lives only for this pass of the loop.
    PageTarget* previous = set_printer(pdf.get());
    ChartSource source;
    source.two_graphs = two_graphs;
    state_ = key_results_company(6);
    frmGraph f(*state_, view_, {1, 8, 9}, source);
    f.optGraph()->click();
    f.cmdPrint()->click();
    // Restored before the assertions: a failing ASSERT leaves the test at once, and later tests
    // would then be left with a printer that no longer exists.
    set_printer(previous);
    EXPECT_TRUE(prompter_.messages.empty());
    ASSERT_EQ(pdf->files(), std::vector<std::string>{path.toStdString()});
    EXPECT_EQ(pdf_pages(path), pages);
  }
}

TEST_F(KeyResults, APrinterFailureIsReportedAtTheCommandBoundaryAndDiscardsTheJob) {
  ChartSource source;
  state_ = key_results_company(6);
  frmGraph f(*state_, view_, {1, 8, 9}, source);
  // The failure comes at the drawing of the image and not at the start of the job, so there is an
  // open job that has to be discarded.
  printer_.fault = [](const std::string& op, const std::string&) { return op == "draw_image" ? 482 : 0; };
  f.optGraph()->click();
  f.cmdPrint()->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  // A search anchored at position 0 tests for the beginning of the text only; whatever follows the
  // first sentence is left open.
  EXPECT_EQ(prompter_.messages[0].text.rfind("Error [482]. The command could not be completed.", 0), 0u);
  EXPECT_EQ(printer_.discarded, 1);
  EXPECT_TRUE(printer_.sent.empty());
  EXPECT_FALSE(printer_.job_open());
  // The button is enabled again although printing ended with an error, because a guard object
  // restores it while the failure unwinds.
  EXPECT_TRUE(f.cmdCancel()->isEnabled());
}

// A main window as the entry point finds it above the window's parent.
class FakeMainWindow : public QWidget, public RecordingMainWindowView {};

TEST_F(KeyResults, EntryPointOpensTheWindowModallyAndPrintsWithTheMainWindowsBar) {
  state_ = key_results_company(8);
  FakeMainWindow main;
  // The window gets a child of the main window as parent, so the entry point has to climb one
  // level to find the progress bar.
  QWidget screen(&main);
  std::vector<std::string> seen;
  // Queued before the window opens, because the call below blocks until it is closed. The timer
  // fires inside the window's own event loop, and the click on Close at the end lets the call
  // return.
  QTimer::singleShot(0, [&] {
    auto* f = qobject_cast<frmGraph*>(QApplication::activeModalWidget());
    if (f == nullptr) return;
    seen.push_back(f->Grid_Text(0, 1));
    f->optData()->click();
    f->Balance(3)->click();
    f->cmdPrint()->click();
    f->cmdClose()->click();
  });
  Show_Key_Results_Window(&screen, *state_, {2, 3, 4}, source_);
  // Also proves that the queued steps ran, since the list would otherwise be empty.
  EXPECT_EQ(seen, std::vector<std::string>{"VBA Clos. Capital"});
  // Eight periods make one page of six and one of two.
  EXPECT_EQ(printer_.sent.size(), 2u);
  EXPECT_NE(std::find(main.calls.begin(), main.calls.end(), "ProgressBar1.Visible = True"), main.calls.end());
  EXPECT_FALSE(main.progress_bar_visible);
}

TEST_F(KeyResults, ScreenshotsOfTheTwoTabs) {
  frmGraph& f = open({1, 8, 9});
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.SSTab1()->currentIndex(), 0);
  Save_Screenshot(f, "key_results_data_tab");
  f.SSTab1()->setCurrentIndex(1);
  // The type has to come before the balance: a balance clicked without one would bring up a
  // message and be cleared again.
  f.optData()->click();
  f.Balance(4)->click();
  QApplication::processEvents();
  Save_Screenshot(f, "key_results_print_tab");
}

}  // namespace
}  // namespace qv
