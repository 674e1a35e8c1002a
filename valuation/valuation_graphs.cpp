// The " Graph" tab: the economic value (capital charge and spread) or the
// free cash flow in the valuation of each period after the start up to the
// end, from the report's own figures, in the graphs that fit the graph type.

#include <QComboBox>
#include <algorithm>

#include "app_state.h"
#include "graph_tab.h"
#include "number_format.h"
#include "valuation_session.h"
#include "valuation_shell.h"

namespace qv {
namespace {

// The graphed rows of the report and the word of the titles.
struct GraphRows {
  // Rows of ReportData that the graphs read. The defaults are the economic value rows, and
  // Graph_Rows replaces them for free cash flow.
  int value_row = 16;
  int stat_row = 44;
  std::string word;
};

// Method 3 reads rows 11 and 28 under the fixed word "FCF". Any other method reads rows 16 and 44
// under the caller's label, so these numbers must move together with the report's row layout.
GraphRows Graph_Rows(int16_t SWCMethodInd, const std::string& EcnV_Label) {
  if (SWCMethodInd == 3) return {11, 28, "FCF"};
  return {16, 44, EcnV_Label};
}

// Text and empty cells count as 0 in the range, so a blank figure cannot disturb the axis.
double plotted_value(const Cell& c) { return is_numeric_cell(c) ? cell_to_double(c) : 0; }

}  // namespace

// An index outside the list, such as Qt's -1 for no selection, keeps the present style but still
// redraws.
void GraphTab::cboGraphStyle_Click() {
  switch (ui_.cboGraphStyle->currentIndex()) {
    case 0: session_.GraphStyleInd = kGraph2DBar; break;
    case 1: session_.GraphStyleInd = kGraph3DBar; break;
    case 2: session_.GraphStyleInd = kGraphLine; break;
    default: break;
  }
  Update_Graph();
}

// The list decides only for report type 2. Types 1 and 3 hold one block of figures, so their graph
// type is forced to 3 or 4 whatever the list shows.
void GraphTab::cboGraphType_Click() {
  if (session_.ReportTypeInd == 1) {
    session_.GraphTypeInd = 3;
  } else if (session_.ReportTypeInd == 3) {
    session_.GraphTypeInd = 4;
  } else if (session_.ReportTypeInd == 2) {
    const int index = ui_.cboGraphType->currentIndex();
    // List positions 0 to 3 become graph types 1 to 4. The check keeps -1 from being stored as
    // type 0.
    if (index >= 0 && index <= 3) session_.GraphTypeInd = static_cast<int16_t>(index + 1);
  }
  Update_Graph();
}

void GraphTab::Get_Graph_Range(int RowNum, double& Y_Max, double& Y_Min) const {
  const Table& data = session_.report.ReportData;
  // The smaller count keeps the loop inside the table when it has fewer columns than the report
  // choice asks for.
  const int n = std::min(Report_Columns(session_.report_choice()), data.cols());
  // The maximum starts from the first period and the minimum from 0. A row of -5, -3, -3.5, -4
  // therefore gives -3 and -5, while a row of positive figures keeps 0 as its lower end.
  Y_Max = n >= 2 ? plotted_value(data(RowNum, 2)) : 0;
  Y_Min = 0;
  // The "Future" column counts, although it is not plotted.
  for (int i = 2; i <= n; ++i) {
    const double v = plotted_value(data(RowNum, i));
    if (v < Y_Min)
      Y_Min = v;
    else if (v > Y_Max)
      Y_Max = v;
  }
}

void GraphTab::Update_Graph() {
  // Called ahead of the period check below, so it runs even when the graphs are left as they are.
  session_.events.graphs_drawn();
  const GraphRows rows = Graph_Rows(session_.SWCMethodInd, state_.engine.GraphSeries.EcnV_Label);
  const std::string value_title = "Value Based " + rows.word;
  const std::string stat_title = "Statutory " + rows.word;
  const std::string both_title = "Value Based & Statutory " + rows.word;
  if (session_.EndYearInd - session_.StartYearInd < 2) return;  // fewer than two periods: the graphs stay as they are

  double a_max = 0, a_min = 0, b_max = 0, b_min = 0;
  Get_Graph_Range(rows.value_row, a_max, a_min);
  // Only report type 2 fills the second block, so for the others this range stays at 0.
  if (session_.ReportTypeInd == 2) Get_Graph_Range(rows.stat_row, b_max, b_min);

  if (session_.GraphTypeInd == 2) {
    ui_.CombinedGraph->set_visible(false);
    ui_.SingleGraph->set_visible(false);
    ui_.ValueGraph->set_visible(true);
    ui_.StatGraph->set_visible(true);
    Plot_Single_Graph(rows.value_row, a_max, a_min, *ui_.ValueGraph, value_title);
    Plot_Single_Graph(rows.stat_row, b_max, b_min, *ui_.StatGraph, stat_title);
    return;
  }
  ui_.ValueGraph->set_visible(false);
  ui_.StatGraph->set_visible(false);
  if (session_.GraphTypeInd == 1) {
    ui_.CombinedGraph->set_visible(true);
    ui_.SingleGraph->set_visible(false);
    // Both sets share one axis, so it must span both ranges: maxima of 1605 and 4405 give 4405.
    Plot_2_In_1(std::max(a_max, b_max), std::min(a_min, b_min), rows.value_row, rows.stat_row, both_title);
    return;
  }
  ui_.CombinedGraph->set_visible(false);
  ui_.SingleGraph->set_visible(true);
  if (session_.ReportTypeInd == 2) {
    if (session_.GraphTypeInd == 3)
      Plot_Single_Graph(rows.value_row, a_max, a_min, *ui_.SingleGraph, value_title);
    else if (session_.GraphTypeInd == 4)
      Plot_Single_Graph(rows.stat_row, b_max, b_min, *ui_.SingleGraph, stat_title);
    return;
  }
  // Value-based or statutory report: its one block sits in the value-based rows.
  if (session_.GraphTypeInd == 3)
    Plot_Single_Graph(rows.value_row, a_max, a_min, *ui_.SingleGraph, value_title);
  else if (session_.GraphTypeInd == 4)
    Plot_Single_Graph(rows.value_row, a_max, a_min, *ui_.SingleGraph, stat_title);
}

void GraphTab::Plot_Single_Graph(int RowNum, double Y_Max, double Y_Min, Chart& GraphToPlot,
                                 const std::string& GraphTitleStr) {
  const Table& data = session_.report.ReportData;
  const int n = std::min(Report_Columns(session_.report_choice()), data.cols());
  GraphToPlot.set_draw_action(kDrawClear);
  GraphToPlot.set_graph_type(session_.GraphStyleInd);
  // Column 1 (the start) and the last column ("Future") are left out, so five columns give three
  // points.
  GraphToPlot.set_num_points(static_cast<int16_t>(n - 2));
  GraphToPlot.set_axis_caption("$");
  GraphToPlot.set_axis_max(Y_Max);
  GraphToPlot.set_axis_min(Y_Min);
  GraphToPlot.set_num_sets(1);
  GraphToPlot.set_title(GraphTitleStr);
  for (int i = 2; i <= n - 1; ++i) {
    const auto point = static_cast<int16_t>(i - 1);
    GraphToPlot.set_current_point(point);
    GraphToPlot.set_value(data(RowNum, i));
    // The point is selected again so that the label does not depend on whether set_value moves the
    // current point.
    GraphToPlot.set_current_point(point);
    GraphToPlot.set_label(cell_text(data(1, i)));
  }
  GraphToPlot.set_draw_action(kDrawGraph);
}

// Unlike Plot_Single_Graph, this does not clear the chart first, so the marker option set for a
// line graph remains after a change to bars.
void GraphTab::Plot_2_In_1(double Y_Max, double Y_Min, int ValueRow, int StatRow, const std::string& GraphTitleStr) {
  const Table& data = session_.report.ReportData;
  const int n = std::min(Report_Columns(session_.report_choice()), data.cols());
  Chart& g = *ui_.CombinedGraph;
  if (session_.GraphStyleInd == kGraphLine) g.set_line_option(kLineMarkers);
  g.set_graph_type(session_.GraphStyleInd);
  g.set_num_sets(2);
  g.set_num_points(static_cast<int16_t>(n - 2));
  g.set_axis_max(Y_Max);
  g.set_axis_min(Y_Min);
  g.set_title(GraphTitleStr);
  for (int i = 2; i <= n - 1; ++i) {
    const auto point = static_cast<int16_t>(i - 1);
    g.set_current_point(point);
    g.set_current_set(1);
    g.set_value(data(ValueRow, i));
    g.set_current_point(point);
    g.set_current_set(2);
    g.set_value(data(StatRow, i));
    g.set_current_point(point);
    g.set_label(cell_text(data(1, i)));
  }
  // The legend goes to whichever set is current, so each set is selected before its text.
  g.set_current_set(1);
  g.set_legend("Value");
  g.set_current_set(2);
  g.set_legend("Statutory");
  g.set_draw_action(kDrawGraph);
}

}  // namespace qv
