#include "graph_tab.h"

#include <QChartView>
#include <QComboBox>

#include "number_format.h"
#include "tab_controls.h"

namespace qv {

using namespace valuation_tabs;

GraphTab Build_Graph_Tab(QWidget& page) {
  GraphTab t;
  t.ValueGraph = named(new QChartView(&page), "ValueGraph");
  t.StatGraph = named(new QChartView(&page), "StatGraph");
  t.CombinedGraph = named(new QChartView(&page), "CombinedGraph");
  t.SingleGraph = named(new QChartView(&page), "SingleGraph");
  t.cboGraphType = named(new QComboBox(&page), "cboGraphType");
  t.cboGraphStyle = named(new QComboBox(&page), "cboGraphStyle");
  t.cboGraphType->setMinimumContentsLength(30);
  t.cboGraphStyle->addItems({"2D Bar", "3D Bar", "Line"});
  t.cboGraphStyle->setCurrentIndex(-1);
  return t;
}

GraphPlaces Arrange_Graphs(int tab_width, int graph_top, int list_top) {
  auto whole = [](double v) { return static_cast<int>(round_half_even(v)); };
  GraphPlaces p;
  p.margin = whole(tab_width * 0.01);
  p.combined_height = (list_top - p.margin) - graph_top;
  p.height = whole(p.combined_height / 2.0 - p.margin / 2.0);
  p.width = tab_width - 2 * p.margin;
  p.stat_top = graph_top + p.height + p.margin;
  return p;
}

}  // namespace qv
