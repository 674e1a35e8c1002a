#pragma once
// The " Graph" tab of the valuation screen: four graphs (the value-based and
// the statutory graph one above the other, both series in one, or one
// series alone) over the graph-type and graph-style lists.

#include <QWidget>

class QChartView;
class QComboBox;

namespace qv {

struct GraphTab {
  QChartView* ValueGraph = nullptr;
  QChartView* StatGraph = nullptr;
  QChartView* CombinedGraph = nullptr;
  QChartView* SingleGraph = nullptr;
  QComboBox* cboGraphType = nullptr;   // filled by the report type
  QComboBox* cboGraphStyle = nullptr;  // "2D Bar", "3D Bar", "Line"
};

// Builds the tab's controls on `page`, placed by the screen (no layout).
GraphTab Build_Graph_Tab(QWidget& page);

// Where the graphs go, in twips, on a tab W wide whose value graph starts at
// T and whose graph-type list starts at `list_top`: margin m = 1 % of W, the
// two stacked graphs each h high (the second at T + h + m), the combined
// graph A high (the room down to the list, less m), every graph W - 2m wide.
struct GraphPlaces {
  int margin = 0;
  int width = 0;
  int height = 0;           // h, each of the stacked graphs
  int combined_height = 0;  // A
  int stat_top = 0;
};
GraphPlaces Arrange_Graphs(int tab_width, int graph_top, int list_top);

}  // namespace qv
