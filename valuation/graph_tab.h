#pragma once
// The " Graph" tab of the valuation screen: four graphs (the value-based and
// the statutory graph one above the other, both series in one, or one
// series alone) over the graph-type and graph-style lists, with their
// handlers (valuation_graphs.cpp).

#include <QStringList>
#include <vector>

#include "chart.h"
#include "valuation_tab.h"

class QComboBox;

namespace qv {

class QtChart;

class GraphTab : public ValuationTab {
 public:
  // Builds the tab's controls, placed by Arrange_Graphs (no layout).
  explicit GraphTab(ValuationShell& shell);

  void Update_Graph();
  void cboGraphType_Click();
  void cboGraphStyle_Click();
  // The value axis of a report row: from min(0, the lowest) to the highest
  // value of the columns after the start, the "Future" column included.
  void Get_Graph_Range(int RowNum, double& Y_Max, double& Y_Min) const;
  void Plot_Single_Graph(int RowNum, double Y_Max, double Y_Min, Chart& GraphToPlot, const std::string& GraphTitleStr);
  void Plot_2_In_1(double Y_Max, double Y_Min, int ValueRow, int StatRow, const std::string& GraphTitleStr);
  // The graphs and the lists placed on the tab, `tab_width` pixels wide.
  void Arrange_Graphs(int tab_width_twips);
  // Which graphs show, by GraphTypeInd.
  void Show_Graph_Type();
  // The graphs on show, by GraphTypeInd (what the Print tab prints).
  std::vector<Chart*> Shown_Graphs() const;
  // The graph-style list at "3D Bar" (running its handler).
  void Choose_3D_Bar();
  // The graph-type list refilled quietly, nothing chosen; then its first
  // entry chosen (running its handler).
  void Fill_Graph_Types(const QStringList& entries);
  void Choose_First_Graph_Type();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend struct testing::ValuationTabControls;
  struct Controls {
    // The graphs the tab plots through: the views below, unless a test puts
    // recording graphs in their place.
    Chart* ValueGraph = nullptr;
    Chart* StatGraph = nullptr;
    Chart* CombinedGraph = nullptr;
    Chart* SingleGraph = nullptr;
    // The graphs' views on the tab.
    QtChart* value_view = nullptr;
    QtChart* stat_view = nullptr;
    QtChart* combined_view = nullptr;
    QtChart* single_view = nullptr;
    QComboBox* cboGraphType = nullptr;   // filled by the report type
    QComboBox* cboGraphStyle = nullptr;  // "2D Bar", "3D Bar", "Line"
  };
  Controls ui_;
};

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
